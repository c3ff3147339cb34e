#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

class ToggleGroup;

// An on/off control, optionally one of an exclusive group. Listeners hear
// every change of state, whether the player or the code made it, after the
// state has changed. In a group, a toggle going on switches the others off
// first, so their listeners run before its own.
class Toggle : public Selectable {
 public:
  Toggle() = default;
  ~Toggle() override;

  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  // Changes the state without telling anyone, also not the listeners of the
  // toggles that the group switches off for it.
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  // The player's press: flips the state (a group may refuse to switch off).
  void Click() override;

  ToggleGroup* group() const { return group_; }
  // Joins `group` (or none); a toggle that is on switches the group's other
  // toggles off as it joins.
  void SetGroup(ToggleGroup* group);

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);

  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

}  // namespace platform
