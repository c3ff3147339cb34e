#pragma once

#include "table/stone.h"

namespace okey {

// Splits a hand into the table's colour lists and okey list; created by its
// users, it keeps no state of its own.
class DividIntoColors {
 public:
  // Empties the colour lists and the okey list, files every stone of `lst`
  // by its tag (any other tag, a spacer's, joins none) and empties `lst`.
  void DividIntoColorsIt(StoneList& lst);
};

}  // namespace okey
