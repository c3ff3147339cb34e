#pragma once

#include <vector>

#include "platform/core/component.h"

namespace platform {

class Toggle;

// At most one toggle of the group is on. Without `allowSwitchOff` the one
// that is on cannot be switched off (by the player or the code), only
// replaced by another. The rule holds whether or not the toggles are active.
class ToggleGroup : public Component {
 public:
  ToggleGroup() = default;
  ~ToggleGroup() override;

  bool allowSwitchOff = false;

  // The members in the order they joined.
  const std::vector<Toggle*>& toggles() const { return toggles_; }
  // The members that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const;
  // Switches every member off, even without `allowSwitchOff`.
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  void NotifyToggleOn(Toggle& on, bool notify);
  bool AnyOtherOn(const Toggle& except) const;

  std::vector<Toggle*> toggles_;
};

}  // namespace platform
