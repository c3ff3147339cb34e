#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/services/cloud_database.h"
#include "platform/ui/text.h"
#include "services/check_internet.h"

namespace okey {

// The start-up gate of the loading scene: sign-in, the device record once
// per installation, the minimum version and the device block list, then
// the splash; the update-required or unsupported-device panel when a check
// fails; the splash all the same after 8 s when nothing has failed.
//
// The device facts belong to the newest gate and outlive its scene: every
// later error report carries them. A new gate starts with them unset.
class FirebaseDeviceControl : public platform::Component {
 public:
  static inline FirebaseDeviceControl* firebaseDeviceControl = nullptr;
  static inline std::optional<std::string> deviceName1;
  static inline std::optional<std::string> deviceModel1;
  // The app version with its dots removed, read as a number (1.2.3 is 123).
  static inline int appv = 0;

  std::optional<platform::DatabaseReference> deviceinfoDR;
  std::optional<platform::DatabaseReference> badDeviceDR;
  std::optional<platform::DatabaseReference> forceVersionUpdateDR;

  // Scene references.
  platform::GameObject* loadingPnl = nullptr;
  platform::GameObject* sorryPnl = nullptr;
  platform::GameObject* forceUpdatePnl = nullptr;
  platform::GameObject* tryAgainBtn = nullptr;
  platform::GameObject* spinner1 = nullptr;
  platform::GameObject* internetImg = nullptr;
  platform::Text* sorryTxt = nullptr;
  platform::Text* closeBtnTxt = nullptr;
  platform::Text* forceUpdateTxt = nullptr;
  platform::Text* goToGooglePlayBtnTxt = nullptr;
  platform::Text* loadingPnlTxt = nullptr;
  platform::Text* tryAgainBtnTxt = nullptr;
  platform::Text* tryAgainBtnTxt1 = nullptr;
  platform::GameObject* tryAgainBtn1 = nullptr;

  bool badDevice = false;
  std::vector<std::string> versionParts;
  std::string versionParts1;
  std::string version1;
  std::string installerName;
  bool authOk = false;
  bool deviceOk = false;
  bool versionOk = false;
  bool badDeviceOk = false;
  int checkOk = 0;
  int version2 = 0;
  platform::RoutineHandle CreateDeviceCo;
  platform::RoutineHandle VersionCheckCo;
  platform::RoutineHandle BadDeviceCheckCo;
  platform::RoutineHandle CountCo;
  CheckInternet checkInternet;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // "SetOpenTime": the seconds from local midnight of 1970-01-01 to one day
  // after now, as decimal text. A failure only delays the next re-check.
  void SetOpenTime();
  // Runs the checks afresh: a run started again ends the earlier run's
  // routines, and results of the earlier run are let fall.
  void StartIt();
  void Auth();
  void CreateDevice();
  void VersionCheck();
  void BadDeviceCheck();

  platform::Routine CreateDeviceEnumerator();
  platform::Routine VersionCheckEnumerator();
  platform::Routine BadDeviceCheckEnumerator();
  platform::Routine CountEnumerator();
  platform::Routine Refresh1();

  // Button handlers.
  void UpdateTheGameBtnClick();
  void CloseApp();
  void TryAgainBtnClick();
  void TryAgainBtnClick1();

  // The consent step failed: the retry button is the way on.
  void OfferRetry();

  // The version text's parts joined and read as a number; 0 when it does
  // not read as a 32-bit integer.
  static int VersionNumber(const std::string& version);

 private:
  // Results hold a weak copy; a new run or the scene's end lets them fall.
  std::weak_ptr<int> CurrentRun() const { return run_; }
  void EndRun();
  void PassCheck(bool& flag);
  void HandleVersions(const platform::CloudDatabase::ReadResult& result);
  void HandleBadDevices(const platform::CloudDatabase::ReadResult& result);

  std::shared_ptr<int> run_;
};

}  // namespace okey
