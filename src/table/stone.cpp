#include "table/stone.h"

#include "platform/core/parse.h"

namespace okey {

int ParseStoneName(const Stone& stone) { return platform::ParseInt(stone.name); }

Stone& ValueChild(Stone& stone) { return stone.transform().GetChild(0).gameObject(); }

Stone& HighlightChild(Stone& stone) { return stone.transform().GetChild(1).gameObject(); }

}  // namespace okey
