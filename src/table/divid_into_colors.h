#pragma once

#include "table/stone.h"

namespace okey {

class ColourGrid;

// Splits a hand into the table's colour lists and okey list; created by its
// users, it keeps no state of its own.
class DividIntoColors {
 public:
  // Empties the colour lists and the okey list, files every stone of `lst`
  // by its tag (any other tag, a spacer's, joins none) and empties `lst`.
  void DividIntoColorsIt(StoneList& lst);
  // As DividIntoColorsIt, laying the colour lists out on `grid` as they are
  // filled: whether the grid holds them as ColourGrid::Take would, false
  // when the split failed.
  bool DividIntoColorsIt(StoneList& lst, ColourGrid& grid);
};

}  // namespace okey
