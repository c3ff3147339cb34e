#include "platform/core/tween.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/block_pool.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace platform {
namespace {

// Shares of a pass below this convert to a whole number of passes exactly.
constexpr double kWholePassesInRange = 0x1p62;

// Counts the tweens (of every engine) that stopped being active, and those
// listed already inactive, so that a frame sweeps its running list only
// when one may have.
std::uint64_t tweenEndings = 0;

// A tween of one of a transform's values, read and written directly: most
// tweens move stones, and calls through stored functions cost more per step
// than the move itself.
template <class V, class Access>
class TransformTween : public Tween {
 public:
  TransformTween(Transform& target, V end, float duration) : Tween(duration), target_(&target), end_(end) {}

  // Apply, for a call that needs no look-up of the tween's type.
  void Set(float progress) { Access::Set(*target_, ValueAt(progress)); }

 protected:
  void Begin() override { start_ = Access::Get(*target_); }
  void Apply(float progress) override { Set(progress); }
  V ValueAt(float progress) const { return progress >= 1.0f ? end_ : Lerp(start_, end_, progress); }
  Transform& target() const { return *target_; }

 private:
  Transform* target_;
  V start_{};
  V end_;
};

struct PositionValue {
  static Vector3 Get(const Transform& target) { return target.position(); }
  static void Set(Transform& target, Vector3 v) { target.SetPosition(v); }
};

// Most steps of a hand move a stone: the pass steps these without a call,
// and a root's step only notes its time, for the place to be worked out
// when the stone's place is read (most are not before the next step).
class MoveTween final : public TransformTween<Vector3, PositionValue>, public Transform::LatePlace {
 public:
  MoveTween(Transform& target, Vector3 end, float duration) : TransformTween(target, end, duration) { MarkMove(); }

  // A usual step, `t` seconds after the start.
  void StepAt(double t) {
    Transform& moved = target();
    if (moved.parent() != nullptr) {
      // A child's place depends on its parent's as it stands at the step.
      Set(UsualProgress(t));
      return;
    }
    lateTime_ = t;
    if (moved.PlaceLater(*this)) Rest();
  }
  // Whether the pass may take the step `elapsed` seconds after the start by
  // noting its time alone: while the place stays late and unannounced, a
  // time from +0 to a bound short of the end takes a usual step at itself.
  // Compared as bits, which order times from +0 up as numbers and put every
  // negative one (and -0) above them all.
  bool RestingAt(double elapsed) {
    if (std::bit_cast<std::uint64_t>(elapsed) >= restBelow_) return false;
    lateTime_ = elapsed;
    return true;
  }
  // A killed move leaves the place of its last step, which its target may
  // not hold yet.
  void Stopped() { target().SettlePlace(); }

  Vector3 Place() const override { return ValueAt(UsualProgress(lateTime_)); }
  void Left() override { restBelow_ = 0; }

 private:
  void Rest() {
    const double bound = UsualEnd() - 2 * kTimeTolerance;
    if (bound > 0.0 && bound + kTimeTolerance < UsualEnd()) restBelow_ = std::bit_cast<std::uint64_t>(bound) + 1;
  }

  double lateTime_ = 0;
  // The bits of the times the pass notes alone lie below this; 0 for none.
  std::uint64_t restBelow_ = 0;
};

struct LocalPositionValue {
  static Vector3 Get(const Transform& target) { return target.localPosition(); }
  static void Set(Transform& target, Vector3 v) { target.SetLocalPosition(v); }
};

struct LocalScaleValue {
  static Vector3 Get(const Transform& target) { return target.localScale(); }
  static void Set(Transform& target, Vector3 v) { target.SetLocalScale(v); }
};

struct PositionX {
  static float Get(const Transform& target) { return target.position().x; }
  static void Set(Transform& target, float v) {
    Vector3 p = target.position();
    p.x = v;
    target.SetPosition(p);
  }
};

struct PositionY {
  static float Get(const Transform& target) { return target.position().y; }
  static void Set(Transform& target, float v) {
    Vector3 p = target.position();
    p.y = v;
    target.SetPosition(p);
  }
};

class CallbackTween : public Tween {
 public:
  CallbackTween() : Tween(0) {}

 protected:
  void Apply(float) override {}
};

float ShortestDelta(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta <= -180.0f) delta += 360.0f;
  return delta;
}

class RotateTween : public Tween {
 public:
  RotateTween(Transform& target, Vector3 end, float duration) : Tween(duration), target_(&target), end_(end) {}

 protected:
  void Begin() override {
    start_ = target_->eulerAngles();
    delta_ = {ShortestDelta(start_.x, end_.x), ShortestDelta(start_.y, end_.y), ShortestDelta(start_.z, end_.z)};
  }
  void Apply(float progress) override {
    target_->SetEulerAngles(progress >= 1.0f ? end_ : start_ + delta_ * progress);
  }

