#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/ease.h"
#include "platform/core/tween.h"
#include "platform/core/vector.h"

namespace platform {

// The running engine's tweens and time, apart so that this header needs no
// engine.
TweenManager& RunningTweens();
double RunningTime();
[[noreturn]] void ThrowBadRunLength();

// The tween of a value's runs (see ValueRuns). It is listed at the start
// of time, so that its elapsed time is the time itself, from which each
// run's own elapsed time is worked out as its own tween's was.
//
// All runs last the same, so they end in the order of their starts. The
// latest begun run is the one shown; a run that a later begun one runs over
// does nothing but end, as its own tween would have set nothing that the
// later one did not set over before anything read it; and the runs not yet
// begun wait for the first pass that reaches them, but for a still run
// restarted where a still shown one stands, which that pass would begin
// without a change anyone sees.
class ValueRunsTween : public Tween {
 public:
  // Readies the tween for a run started on `tweens`, to be put last among
  // them: active again, with no runs, if its runs had all ended. False,
  // and the tween killed, when it ran on other tweens, which keep it.
  bool TakeRunOn(TweenManager& tweens);
  void AddRun(float end, double now) {
    if (RestartsStill(end)) {
      // Begun at once, as the next pass would begin it: it starts where the
      // value stands, which every step of the shown run sets again, or, if
      // the value was written elsewhere meanwhile, the shown run's step in
      // that pass, woken by the write, sets back before the run begins.
      // Until then it rests as the shown run did.
      RunOver();
      shown_.start = now;
      shown_.passesBefore = tweens_->PassesBegun();
      return;
    }
    waiting_.push_back({now, tweens_->PassesBegun(), 0.0f, end, false});
    Wake();
  }
  // Something else wrote the value or what shows it: a still run's steps
  // set it again, from the next pass on.
  void WrittenElsewhere() { Wake(); }

 protected:
  ValueRunsTween(double seconds, TweenManager& tweens) : Tween(OwnSteps{}), seconds_(seconds), tweens_(&tweens) {}

  struct Run {
    double start;
    // The passes begun before the run started: it waits for a later one.
    std::uint64_t passesBefore;
    float from;
    float end;
    // Worked out as the run begins: whether it ends where it starts.
    bool still;
  };

  bool AtEnd(double start, double now) const { return std::max(0.0, now - start) + kTimeTolerance >= seconds_; }
  bool Reached(const Run& run, double now) const { return now - run.start + kTimeTolerance >= 0.0; }
  // Whether the pass in progress began after `run` started.
  bool InThisPass(const Run& run) const { return run.passesBefore < tweens_->PassInProgress(); }
  // Whether every step of a run from `from` to `end` sets `end` exactly:
  // the same finite value, not minus zero, which the lerp, adding a zero
  // span, would turn into zero.
  static bool Still(float from, float end) {
    return std::bit_cast<std::uint32_t>(from) == std::bit_cast<std::uint32_t>(end) && end - from == 0.0f &&
           std::bit_cast<std::uint32_t>(end) != std::bit_cast<std::uint32_t>(-0.0f);
  }
  // Whether a run to `end` is a still run from where the shown one, still
  // too, stands, with no run waiting: most restarts are to the number
  // counted before. (Runs so short that they end at their first step are
  // never shown between steps.)
  bool RestartsStill(float end) const {
    return waiting_.empty() && showing_ && shown_.still &&
           std::bit_cast<std::uint32_t>(shown_.end) == std::bit_cast<std::uint32_t>(end);
  }
  // While the shown run is still and no run waits, its steps set the value
  // it already holds: the passes skip them up to a time short of its end,
  // at which its own step ends it as before.
  void RestWhileStill() {
    const double through = shown_.start + (seconds_ - 2 * kTimeTolerance);
    if (shown_.still && !AtEnd(shown_.start, through)) RestThrough(through);
  }
  // The latest begun run is run over by a waiting one that begins.
  void RunOver() {
    if (showing_) runOver_.push_back(shown_.start);
  }
  // Forgets the runs run over that have ended at `now`, the first of which
  // has: apart, as most runs that begin find none ended.
  void ForgetEndedRunsOver(double now);
  // Forgets the first `begun` waiting runs; false once no run is left.
  bool Settle(std::size_t begun);
  std::optional<double> EventAfterWithParts(double now) const override;

