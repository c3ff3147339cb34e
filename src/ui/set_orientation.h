#pragma once

#include "platform/core/component.h"

namespace okey {

// Holds the screen in landscape-left for as long as its scene lives. Its
// fixed step rests while the screen holds that way.
class SetOrientation : public platform::Component {
 public:
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace okey
