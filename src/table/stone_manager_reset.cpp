#include "table/stone_manager_reset.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "hand/scene_instance.h"
#include "platform/core/counted_objects.h"
#include "platform/core/game_object.h"
#include "platform/core/guard.h"
#include "platform/core/transform.h"
#include "table/in_place.h"
#include "table/stone_manager.h"
#include "table/way_points.h"

namespace okey {
namespace {

constexpr platform::Vector3 kFaceDown{0.0f, 180.0f, 0.0f};
// Names and tags are given as views of known length: a reset sets four on
// each of the 106 stones.
constexpr std::string_view kPlainValueName = "101";
constexpr std::string_view kPlainValueTag = kUntagged;
constexpr std::string_view kFakeOkName = kFakeOk;
constexpr std::array<std::string_view, 4> kColourTags = {kRed, kYellow, kBlue, kBlack};

// A stone's number written as its name, without a string of its own: a
// pool's thirteen from the table of names, any further as its digits in
// `digits`.
// The digits are left unset until a number needs them, as the reset asks
// for a name for each of its 104 stones.
std::string_view NumberName(int number, std::array<char, 12>& digits) {
  if (number >= 0 && number < static_cast<int>(kNumberNames.size())) {
    return kNumberNames[static_cast<std::size_t>(number)];
  }
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}

// The change counts of a stone's name and tag and of its value's, in one
// sum: each only grows, so the sum stays only while each of them does.
std::uint64_t TextChanges(const platform::GameObject& stone, const platform::GameObject& value) {
  return platform::TextChanges(stone) + platform::TextChanges(value);
}

// Inline in both loops: a call for each of the 106 stones costs about a
// sixth of what the stone's own checks do. `name` makes the stone's name,
// only when it has to be compared. Texts that nothing changed since the
// last reset of this stone are still what that reset gave them: they are
// neither read nor set.
template <class Name>
[[gnu::always_inline]] inline void RestoreStone(platform::GameObject& stone, Name&& name, std::string_view tag,
                                                const platform::Vector3& pile, StoneManagerReset::LastTexts& last) {
  // A stone with both its children has them found before anything is
  // written, in one look at its list of children. One without its
  // highlight still has its value reset before the look for the highlight
  // fails.
  platform::GameObject* highlight = stone.transform().childCount() >= 2 ? &HighlightChild(stone) : nullptr;
  platform::GameObject& value = ValueChild(stone);
  const bool textsHeld = last.stone == &stone && last.value == &value && last.changes == TextChanges(stone, value);
  if (!textsHeld) {
    value.name = kPlainValueName;
    value.tag = kPlainValueTag;
  }
  // Most of a reset finds what it sets already so: switches, turns and
  // moves are then skipped inline, without a call.
  if (!value.activeSelf()) value.SetActive(true);
  if (highlight == nullptr) highlight = &HighlightChild(stone);
  if (highlight->activeSelf()) highlight->SetActive(false);
  RestAt(stone.transform(), kFaceDown, pile, platform::Vector3::One());
  if (textsHeld) return;
  stone.tag = tag;
  stone.name = name();
  last = {&stone, &value, TextChanges(stone, value)};
}

// A colour pool back from its default list, each stone named by its place
// there: a joker renamed on the table gets its own number back. The colour
// is fixed when compiling, so that its tag compares in a few loads of known
// length, and the loop keeps its place in registers.
template <std::size_t kColour>
void RestorePool(const StoneList& defaults, StoneList& pool, const platform::Vector3& pile, int& name1,
                 std::vector<StoneManagerReset::LastTexts>& lastTexts) {
  constexpr std::string_view colour = kColourTags[kColour];
  std::array<char, 12> digits;
  int number = 0;
  lastTexts.resize(defaults.items().size());
  StoneManagerReset::LastTexts* last = lastTexts.data();
  for (Stone* stone : defaults) {
    name1 = ++number;
    RestoreStone(*stone, [&] { return NumberName(number, digits); }, colour, pile, *last++);
    pool.Add(stone);
  }
}

}  // namespace

void StoneManagerReset::ResetIt() {
  platform::Guard([&] {
    StoneManager& table = The(StoneManager::stoneManager);
    table.wpGo = nullptr;
    table.go = nullptr;
    table.name1 = 0;
    table.cnt = 0;
    table.tag1.clear();
    table.goEmptyCnt = 0;

    WayPoints& slots = The(WayPoints::wayPoints);
    table.topRowLeft = slots.wpTopList[0]->transform().position().x;
    table.bottomRowLeft = slots.wpBottomList[0]->transform().position().x;
    table.indicatorStone = nullptr;

    ClearLists();
    The(table.stonesOn).SetActive(true);
    The(table.discardedP4On).SetActive(true);
    ClearMeldLists();

    const platform::Vector3 pile = The(table.wpStones).transform().position();
    x = pile.x;
    y = pile.y;
    z = pile.z;

    lastTexts_[0].resize(table.defaultFakeok.items().size());
    LastTexts* last = lastTexts_[0].data();
    for (Stone* fake : table.defaultFakeok) {
      RestoreStone(*fake, [] { return kFakeOkName; }, kFakeOkName, pile, *last++);
      table.fakeok.Add(fake);
    }
    RestorePool<0>(table.defaultRed1, table.red1, pile, name1, lastTexts_[1]);
    RestorePool<0>(table.defaultRed2, table.red2, pile, name1, lastTexts_[2]);
    RestorePool<1>(table.defaultYellow1, table.yellow1, pile, name1, lastTexts_[3]);
    RestorePool<1>(table.defaultYellow2, table.yellow2, pile, name1, lastTexts_[4]);
    RestorePool<2>(table.defaultBlue1, table.blue1, pile, name1, lastTexts_[5]);
    RestorePool<2>(table.defaultBlue2, table.blue2, pile, name1, lastTexts_[6]);
    RestorePool<3>(table.defaultBlack1, table.black1, pile, name1, lastTexts_[7]);
    RestorePool<3>(table.defaultBlack2, table.black2, pile, name1, lastTexts_[8]);
  });
}

// Each list is cleared by name: a loop over their addresses, or the
// seat-indexed views, would cost a few times the clears themselves.
void StoneManagerReset::ClearLists() {
  StoneManager& t = The(StoneManager::stoneManager);
  t.stones.Clear();
  t.fakeok.Clear();
  t.red1.Clear();
  t.red2.Clear();
  t.yellow1.Clear();
  t.yellow2.Clear();
  t.blue1.Clear();
  t.blue2.Clear();
  t.black1.Clear();
  t.black2.Clear();
  t.istaka.Clear();
  t.redStones.Clear();
  t.yellowStones.Clear();
  t.blueStones.Clear();
  t.blackStones.Clear();
  t.okStones.Clear();
  t.mixed1.Clear();
  t.player1istaka.Clear();
  t.player1istakaTop.Clear();
  t.player1istakaBottom.Clear();
  t.player1Discarded.Clear();
  t.player1Mixed.Clear();
  t.player2istaka.Clear();
  t.player2Discarded.Clear();
  t.player2Mixed.Clear();
  t.player2Mixed1.Clear();
  t.player3istaka.Clear();
  t.player3Discarded.Clear();
  t.player3Mixed.Clear();
  t.player3Mixed1.Clear();
  t.player4istaka.Clear();
  t.player4Discarded.Clear();
  t.player4Mixed.Clear();
  t.player4Mixed1.Clear();
  for (StoneList& list : t.barrenPer) list.Clear();
  for (StoneList& list : t.openPerLst) list.Clear();
  for (StoneList& list : t.openTwinPerLst) list.Clear();
}

void StoneManagerReset::ClearMeldLists() {
  StoneManager& t = The(StoneManager::stoneManager);
  for (StoneList& list : t.rp) list.Clear();
  t.rpLst.Clear();
  for (StoneList& list : t.p2rp) list.Clear();
  for (StoneList& list : t.p3rp) list.Clear();
  for (StoneList& list : t.p4rp) list.Clear();
}

}  // namespace okey
