/*
 * Keeps the member list of an exclusive group and switches members off. Toggles enter and leave
 * the list themselves, and the group does not own them. Switching off writes isOn_ directly
 * instead of calling Toggle::Set, so the refusal rule there does not apply.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>
#include <iterator>

#include "platform/ui/toggle.h"

namespace platform {

ToggleGroup::~ToggleGroup() {
  // The scene tears objects down in any order: whichever of a toggle and
  // its group goes first lets go of the other.
  for (Toggle* toggle : toggles_) toggle->group_ = nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  std::copy_if(toggles_.begin(), toggles_.end(), std::back_inserter(on), [](const Toggle* t) { return t->isOn(); });
  return on;
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

bool ToggleGroup::AnyOtherOn(const Toggle& except) const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [&except](const Toggle* t) { return t != &except && t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  // A listener may make toggles join or leave while the loop runs, which would invalidate
  // iterators into toggles_, so the loop walks a copy.
  const std::vector<Toggle*> snapshot = toggles_;
  for (Toggle* toggle : snapshot) {
    if (!toggle->isOn_) continue;
    toggle->isOn_ = false;
    if (sendCallback) toggle->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
  const std::vector<Toggle*> snapshot = toggles_;
  for (Toggle* other : snapshot) {
    if (other == &on || !other->isOn_) continue;
    // The state changes before the listeners run, so they find this toggle already off.
    other->isOn_ = false;
    if (notify) other->onValueChanged.Invoke(false);
  }
}

}  // namespace platform
