#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/block_pool.h"
#include "platform/core/clock.h"
#include "platform/core/ease.h"
#include "platform/core/vector.h"

namespace platform {

class Transform;

enum class LoopType { Restart, Yoyo };

// A value animation on game time. It captures its start value when it first
// runs (never at creation), sets its exact end value in the frame it ends and
// then calls its completion. Several tweens may drive one object at once.
//
// Not shared from this: the weak reference that would keep in every tween
// would send each tween's release down the shared pointer's slow path.
class Tween {
 public:
  virtual ~Tween() = default;

  Tween& SetEase(Ease ease) {
    ease_ = ease;
    KeepStepping();
    return *this;
  }
  // loops == -1 runs endlessly; a Yoyo loop runs back on every second pass.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);

  // Without completing: neither the end value nor the completion is applied.
  // With completing: jumps to the end value and runs the completion.
  void Kill(bool complete = false);
  bool IsActive() const { return ended_ == 0; }
  bool IsComplete() const { return (ended_ & kCompleted) != 0; }
  bool IsEndless() const { return loops_ < 0; }
  // Delay plus every loop; meaningless for endless tweens.
  double TotalDuration() const {
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : delay_ + duration_ * loops_;
  }

  // Moves the tween to `elapsed` seconds after its start. Inline, with its
  // rare parts apart, as the frame's pass takes a step of every tween.
  void Goto(double elapsed) {
    if (steps_ >= Steps::Usual && UsualStep(elapsed, [this](double t) { Apply(UsualProgress(t)); })) return;
    StepGenerally(elapsed);
  }
  // The next moment after `elapsed` at which the tween begins, ends or (in a
  // sequence) a part of it ends; what fast-forward must not skip.
  std::optional<double> NextEventAfter(double elapsed) const {
    return hasParts_ ? EventAfterWithParts(elapsed) : OwnEventAfter(elapsed);
  }

 protected:
  static constexpr double kForever = std::numeric_limits<double>::infinity();

  // A tween with parts (a sequence) eases its parts, not itself, and has
  // events of its own between its start and its end.
  explicit Tween(double duration, bool hasParts = false) : duration_(duration), hasParts_(hasParts) { KeepStepping(); }
  // A tween that takes its steps itself, in StepOwn, and tells its events
  // as a tween with parts does; it keeps no length of its own.
  struct OwnSteps {};
  explicit Tween(OwnSteps) : Tween(kForever, true) {
    ownSteps_ = true;
    KeepSteps();
  }
  // A step of a tween that takes its own steps, `elapsed` seconds after its
  // start; false once it has nothing left to do, which completes it.
  virtual bool StepOwn(double /*elapsed*/) { return false; }
  // Makes a tween that takes its own steps active again once it ended.
  void Revive() {
    ended_ = 0;
    KeepSteps();
  }
  // The frame's passes skip the own steps of this tween up to `elapsed`
  // seconds after its start, which it knows would change nothing, until
  // it wakes; a step it is driven to otherwise it still takes.
  void RestThrough(double elapsed) { restThrough_ = elapsed; }
  void Wake() { restThrough_ = -kForever; }
  // Marks a move of a position (MoveTo's), whose usual steps the pass takes
  // without a call to Apply (see TweenManager::RunPass), and whose kill
  // settles the place its last step left late.
  void MarkMove() {
    move_ = true;
    KeepSteps();
  }
  virtual void Begin() {}
  virtual void Apply(float easedProgress) = 0;
  virtual void KillParts() {}
  // The next event of a tween with parts, its parts' events included.
  virtual std::optional<double> EventAfterWithParts(double elapsed) const { return OwnEventAfter(elapsed); }
  // The tween's own beginning or end after `elapsed`, if any is left.
  std::optional<double> OwnEventAfter(double elapsed) const {
    if (!IsActive()) return std::nullopt;
    if (elapsed + kTimeTolerance < delay_) return delay_;
    if (loops_ < 0) return std::nullopt;
    const double end = TotalDuration();
    return end > elapsed + kTimeTolerance ? std::optional<double>(end) : std::nullopt;
  }
  void SetDuration(double duration);
  double delay() const { return delay_; }
  // The eased progress of a usual step `t` seconds after the start.
  float UsualProgress(double t) const { return EaseOutQuad(static_cast<float>(t / duration_)); }
  // The time of the end, which a usual step falls short of.
  double UsualEnd() const { return end_; }

 private:
  static constexpr std::uint8_t kKilled = 1;
  static constexpr std::uint8_t kCompleted = 2;

  friend class TweenManager;

  // How the frame's pass steps the tween. Usual (and Move, a usual step of
  // a move) is a tween active and begun, without a delay, loops or updates,
  // that eases out-quad over its own length; Own one that takes its own steps,
  // active and without a delay; Other every other active one.
  enum class Steps : std::uint8_t { Ended, Other, Own, Usual, Move };

