/*
 * Fallback of StoneNumber, parsing the name when it has no cached number.
 */
#include "table/stone.h"

#include "platform/core/parse.h"

namespace okey {

int ParseStoneName(const Stone& stone) { return platform::ParseInt(stone.name); }

}  // namespace okey
