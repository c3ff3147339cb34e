#pragma once

#include "platform/core/component.h"
#include "table/stone.h"
#include "table/way_points.h"

namespace okey {

// Places one group of the human's hand on the rack rows at the cursors,
// leaving one free slot after it.
class SetPos : public platform::Component {
 public:
  static inline SetPos* setPos = nullptr;

  void Awake() override { setPos = this; }
  void OnDestroy() override {
    if (setPos == this) setPos = nullptr;
  }

  // One layout of the hand, group after group: while it lasts, what the
  // placing asks of the rack's slots is read at the first group and kept.
  // Between its groups nothing but the placing itself fills a slot, and
  // nothing moves one.
  // A missing instance is left for the placing to report.
  class Layout {
   public:
    explicit Layout(SetPos* setPos) : setPos_(setPos) {
      if (setPos_ != nullptr) setPos_->layoutOpen_ = true;
    }
    ~Layout() {
      if (setPos_ == nullptr) return;
      setPos_->layoutOpen_ = false;
      setPos_->slotsRead_ = false;
    }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

   private:
    SetPos* setPos_;
  };

  // Removes the spacers and the placed stones from `lst`.
  void SetIt(StoneList& lst);

  Stone* go1 = nullptr;
  int emptyCnt = 0;
  int cnt = 0;
  int rnd1 = 0;
  float rnd = 0;

 private:
  // A rack row's slots as the placing reads them: where the first stands,
  // and whether each stands right of the one before, so that the slot at a
  // whole step count from the first is the only one at its x.
  struct RowSlots {
    const SlotList* slots = nullptr;
    float firstX = 0;
    bool ascending = false;

    void Read(const SlotList& row);
    platform::GameObject& At(float x) const;
  };

  void ReadSlots(const WayPoints& wp);
  // Places `stone` on the row whose slots, stones and cursor are given;
  // false when the stone already lies on that row and stays in the group.
  bool Place(Stone& stone, const RowSlots& slots, StoneList& row, float& cursor);

  StoneList group_;
  RowSlots top_;
  RowSlots bottom_;
  // The upper row's slots tagged "Empty", kept by the placing while the
  // slots stay read: a slot it fills was free, or full already.
  int topFree_ = 0;
  bool slotsRead_ = false;
  bool layoutOpen_ = false;
};

// The first slot of `slots` whose x equals `x` exactly; a cursor without a
// slot is a failure for the error reporter.
platform::GameObject& SlotAt(const SlotList& slots, float x);

}  // namespace okey
