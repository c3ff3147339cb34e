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
      if (state.done || state.stopped || state.running) continue;
      if (state.suspendedFrame >= frame) continue;
      bool ready = false;
      switch (state.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
          ready = true;
          break;
        case WaitKind::Seconds:
          ready = time + kTimeTolerance >= state.wakeTime;
          break;
        case WaitKind::Until:
          ready = state.until && state.until();
          break;
      }
      if (ready && !state.stopped) Resume(state);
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
  auto finished = [](const std::shared_ptr<RoutineState>& s) { return (s->done || s->stopped) && !s->running; };
  // The frames are taken first and destroyed last, as destroying one may
  // start, stop or reap routines.
  std::vector<Reaped> dead = std::move(spare_);
  for (auto& state : routines_) {
    if (finished(state) && state->frame) dead.push_back({state, std::exchange(state->frame, nullptr)});
  }
  // Within a tick the finished stay listed (without frames) until it is over,
  // so the reap after it must still take them out.
  if (ticking_ == 0) {
    reapDue_ = false;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), finished), routines_.end());
  }
  for (Reaped& reaped : dead) {
    reaped.state->done = true;
    reaped.frame.destroy();
  }
  dead.clear();
  spare_ = std::move(dead);
}

}  // namespace platform
