/*
 * Puts the material picked by the stored background number on the table's renderer, when the
 * component starts and again when the settings page is saved with a background chosen.
 */
#include "ui/set_background.h"

#include <stdexcept>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"

namespace okey {

void SetBackground::SetIt() {
  platform::Guard([&] {
    const int colour = platform::PlayerPrefs::GetInt("bgColor");
    if (colour < backgroundMt.first || colour > backgroundMt.last) return;
    platform::GameObject& surface = The(background);
    if (!surface.renderer) throw std::logic_error("the table's background has no renderer");
    surface.renderer->material = backgroundMt[colour];
  });
}

}  // namespace okey
