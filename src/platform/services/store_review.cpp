/*
 * Creates review operations and carries their outcome back. ReviewManager hands a shared operation
 * to the installed backend, or completes it itself when there is none, and the steps gathered by
 * OnCompleted run from Complete.
 */
#include "platform/services/store_review.h"

namespace platform {
namespace {

ReviewBackend*& Backend() {
  static ReviewBackend* backend = nullptr;
  return backend;
}

}  // namespace

void ReviewOperation::OnCompleted(Completed step) {
  if (done_) {
    step(*this);
    return;
  }
  steps_.push_back(std::move(step));
}

void ReviewOperation::Complete(ReviewErrorCode error, ReviewInfo result) {
  // The first outcome stands; a later call changes nothing and repeats no step.
  if (done_) return;
  done_ = true;
  error_ = error;
  result_ = std::move(result);
  // The steps leave the member before any runs, and done_ is already set, so a step that registers
  // another runs it at once without disturbing this loop.
  const std::vector<Completed> steps = std::move(steps_);
  steps_.clear();
  for (const Completed& step : steps) step(*this);
}

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
  auto request = std::make_shared<ReviewOperation>();
  if (ReviewBackend* backend = Backend()) {
    backend->Request(request);
  } else {
    request->Complete(ReviewErrorCode::NoStore);
  }
  return request;
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
  auto launch = std::make_shared<ReviewOperation>();
  if (ReviewBackend* backend = Backend()) {
    backend->Launch(info, launch);
  } else {
    launch->Complete(ReviewErrorCode::NoStore);
  }
  return launch;
}

void ReviewManager::Install(ReviewBackend* backend) { Backend() = backend; }

ReviewBackend* ReviewManager::installed() { return Backend(); }

}  // namespace platform
