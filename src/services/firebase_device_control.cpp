/*
 * Resets and launches one run of the start-up checks, and handles the buttons of the gate's
 * panels. StartIt ends the earlier run, leaves for the splash when offline, and otherwise clears
 * the flags and panels, reads the device facts and starts Auth and four coroutines. The shared
 * run_ ties these together: ending a run drops it, so late results holding a weak copy can tell
 * that they are stale. The device facts are static and are set only once the internet check has
 * passed.
 */
#include "services/firebase_device_control.h"

#include <string>

#include "hand/scene_instance.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/parse.h"
#include "platform/services/application.h"
#include "platform/services/datetime.h"
#include "platform/store/player_prefs.h"
#include "services/gate_texts.h"

namespace okey {
namespace {
constexpr int kSplashScene = 1;
}

void FirebaseDeviceControl::Awake() {
  firebaseDeviceControl = this;
  deviceName1.reset();
  deviceModel1.reset();
  appv = 0;
}

void FirebaseDeviceControl::Start() {
  checkInternet = CheckInternet();
  SetOpenTime();
}

void FirebaseDeviceControl::OnDestroy() {
  run_.reset();
  // A newer gate's Awake may already have taken the pointer, so only the gate that still owns it
  // clears it.
  if (firebaseDeviceControl == this) firebaseDeviceControl = nullptr;
}

void FirebaseDeviceControl::SetOpenTime() {
  try {
    const platform::DateTime tomorrow = platform::AddDays(platform::LocalClock::Now(), 1);
    platform::PlayerPrefs::SetString("SetOpenTime", std::to_string(platform::SecondsSinceLocalEpoch(tomorrow)));
  } catch (...) {
  }
}

void FirebaseDeviceControl::EndRun() {
  // The first StartIt also comes through here, with handles that no coroutine has been assigned to
  // yet.
  for (platform::RoutineHandle* routine : {&CreateDeviceCo, &VersionCheckCo, &BadDeviceCheckCo, &CountCo}) {
    StopCoroutine(*routine);
    *routine = {};
  }
  run_.reset();
}

// Dots are dropped and parts are not padded, so "1.10.0" gives 1100 and "2.0" gives 20. Text that
// is empty or only dots gives 0.
int FirebaseDeviceControl::VersionNumber(const std::string& version) {
  std::string joined;
  for (const char c : version) {
    if (c != '.') joined += c;
  }
  if (joined.empty()) return 0;
  return platform::TryParseInt(joined).value_or(0);
}

void FirebaseDeviceControl::StartIt() {
  platform::Guard([this] {
    EndRun();
    // Offline, the return comes before any reset below, so the device facts and appv keep the
    // values they had.
    if (!checkInternet.CheckIt()) {
      platform::SceneManager::LoadScene(kSplashScene);
      return;
    }
    deviceinfoDR = platform::DatabaseReference::Get("deviceinfo");
    badDeviceDR = platform::DatabaseReference::Get("badDevice");
    forceVersionUpdateDR = platform::DatabaseReference::Get("forceVersionUpdate");
    The(loadingPnlTxt).text.clear();
    The(tryAgainBtn).SetActive(false);
    The(spinner1).SetActive(true);
    badDevice = false;
    appv = 0;
    authOk = deviceOk = versionOk = badDeviceOk = false;
    checkOk = 0;
    version2 = 0;
    // The parts are appended to this string further down; left uncleared, a retry on 1.2.3 would
    // build "123123".
    versionParts1.clear();
    The(loadingPnl).SetActive(true);
    The(sorryPnl).SetActive(false);
    The(forceUpdatePnl).SetActive(false);
    deviceName1 = platform::Application::deviceName();
    deviceModel1 = platform::Application::deviceModel();
    version1 = platform::Application::version();
    installerName = platform::Application::installerName();
    if (!version1.empty()) {
      versionParts.clear();
      std::size_t from = 0;
      // Each pass stores the text before a dot and moves past it; the push after the loop adds the
      // last part, or the whole text when there is no dot.
      for (std::size_t dot; (dot = version1.find('.', from)) != std::string::npos; from = dot + 1) {
        versionParts.push_back(version1.substr(from, dot - from));
      }
      versionParts.push_back(version1.substr(from));
      for (const std::string& part : versionParts) versionParts1 += part;
      if (!versionParts1.empty()) appv = VersionNumber(versionParts1);
    }
    // The new token must exist before Auth and the coroutines start, or a weak copy taken by them
    // would already be expired.
    run_ = std::make_shared<int>(0);
    Auth();
    CreateDeviceCo = StartCoroutine(CreateDeviceEnumerator());
    VersionCheckCo = StartCoroutine(VersionCheckEnumerator());
    BadDeviceCheckCo = StartCoroutine(BadDeviceCheckEnumerator());
    CountCo = StartCoroutine(CountEnumerator());
  });
}

void FirebaseDeviceControl::UpdateTheGameBtnClick() {
  platform::Guard([] { platform::Application::OpenURL(gate_texts::kStorePage); });
}

void FirebaseDeviceControl::CloseApp() {
  platform::Guard([] { platform::Application::Quit(); });
}

void FirebaseDeviceControl::TryAgainBtnClick() {
  platform::Guard([this] {
    // Set here as well because StartIt returns before its own panel settings when offline.
    The(spinner1).SetActive(true);
    The(loadingPnlTxt).text.clear();
    The(tryAgainBtn).SetActive(false);
    StartIt();
  });
}

void FirebaseDeviceControl::TryAgainBtnClick1() {
  platform::Guard([this] {
    The(internetImg).SetActive(false);
    The(spinner1).SetActive(true);
    The(loadingPnlTxt).text.clear();
    The(tryAgainBtn1).SetActive(false);
    // This handle is not kept, so EndRun does not stop Refresh1.
    StartCoroutine(Refresh1());
  });
}

// TryAgainBtnClick undoes these three settings and goes on with StartIt.
void FirebaseDeviceControl::OfferRetry() {
  platform::Guard([this] {
    The(spinner1).SetActive(false);
    The(loadingPnlTxt).text = gate_texts::ForSystemLanguage().consentFailed;
    The(tryAgainBtn).SetActive(true);
  });
}

}  // namespace okey
