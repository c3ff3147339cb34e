// The four checks of the start-up gate, their routines and the handling of
// the two database reads.
#include <optional>
#include <string>

#include "hand/scene_instance.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/parse.h"
#include "platform/services/anonymous_auth.h"
#include "platform/services/application.h"
#include "platform/services/datetime.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/utf16.h"
#include "services/build_settings.h"
#include "services/firebase_device_control.h"
#include "services/gate_texts.h"

namespace okey {
namespace {

using Tree = platform::CloudDatabase::Tree;

// PassCheck counts up to this: sign-in, device record, version and device list.
constexpr int kChecks = 4;
constexpr int kSplashScene = 1;
constexpr int kLoadingScene = 0;
constexpr float kTimeOutSeconds = 8.0f;
constexpr float kRefreshSeconds = 3.0f;
constexpr int kDeviceTextUnits = 100;
constexpr int kInstallerUnits = 250;

// These steps quit without a record when they fail.
template <class Body>
void QuitOnFailure(Body&& body) {
  // This covers what the body does before it returns; a callback that it registers and that runs
  // later is outside this try.
  try {
    body();
  } catch (...) {
    platform::Application::Quit();
  }
}

// A stored value as the text it reads as; none for a missing value or one
// with children of its own.
std::optional<std::string> ValueText(const Tree& value) {
  // Numbers and strings end up as the same kind of text, so a stored 12 and a stored "12" both
  // read as "12".
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number()) return value.dump();
  return std::nullopt;
}

// Children of a stored value, in the order they were written.
template <class Visit>
void ForEachChild(const Tree& value, Visit visit) {
  // A range-for over a plain nlohmann value would visit the value itself once, so values without
  // children are turned away here.
  if (!value.is_structured()) return;
  for (const auto& child : value) visit(child);
}

}  // namespace

// The flag releases the routine waiting for it, and the count is compared with kChecks for
// equality, so each check must pass no more than once in a run.
void FirebaseDeviceControl::PassCheck(bool& flag) {
  flag = true;
  ++checkOk;
}

void FirebaseDeviceControl::Auth() {
  QuitOnFailure([this] {
    platform::AnonymousAuth& auth = platform::InstalledAuth();
    if (auth.currentUser()) {
      PassCheck(authOk);
      return;
    }
    auth.SignInAnonymously([this, run = CurrentRun()](const platform::AnonymousAuth::SignInResult& result) {
      // The run is tested before any member is touched. A failed or cancelled sign-in leaves
      // authOk false, so the device routine keeps waiting until the time-out.
      if (run.expired() || !result.ok || result.cancelled) return;
      PassCheck(authOk);
    });
  });
}

void FirebaseDeviceControl::CreateDevice() {
  if (platform::PlayerPrefs::HasKey("deviceinfo1")) {
    PassCheck(deviceOk);
    return;
  }
  // A missing name or model becomes an empty text. The cut texts go back into the fields, which
  // HandleBadDevices compares with the list later in the same run.
  deviceName1 = platform::CutToUtf16Units(deviceName1.value_or(""), kDeviceTextUnits);
  deviceModel1 = platform::CutToUtf16Units(deviceModel1.value_or(""), kDeviceTextUnits);
  installerName = platform::CutToUtf16Units(installerName, kInstallerUnits);
  Tree record = Tree::object();
  record["name"] = *deviceName1;
  record["model"] = *deviceModel1;
  record["version"] = appv;
  record["date"] = platform::ToRecordStamp(platform::LocalClock::Now());
  record["installerName"] = installerName;
  record["token"] = build_settings::RecordToken();
  // Marked sent only once it is stored, so a write that fails is made
  // again at the next start. The mark is the installation's, not this
  // run's: it is kept even when the loading scene has gone meanwhile.
  deviceinfoDR.value().Push().UpdateChildren(record, [](bool written) {
    if (written) platform::PlayerPrefs::SetInt("deviceinfo1", 1);
  });
  // Passed without waiting for the write, so a slow or failed record does not hold up the version
  // check.
  PassCheck(deviceOk);
}

void FirebaseDeviceControl::VersionCheck() {
  forceVersionUpdateDR.value().GetValueOnce(
      [this, run = CurrentRun()](const platform::CloudDatabase::ReadResult& result) {
        if (!run.expired()) HandleVersions(result);
      });
}

