/*
 * Drives the watchdog plug-in through the Android bridge: starts its timer, signals it at
 * intervals from Update and stops it on pause. Each bridge call sits behind a platform check, so
 * elsewhere nothing reaches the plug-in. There the first Update notes the frame number and rests,
 * and i() works out the count from the frames since.
 */
#include "services/set_watchdog_time.h"

#include "platform/core/clock.h"
#include "platform/core/guard.h"
#include "platform/services/application.h"

namespace okey {
namespace {

constexpr const char* kWatchdogClass = "com.watchdogservice.plugin.WachDog";
constexpr int kFramesPerSignal = 6;

bool OnAndroid() { return platform::Application::isAndroid(); }

}  // namespace

void SetWatchdogTime::Start() {
  platform::Guard([this] {
    count_ = 0;
    StartTimer();
  });
}

void SetWatchdogTime::Update() {
  ++count_;
  // The count reaches 6 only inside this method: it is reset at once, so readers see 0 to 5.
  if (count_ > kFramesPerSignal - 1) {
    count_ = 0;
    SetItsOk();
  }
  if (!OnAndroid()) {
    countedUpTo_ = platform::Time::frameCount();
    Rest(platform::Hook::Update);
  }
}

int SetWatchdogTime::i() const {
  if (!resting(platform::Hook::Update)) return count_;
  // With count_ at 1 and countedUpTo_ at 100, frame 107 gives (1 + 7) % 6 = 2.
  const std::int64_t since = platform::Time::frameCount() - countedUpTo_;
  return static_cast<int>((count_ + since) % kFramesPerSignal);
}

void SetWatchdogTime::OnApplicationPause(bool paused) {
  if (paused) {
    StopTimer();
  } else {
    StartTimer();
  }
}

void SetWatchdogTime::StartTimer() {
  platform::Guard([this] {
    if (!OnAndroid()) return;
    platform::AndroidBridge& bridge = platform::InstalledAndroidBridge();
    androidJavaClass = bridge.HostActivityClass();
    currentActivity = bridge.GetStatic(androidJavaClass, "currentActivity");
    alert = bridge.NewObject(kWatchdogClass, {});
    // Only the start passes the activity; the other two calls take no arguments.
    bridge.CallStatic(alert, "startTimer", {currentActivity});
  });
}

void SetWatchdogTime::SetItsOk() {
  platform::Guard([this] {
    if (!OnAndroid()) return;
    platform::AndroidBridge& bridge = platform::InstalledAndroidBridge();
    alert = bridge.NewObject(kWatchdogClass, {});
    bridge.CallStatic(alert, "setItsOk", {});
  });
}

void SetWatchdogTime::StopTimer() {
  platform::Guard([this] {
    if (!OnAndroid()) return;
    platform::AndroidBridge& bridge = platform::InstalledAndroidBridge();
    alert = bridge.NewObject(kWatchdogClass, {});
    bridge.CallStatic(alert, "stopTimer", {});
  });
}

}  // namespace okey
