#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class ReviewErrorCode { NoError, NoStore, Declined };

// What the store hands back for one review flow.
struct ReviewInfo {
  std::string flowId;
};

// One asynchronous step of the store's review service. Completion steps
// registered after it completed run at once.
class ReviewOperation {
 public:
  using Completed = std::function<void(const ReviewOperation&)>;

  bool isDone() const { return done_; }
  ReviewErrorCode error() const { return error_; }
  const ReviewInfo& result() const { return result_; }

  void OnCompleted(Completed step);
  // Done, with that outcome; the completion steps run now.
  void Complete(ReviewErrorCode error, ReviewInfo result = {});

 private:
  bool done_ = false;
  ReviewErrorCode error_ = ReviewErrorCode::NoError;
  ReviewInfo result_;
  std::vector<Completed> steps_;
};

// Where the review flow really runs: the desktop shows a small dialog of
// its own; tests script the outcome.
class ReviewBackend {
 public:
  virtual ~ReviewBackend() = default;
  virtual void Request(const std::shared_ptr<ReviewOperation>& request) = 0;
  virtual void Launch(const ReviewInfo& info, const std::shared_ptr<ReviewOperation>& launch) = 0;
};

// A client of the store's in-app review service. Without an installed
// backend the device has no store: every request completes with NoStore.
class ReviewManager {
 public:
  std::shared_ptr<ReviewOperation> RequestReviewFlow();
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

  // The installed backend (not owned), or none.
  static void Install(ReviewBackend* backend);
  static ReviewBackend* installed();
};

}  // namespace platform