void FirebaseDeviceControl::HandleVersions(const platform::CloudDatabase::ReadResult& result) {
  // Unguarded as a read's continuation is: whatever goes wrong leaves the
  // check unpassed, and the time-out decides.
  try {
    if (!result.ok || result.cancelled) return;
    bool readable = true;
    // The numbers sit two levels down and the last one visited wins: 3 in one child and 5 in the
    // next leave version2 at 5. One value that is no integer leaves the check unpassed, and an
    // empty result leaves version2 as it was.
    ForEachChild(result.value, [&](const Tree& child) {
      ForEachChild(child, [&](const Tree& grandchild) {
        if (!readable) return;
        const std::optional<std::string> text = ValueText(grandchild);
        const std::optional<int> number = text ? platform::TryParseInt(*text) : std::nullopt;
        if (!number) {
          readable = false;
          return;
        }
        version2 = *number;
      });
    });
    if (!readable) return;
    // An equal version passes: 8 against 8 goes on, 7 against 8 opens the update panel. Since
    // versionOk then stays false, the device list is not read.
    if (appv < version2) {
      const gate_texts::Texts& texts = gate_texts::ForSystemLanguage();
      The(loadingPnl).SetActive(false);
      The(sorryPnl).SetActive(false);
      The(forceUpdatePnl).SetActive(true);
      The(forceUpdateTxt).text = texts.forceUpdate;
      The(goToGooglePlayBtnTxt).text = texts.goToGooglePlay;
      return;
    }
    PassCheck(versionOk);
  } catch (...) {
  }
}

void FirebaseDeviceControl::BadDeviceCheck() {
  badDeviceDR.value().GetValueOnce([this, run = CurrentRun()](const platform::CloudDatabase::ReadResult& result) {
    if (!run.expired()) HandleBadDevices(result);
  });
}

void FirebaseDeviceControl::HandleBadDevices(const platform::CloudDatabase::ReadResult& result) {
  try {
    if (!result.ok || result.cancelled) return;
    bool readable = true;
    ForEachChild(result.value, [&](const Tree& child) {
      bool listed = false;
      ForEachChild(child, [&](const Tree& grandchild) {
        if (!readable || listed) return;
        const std::optional<std::string> text = ValueText(grandchild);
        if (!text) {
          readable = false;
          return;
        }
        // One exact match with the model or the name lists the device. The rest of that child is
        // then skipped, so an unreadable value after the match does not count, while one before it
        // leaves the check unpassed.
        listed = *text == deviceModel1 || *text == deviceName1;
      });
      badDevice = badDevice || listed;
    });
    if (!readable) return;
    if (badDevice) {
      const gate_texts::Texts& texts = gate_texts::ForSystemLanguage();
      The(loadingPnl).SetActive(false);
      The(sorryPnl).SetActive(true);
      The(forceUpdatePnl).SetActive(false);
      The(sorryTxt).text = texts.sorry;
      The(closeBtnTxt).text = texts.close;
      return;
    }
    PassCheck(badDeviceOk);
    // The routines wait for one another's flags, so this check comes last and the count can be
    // complete here. The time-out is stopped first, or it could still run while the next scene
    // loads.
    if (checkOk == kChecks) {
      StopCoroutine(CountCo);
      platform::SceneManager::LoadScene(kSplashScene);
    }
  } catch (...) {
  }
}

platform::Routine FirebaseDeviceControl::CreateDeviceEnumerator() {
  // The first link of the chain: authOk releases the device record, deviceOk the version check and
  // versionOk the device list.
  co_await platform::WaitUntil([this] { return authOk; });
  QuitOnFailure([this] { CreateDevice(); });
}

platform::Routine FirebaseDeviceControl::VersionCheckEnumerator() {
  co_await platform::WaitUntil([this] { return deviceOk; });
  QuitOnFailure([this] { VersionCheck(); });
}

platform::Routine FirebaseDeviceControl::BadDeviceCheckEnumerator() {
  co_await platform::WaitUntil([this] { return versionOk; });
  // This step runs under Guard and not QuitOnFailure, so an exception here does not take the path
  // that quits the game.
  platform::Guard([this] { BadDeviceCheck(); });
}

platform::Routine FirebaseDeviceControl::CountEnumerator() {
  // The wait bounds the whole chain: if a read has not answered after 8 s, the next scene loads
  // with the checks that have passed so far.
  co_await platform::Wait(kTimeOutSeconds);
  QuitOnFailure([this] {
    if (checkOk == kChecks) return;
    // A failed version or device check keeps its panel up.
    if (The(forceUpdatePnl).activeSelf() || The(sorryPnl).activeSelf()) return;
    // The waiting routines are stopped before the scene changes, so that none starts its step
    // meanwhile. Reads already under way are not stopped by this; their callbacks test the run
    // instead.
    StopCoroutine(CreateDeviceCo);
    StopCoroutine(VersionCheckCo);
    StopCoroutine(BadDeviceCheckCo);
    platform::SceneManager::LoadScene(kSplashScene);
  });
}

platform::Routine FirebaseDeviceControl::Refresh1() {
  // Scene 0 is loaded again 3 s after this routine starts.
  co_await platform::Wait(kRefreshSeconds);
  QuitOnFailure([] { platform::SceneManager::LoadScene(kLoadingScene); });
}

}  // namespace okey
