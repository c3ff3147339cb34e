#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "table/numbered.h"

namespace okey {

// Gives the table the material of the stored "bgColor", 1 to 10.
class SetBackground : public platform::Component {
 public:
  static inline SetBackground* setBackground = nullptr;

  void Awake() override { setBackground = this; }
  void Start() override { SetIt(); }
  void OnDestroy() override {
    if (setBackground == this) setBackground = nullptr;
  }

  // Scene references: the object whose renderer shows the table's surface,
  // and the material of each background colour.
  platform::GameObject* background = nullptr;
  Numbered<std::string, 1, 10> backgroundMt{};

  // Any other stored value leaves the material as it is.
  void SetIt();
};

}  // namespace okey
