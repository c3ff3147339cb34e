#include "platform/core/routine.h"

#include <algorithm>
#include <cmath>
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
  RoutineState& state = handle.promise().state;
  Suspend(state, WaitKind::Seconds);
  state.wakeTime = Engine::Current().clock().time() + static_cast<double>(seconds);
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
  RoutineState& state = handle.promise().state;
  Suspend(state, WaitKind::Until);
  state.until = condition;
}

void NextFrame::await_suspend(Routine::Handle handle) const {
  Suspend(handle.promise().state, WaitKind::NextFrame);
}

std::uint32_t RoutineSlots::TakeNew(RoutineState& state) {
  slots_.push_back({&state, 0});
  free_.push_back(0);
  return static_cast<std::uint32_t>(slots_.size() - 1);
}

RoutineState* RoutineHandle::Find() const {
  const std::shared_ptr<const RoutineSlots> slots = slots_.lock();
  return slots ? slots->Find(slot_, generation_) : nullptr;
}

bool RoutineHandle::IsRunning() const {
  const RoutineState* state = Find();
  return state && !state->Over();
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

inline bool RoutineScheduler::Resume(RoutineState& state) {
  // Before, for a look from within the routine; after, for what it waits
  // for now.
  ++changes_;
  state.marks |= RoutineState::kRunning;
  state.frame.resume();
  state.marks &= static_cast<std::uint8_t>(~RoutineState::kRunning);
  ++changes_;
  if (state.frame.done()) state.marks |= RoutineState::kDone;
  if (state.failure) [[unlikely]] ReportFailureOf(state);
  if (!state.Over()) return false;
  const bool alone = !reapDue_;
  reapDue_ = true;
  return alone;
}

void RoutineScheduler::ReportFailureOf(RoutineState& state) {
  state.marks |= RoutineState::kDone;
  auto failure = std::exchange(state.failure, nullptr);
  try {
    std::rethrow_exception(failure);
  } catch (...) {
    ReportFailure(DescribeCurrentException());
  }
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
  Routine::Handle handle = routine.Release();
  RoutineState& state = handle.promise().state;
  state.frame = handle;
  state.owner = owner;
  state.slot = slots_->Take(state);
  // Made before the first resume, which may end the routine and free its
  // slot.
  RoutineHandle started(slots_, state.slot, slots_->generation(state.slot));
  routines_.push_back(&state);
  Resume(state);
  NoteWait(state);
  Reap();
  return started;
}

void RoutineScheduler::NoteWait(const RoutineState& state) {
  // A routine done or stopped is reaped, which the reap flag sees to. A
  // timed wait of no number resumes on the next frame, as no time is
  // before it.
  if (state.Over()) return;
  const bool timed = state.wait == WaitKind::Seconds && !std::isnan(state.wakeTime);
  soonest_ = std::min(soonest_, timed ? state.wakeTime : -std::numeric_limits<double>::infinity());
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (RoutineState* state = handle.Find()) {
    state->marks |= RoutineState::kStopped;
    reapDue_ = true;
    ++changes_;
  }
  Reap();
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  for (RoutineState* state : routines_) {
    if (state && state->owner == owner) {
      state->marks |= RoutineState::kStopped;
      reapDue_ = true;
      ++changes_;
    }
  }
  Reap();
}

void RoutineScheduler::StopAll() {
  for (RoutineState* state : routines_) {
    if (state) state->marks |= RoutineState::kStopped;
  }
  reapDue_ = true;
  ++changes_;
  Reap();
}

inline void RoutineScheduler::ReapEnded(std::size_t at) {
  // As the full reap would: the frame is taken, the rest close up and the
  // frame is destroyed last. Mostly the one that ended is the last listed,
  // or it started one routine as it ended.
  RoutineState& state = *routines_[at];
  reapDue_ = false;
  const std::size_t after = routines_.size() - at - 1;
  if (after == 1) routines_[at] = routines_[at + 1];
  if (after <= 1) {
    routines_.pop_back();
  } else {
    routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(at));
  }
  state.marks |= RoutineState::kDone;
  slots_->Release(state.slot);
  std::exchange(state.frame, nullptr).destroy();
}

