#pragma once

namespace okey {

// Gathers the pile: the ready-made melds nobody was given, then whatever the
// colour pools still hold.
class AddStons {
 public:
  void AddIt();
};

}  // namespace okey
