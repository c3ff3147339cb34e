#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/block_pool.h"
#include "platform/core/clock.h"

namespace platform {

class Component;

enum class WaitKind { None, Seconds, Until, NextFrame };

// Book-keeping of one routine. It lives in the routine's coroutine frame,
// so that starting a routine allocates nothing besides the frame; the
// scheduler lists it until the frame goes, and handles find it by its slot.
struct RoutineState {
  std::coroutine_handle<> frame;
  const Component* owner = nullptr;
  WaitKind wait = WaitKind::None;
  double wakeTime = 0;
  std::function<bool()> until;
  std::int64_t suspendedFrame = 0;
  // Whether the routine ended, was stopped, or is being resumed: bits of
  // one byte, as most looks at a routine ask two or all of them at once.
  static constexpr std::uint8_t kDone = 1;
  static constexpr std::uint8_t kStopped = 2;
  static constexpr std::uint8_t kRunning = 4;
  std::uint8_t marks = 0;
  // Done or stopped: all that anything asks of a routine that is over.
  bool Over() const { return (marks & (kDone | kStopped)) != 0; }
  std::exception_ptr failure;
  std::uint32_t slot = 0;
};

// Where handles find the routines of a scheduler. A handle names a slot and
// the generation the slot had when the routine started; the slot moves to
// its next generation when the routine's frame goes, so a handle to a
// routine that has gone finds nothing, even once its slot serves another.
// Slots are numbers taken again, never storage: the states live and die in
// their frames, where the address sanitizer still sees every use of one.
class RoutineSlots {
 public:
  // Inline, as every start takes one: mostly a slot let go before.
  std::uint32_t Take(RoutineState& state) {
    if (freeCount_ == 0) return TakeNew(state);
    const std::uint32_t slot = free_[--freeCount_];
    slots_[slot].state = &state;
    return slot;
  }
  // Inline, as every reap lets one go; the list of free slots always has
  // room for all of them.
  void Release(std::uint32_t slot) {
    slots_[slot] = {nullptr, slots_[slot].generation + 1};
    free_[freeCount_++] = slot;
  }
  std::uint64_t generation(std::uint32_t slot) const { return slots_[slot].generation; }
  // The routine's state while its frame lives, else null.
  RoutineState* Find(std::uint32_t slot, std::uint64_t generation) const {
    return slot < slots_.size() && slots_[slot].generation == generation ? slots_[slot].state : nullptr;
  }

 private:
  struct Slot {
    RoutineState* state;
    std::uint64_t generation;
  };
  std::uint32_t TakeNew(RoutineState& state);
  std::vector<Slot> slots_;
  // The slots let go, the last let go at freeCount_ - 1; as long as
  // slots_.
  std::vector<std::uint32_t> free_;
  std::size_t freeCount_ = 0;
};

// The storage of routine frames, by size. A match starts about two
// thousand routines of a few sizes, and each frame came from the heap and
// went back at the routine's end; kept in the pool of its size class once
// given back, a frame is taken again for a routine of that class in a few
// loads instead of the allocator's two calls. Frames above the largest
// class come from the heap.
class RoutineFrames {
 public:
  static void* Take(std::size_t size) {
    const std::size_t kind = KindOf(size);
    return kind < kKinds ? Pools()[kind].take() : ::operator new(size);
  }
  static void Give(void* frame, std::size_t size) noexcept {
    const std::size_t kind = KindOf(size);
    if (kind < kKinds) {
      Pools()[kind].giveBack(frame);
    } else {
      ::operator delete(frame);
    }
  }

 private:
  static constexpr std::size_t kGrain = 64;
  static constexpr std::size_t kKinds = 16;
  static constexpr std::size_t KindOf(std::size_t size) { return (size - 1) / kGrain; }
  static constexpr std::size_t BytesOf(std::size_t kind) { return (kind + 1) * kGrain; }

  struct Pool {
    void* (*take)();
    void (*giveBack)(void*) noexcept;
  };
  template <std::size_t... Kinds>
  static constexpr std::array<Pool, sizeof...(Kinds)> PoolsOf(std::index_sequence<Kinds...>) {
    return {Pool{&BlockPool<BytesOf(Kinds)>::Take, &BlockPool<BytesOf(Kinds)>::GiveBack}...};
  }
  static const std::array<Pool, kKinds>& Pools() {
    static constexpr std::array<Pool, kKinds> pools = PoolsOf(std::make_index_sequence<kKinds>{});
    return pools;
  }
};

// A timed routine written as a C++20 coroutine:
//   Routine Blink() { co_await Wait(0.5f); ...; co_await NextFrame(); }
// It does nothing until a component starts it.
class Routine {
 public:
  struct promise_type {
    RoutineState state;
    static void* operator new(std::size_t size) { return RoutineFrames::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Give(frame, size); }
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { state.failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Game-time wait; 0 s resumes on the next frame. Frozen while the time
// scale is 0.
struct Wait {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on.
//
// Built by a constructor, not as an aggregate: GCC 12 destroys an aggregate
// awaiter's std::function twice when it is made inside a co_await. The same
// compiler destroys a condition lambda made there twice too, which is
// harmless only while its captures are trivially destructible, so a
// temporary condition must capture by reference or pointer.
struct WaitUntil {
  template <class Condition>
    requires(!std::same_as<std::remove_cvref_t<Condition>, WaitUntil> &&
             std::is_invocable_r_v<bool, Condition&>)
  explicit WaitUntil(Condition&& check) : condition(std::forward<Condition>(check)) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "capture by reference or pointer in a WaitUntil condition");
  }
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::weak_ptr<const RoutineSlots> slots, std::uint32_t slot, std::uint64_t generation)
      : slots_(std::move(slots)), slot_(slot), generation_(generation) {}
  // True until the routine ends or is stopped.
  bool IsRunning() const;
  // The routine's state while its frame lives, else null.
  RoutineState* Find() const;