  double seconds_;
  TweenManager* tweens_;
  // The latest begun run, while it has not ended.
  Run shown_{};
  bool showing_ = false;
  // The starts of the runs run over, earliest first. Those ended are
  // forgotten only as a later run begins, not at every step: they tell no
  // event, as the clock never stands before a run's start, and the shown
  // run, begun after them, ends the tween after them.
  std::vector<double> runOver_;
  std::vector<Run> waiting_;
};

// A value run again and again to a new end, as a counter of something that
// keeps changing: each run eases it out-quad over the same length, from the
// value it shows at the run's first step. Every run behaves exactly as a
// tween of its own started at its restart would, the later ones setting the
// value over the earlier ones in every frame, and every run's end is still
// an event of the frames, which fast-forward lands on. But one tween takes
// the steps of all the runs, put last among the running tweens at every
// restart, where the latest run's own tween would be: a restart, made on
// every change of what is counted, starts no tween, and the earlier runs,
// whose values nothing sees, cost little more than their ends.
//
// `Access` reads the value with Get() and sets it with Set(float), called
// directly by the steps, as the steps of one run a frame are most of them.
// Setting the value it holds again must change nothing: a run that starts
// where the value stands sets nothing after its first step until its end,
// unless told that something else wrote the value or what shows it.
template <class Access>
class ValueRuns {
 public:
  // Within this length a step short of a run's end has gone less than all
  // the way: the share of the run gone stays below one.
  static constexpr float kLongestRun = 1e6f;

  // `seconds` above zero and at most kLongestRun.
  ValueRuns(Access access, float seconds) : access_(access), seconds_(seconds) {
    if (!(seconds > 0.0f && seconds <= kLongestRun)) ThrowBadRunLength();
  }
  ~ValueRuns() {
    if (runs_) runs_->Kill();
  }
  ValueRuns(const ValueRuns&) = delete;
  ValueRuns& operator=(const ValueRuns&) = delete;

  // Starts a run to `end` on the running engine's clock at the current
  // time; like a tween, it takes its first step in the next pass over the
  // tweens. Killing every tween ends every run.
  void RunTo(float end) {
    TweenManager& tweens = RunningTweens();
    if (!runs_ || !runs_->TakeRunOn(tweens)) runs_ = std::make_shared<Runs>(access_, seconds_, tweens);
    runs_->AddRun(end, RunningTime());
    tweens.ListLast(runs_, 0.0);
  }
  // To be told whenever something else writes the value or what shows it:
  // the steps of a run that stays where it stands, which would set it
  // again in every frame, rest otherwise.
  void WrittenElsewhere() {
    if (runs_) runs_->WrittenElsewhere();
  }

 private:
  class Runs final : public ValueRunsTween {
   public:
    Runs(Access access, double seconds, TweenManager& tweens) : ValueRunsTween(seconds, tweens), access_(access) {}

   protected:
    bool StepOwn(double now) override {
      // The usual step: the shown run, which ends after every run it ran
      // over, and whose end ends the tween while no run waits.
      if (waiting_.empty()) {
        if (Show(shown_, now)) return false;
        RestWhileStill();
        return true;
      }
      return BeginWaiting(now);
    }
    // Completing at once sets the latest run's end.
    void Apply(float /*progress*/) override {
      if (!waiting_.empty()) {
        access_.Set(waiting_.back().end);
      } else if (showing_) {
        access_.Set(shown_.end);
      }
    }

   private:
    // Apart from the usual step, which then saves fewer registers.
    [[gnu::noinline]] bool BeginWaiting(double now) {
      if (!runOver_.empty() && AtEnd(runOver_.front(), now)) ForgetEndedRunsOver(now);
      if (showing_ && Show(shown_, now)) showing_ = false;
      // The runs started before this pass begin, each from the value the
      // one before it has just set.
      std::size_t begun = 0;
      for (; begun < waiting_.size(); ++begun) {
        const Run& run = waiting_[begun];
        if (!InThisPass(run) || !Reached(run, now)) break;
        RunOver();
        shown_ = run;
        shown_.from = access_.Get();
        shown_.still = Still(shown_.from, shown_.end);
        showing_ = !Show(shown_, now);
      }
      if (!Settle(begun)) return false;
      if (showing_ && waiting_.empty()) RestWhileStill();
      return true;
    }
    // Sets what `run` shows at `now`, as its own tween's step did; true at
    // its end.
    bool Show(const Run& run, double now) const {
      const double elapsed = now - run.start;
      // Past the run's start, as every step but a run's first may be, the
      // time gone needs no clamp to 0 and is not early.
      double t = elapsed;
      if (!(elapsed > 0.0)) [[unlikely]] {
        if (elapsed + kTimeTolerance < 0.0) return false;
        t = 0.0;
      }
      if (t + kTimeTolerance >= seconds_) {
        access_.Set(run.end);
        return true;
      }
      // Most runs start where the value stands already: every step sets
      // the end again, without the ease that would move it nowhere.
      if (run.still) {
        access_.Set(run.end);
        return false;
      }
      const float progress = EaseOutQuad(static_cast<float>(t / seconds_));
      access_.Set(progress >= 1.0f ? run.end : Lerp(run.from, run.end, progress));
      return false;
    }

    Access access_;
  };

  Access access_;
  double seconds_;
  // Kept over every run on one engine, and active again after all ended.
  std::shared_ptr<Runs> runs_;
};

}  // namespace platform
