#pragma once

#include "platform/core/component.h"

namespace platform {
class Scene;
}

namespace okey {

// Shows the variants of the five 3D buttons in the current language, when
// it starts: the Turkish five, or their English twins named with a "1".
// Added after the component that writes "Language" at scene start.
class RackButtonsLanguage : public platform::Component {
 public:
  void Start() override;
};

// The five 3D buttons beside the rack, each in a Turkish and an English
// variant sharing its tag, and the points, pairs and lay-off counters of
// the human's rack on the table's canvas.
void AddRackButtons(platform::Scene& scene);

}  // namespace okey
