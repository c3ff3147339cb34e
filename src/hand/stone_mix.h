#pragma once

#include "table/stone.h"

namespace okey {

// Forward Fisher-Yates on the engine's global generator.
class StoneMix {
 public:
  void MixIt(StoneList& lst);
};

}  // namespace okey
