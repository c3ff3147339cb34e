#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "table/stone.h"

namespace okey {

// The two reorder buttons of the human's rack: by runs and sets (handed to
// the automatic layout) and by pairs (laid out here). A latch ignores both
// for 0.5 s after either; each re-lay asks for a recount 0.7 s later.
class ReOrderButton : public platform::Component {
 public:
  static inline ReOrderButton* reOrderButton = nullptr;

  void Awake() override { reOrderButton = this; }
  void OnDestroy() override {
    if (reOrderButton == this) reOrderButton = nullptr;
  }

  void ReOrderSerial();
  void ReorderTwin();
  // Starts the human's rack recount on this component, `t` seconds ahead.
  void PerCountAndTwinCount(float t);
  platform::Routine ReleaseLatch();

  StoneList twinLst;
  StoneList twinLst1;
  StoneList twinLst2;
  StoneList okLst;
  Stone* go = nullptr;
  int cnt = 0;
  int name1 = 0;
  std::string tag1;
  float rnd = 0;
  bool p = false;

 private:
  void GatherRows();
  void FindPairs();
  void LayOutPairs();
  void LayOutSingles();
  // Gives `stone` the slot at the row's cursor and flies it there.
  void PlaceOnTop(Stone& stone);
  void PlaceOnBottom(Stone& stone);
  void EndRelay();
};

}  // namespace okey
