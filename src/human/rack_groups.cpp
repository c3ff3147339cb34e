#include "human/rack_groups.h"

#include <limits>
#include <string_view>

namespace okey {
namespace {

// Below every slot, so the first full slot opens the first group.
constexpr int kScanStart = -10;
// A stretch that runs to the row's end closes here, right of its last slot.
constexpr int kScanEndWithoutFreeSlot = 10;

// Rack places are small whole numbers, which a float holds exactly; a
// place outside the range of int bounds no stretch.
bool OnWholePlace(float x) {
  return x >= static_cast<float>(std::numeric_limits<int>::min()) &&
         x < static_cast<float>(std::numeric_limits<int>::max()) && static_cast<float>(static_cast<int>(x)) == x;
}

// The first of `xs`, in their order, right of `x`.
const float* FirstRightOf(const std::vector<float>& xs, float x) {
  for (const float& at : xs) {
    if (at > x) return &at;
  }
  return nullptr;
}

}  // namespace

void RackGroupReading::Read(const StoneList& row, const SlotList& slots) {
  indexNext_ = kScanStart;
  ReadAgain(row, slots);
}

void RackGroupReading::ReadAgain(const StoneList& row, const SlotList& slots) {
  full_.clear();
  empty_.clear();
  // Tags compared as views: their lengths differ, so most slots are told
  // apart without comparing characters.
  for (const platform::GameObject* slot : slots) {
    const std::string_view tag(slot->tag);
    if (tag == kFull) {
      full_.push_back(slot->transform().position().x);
    } else if (tag == kEmpty) {
      empty_.push_back(slot->transform().position().x);
    }
  }
  // Each stone on a whole place goes in at its place, unless a stone before
  // it in the row stands there already. The row mostly lists its stones
  // left to right: the place is found at the end.
  placed_.clear();
  for (Stone* stone : row) {
    const float x = stone->transform().position().x;
    if (!OnWholePlace(x)) continue;
    if (placed_.empty() || placed_.back().x < x) {
      placed_.push_back({x, stone});
      continue;
    }
    auto at = placed_.end();
    while (at != placed_.begin() && (at - 1)->x > x) --at;
    if (at != placed_.begin() && (at - 1)->x == x) continue;
    placed_.insert(at, {x, stone});
  }
}

bool RackGroupReading::Next(StoneList& group) {
  const float* start = FirstRightOf(full_, static_cast<float>(indexNext_));
  if (!start) return false;
  const int indexStart = static_cast<int>(*start);
  const float* end = FirstRightOf(empty_, static_cast<float>(indexStart));
  const int indexEnd = end ? static_cast<int>(*end) : kScanEndWithoutFreeSlot;
  indexNext_ = indexEnd;
  group.Clear();
  for (const Placed& placed : placed_) {
    if (placed.x < static_cast<float>(indexStart)) continue;
    if (placed.x >= static_cast<float>(indexEnd)) break;
    group.Add(placed.stone);
  }
  return true;
}

}  // namespace okey
