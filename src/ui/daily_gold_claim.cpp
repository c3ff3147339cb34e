// The daily gold's claims and count-ups, ButtonControl's part of it.
#include <cmath>
#include <string>

#include "hand/gold_manager.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/core/tween.h"
#include "platform/store/player_prefs.h"
#include "ui/button_control.h"
#include "ui/daily_gold_keys.h"
#include "ui/panel_control.h"
#include "ui/ui_texts.h"

namespace okey {

using platform::PlayerPrefs;

namespace {

constexpr float kCountSeconds = 2.0f;
// The claim's own count-up ends first.
constexpr float kBonusAfter = 2.1f;

// Cuts the fraction instead of rounding, so a count-up at 1999.9 still shows 1999.
std::string WholePart(float value) { return std::to_string(static_cast<long long>(std::trunc(value))); }

}  // namespace

void ButtonControl::OkeyGoldBtnClick() {
  platform::Guard([&] {
    PlayClick();
    The(PanelControl::panelControl).OpenGiveGoldDailyPnlPnl();
  });
}

// Pays day p first and animates afterwards: the stored gold is final once the batch ends, and the
// counters only move the numbers on the panel towards it.
void ButtonControl::GiveGoldDailyBtnClick(int p) {
  platform::Guard([&] {
    PlayClick();
    PanelControl& panels = The(PanelControl::panelControl);
    // A day outside 1 to 7 fails here, before anything is paid.
    platform::Button& claim = The(panels.giveGoldDailyPnlBtn[p]);
    const int before = PlayerPrefs::GetInt("goldCount");
    bool bonus = false;
    // The day's gold, its flag and, on a fully claimed cycle, the bonus are
    // one commit: leaving the game at any moment neither loses a claimed
    // bonus nor lets a day be claimed twice. Only the showing waits.
    PlayerPrefs::Batch([&] {
      PlayerPrefs::SetInt("goldCount", before + kDailyGold);
      PlayerPrefs::SetInt(DailyFlagKey(p), 1);
      // The flag of day 7 has to be written before this, since isAllDone reads all seven flags and
      // would find the last one missing.
      bonus = p == 7 && isAllDone();
      // Replaces the amount written above: from 2500 a plain claim stores 3500, a claim with the
      // bonus 10500.
      if (bonus) PlayerPrefs::SetInt("goldCount", before + kDailyGold + kDailyBonus);
    });
    const int claimed = before + kDailyGold;
    cntFloat1 = static_cast<float>(before);
    The(GoldManager::goldManager).SetCnt(static_cast<float>(claimed));
    CountPanelGoldTo(claimed);
    // The handler does not look at the day's flag, so it relies on the dead button to refuse a
    // second press. EnableTodaysClaim keeps it dead on reopening, from the stored flag.
    claim.interactable = false;
    cntFloat = static_cast<float>(kDailyGold);
    WriteText(p);
    // Set before the countdown starts, because its setter finds the day's label through p1.
    p1 = p;
    GoldCountCounter();
    if (bonus) StartCoroutine(CountTheBonus(claimed));
  });
}

// Shows the bonus that is already stored. The panel's number starts again at from, where the
// claim's count-up ended, and climbs to the stored total; the wait of 2.1 s outlasts that 2 s
// count, as both move cntFloat1.
platform::Routine ButtonControl::CountTheBonus(int from) {
  co_await platform::Wait{kBonusAfter};
  platform::Guard([&] {
    cntFloat1 = static_cast<float>(from);
    The(GoldManager::goldManager).SetCnt(static_cast<float>(PlayerPrefs::GetInt("goldCount")));
    GoldCountCounter1();
    platform::ScaleTo(The(extraGoldBg).transform(), platform::Vector3::One(), 0.2f);
  });
}

void ButtonControl::WriteText(int p) {
  platform::Guard([&] {
    if (p < 1 || p > 7) return;
    The(The(PanelControl::panelControl).giveGoldDailyPnlBtnTxt[p]).text = std::string(CurrentPanelTexts().taken);
  });
}

bool ButtonControl::isAllDone() {
  return platform::Guarded(false, [] {
    for (int k = 1; k <= 7; ++k) {
      if (!IsDayClaimed(k)) return false;
    }
    return true;
  });
}

void ButtonControl::GoldCountCounter1() {
  platform::Guard([&] { CountPanelGoldTo(PlayerPrefs::GetInt("goldCount")); });
}

// Counts from whatever cntFloat1 holds, so callers set it to the old amount first.
void ButtonControl::CountPanelGoldTo(int target) {
  platform::ValueTo([this] { return cntFloat1; },
                    [this](float value) {
                      cntFloat1 = value;
                      The(The(PanelControl::panelControl).giveGoldDailyPnlGoldCountTxt).text = WholePart(value);
                    },
                    static_cast<float>(target), kCountSeconds)
      ->SetEase(platform::Ease::OutQuad);
}

// Runs the claimed day's label down to 0 from cntFloat, which the claim has just set to 1000.
void ButtonControl::GoldCountCounter() {
  platform::Guard([&] {
    platform::ValueTo([this] { return cntFloat; },
                      [this](float value) {
                        cntFloat = value;
                        if (p1 < 1 || p1 > 7) return;
                        The(The(PanelControl::panelControl).giveGoldDailyPnlCounttTxt[p1]).text = WholePart(value);
                      },
                      0.0f, kCountSeconds)
        ->SetEase(platform::Ease::OutQuad);
  });
}

}  // namespace okey
