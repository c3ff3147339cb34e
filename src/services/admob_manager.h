#pragma once

#include "platform/core/component.h"

namespace okey {

// The rewarded-advert manager as the hand cycle sees it: it is asked for a
// fresh advert at each next hand and redeal, and holds the purpose of the
// reward the win panel's offer is for. The advert service itself is not
// reached yet; a request only counts.
class AdmobManager : public platform::Component {
 public:
  static inline AdmobManager* admobManager = nullptr;

  void Awake() override { admobManager = this; }
  void OnDestroy() override {
    if (admobManager == this) admobManager = nullptr;
  }

  // The pending reward purpose: 5 doubles the match award, 6 the pot.
  int btn = 0;
  // Requests made so far.
  int requests = 0;

  void ReqestRewardedAd();
};

}  // namespace okey
