/*
 * Loads, shows and replaces the table's rewarded advert. An accepted offer shows a ready advert at
 * once; otherwise it starts a load, opens the loading panel and looks again after a fixed wait,
 * ending in a message if there is still none. Load and close callbacks hold a weak pointer to
 * alive_ and do nothing once the component is destroyed.
 */
#include "services/admob_manager.h"

#include "hand/gold_manager.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "services/build_settings.h"
#include "ui/button_control.h"
#include "ui/panel_control.h"

namespace okey {
namespace {

constexpr float kWaitForAdSeconds = 3.0f;
constexpr int kGoldFloor = 50;
constexpr const char* kNoAdvertTurkish = "Şuanda Reklam bulunamadı!";
constexpr const char* kNoAdvertEnglish = "No Ads found at this time!";

}  // namespace

void AdmobManager::Start() {
  platform::Guard([this] {
    btn = 0;
    rewardedAdId = build_settings::RewardedAdId();
    platform::InstalledAdverts().Initialize({});
  });
}

void AdmobManager::OnDestroy() {
  // Expired first, so that callbacks still pending find the component gone before its advert is
  // dropped.
  alive_.reset();
  rewardedAd.reset();
  // Another instance may have registered itself since, and its pointer must stay.
  if (admobManager == this) admobManager = nullptr;
}

void AdmobManager::ReqestRewardedAd() {
  platform::Guard([this] {
    rewardedAd.reset();
    // With requests 4 and 5 both pending, the answer to 4 finds the counter at 5 and is dropped.
    // The callback tests `alive` first because reading the counter needs a living component.
    const int request = ++requests;
    platform::InstalledAdverts().Load(
        rewardedAdId, build_settings::AdKeyword(),
        [this, alive = std::weak_ptr<int>(alive_), request](std::unique_ptr<platform::RewardedAd> ad,
                                                            const platform::Adverts::Error& error) {
          // An older load that finishes late would replace the advert of
          // the newer request: it is dropped.
          if (alive.expired() || request != requests || !ad || error) return;
          platform::Guard([&] {
            rewardedAd = std::move(ad);
            RegisterEventHandlers(*rewardedAd);
          });
        });
  });
}

void AdmobManager::RegisterEventHandlers(platform::RewardedAd& ad) {
  ad.OnAdFullScreenContentClosed = [this, alive = std::weak_ptr<int>(alive_)] {
    if (!alive.expired()) ReqestRewardedAd();
  };
}

void AdmobManager::ShowAd() {
  // The flag belongs to this showing and is shared with the callback, which can run after this
  // function has returned. Callers check ReadyToShow first, as rewardedAd is dereferenced
  // untested.
  auto granted = std::make_shared<bool>(false);
  rewardedAd->Show([granted] {
    if (*granted) return;
    *granted = true;
    // The reward may come after the advert closed, even after the table
    // has gone; without a table there is nothing to grant.
    if (ButtonControl::buttonControl) ButtonControl::buttonControl->rewardedBtnClick1();
  });
}

void AdmobManager::UserChoseToWatchAd() {
  platform::Guard([this] {
    if (waitingForAd_) return;
    if (ReadyToShow()) {
      ShowAd();
      return;
    }
    ReqestRewardedAd();
    The(PanelControl::panelControl).OpenLoadingPnl();
    waitingForAd_ = true;
    StartCoroutine(CheckAds());
  });
}

platform::Routine AdmobManager::CheckAds() {
  co_await platform::Wait(kWaitForAdSeconds);
  // Cleared before the panel work, so an exception there cannot leave later presses ignored.
  waitingForAd_ = false;
  platform::Guard([this] {
    The(PanelControl::panelControl).CloseLoadingPnl();
    if (ReadyToShow()) {
      ShowAd();
      return;
    }
    NoAdvert();
  });
}

void AdmobManager::NoAdvert() {
  using platform::PlayerPrefs;
  PanelControl& panels = The(PanelControl::panelControl);
  const char* message = kNoAdvertEnglish;
  if (PlayerPrefs::GetString("Language") == "Turkish") {
    // Under the Turkish setting a balance below 50 is raised to 50, in the store and in both
    // labels: 20 becomes 50, while 80 stays.
    if (PlayerPrefs::GetInt("goldCount") < kGoldFloor) {
      PlayerPrefs::SetInt("goldCount", kGoldFloor);
      GoldManager& gold = The(GoldManager::goldManager);
      The(gold.goldTxt).text = std::to_string(kGoldFloor);
      The(gold.goldCountTxt).text = std::to_string(kGoldFloor);
    }
    message = kNoAdvertTurkish;
  }
  The(panels.adsPnlTxt1).text = message;
  The(panels.adsPnlTxt2).text = message;
}

}  // namespace okey
