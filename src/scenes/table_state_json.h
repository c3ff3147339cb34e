#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "table/stone.h"

namespace okey {

// The table's state as one JSON document, the same for every subcommand of
// the headless runner and for tests and bug reports:
//   "indicator": a stone or null;
//   "lists": one key per stone list of the table, named as its field
//            ("stones", "player1istakaTop", "p2rp1", "openPerLst24", ...),
//            each an array of stones in list order;
//   "slots": the rack rows, table rows and pair columns, each slot with
//            "name", "tag" and "position".
// A stone is {"id", "name", "tag", "value": {"name", "tag", "active"},
// "highlight", "position", "rotation", "scale"}; a spacer in a list has
// "id" and "value" null. Reads the running table scene.
nlohmann::json TableStateJson();

// A stone's fixed number 0..105: its place in the default lists (red 1,
// red 2, yellow 1, ..., black 2, then the two fake okeys); none for any
// other object.
std::optional<int> TableStoneId(const Stone& stone);

}  // namespace okey
