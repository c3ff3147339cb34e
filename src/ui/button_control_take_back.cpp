// The take-back button's handler.
#include "hand/scene_instance.h"
#include "human/button_click_3d.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "ui/button_control.h"

namespace okey {

// Silence does not block the take-back: without buttonAS, or with "sound" other than 1, the click
// is skipped and GetBackLst still runs.
void ButtonControl::TakeBackBtnClick() {
  platform::Guard([&] {
    if (platform::PlayerPrefs::GetInt("sound") == 1 && buttonAS) buttonAS->PlayOneShot(buttonAS->clip, volume);
    The(ButtonClick3D::buttonClick3D).GetBackLst();
  });
}

}  // namespace okey
