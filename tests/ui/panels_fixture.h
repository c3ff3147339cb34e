#pragma once

#include <string>

#include "hand/match_fixture.h"
#include "platform/core/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "ui/button_control.h"
#include "ui/panel_control.h"

namespace okey::testing {

// The game scene started on the bet panel, with helpers to look at the
// panels as a player sees them.
class PanelsTest : public MatchTest {
 protected:
  ButtonControl& buttons() { return *ButtonControl::buttonControl; }

  static bool Shown(const platform::GameObject* panel) {
    return panel->transform().localScale() == platform::Vector3::One();
  }
  static bool Hidden(const platform::GameObject* panel) {
    return panel->transform().localScale() == platform::Vector3{};
  }
  // One-shot sounds an audio source was asked to play.
  static int OneShots(const platform::AudioSource* source) {
    int count = 0;
    for (const auto& call : source->calls) count += call.call == platform::AudioSource::Call::PlayOneShot ? 1 : 0;
    return count;
  }
  float TimeScale() const { return engine.clock().timeScale(); }
  void SetTimeScale(float scale) { engine.clock().SetTimeScale(scale); }
};

}  // namespace okey::testing
