#include "services/admob_manager.h"

#include "platform/core/guard.h"

namespace okey {

void AdmobManager::ReqestRewardedAd() {
  platform::Guard([&] { ++requests; });
}

}  // namespace okey
