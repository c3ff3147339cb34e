#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/services/android_bridge.h"

namespace okey {

// The watchdog plug-in's timer on Android: started with the table and on
// every return to the foreground, told every sixth frame that the game is
// alive, stopped in the background and at the quit. Elsewhere it only
// counts frames.
class SetWatchdogTime : public platform::Component {
 public:
  static inline SetWatchdogTime* setWatchdogTime = nullptr;

  void Awake() override { setWatchdogTime = this; }
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { StopTimer(); }
  void OnDestroy() override {
    if (setWatchdogTime == this) setWatchdogTime = nullptr;
  }

  platform::JavaRef androidJavaClass;
  platform::JavaRef currentActivity;
  platform::JavaRef alert;
  // Frames since the last signal, 0 to 5.
  int i() const;

  void StartTimer();
  void SetItsOk();
  void StopTimer();

 private:
  // Away from Android the count is all a frame does here, and the frame
  // loop would visit the watchdog every frame for that alone: after its
  // first count its Update rests, and the count goes on from the frames
  // played since.
  int count_ = 0;
  std::int64_t countedUpTo_ = 0;
};

}  // namespace okey
