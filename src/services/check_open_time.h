#pragma once

namespace okey {

// The daily re-check of the start-up gate: due once the moment stored in
// "SetOpenTime" (seconds from local midnight of 1970-01-01) has passed.
class CheckOpenTime {
 public:
  // False when the key is missing, not a 64-bit integer, or on any failure.
  bool CheckIt();
};

}  // namespace okey
