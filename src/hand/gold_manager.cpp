/*
 * Shows the stored gold balance in two texts, either at once or by an animated count that calls
 * SetCnt at each step.
 */
#include "hand/gold_manager.h"

#include <cmath>

#include "hand/number_text.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/core/tween.h"
#include "platform/store/player_prefs.h"

namespace okey {

using platform::PlayerPrefs;

void GoldManager::SetCnt(float x) {
  platform::Guard([&] {
    cntFloat = x;
    // Through a 64-bit integer: the largest balances round up past int.
    const long long shown = static_cast<long long>(std::trunc(x));
    ShowWholeNumber(The(goldTxt), shown);
    ShowWholeNumber(The(goldCountTxt), shown);
  });
}

float GoldManager::GetCnt() { return cntFloat; }

void GoldManager::GoldCountCounter() {
  platform::Guard([&] {
    // The count starts from the figure now shown, because the getter reads what SetCnt last kept.
    platform::ValueTo([this] { return GetCnt(); }, [this](float x) { SetCnt(x); },
                      static_cast<float>(PlayerPrefs::GetInt("goldCount")), 1.0f)
        ->SetEase(platform::Ease::OutQuad);
  });
}

// g may be negative: 1000 with -250 stores 750. The store is written first because the counter
// reads its target from it.
void GoldManager::SetGold(int g) {
  platform::Guard([&] {
    PlayerPrefs::SetInt("goldCount", PlayerPrefs::GetInt("goldCount") + g);
    GoldCountCounter();
  });
}

}  // namespace okey
