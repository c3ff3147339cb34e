#pragma once

#include "platform/services/application.h"

namespace okey {

// Whether the platform reports any internet reachability; false on any
// failure, without a report.
class CheckInternet {
 public:
  bool CheckIt() const {
    try {
      return platform::Application::internetReachable();
    } catch (...) {
      return false;
    }
  }
};

}  // namespace okey
