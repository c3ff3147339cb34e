#pragma once

#include "platform/core/component.h"

namespace okey {

// The loading scene's gate as this machine can run it: there is no cloud
// back-end and no consent form here, so it takes the road a phone without
// internet takes. It still keeps the moment of the daily re-check, so the
// table sends the player back through here about once a day of play.
class StartUpGate : public platform::Component {
 public:
  void Start() override;

  // "SetOpenTime": the seconds from local midnight of 1970-01-01 to one day
  // after now, as decimal text.
  void SetOpenTime();
  // Opens the splash. Without internet there are no checks to wait for, and
  // no device record is sent, so "deviceinfo1" stays as it is.
  void StartIt();
};

}  // namespace okey
