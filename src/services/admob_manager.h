#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/services/adverts.h"

namespace okey {

// The rewarded adverts of the table: at most one loaded advert, a fresh
// one at every next-hand deal and redeal and after every showing, shown
// when the player accepts an offer, and the pending reward purpose that
// the reward grants through ButtonControl::rewardedBtnClick1.
class AdmobManager : public platform::Component {
 public:
  static inline AdmobManager* admobManager = nullptr;

  void Awake() override { admobManager = this; }
  void Start() override;
  void OnDestroy() override;

  std::string rewardedAdId;
  std::unique_ptr<platform::RewardedAd> rewardedAd;
  // The pending reward purpose: 5 doubles the match award, 6 the pot. It
  // stays until the next setter.
  int btn = 0;
  // Requests made so far; a load answers only the newest of them.
  int requests = 0;

  // Drops the advert held, even a ready one, and asks for a new one.
  void ReqestRewardedAd();
  void RegisterEventHandlers(platform::RewardedAd& ad);
  // Shows the ready advert, or waits 3 s for one behind the loading panel.
  // Presses while that wait runs change nothing.
  void UserChoseToWatchAd();
  platform::Routine CheckAds();

 private:
  bool ReadyToShow() const { return rewardedAd && rewardedAd->CanShowAd(); }
  // One grant per showing, whenever the reward comes.
  void ShowAd();
  void NoAdvert();

  bool waitingForAd_ = false;
  // Callbacks that come after the table scene has gone find this expired.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace okey
