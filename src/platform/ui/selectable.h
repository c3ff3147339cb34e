#pragma once

#include "platform/core/component.h"

namespace platform {

// A control the player can press: button, toggle or input field. Hit tests
// find these; a press does nothing unless the control is interactable,
// enabled and active in the hierarchy.
class Selectable : public Component {
 public:
  bool interactable = true;

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  // What a press of the player does; ignored when not interactable.
  virtual void Click() = 0;
};

}  // namespace platform