  // The general steps, which every tween may take. Inline in both callers,
  // Goto and the pass, where a call would save registers for every step.
  [[gnu::always_inline]] void StepGenerally(double elapsed) {
    if (!IsActive() || elapsed + kTimeTolerance < delay_) return;
    if (ownSteps_) {
      if (!StepOwn(elapsed)) Complete();
      return;
    }
    if (!begun_) BeginNow();
    const double t = std::max(0.0, elapsed - delay_);
    if (t + kTimeTolerance >= end_) {
      Finish();
      return;
    }
    // Most steps fall in a tween's first pass, where the share of the
    // duration gone is already the progress (the rest of a zero pass is all
    // of it). Here the duration is above zero, so only an endless one is not
    // finite.
    const double share = t / duration_;
    if (share < 1.0 && plainOutQuad_) {
      // The share is at least 0 and, as a float, at most 1, where out-quad
      // needs none of Evaluate's checks to land on 0 and 1 exactly.
      Apply(EaseOutQuad(static_cast<float>(share)));
    } else {
      const float progress =
          share < 1.0 && duration_ < kForever ? static_cast<float>(share) : LaterPassProgress(t, share);
      Apply(hasParts_ ? progress : Evaluate(ease_, progress));
    }
    if (onUpdate_) onUpdate_();
  }
  void Complete();
  // The usual step, given to `step` as the time gone since the start, if the
  // tween has not reached its end; false, with nothing done, when the
  // general steps must take it.
  template <class Step>
  bool UsualStep(double elapsed, Step&& step) {
    // Past the start, as nearly every step is, the time is the time gone:
    // the general steps' clamp to 0 and look for an early time are for the
    // rest.
    double t = elapsed;
    if (!(elapsed > 0.0)) [[unlikely]] {
      if (elapsed + kTimeTolerance < 0.0) return true;
      t = 0.0;
    }
    if (!(t + kTimeTolerance < end_)) return false;
    // One pass, so the end is the length, and a time short of the length
    // gives a share below 1 (the division rounds no quotient below 1 up to
    // it): the share is the progress (see UsualProgress).
    step(t);
    return true;
  }
  // Works out again how the pass steps the tween.
  void KeepSteps() {
    if (ended_ != 0) {
      steps_ = Steps::Ended;
    } else if (delay_ != 0) {
      steps_ = Steps::Other;
    } else if (ownSteps_) {
      steps_ = Steps::Own;
    } else if (plainOutQuad_ && loops_ == 1 && begun_ && !onUpdate_) {
      steps_ = move_ ? Steps::Move : Steps::Usual;
    } else {
      steps_ = Steps::Other;
    }
  }
  // Works out again what every step reads of the length, the loops and the
  // ease: the end and whether the step is a plain out-quad one. Inline, as
  // every tween's making works it out.
  void KeepStepping() {
    plainOutQuad_ = !hasParts_ && ease_ == Ease::OutQuad && duration_ > 0 && duration_ < kForever;
    if (duration_ <= 0) {
      end_ = -kForever;
    } else if (loops_ < 0) {
      // No time compares at or past NaN: an endless tween never ends, not
      // even when driven to the end of time by a sequence ending.
      end_ = std::numeric_limits<double>::quiet_NaN();
    } else {
      end_ = duration_ * loops_;
    }
    KeepSteps();
  }
  // The rare parts of a step, apart so that the usual step stays small: the
  // first step, the last one, and the progress in a pass after the first.
  void BeginNow();
  void Finish();
  float LaterPassProgress(double t, double share) const;

  double duration_;
  double delay_ = 0;
  // The time after the delay at which the last pass ends, worked out again
  // whenever the length or the loops change, as every step compares it.
  double end_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  bool hasParts_;
  bool ownSteps_ = false;
  // An out-quad tween of its own finite length, not a sequence: its steps in
  // the first pass ease straight away.
  bool plainOutQuad_ = false;
  bool begun_ = false;
  bool move_ = false;
  // Kept up to date by everything that changes what it depends on.
  Steps steps_ = Steps::Other;
  // See RestThrough; read only by the pass's own steps.
  double restThrough_ = -kForever;
  // kKilled and kCompleted (a kill that completes sets both); 0 while active.
  std::uint8_t ended_ = 0;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
};

using TweenPtr = std::shared_ptr<Tween>;

class Sequence : public Tween {
 public:
  Sequence() : Tween(0, true) {}
  // Plays `tween` after everything appended so far.
  Sequence& Append(const TweenPtr& tween);
  // Plays `tween` together with the last appended one.
  Sequence& Join(const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);

 protected:
  void Apply(float progress) override;
  void KillParts() override;
  std::optional<double> EventAfterWithParts(double elapsed) const override;

