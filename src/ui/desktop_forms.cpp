/*
 * Gives the platform desktop answers for links, shared texts and the store review.
 * InstallDesktopForms registers a URL opener, a send handler and a DesktopReview, all built on the
 * caller's hooks, and UninstallDesktopForms withdraws them. ReviewManager gets a plain pointer, so
 * the review object is owned here, in a static that lasts until it is replaced or uninstalled.
 */
#include "ui/desktop_forms.h"

#include <fstream>
#include <memory>

#include "platform/services/application.h"
#include "platform/services/datetime.h"
#include "platform/services/notice.h"
#include "platform/services/send_intent.h"
#include "platform/services/store_review.h"
#include "ui/store_links.h"
#include "ui/window_texts.h"

namespace okey {
namespace {

// The store's review flow as a dialog of the window: the stars given are
// kept in the data directory.
class DesktopReview : public platform::ReviewBackend {
 public:
  explicit DesktopReview(DesktopHooks hooks) : hooks_(std::move(hooks)) {}

  // There is nothing to fetch, so the request completes within the call.
  void Request(const std::shared_ptr<platform::ReviewOperation>& request) override {
    request->Complete(platform::ReviewErrorCode::NoError, {"desktop"});
  }

  void Launch(const platform::ReviewInfo&, const std::shared_ptr<platform::ReviewOperation>& launch) override {
    const WindowTexts& texts = CurrentWindowTexts();
    // Without an askStars hook the answer is 0, which counts as declined.
    const int stars = hooks_.askStars ? hooks_.askStars(std::string(texts.reviewTitle), std::string(texts.reviewQuestion),
                                                        std::string(texts.reviewLater))
                                      : 0;
    if (stars < 1 || stars > 5) {
      launch->Complete(platform::ReviewErrorCode::Declined);
      return;
    }
    // A directory that cannot be created is not reported here: the file then fails to open, and
    // the launch completes as Declined.
    std::error_code ignored;
    std::filesystem::create_directories(hooks_.reviewsFile.parent_path(), ignored);
    std::ofstream out(hooks_.reviewsFile, std::ios::app);
    out << "{\"stars\":" << stars << ",\"at\":\"" << platform::ToText(platform::LocalClock::Now()) << "\"}\n";
    launch->Complete(out ? platform::ReviewErrorCode::NoError : platform::ReviewErrorCode::Declined);
  }

 private:
  DesktopHooks hooks_;
};

std::unique_ptr<DesktopReview>& Review() {
  static std::unique_ptr<DesktopReview> review;
  return review;
}

}  // namespace

void OpenLinkOnDesktop(const std::string& url, const std::function<bool(const std::string&)>& openLink) {
  const WindowTexts& texts = CurrentWindowTexts();
  const std::string storeId = StoreIdOfMarketLink(url);
  // Store links are caught before the opener is tried; an empty id marks an ordinary link.
  if (!storeId.empty()) {
    platform::Notice::Show(std::string(texts.storePage) + storeId);
    return;
  }
  if (!openLink || !openLink(url)) platform::Notice::Show(std::string(texts.linkNotOpened) + url);
}

void InstallDesktopForms(DesktopHooks hooks) {
  platform::Application::SetUrlOpener([open = hooks.openLink](const std::string& url) { OpenLinkOnDesktop(url, open); });
  platform::SendIntents::SetHandler([copy = hooks.copyText](const platform::SendIntent& intent) {
    // Throwing tells the sender that nothing was copied; ShareAndroidText drops it, and the notice
    // below is not shown.
    if (!copy || !copy(intent.text)) throw std::runtime_error("the clipboard did not take the text");
    platform::Notice::Show(std::string(CurrentWindowTexts().linkCopied) + intent.text);
  });
  // The hooks are moved only now, after both lambdas above have copied theirs out.
  Review() = std::make_unique<DesktopReview>(std::move(hooks));
  platform::ReviewManager::Install(Review().get());
}

void UninstallDesktopForms() {
  platform::Application::SetUrlOpener(nullptr);
  platform::SendIntents::SetHandler(nullptr);
  // Withdrawn only if it is still ours, and before the reset, so that the manager does not keep a
  // pointer to a destroyed object.
  if (platform::ReviewManager::installed() == Review().get()) platform::ReviewManager::Install(nullptr);
  Review().reset();
}

}  // namespace okey