 private:
  Transform* target_;
  Vector3 end_;
  Vector3 start_{};
  Vector3 delta_{};
};

}  // namespace

TweenPtr StartTween(TweenPtr tween) {
  Engine& engine = Engine::Current();
  engine.tweens().Add(tween, engine.clock().time());
  return tween;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
  KeepStepping();
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  KeepSteps();
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  KeepSteps();
  return *this;
}

void Tween::SetDuration(double duration) {
  duration_ = duration;
  KeepStepping();
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete) {
    if (!begun_) BeginNow();
    Apply(1.0f);
    Complete();
  }
  if (move_) static_cast<MoveTween*>(this)->Stopped();
  ended_ |= kKilled;
  steps_ = Steps::Ended;
  ++tweenEndings;
  KillParts();
}

void Tween::Complete() {
  ended_ |= kCompleted;
  steps_ = Steps::Ended;
  ++tweenEndings;
  // Moved out first: the completion may start tweens or kill this one.
  if (auto callback = std::move(onComplete_)) callback();
}

void Tween::BeginNow() {
  begun_ = true;
  KeepSteps();
  Begin();
}

void Tween::Finish() {
  const bool backAtStart = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
  Apply(backAtStart ? 0.0f : 1.0f);
  if (onUpdate_) onUpdate_();
  if (IsActive()) Complete();
}

