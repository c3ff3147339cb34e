#include "platform/core/value_runs.h"

#include <stdexcept>

#include "platform/core/engine.h"

namespace platform {

bool ValueRunsTween::TakeRunOn(TweenManager& tweens) {
  if (tweens_ != &tweens) {
    Kill();
    return false;
  }
  if (!IsActive()) {
    showing_ = false;
    runOver_.clear();
    waiting_.clear();
    Revive();
  }
  return true;
}

void ValueRunsTween::ForgetEndedRunsOver(double now) {
  // All runs last the same, so they end in the order they started.
  std::size_t ended = 1;
  while (ended < runOver_.size() && AtEnd(runOver_[ended], now)) ++ended;
  runOver_.erase(runOver_.begin(), runOver_.begin() + static_cast<std::ptrdiff_t>(ended));
}

bool ValueRunsTween::Settle(std::size_t begun) {
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(begun));
  return showing_ || !runOver_.empty() || !waiting_.empty();
}

std::optional<double> ValueRunsTween::EventAfterWithParts(double now) const {
  if (!IsActive()) return std::nullopt;
  std::optional<double> earliest;
  // As a run's own tween tells it: its start while the clock has not
  // reached it, else its end while that is still to come.
  const auto next = [&](double start) {
    const double elapsed = now - start;
    double at;
    if (elapsed + kTimeTolerance < 0.0) {
      at = start;
    } else if (seconds_ > elapsed + kTimeTolerance) {
      at = start + seconds_;
    } else {
      return;
    }
    if (!earliest || at < *earliest) earliest = at;
  };
  for (const double start : runOver_) next(start);
  if (showing_) next(shown_.start);
  for (const Run& run : waiting_) next(run.start);
  return earliest;
}

TweenManager& RunningTweens() { return Engine::Current().tweens(); }

double RunningTime() { return Engine::Current().clock().time(); }

void ThrowBadRunLength() { throw std::invalid_argument("a value's run lasts above zero seconds, and not too long"); }

}  // namespace platform
