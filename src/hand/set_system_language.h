#pragma once

#include "platform/core/component.h"

namespace okey {

// Follows the device's language at every start: "Turkish" or "English".
class SetSystemLanguage : public platform::Component {
 public:
  void Start() override;
  void SetIt();
};

}  // namespace okey
