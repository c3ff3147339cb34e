#pragma once

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace okey {

// The table's two displays of the gold balance. The balance itself is the
// preference "goldCount"; this only shows it.
class GoldManager : public platform::Component {
 public:
  static inline GoldManager* goldManager = nullptr;

  void Awake() override {
    goldManager = this;
    cntFloat = 0;
  }
  void OnDestroy() override {
    if (goldManager == this) goldManager = nullptr;
  }

  // Scene references.
  platform::Text* goldTxt = nullptr;
  platform::Text* goldCountTxt = nullptr;
  // What the displays show; the counter animates it.
  float cntFloat = 0;

  // Shows x, rounded toward zero, in both displays at once.
  void SetCnt(float x);
  float GetCnt();
  // Counts the displays to "goldCount" in 1 s.
  void GoldCountCounter();
  void SetGold(int g);
};

}  // namespace okey
