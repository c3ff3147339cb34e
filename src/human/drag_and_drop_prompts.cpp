#include <memory>
#include <string>

#include "human/drag_and_drop.h"
#include "platform/core/guard.h"
#include "platform/services/package_manager.h"
#include "platform/services/store_review.h"
#include "ui/store_links.h"

namespace okey {

namespace {

constexpr float kReviewDelay = 0.1f;

}  // namespace

// Neither the request nor its completion reports a failure: a store that
// cannot review shows nothing and the game goes on.
platform::Routine DragAndDrop::enumerator() {
  co_await platform::Wait{kReviewDelay};
  try {
    auto client = std::make_shared<platform::ReviewManager>();
    client->RequestReviewFlow()->OnCompleted([client](const platform::ReviewOperation& request) {
      try {
        if (request.error() != platform::ReviewErrorCode::NoError) return;
        client->LaunchReviewFlow(request.result());
      } catch (...) {
      }
    });
  } catch (...) {
  }
}

bool DragAndDrop::IsPackageInstalled() {
  otherCnt = 0;
  // A platform without a package manager (the desktop) has nothing to
  // count; asking it would be a failure, which quits the game.
  if (!platform::PackageManager::available()) return false;
  return platform::Guarded(false, [&] {
    for (const std::string& package : platform::PackageManager::InstalledApplications()) {
      for (const OtherGame& game : kOtherGames) {
        if (package == game.storeId) ++otherCnt;
      }
    }
    return otherCnt != kOtherGameRows;
  });
}

}  // namespace okey