float Tween::LaterPassProgress(double t, double share) const {
  float progress;
  if (share < kWholePassesInRange) {
    // The share is never below zero, so dropping its fraction is its floor,
    // and the whole number of passes tells a Yoyo's direction.
    const long long passes = static_cast<long long>(share);
    progress = static_cast<float>((t - static_cast<double>(passes) * duration_) / duration_);
    if (loopType_ == LoopType::Yoyo && (passes & 1) == 1) progress = 1.0f - progress;
  } else {
    const double pass = std::floor(share);
    progress = static_cast<float>((t - pass * duration_) / duration_);
    if (loopType_ == LoopType::Yoyo && static_cast<long long>(pass) % 2 == 1) progress = 1.0f - progress;
  }
  return progress;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  Place(tween, TotalDuration() - delay());
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  Place(tween, lastOffset_);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  SetDuration(TotalDuration() - delay() + std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  auto tween = MakePooled<CallbackTween>();
  tween->OnComplete(std::move(callback));
  Place(tween, TotalDuration() - delay());
  return *this;
}

void Sequence::Place(const TweenPtr& tween, double offset) {
  Engine::Current().tweens().Detach(tween.get());
  entries_.push_back({tween, offset});
  lastOffset_ = offset;
  SetDuration(std::max(TotalDuration() - delay(), offset + tween->TotalDuration()));
}

void Sequence::Apply(float progress) {
  // At the end every part is driven past its own end, so each lands exactly
  // on its end value whatever the rounding of the offsets.
  const double local = progress >= 1.0f ? kForever : progress * (TotalDuration() - delay());
  for (const Entry& entry : entries_) {
    if (!IsActive()) return;
    if (local + kTimeTolerance >= entry.offset) entry.tween->Goto(local - entry.offset);
  }
}

std::optional<double> Sequence::EventAfterWithParts(double elapsed) const {
  std::optional<double> next = OwnEventAfter(elapsed);
  const double local = elapsed - delay();
  for (const Entry& entry : entries_) {
    const double at = entry.offset + delay();
    const bool reached = local + kTimeTolerance >= entry.offset;
    std::optional<double> part = reached ? entry.tween->NextEventAfter(local - entry.offset) : std::optional<double>(at);
    if (part && reached) *part += at;
    if (part && *part > elapsed && (!next || *part < *next)) next = part;
  }
  return next;
}

void Sequence::KillParts() {
  for (const Entry& entry : entries_) entry.tween->Kill(false);
}

void TweenManager::Add(const TweenPtr& tween, double now) {
  KeepPassCopy();
  running_.push_back({tween, now});
  // Counted as an ending, which the next pass sweeps out.
  if (!tween->IsActive()) ++tweenEndings;
}

void TweenManager::Detach(const Tween* tween) {
  KeepPassCopy();
  std::erase_if(running_, [tween](const Running& r) { return r.tween.get() == tween; });
}

void TweenManager::ListLast(const TweenPtr& tween, double now) {
  KeepPassCopy();
  const Tween* const listed = tween.get();
  std::size_t at = running_.size();
  while (at > 0 && running_[at - 1].tween.get() != listed) --at;
  if (at == 0) {
    running_.push_back({tween, now});
  } else {
    // Swapped up one by one: a swap of two pointers moves no count.
    for (; at < running_.size(); ++at) {
      running_[at - 1].tween.swap(running_[at].tween);
      std::swap(running_[at - 1].start, running_[at].start);
    }
    running_.back().start = now;
  }
  if (!tween->IsActive()) ++tweenEndings;
}

void TweenManager::CopyPass() {
  // Growing the list of copies moves the copies, never their items, which
  // the outer passes read.
  pass_->depth = 0;
  for (const Pass* outer = pass_->outer; outer != nullptr; outer = outer->outer) ++pass_->depth;
  if (passCopies_.size() <= pass_->depth) passCopies_.resize(pass_->depth + 1);
  std::vector<Running>& copy = passCopies_[pass_->depth];
  copy.assign(running_.begin(), running_.begin() + static_cast<std::ptrdiff_t>(pass_->count));
  pass_->items = copy.data();
  pass_->copied = true;
}

void TweenManager::RunPass(double now) {
  // Tweens started meanwhile wait for the next frame: the pass is over the
  // tweens running when it began. The running list itself stands for them
  // until a completion starts, detaches or kills tweens, and only then are
  // they copied, so that most frames copy nothing. The copy (or the list)
  // holds every tween of the pass until the pass is over.
  // An update within an update changes the list too, but one over no
  // tweens changes nothing.
  KeepPassCopy();
  Pass pass{running_.size(), running_.data(), false, 0, pass_, ++passesBegun_};
  pass_ = &pass;
  struct Ending {
    TweenManager& manager;
    Pass& pass;
    ~Ending() {
      manager.pass_ = pass.outer;
      if (pass.copied) manager.passCopies_[pass.depth].clear();
    }
  } ending{*this, pass};
  // Read once: a step may copy the pass's tweens, never change their count,
  // which is never 0 (see Update).
  const std::size_t count = pass.count;
  std::size_t i = 0;
  do {
    const Running& r = pass.items[i];
    Tween& tween = *r.tween;
    const Tween::Steps steps = tween.steps_;
    const double elapsed = now - r.start;
    // An ended tween, seldom listed here, falls to the general steps, which
    // pass over it: every other step is spared a test.
    if (steps == Tween::Steps::Move) {
      MoveTween& move = static_cast<MoveTween&>(tween);
      if (move.RestingAt(elapsed) || move.UsualStep(elapsed, [&move](double t) { move.StepAt(t); })) continue;
    } else if (steps == Tween::Steps::Own) {
      if (elapsed <= tween.restThrough_) continue;
      if (!(elapsed > 0.0) && elapsed + kTimeTolerance < 0.0) continue;
      if (!tween.StepOwn(elapsed)) tween.Complete();
      continue;
    } else if (steps == Tween::Steps::Usual) {
      if (tween.UsualStep(elapsed, [&tween](double t) { tween.Apply(tween.UsualProgress(t)); })) continue;
    }
    tween.StepGenerally(elapsed);
  } while (++i < count);
  pass_ = pass.outer;
  if (sweptAfterEndings_ != tweenEndings) {
    KeepPassCopy();
    // Noted first: destroying an ended tween may end others.
    sweptAfterEndings_ = tweenEndings;
    std::erase_if(running_, [](const Running& r) { return !r.tween->IsActive(); });
  }
}

void TweenManager::KillAll() {
  KeepPassCopy();
  const auto snapshot = running_;
  for (const Running& r : snapshot) r.tween->Kill(false);
  std::erase_if(running_, [](const Running& r) { return !r.tween->IsActive(); });
}

std::optional<double> TweenManager::NextEndTime() const {
  std::optional<double> earliest;
  const double now = Engine::Current().clock().time();
  for (const Running& r : running_) {
    if (auto next = r.tween->NextEventAfter(now - r.start)) {
      const double at = r.start + *next;
      if (!earliest || at < *earliest) earliest = at;
    }
  }
  return earliest;
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(
      std::count_if(running_.begin(), running_.end(), [](const Running& r) { return r.tween->IsActive(); }));
}

TweenPtr MoveTo(Transform& target, const Vector3& end, float duration) {
  return StartTween(MakePooled<MoveTween>(target, end, duration));
}

TweenPtr LocalMoveTo(Transform& target, const Vector3& end, float duration) {
  return StartTween(MakePooled<TransformTween<Vector3, LocalPositionValue>>(target, end, duration));
}

TweenPtr MoveXTo(Transform& target, float x, float duration) {
  return StartTween(MakePooled<TransformTween<float, PositionX>>(target, x, duration));
}

TweenPtr MoveYTo(Transform& target, float y, float duration) {
  return StartTween(MakePooled<TransformTween<float, PositionY>>(target, y, duration));
}

TweenPtr RotateTo(Transform& target, const Vector3& euler, float duration) {
  return StartTween(MakePooled<RotateTween>(target, euler, duration));
}

TweenPtr ScaleTo(Transform& target, const Vector3& scale, float duration) {
  return StartTween(MakePooled<TransformTween<Vector3, LocalScaleValue>>(target, scale, duration));
}

std::shared_ptr<Sequence> MakeSequence() {
  auto sequence = MakePooled<Sequence>();
  StartTween(sequence);
  return sequence;
}

void KillAllTweens() { Engine::Current().tweens().KillAll(); }

}  // namespace platform