 private:
  void Place(const TweenPtr& tween, double offset);
  struct Entry {
    TweenPtr tween;
    double offset;
  };
  std::vector<Entry> entries_;
  double lastOffset_ = 0;
};

// The running tweens of an engine.
class TweenManager {
 public:
  void Add(const TweenPtr& tween, double now);
  // Takes a tween out of the top level (a sequence now drives it).
  void Detach(const Tween* tween);
  // Lists a tween, listed once at most, last, starting at `now`, as Detach
  // and then Add would.
  // A tween restarted again and again mostly stands near the end already:
  // it is looked for from there, and the tweens after it move up by one.
  void ListLast(const TweenPtr& tween, double now);
  // Steps every running tween. Inline for the frames with none, where the
  // pass would save its registers for nothing.
  void Update(double now) {
    if (!running_.empty()) RunPass(now);
  }
  // Kills every tween without completing it; safe inside a completion.
  void KillAll();
  // Earliest game time at which a finite tween ends.
  std::optional<double> NextEndTime() const;
  // No tween runs, so none has an end to come.
  bool Idle() const { return running_.empty(); }
  int ActiveCount() const;
  // The passes over the tweens begun so far, counted from 1; the pass in
  // progress, if any, is the last one begun or one it runs within. What a
  // tween that takes its own steps starts now waits for the passes numbered
  // after this count, as a tween started now would.
  std::uint64_t PassesBegun() const { return passesBegun_; }
  // The number of the pass in progress; 0 outside a pass.
  std::uint64_t PassInProgress() const { return pass_ == nullptr ? 0 : pass_->number; }

 private:
  struct Running {
    TweenPtr tween;
    double start;
  };
  // One update's pass over the tweens that ran when it began: `items` are
  // the running list's until the pass copies them.
  struct Pass {
    std::size_t count;
    const Running* items;
    bool copied;
    // How many updates it runs within, which picks its copy's storage;
    // worked out when it copies.
    std::size_t depth;
    Pass* outer;
    // Its place among the passes begun (see PassesBegun).
    std::uint64_t number;
  };
  // Called before anything changes the running list: an update in progress
  // then copies the part it still has to pass over.
  void KeepPassCopy() {
    if (pass_ != nullptr && !pass_->copied) CopyPass();
  }
  void CopyPass();
  void RunPass(double now);

  std::vector<Running> running_;
  Pass* pass_ = nullptr;
  // Ended tweens are swept out of the running list only once some tween
  // ended since the last sweep (or one came in already ended).
  std::uint64_t sweptAfterEndings_ = 0;
  std::uint64_t passesBegun_ = 0;
  // Where the passes copy to, one for each depth of updates within
  // updates, kept so that copying allocates nothing.
  std::vector<std::vector<Running>> passCopies_;
};

// Factories: each tween starts on the engine's clock at the current time.
TweenPtr MoveTo(Transform& target, const Vector3& end, float duration);
TweenPtr LocalMoveTo(Transform& target, const Vector3& end, float duration);
TweenPtr MoveXTo(Transform& target, float x, float duration);
TweenPtr MoveYTo(Transform& target, float y, float duration);
// To absolute Euler angles, each axis the shortest way round.
TweenPtr RotateTo(Transform& target, const Vector3& euler, float duration);
TweenPtr ScaleTo(Transform& target, const Vector3& scale, float duration);
// Starts `tween` on the engine's clock at the current time.
TweenPtr StartTween(TweenPtr tween);

// A tween between two values of type V, read and written through the
// caller's functions, kept as they are: a step calls them directly.
template <class V, class Getter, class Setter>
class ValueTween : public Tween {
 public:
  ValueTween(Getter getter, Setter setter, V end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

 protected:
  void Begin() override { start_ = getter_(); }
  void Apply(float progress) override { setter_(progress >= 1.0f ? end_ : Lerp(start_, end_, progress)); }

 private:
  Getter getter_;
  Setter setter_;
  V start_{};
  V end_;
};

template <class V, class Getter, class Setter>
TweenPtr ValueTweenTo(Getter&& getter, Setter&& setter, V end, float duration) {
  using Made = ValueTween<V, std::decay_t<Getter>, std::decay_t<Setter>>;
  return StartTween(
      MakePooled<Made>(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration));
}

template <class Getter, class Setter>
TweenPtr ValueTo(Getter&& getter, Setter&& setter, float end, float duration) {
  return ValueTweenTo<float>(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration);
}

template <class Getter, class Setter>
TweenPtr Vector2To(Getter&& getter, Setter&& setter, Vector2 end, float duration) {
  return ValueTweenTo<Vector2>(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration);
}

template <class Getter, class Setter>
TweenPtr Vector3To(Getter&& getter, Setter&& setter, Vector3 end, float duration) {
  return ValueTweenTo<Vector3>(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration);
}

std::shared_ptr<Sequence> MakeSequence();
// Kills every running tween without completing it.
void KillAllTweens();

}  // namespace platform