void RoutineScheduler::TickDue(double time, std::int64_t frame) {
  // Whether a routine ended in its resume while no other waited to be
  // reaped, its place, and the count of changes its resume left: while the
  // count stays, nothing started, resumed or stopped since, so the reap
  // after the tick would take its frame alone. A tick within a tick leaves
  // the reap to the full one, which keeps the places of the outer tick.
  bool oneEnded = false;
  std::size_t endedAt = 0;
  std::uint64_t changesAfterEnd = 0;
  const bool outermost = ticking_ == 0;
  {
    // Over the routines running when the tick began, so routines started by
    // resumed ones wait a frame. The soonest wake-up is worked out again
    // from what each of them waits for after the tick's look at it, and
    // lowered by those started meanwhile; a tick within this one looks at
    // them all again, the ones this one passed over included.
    const std::size_t count = routines_.size();
    soonest_ = std::numeric_limits<double>::infinity();
    struct Ticking {
      int& depth;
      explicit Ticking(int& d) : depth(d) { ++depth; }
      ~Ticking() { --depth; }
    } ticking(ticking_);
    for (std::size_t i = 0; i < count; ++i) {
      RoutineState* listed = routines_[i];
      if (listed == nullptr) continue;
      RoutineState& state = *listed;
      // Most routines wait for a time still to come: told first, as the
      // rest of the checks (all reads, like this one) cannot wake them.
      if (state.wait == WaitKind::Seconds && StillToCome(time, state.wakeTime)) {
        soonest_ = std::min(soonest_, state.wakeTime);
        continue;
      }
      // Over, or being resumed by the tick this one runs within.
      if (state.marks != 0) continue;
      if (state.suspendedFrame >= frame) {
        NoteWait(state);
        continue;
      }
      if (state.wait == WaitKind::Until) {
        // A condition may do anything, even reap.
        oneEnded = false;
        if (!(state.until && state.until())) {
          NoteWait(state);
          continue;
        }
      }
      // Its condition may have stopped it.
      if (state.Over()) continue;
      state.wait = WaitKind::None;
      state.until = nullptr;
      if (Resume(state)) {
        oneEnded = true;
        endedAt = i;
        changesAfterEnd = changes_;
      }
      NoteWait(state);
    }
  }
  if (oneEnded && outermost && changes_ == changesAfterEnd) {
    ReapEnded(endedAt);
  } else {
    Reap();
  }
}

void RoutineScheduler::ReadWaits() const {
  waits_ = {};
  for (const RoutineState* s : routines_) {
    if (!s || s->Over()) continue;
    if (s->wait == WaitKind::NextFrame || s->wait == WaitKind::None ||
        (s->wait == WaitKind::Seconds && std::isnan(s->wakeTime))) {
      waits_.nextFrame = true;
      break;
    }
    if (s->wait != WaitKind::Seconds) continue;
    waits_.timed = true;
    waits_.soonest = std::min(waits_.soonest, s->wakeTime);
  }
  waitsReadAt_ = changes_;
}

int RoutineScheduler::RunningCount() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                        [](const RoutineState* s) { return s && !s->Over(); }));
}

void RoutineScheduler::ReapFinished() {
  // A routine that stops itself (or its owner) keeps its frame until it has
  // suspended; only then is it destroyed (its resume ending marks it due).
  auto finished = [](const RoutineState& s) { return s.Over() && (s.marks & RoutineState::kRunning) == 0; };
  // The frames are taken first and destroyed last, as destroying one may
  // start, stop or reap routines. A routine is marked done and its slot let
  // go as its frame is taken: it was stopped or done already, which is all
  // that anything asks of it, and its state goes with its frame.
  std::vector<std::coroutine_handle<>> dead = std::move(spare_);
  const auto takeFrame = [this, &dead](RoutineState& state) {
    state.marks |= RoutineState::kDone;
    slots_->Release(state.slot);
    dead.push_back(std::exchange(state.frame, nullptr));
  };
  if (ticking_ == 0) {
    // One pass takes the frames of the finished and closes up the rest.
    reapDue_ = false;
    auto kept = routines_.begin();
    for (auto it = routines_.begin(); it != routines_.end(); ++it) {
      if (*it == nullptr) continue;
      if (finished(**it)) {
        takeFrame(**it);
      } else {
        *kept++ = *it;
      }
    }
    routines_.erase(kept, routines_.end());
  } else {
    // Within a tick the finished leave nulls in their places until it is
    // over, so the reap after it must still close them up.
    for (RoutineState*& state : routines_) {
      if (state && finished(*state)) {
        takeFrame(*state);
        state = nullptr;
      }
    }
  }
  for (std::coroutine_handle<> frame : dead) frame.destroy();
  dead.clear();
  spare_ = std::move(dead);
}

}  // namespace platform
