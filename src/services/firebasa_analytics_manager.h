#pragma once

#include "platform/core/component.h"

namespace okey {

// Logs the analytics service's "login" event each time the loading scene
// starts.
class FirebasaAnalyticsManager : public platform::Component {
 public:
  void Start() override { Analytics1(); }
  void Analytics1();
};

}  // namespace okey
