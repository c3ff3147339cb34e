#include "platform/core/routine.h"

#include <algorithm>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/guard.h"

namespace platform {
namespace {

void Suspend(RoutineState& state, WaitKind kind) {
  const Clock& clock = Engine::Current().clock();
  state.wait = kind;
  state.suspendedFrame = clock.frameCount();
}

}  // namespace

void Wait::await_suspend(Routine::Handle handle) const {
  RoutineState& state = *handle.promise().state;
  Suspend(state, WaitKind::Seconds);
  state.wakeTime = Engine::Current().clock().time() + static_cast<double>(seconds);
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
  RoutineState& state = *handle.promise().state;
  Suspend(state, WaitKind::Until);
  state.until = condition;
}

void NextFrame::await_suspend(Routine::Handle handle) const {
  Suspend(*handle.promise().state, WaitKind::NextFrame);
}

bool RoutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->done && !state->stopped;
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
  Routine::Handle handle = routine.Release();
  std::shared_ptr<RoutineState> state = handle.promise().state;
  state->frame = handle;
  state->owner = owner;
  routines_.push_back(state);
  Resume(*state);
  Reap();
  return RoutineHandle(state);
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.wait = WaitKind::None;
  state.until = nullptr;
  state.running = true;
  state.frame.resume();
  state.running = false;
  if (state.frame.done()) state.done = true;
  if (state.failure) {
    state.done = true;
    auto failure = std::exchange(state.failure, nullptr);
    try {
      std::rethrow_exception(failure);
    } catch (...) {
      ReportFailure(DescribeCurrentException());
    }
  }
  if (state.done || state.stopped) reapDue_ = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (auto state = handle.state()) {
    state->stopped = true;
    reapDue_ = true;
  }
  Reap();
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  for (auto& state : routines_) {
    if (state->owner == owner) {
      state->stopped = true;
      reapDue_ = true;
    }
  }
  Reap();
}

void RoutineScheduler::StopAll() {
  for (auto& state : routines_) state->stopped = true;
  reapDue_ = true;
  Reap();
}

void RoutineScheduler::Tick(double time, std::int64_t frame) {
  {
    // Over the routines running when the tick began, so routines started by
    // resumed ones wait a frame.
    const std::size_t count = routines_.size();
    struct Ticking {
      int& depth;
      explicit Ticking(int& d) : depth(d) { ++depth; }
      ~Ticking() { --depth; }
    } ticking(ticking_);
    for (std::size_t i = 0; i < count; ++i) {
      RoutineState& state = *routines_[i];
      // Most routines wait for a time still to come: told first, as the
      // rest of the checks (all reads, like this one) cannot wake them.
      if (state.wait == WaitKind::Seconds && time + kTimeTolerance < state.wakeTime) continue;
      if (state.done || state.stopped || state.running) continue;
      if (state.suspendedFrame >= frame) continue;
      if (state.wait == WaitKind::Until && !(state.until && state.until())) continue;
      if (!state.stopped) Resume(state);
    }
  }
  Reap();
}

std::optional<double> RoutineScheduler::NextWakeTime() const {
  std::optional<double> earliest;
  for (const auto& state : routines_) {
    if (state->done || state->stopped || state->wait != WaitKind::Seconds) continue;
    if (!earliest || state->wakeTime < *earliest) earliest = state->wakeTime;
  }
  return earliest;
}

bool RoutineScheduler::WaitsForNextFrame(double time) const {
  return std::any_of(routines_.begin(), routines_.end(), [time](const auto& s) {
    if (s->done || s->stopped) return false;
    return s->wait == WaitKind::NextFrame || s->wait == WaitKind::None ||
           (s->wait == WaitKind::Seconds && time + kTimeTolerance >= s->wakeTime);
  });
}

int RoutineScheduler::RunningCount() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                        [](const auto& s) { return !s->done && !s->stopped; }));
}

void RoutineScheduler::ReapFinished() {
  // A routine that stops itself (or its owner) keeps its frame until it has
  // suspended; only then is it destroyed (its resume ending marks it due).
  auto finished = [](const RoutineState& s) { return (s.done || s.stopped) && !s.running; };
  // The frames are taken first and destroyed last, as destroying one may
  // start, stop or reap routines. A routine is marked done as its frame is
  // taken: it was stopped or done already, which is all that anything asks
  // of it, and its frame's promise keeps its state until the frame goes.
  std::vector<std::coroutine_handle<>> dead = std::move(spare_);
  const auto takeFrame = [&dead](RoutineState& state) {
    if (!state.frame) return;
    state.done = true;
    dead.push_back(std::exchange(state.frame, nullptr));
  };
  if (ticking_ == 0) {
    // One pass takes the frames of the finished and closes up the rest.
    reapDue_ = false;
    auto kept = routines_.begin();
    for (auto it = routines_.begin(); it != routines_.end(); ++it) {
      if (finished(**it)) {
        takeFrame(**it);
      } else {
        if (kept != it) *kept = std::move(*it);
        ++kept;
      }
    }
    routines_.erase(kept, routines_.end());
  } else {
    // Within a tick the finished stay listed (without frames) until it is
    // over, so the reap after it must still take them out.
    for (auto& state : routines_) {
      if (finished(*state)) takeFrame(*state);
    }
  }
  for (std::coroutine_handle<> frame : dead) frame.destroy();
  dead.clear();
  spare_ = std::move(dead);
}

}  // namespace platform