 private:
  // Weak, as a handle may outlive its scheduler.
  std::weak_ptr<const RoutineSlots> slots_;
  std::uint32_t slot_ = 0;
  std::uint64_t generation_ = 0;
};

class RoutineScheduler {
 public:
  ~RoutineScheduler();

  RoutineHandle Start(Routine routine, const Component* owner);
  void Stop(const RoutineHandle& handle);
  void StopOwnedBy(const Component* owner);
  void StopAll();

  // Resumes every routine whose wait is over; routines started meanwhile
  // wait for the next frame. Inline, as it runs on every frame and most
  // frames come while every routine waits for a time still to come.
  void Tick(double time, std::int64_t frame) {
    if (StillToCome(time, soonest_) && !reapDue_) return;
    TickDue(time, frame);
  }

  // What fast-forward must not skip of the routines, as seen at `time`:
  // minus infinity when some routine resumes on the next frame whatever its
  // length (a next-frame wait, or a timed wait already due or of no number,
  // as a tick resumes it), else the earliest game time at which a timed
  // wait ends, plus infinity when none does. Inline, as fast-forward asks
  // before most of its frames; the waits are read again only after a
  // routine started, resumed or was stopped, which most frames do not.
  double NextWakeTime(double time) const {
    constexpr double kNextFrame = -std::numeric_limits<double>::infinity();
    if (waitsReadAt_ != changes_) ReadWaits();
    if (waits_.nextFrame || (waits_.timed && !StillToCome(time, waits_.soonest))) return kNextFrame;
    return waits_.soonest;
  }
  int RunningCount() const;

 private:
  // Whether a timed wait ending at `wakeTime` is still to come at `time`:
  // the one rule of the tick and of fast-forward, so that both resume a
  // wait at the same frame; a wait of no number is never still to come.
  static bool StillToCome(double time, double wakeTime) { return time + kTimeTolerance < wakeTime; }
  // Inline in the start and the tick, its only callers: nearly every tick
  // resumes one. The failure's report, rarely taken, stays out of line.
  // True when the routine ended or was stopped in it while no other
  // waited to be reaped. The tick clears what the routine waited for
  // before; a routine just started waits for nothing yet.
  bool Resume(RoutineState& state);
  [[gnu::noinline]] static void ReportFailureOf(RoutineState& state);
  void TickDue(double time, std::int64_t frame);
  // Lowers the soonest wake-up to what `state` now waits for.
  void NoteWait(const RoutineState& state);
  // Inline, as it runs on every frame and there is seldom anything to reap.
  void Reap() {
    if (reapDue_) ReapFinished();
  }
  void ReapFinished();
  // The reap after a tick in which the routine listed at `at` alone ended
  // and nothing changed after: most ticks end just one routine.
  void ReapEnded(std::size_t at);
  // Reads what the routines wait for into waits_.
  void ReadWaits() const;

  // The started routines in start order. A routine reaped during a tick
  // leaves a null in its place until the tick is over.
  std::vector<RoutineState*> routines_;
  std::shared_ptr<RoutineSlots> slots_ = std::make_shared<RoutineSlots>();
  // Set whenever a routine ends or is stopped: until then Reap, called on
  // every frame, would find nothing to reap.
  bool reapDue_ = false;
  // No later than the time at which the first timed wait ends, or minus
  // infinity while a routine waits otherwise: a tick before it resumes
  // nothing, as every routine still waits for a time to come. Worked out
  // again by every tick that looks, and lowered by every start.
  double soonest_ = std::numeric_limits<double>::infinity();
  // Ticks in progress. While one runs, the routines it passes over keep
  // their places in the list: a reap destroys their frames at once but
  // closes up the list only when the tick is over, and new routines go to
  // the end, so the list itself serves as the tick's snapshot.
  int ticking_ = 0;
  // The storage of the last reap's list of finished frames, so that a reap
  // allocates none.
  std::vector<std::coroutine_handle<>> spare_;
  // Moves before and after every resume and with every stop: while it
  // stays, every routine waits as it did.
  std::uint64_t changes_ = 0;
  // What the routines not done nor stopped waited for at changes_ ==
  // waitsReadAt_: whether one waits for the next frame or for a time of no
  // number, whether one waits for a time, and the soonest such time.
  struct Waits {
    bool nextFrame = false;
    bool timed = false;
    double soonest = std::numeric_limits<double>::infinity();
  };
  mutable Waits waits_;
  mutable std::uint64_t waitsReadAt_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace platform
