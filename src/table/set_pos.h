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

  // Removes the spacers and the placed stones from `lst`.
  void SetIt(StoneList& lst);

  Stone* go1 = nullptr;
  int emptyCnt = 0;
  int cnt = 0;
  int rnd1 = 0;
  float rnd = 0;

 private:
  // Places `stone` on the row whose slots, stones and cursor are given;
  // false when the stone already lies on that row and stays in the group.
  bool Place(Stone& stone, const SlotList& slots, StoneList& row, float& cursor);

  StoneList group_;
};

// The first slot of `slots` whose x equals `x` exactly; a cursor without a
// slot is a failure for the error reporter.
platform::GameObject& SlotAt(const SlotList& slots, float x);

}  // namespace okey
