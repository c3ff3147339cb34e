#pragma once

#include "table/stone.h"

namespace okey::testing {

// The colour a test's stone code starts with: R, Y, B, anything else black.
inline const char* ColourOfLetter(char letter) {
  switch (letter) {
    case 'R':
      return kRed;
    case 'Y':
      return kYellow;
    case 'B':
      return kBlue;
    default:
      return kBlack;
  }
}

}  // namespace okey::testing
