#pragma once

#include "platform/core/component.h"
#include "table/stone.h"

namespace okey {

// Lays a discard pile out in depth: its top stone (the last) in front.
class SetDiscarded1 : public platform::Component {
 public:
  static inline SetDiscarded1* setDiscarded1 = nullptr;

  void Awake() override { setDiscarded1 = this; }
  void OnDestroy() override {
    if (setDiscarded1 == this) setDiscarded1 = nullptr;
  }

  // Top stone z 0, the one under it 0.2, the rest 0.3; x and y kept.
  void SetIt(StoneList& list);
  // Every stone of the list to z 0; x and y kept.
  void SetStone(StoneList& list);
};

}  // namespace okey
