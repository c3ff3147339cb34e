#pragma once

#include <array>
#include <string>

#include "hand/preference_keys.h"
#include "platform/core/component.h"
#include "platform/services/datetime.h"

namespace okey {

// Writes every first-run default the store does not have yet; an existing
// value is never changed.
class SetPlayerPrefs : public platform::Component {
 public:
  void Start() override;
  void SetIt();

  // Kept while the defaults are written.
  platform::DateTime now;
  std::array<std::string, 4> names;

 private:
  void WriteDefault(const PreferenceKey& entry, std::string& key);
};

}  // namespace okey
