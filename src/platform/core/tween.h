#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ease.h"
#include "platform/core/vector.h"

namespace platform {

class Transform;

enum class LoopType { Restart, Yoyo };

// A value animation on game time. It captures its start value when it first
// runs (never at creation), sets its exact end value in the frame it ends and
// then calls its completion. Several tweens may drive one object at once.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  Tween& SetEase(Ease ease);
  // loops == -1 runs endlessly; a Yoyo loop runs back on every second pass.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);

  // Without completing: neither the end value nor the completion is applied.
  // With completing: jumps to the end value and runs the completion.
  void Kill(bool complete = false);
  bool IsActive() const { return !killed_ && !completed_; }
  bool IsComplete() const { return completed_; }
  bool IsEndless() const { return loops_ < 0; }
  // Delay plus every loop; meaningless for endless tweens.
  double TotalDuration() const;

  // Moves the tween to `elapsed` seconds after its start.
  void Goto(double elapsed);
  // The next moment after `elapsed` at which the tween begins, ends or (in a
  // sequence) a part of it ends; what fast-forward must not skip.
  virtual std::optional<double> NextEventAfter(double elapsed) const;

 protected:
  // Sequences ease their children, not themselves.
  explicit Tween(double duration, bool easesItself = true) : duration_(duration), easesItself_(easesItself) {}
  virtual void Begin() {}
  virtual void Apply(float easedProgress) = 0;
  virtual void KillParts() {}
  void SetDuration(double duration) { duration_ = duration; }
  double delay() const { return delay_; }

 private:
  void Complete();

  double duration_;
  double delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  bool easesItself_;
  bool begun_ = false;
  bool killed_ = false;
  bool completed_ = false;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
};

using TweenPtr = std::shared_ptr<Tween>;

class Sequence : public Tween {
 public:
  Sequence() : Tween(0, false) {}
  // Plays `tween` after everything appended so far.
  Sequence& Append(const TweenPtr& tween);
  // Plays `tween` together with the last appended one.
  Sequence& Join(const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  std::optional<double> NextEventAfter(double elapsed) const override;

 protected:
  void Apply(float progress) override;
  void KillParts() override;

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
  void Update(double now);
  // Kills every tween without completing it; safe inside a completion.
  void KillAll();
  // Earliest game time at which a finite tween ends.
  std::optional<double> NextEndTime() const;
  int ActiveCount() const;

 private:
  struct Running {
    TweenPtr tween;
    double start;
  };
  // One update's pass over the tweens that ran when it began.
  struct Pass {
    std::size_t count;
    std::vector<Running>* copy;
    bool copied;
    Pass* outer;
  };
  // Called before anything changes the running list: an update in progress
  // then copies the part it still has to pass over.
  void KeepPassCopy() {
    if (pass_ != nullptr && !pass_->copied) CopyPass();
  }
  void CopyPass();

  std::vector<Running> running_;
  Pass* pass_ = nullptr;
  // Ended tweens are swept out of the running list only once some tween
  // ended since the last sweep (or one came in already ended).
  std::uint64_t sweptAfterEndings_ = 0;
  bool sweepDue_ = false;
  // Where the outermost pass copies to, kept so that copying allocates
  // nothing.
  std::vector<Running> passCopy_;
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
      std::make_shared<Made>(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration));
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
