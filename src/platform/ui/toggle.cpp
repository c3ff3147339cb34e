/*
 * Changes an on/off state and keeps its group in step. The toggle takes its own state first, the
 * group then switches the others off, and the toggle's own listeners run last.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/toggle_group.h"

namespace platform {

Toggle::~Toggle() {
  if (group_) group_->Unregister(*this);
}

void Toggle::Click() {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group == group_) return;
  if (group_) group_->Unregister(*this);
  group_ = group;
  if (!group_) return;
  group_->Register(*this);
  if (isOn_) group_->NotifyToggleOn(*this, true);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  // A refused switch-off returns before any listener runs.
  if (group_ && !on && !group_->allowSwitchOff && !group_->AnyOtherOn(*this)) return;
  isOn_ = on;
  if (group_ && on) group_->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

}  // namespace platform
