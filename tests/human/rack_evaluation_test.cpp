#include <functional>
#include <string>
#include <vector>

#include "hand/start_player.h"
#include "human/evaluation_fixture.h"
#include "human/rack_groups.h"
#include "platform/core/audio.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/stone_moves.h"

namespace okey::testing {
namespace {

struct GroupCase {
  const char* rack;
  const char* okeys;  // what each okey stands for, left to right
  int points;
};

// One group on the upper row (the okey's own face is red 1).
const GroupCase kGroups[] = {
    {"Ok", "-", 0},
    {"R7 Ok R9", "R8", 24},
    {"R9 Ok R7", "R8", 24},
    {"R12 R13 Ok", "-", 0},
    {"Ok Ok B5", "B6 B7", 18},
    {"Ok Ok B12", "R12 Y12", 36},
    {"Ok Y5 R5", "B5", 15},
    // Red held twice counts as missing, so the okey takes it: no set.
    {"R5 R5 Ok", "R5", 0},
    {"Ok Ok", "R1 R1", 0},
    {"Ok K4", "K4", 0},
    {"Ok R1 R2", "-", 0},
    {"R12 R13 Ok Ok", "- -", 0},
    {"Ok R5 R6", "R4", 15},
    {"R6 R5 Ok", "R4", 15},
    {"Ok R13 R12", "-", 0},
    {"Ok Ok R5 R6", "R3 R4", 18},
    {"K13 K12 Ok Ok", "K11 K10", 46},
    {"Ok R5 Ok R7", "R4 R6", 22},
    {"R5 Ok R7 Ok", "R6 R8", 26},
    // The first okey's number falls off the run; the second still has one.
    {"Ok Ok R2 R3", "- R1", 0},
    {"Y3 Ok B3 Ok", "R3 K3", 12},
    {"R8 Ok R10 R11 R12", "R9", 50},
    // Every colour is there once: the okey completes no set.
    {"R5 Y5 B5 K5 Ok", "-", 0},
};

TEST_F(EvaluationTest, OkeysStandForWhatTheirGroupNeedsAndValidGroupsScore) {
  for (const GroupCase& group : kGroups) {
    ResetTable();
    const StoneList laid = LayTop(group.rack);
    hand().ChangeOkName2(false);
    EXPECT_EQ(Identities(laid), group.okeys) << group.rack;
    EXPECT_EQ(hand().perCount, group.points) << group.rack;
    EXPECT_EQ(hand().perCount1, group.points > 0 ? 1 : 0) << group.rack;
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(EvaluationTest, GroupsAreCutAtFreeSlotsOnBothRows) {
  const StoneList top = LayTop("R7 Ok R9 . K2 K3 Ok . Y11 Y12 Y13");
  LayBottom(". B10 B11 B12 B13 . Y4");
  hand().ChangeOkName2(false);
  EXPECT_EQ(Identities(top), "R8 K4");
  EXPECT_EQ(hand().perCount, 24 + 9 + 36 + 46);
  EXPECT_EQ(hand().perCount1, 4);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(EvaluationTest, AGroupHoldsTheRowsFirstStoneOnEachWholePlaceLeftToRight) {
  const StoneList laid = LayTop("R7 R8 R9 . K2");
  // A second stone on red 8's place listed before it, one off the places
  // inside the stretch, and one on the free slot.
  Stone* second = Stones({"Y8"})[0];
  second->transform().SetPosition(laid[1]->transform().position());
  Stone* between = Stones({"B3"})[0];
  between->transform().SetPosition(laid[2]->transform().position() + platform::Vector3{0.5f, 0.0f, 0.0f});
  Stone* onFree = Stones({"B4"})[0];
  onFree->transform().SetPosition(slots().wpTopList[3]->transform().position());
  const StoneList row{laid[3], onFree, laid[2], second, between, laid[1], laid[0]};
  StoneList group;
  std::vector<std::string> groups;
  RackGroupReading reading;
  ForEachRackGroup(row, slots().wpTopList, 23, group, reading, [&](StoneList& each) { groups.push_back(Codes(each)); });
  EXPECT_EQ(groups, (std::vector<std::string>{"R7 Y8 R9", "K2"}));
  EXPECT_TRUE(group.Empty());
  // The cut that reads the row once gives the same groups, also from a
  // reading kept from another row, and stops at the most groups asked for.
  const StoneList other{laid[0]};
  ForEachGroupOfUnchangedRow(other, slots().wpTopList, 23, group, reading, [](StoneList&) {});
  groups.clear();
  ForEachGroupOfUnchangedRow(row, slots().wpTopList, 23, group, reading,
                             [&](StoneList& each) { groups.push_back(Codes(each)); });
  EXPECT_EQ(groups, (std::vector<std::string>{"R7 Y8 R9", "K2"}));
  EXPECT_TRUE(group.Empty());
  groups.clear();
  ForEachGroupOfUnchangedRow(row, slots().wpTopList, 1, group, reading,
                             [&](StoneList& each) { groups.push_back(Codes(each)); });
  EXPECT_EQ(groups, (std::vector<std::string>{"R7 Y8 R9"}));
}

// A handler that lays a group's stones off the row, frees their slots and
// moves a stone changes what the next groups are made of.
TEST_F(EvaluationTest, GroupsAreReadAgainAfterAHandlerChangedTheRow) {
  const StoneList laid = LayTop("R7 R8 R9 . K2 K3");
  StoneList& row = table().player1istakaTop;
  StoneList group;
  std::vector<std::string> cut;
  RackGroupReading reading;
  ForEachRackGroup(row, slots().wpTopList, 23, group, reading, [&](StoneList& each) {
    cut.push_back(Codes(each));
    if (cut.size() > 1) return;
    for (Stone* stone : each) row.Remove(stone);
    for (int slot = 0; slot < 3; ++slot) slots().wpTopList[slot]->tag = kEmpty;
    // The next group's first stone slides off its place.
    laid[3]->transform().SetPosition(slots().wpTopList[4]->transform().position() + platform::Vector3{0.5f, 0, 0});
  });
  EXPECT_EQ(cut, (std::vector<std::string>{"R7 R8 R9", "K3"}));
}

// The evaluation asked for again before a lay-off search (as after a
// stone's flight to the rack) reads the rack as it stands then. The rack:
// red 7, an okey for red 8, red 9 (24) and black 2 to 4 (9), a lone okey
// standing for nothing; below, a pair of yellow 5s and blue 10 to 12 (33).
struct RackParts {
  StoneManager& table;
  WayPoints& slots;
  DragAndDrop& hand;
  const StoneList& top;
  const StoneList& bottom;
  // Blue 13, off the rack.
  Stone& spare;
};

struct RackChange {
  const char* what;
  std::function<void(RackParts&)> change;
  int points;
  int groups;
  int pairs;
  const char* okeys;
};

const RackChange kRackChanges[] = {
    {"nothing", [](RackParts&) {}, 66, 3, 1, "R8 -"},
    {"a stone renamed", [](RackParts& rack) { rack.top[5]->name = "5"; }, 57, 2, 1, "R8 -"},
    {"a stone's colour", [](RackParts& rack) { rack.top[5]->tag = kRed; }, 57, 2, 1, "R8 -"},
    {"two stones swapping places",
     [](RackParts& rack) {
       const platform::Vector3 nine = rack.top[2]->transform().position();
       rack.top[2]->transform().SetPosition(rack.top[5]->transform().position());
       rack.top[5]->transform().SetPosition(nine);
     },
     33, 1, 1, "R6 -"},
    {"a slot freed under a stone", [](RackParts& rack) { rack.slots.wpTopList[4]->tag = kEmpty; }, 57, 2, 1, "R8 -"},
    {"a stone off the row's list", [](RackParts& rack) { rack.table.player1istakaTop.Remove(rack.top[5]); }, 57, 2, 1,
     "R8 -"},
    {"a stone added to the other row",
     [](RackParts& rack) {
       platform::GameObject& slot = *rack.slots.wpBottomList[6];
       slot.tag = kFull;
       rack.spare.transform().SetPosition(slot.transform().position());
       rack.table.player1istakaBottom.Add(&rack.spare);
     },
     79, 3, 1, "R8 -"},
    {"the okey's value renamed",
     [](RackParts& rack) {
       ValueChild(*rack.top[1]).name = "101";
       ValueChild(*rack.top[1]).tag = kUntagged;
     },
     66, 3, 1, "R8 -"},
    {"the okey's own name", [](RackParts& rack) { rack.top[1]->name = "3"; }, 66, 3, 1, "R8 -"},
    {"a pair's stone recoloured", [](RackParts& rack) { rack.bottom[1]->tag = kBlue; }, 66, 3, 0, "R8 -"},
    {"the okey's face", [](RackParts& rack) { rack.hand.okName1 = 2; }, 66, 3, 1, "R8 -"},
};

TEST_F(EvaluationTest, AnEvaluationAskedForAgainReadsTheRackAsItStandsThen) {
  for (const RackChange& c : kRackChanges) {
    ResetTable();
    hand().okName1 = 1;
    const StoneList top = LayTop("R7 Ok R9 . K2 K3 K4 . Ok");
    const StoneList bottom = LayBottom("Y5 Y5 . B10 B11 B12");
    RackParts rack{table(), slots(), hand(), top, bottom, *Stones({"B13"})[0]};
    buttons().AddStoneToUseful();
    hand().ChangeOkName2(false);
    c.change(rack);
    hand().ChangeOkName2(false);
    EXPECT_EQ(hand().perCount, c.points) << c.what;
    EXPECT_EQ(hand().perCount1, c.groups) << c.what;
    EXPECT_EQ(hand().tiwinCnt, c.pairs) << c.what;
    EXPECT_EQ(Identities(top), c.okeys) << c.what;
  }
  EXPECT_TRUE(NothingFailed());
}

// What the okeys' reading leaves behind is as the evaluation leaves it,
// also when the rack is found as it was: the colours of the set an okey
// completed, which the lay-off of an okey onto a set also writes.
TEST_F(EvaluationTest, AnEvaluationOfTheRackAsItWasLeavesWhatTheFirstLeft) {
  const StoneList top = LayTop("R5 R5 . Ok Ok B12");
  buttons().AddStoneToUseful();
  hand().ChangeOkName2(false);
  const std::vector<std::string> completed(hand().tagsLst.begin(), hand().tagsLst.end());
  EXPECT_EQ(completed, (std::vector<std::string>{kBlue, kRed, kYellow}));
  const StoneList pairsRead = hand().twinLst;
  hand().tagsLst = {kBlack};
  hand().okGo1 = nullptr;
  hand().tiwinCnt = 0;
  hand().twinLst.Clear();
  hand().ChangeOkName2(false);
  EXPECT_EQ(std::vector<std::string>(hand().tagsLst.begin(), hand().tagsLst.end()), completed);
  EXPECT_EQ(hand().okGo1, top[2]);
  EXPECT_EQ(hand().perCount, 36);
  EXPECT_EQ(hand().tiwinCnt, 1);
  EXPECT_EQ(hand().twinLst, pairsRead);
  EXPECT_EQ(Identities(top), "R12 Y12");
  EXPECT_TRUE(NothingFailed());
}

// Everything an evaluation of the rack works out and leaves behind.
struct EvaluationLeft {
  int points = 0;
  int groups = 0;
  int pairs = 0;
  std::string okeys;
  Stone* okGo1 = nullptr;
  Stone* okGo2 = nullptr;
  bool okSideBySide = false;
  int okCnt = 0;
  int notOkCnt = 0;
  StoneList cntLst1;
  std::vector<std::string> tags;
  StoneList pairsListed;
};

struct RowChange {
  const char* what;
  std::function<void(RackParts&)> change;
};

// Each row of the rack is read from itself alone, so a change of one row
// leaves the other's reading as it was.
const RowChange kRowChanges[] = {
    {"nothing", [](RackParts&) {}},
    {"an upper stone renamed", [](RackParts& rack) { rack.top[0]->name = "6"; }},
    {"an upper stone taken off",
     [](RackParts& rack) {
       rack.table.player1istakaTop.Remove(rack.top[1]);
       rack.slots.wpTopList[1]->tag = kEmpty;
     }},
    {"a stone put on the upper row",
     [](RackParts& rack) {
       platform::GameObject& slot = *rack.slots.wpTopList[3];
       slot.tag = kFull;
       rack.spare.transform().SetPosition(slot.transform().position());
       rack.table.player1istakaTop.Add(&rack.spare);
     }},
    {"a lower stone recoloured", [](RackParts& rack) { rack.bottom[0]->tag = kBlue; }},
    {"a lower stone taken off",
     [](RackParts& rack) {
       Stone* last = rack.bottom[rack.bottom.Count() - 1];
       rack.table.player1istakaBottom.Remove(last);
       for (platform::GameObject* slot : rack.slots.wpBottomList) {
         if (slot->transform().position().x == last->transform().position().x) slot->tag = kEmpty;
       }
     }},
    {"a stone put on the lower row",
     [](RackParts& rack) {
       platform::GameObject& slot = *rack.slots.wpBottomList[6];
       slot.tag = kFull;
       rack.spare.transform().SetPosition(slot.transform().position());
       rack.table.player1istakaBottom.Add(&rack.spare);
     }},
    {"the okey's face", [](RackParts& rack) { rack.hand.okName1 = 2; }},
    {"the okey's colour", [](RackParts& rack) { rack.hand.indicatorTag = kBlack; }},
};

// Okeys completing a set, standing in a run or for nothing, on
// either row, so that the last group read (whose okeys' reading is left)
// lies on the row that changed or on the other.
const std::pair<const char*, const char*> kTwoRowRacks[] = {
    {"R7 R8 R9 . K2 K3 K4", "Y5 Y5 . Ok Ok B12"},
    {"Ok Ok B12 . R7 R8", "K2 K3 K4 . Y5 Y5"},
    {"R7 Ok R9 . K2 K3 K4", "Y5 Y5 . B10 B11 Ok"},
    {"K1 K2 K3", ". . . Ok"},
    // Two okeys alone stand for the okey's own face.
    {"R5 R6 R7 . Ok Ok", "Y5 Y5"},
};

EvaluationLeft LeftBy(const DragAndDrop& h, const std::string& okeys) {
  return EvaluationLeft{h.perCount,      h.perCount1, h.tiwinCnt, okeys,
                        h.okGo1,         h.okGo2,     h.okSideBySide,
                        h.okCnt,         h.notOkCnt,  h.cntLst1,
                        std::vector<std::string>(h.tagsLst.begin(), h.tagsLst.end()),
                        h.twinLst};
}

void ExpectSameLeft(const EvaluationLeft& kept, const EvaluationLeft& read, const std::string& what) {
  EXPECT_EQ(kept.points, read.points) << what;
  EXPECT_EQ(kept.groups, read.groups) << what;
  EXPECT_EQ(kept.pairs, read.pairs) << what;
  EXPECT_EQ(kept.okeys, read.okeys) << what;
  EXPECT_EQ(kept.okGo1, read.okGo1) << what;
  EXPECT_EQ(kept.okGo2, read.okGo2) << what;
  EXPECT_EQ(kept.okSideBySide, read.okSideBySide) << what;
  EXPECT_EQ(kept.okCnt, read.okCnt) << what;
  EXPECT_EQ(kept.notOkCnt, read.notOkCnt) << what;
  EXPECT_EQ(kept.cntLst1, read.cntLst1) << what;
  EXPECT_EQ(kept.tags, read.tags) << what;
  EXPECT_EQ(kept.pairsListed, read.pairsListed) << what;
}

// The evaluation asked for again, to what reading the whole rack afresh
// leaves, each started over the same leftovers of other work, which a
// reading overwrites or leaves; `left` tells what the hand was left with.
template <class Left>
void ExpectLeftAsByAWholeReading(DragAndDrop& hand, const Left& left, const std::string& what) {
  hand.tagsLst = {kBlack};
  hand.okGo1 = hand.okGo2 = nullptr;
  hand.ChangeOkName2(false);
  const EvaluationLeft kept = left();
  hand.tagsLst = {kBlack};
  hand.okGo1 = hand.okGo2 = nullptr;
  hand.ChangeOkName();
  hand.PerCount();
  hand.TwinCount();
  ExpectSameLeft(kept, left(), what);
}

// Every two-row rack laid afresh and evaluated, for each of `changes`: `make`
// changes it in its way, and the evaluation asked for again must leave
// what reading the whole rack afresh leaves.
class RackChangeTest : public EvaluationTest {
 protected:
  template <class Changes, class Make>
  void ExpectEveryChangeLeftAsByAWholeReading(const Changes& changes, const Make& make) {
    auto left = [this] { return LeftBy(hand(), Identities(hand().per2)); };
    for (const auto& [upper, lower] : kTwoRowRacks) {
      for (const auto& c : changes) {
        ResetTable();
        hand().okName1 = 1;
        hand().indicatorTag = kRed;
        const StoneList top = LayTop(upper);
        const StoneList bottom = LayBottom(lower);
        RackParts rack{table(), slots(), hand(), top, bottom, *Stones({"B13"})[0]};
        hand().ChangeOkName2(false);
        make(rack, c);
        ExpectLeftAsByAWholeReading(hand(), left, std::string(upper) + " / " + lower + ": " + c.what);
      }
    }
  }
};

TEST_F(RackChangeTest, AChangeOfOneRowLeavesWhatAReadingOfTheWholeRackLeaves) {
  ExpectEveryChangeLeftAsByAWholeReading(kRowChanges, [](RackParts& rack, const RowChange& c) { c.change(rack); });
  EXPECT_TRUE(NothingFailed());
}

// A change undone, and one that is not, each in the turn's way: the rack
// evaluated before, after the change and after the undoing. An undone
// change leaves a row as it was read before it, though its slots' tags
// were set twice on the way.
struct ChangeUndone {
  const char* what;
  std::function<void(RackParts&)> change;
  std::function<void(RackParts&)> undo;
};

void PutSpareAt(RackParts& rack, SlotList& slots, StoneList& row, int slot) {
  slots[slot]->tag = kFull;
  rack.spare.transform().SetPosition(slots[slot]->transform().position());
  row.Add(&rack.spare);
}

void TakeSpareFrom(RackParts& rack, SlotList& slots, StoneList& row, int slot) {
  row.Remove(&rack.spare);
  slots[slot]->tag = kEmpty;
}

const ChangeUndone kChangesUndone[] = {
    {"a stone drawn onto the upper row and discarded",
     [](RackParts& rack) { PutSpareAt(rack, rack.slots.wpTopList, rack.table.player1istakaTop, 3); },
     [](RackParts& rack) { TakeSpareFrom(rack, rack.slots.wpTopList, rack.table.player1istakaTop, 3); }},
    {"a stone drawn onto the lower row and discarded",
     [](RackParts& rack) { PutSpareAt(rack, rack.slots.wpBottomList, rack.table.player1istakaBottom, 6); },
     [](RackParts& rack) { TakeSpareFrom(rack, rack.slots.wpBottomList, rack.table.player1istakaBottom, 6); }},
    {"an upper stone lifted and put back", [](RackParts& rack) { rack.slots.wpTopList[0]->tag = kEmpty; },
     [](RackParts& rack) { rack.slots.wpTopList[0]->tag = kFull; }},
    {"a stone drawn and another one discarded",
     [](RackParts& rack) { PutSpareAt(rack, rack.slots.wpTopList, rack.table.player1istakaTop, 3); },
     [](RackParts& rack) {
       rack.table.player1istakaTop.Remove(rack.top[0]);
       rack.slots.wpTopList[0]->tag = kEmpty;
     }},
    {"a slot given a tag of neither kind and its own again",
     [](RackParts& rack) { rack.slots.wpTopList[1]->tag = "taken"; },
     [](RackParts& rack) { rack.slots.wpTopList[1]->tag = kFull; }},
    {"a slot given a tag of neither kind", [](RackParts&) {},
     [](RackParts& rack) { rack.slots.wpTopList[1]->tag = "taken"; }},
};

TEST_F(RackChangeTest, AChangeUndoneLeavesWhatAReadingOfTheWholeRackLeaves) {
  ExpectEveryChangeLeftAsByAWholeReading(kChangesUndone, [this](RackParts& rack, const ChangeUndone& c) {
    c.change(rack);
    hand().ChangeOkName2(false);
    c.undo(rack);
  });
  EXPECT_TRUE(NothingFailed());
}

// A stone off its whole place sends the evaluation the whole way, as ever
// when the rack is not on whole places: the okeys are read from the rack
// as it stands, and the scoring snaps the stone back. The other row reading
// as it read before spares none of that.
TEST_F(EvaluationTest, AStoneOffItsPlaceIsReadWhereItStandsWhileTheOtherRowReadsAsBefore) {
  for (const bool upper : {true, false}) {
    auto leftAfterMove = [&](const std::function<void()>& evaluate) {
      ResetTable();
      hand().okName1 = 1;
      hand().indicatorTag = kRed;
      const StoneList top = LayTop("R7 Ok R9 . K2 K3 K4");
      const StoneList bottom = LayBottom("Y5 Y5 . B10 B11 Ok");
      hand().ChangeOkName2(false);
      Stone& moved = upper ? *top[2] : *bottom[3];
      const float x = moved.transform().position().x;
      moved.transform().SetPosition(moved.transform().position() + platform::Vector3{0.25f, 0.0f, 0.0f});
      evaluate();
      EXPECT_EQ(moved.transform().position().x, x);
      return LeftBy(hand(), Identities(hand().per2));
    };
    const EvaluationLeft asked = leftAfterMove([this] { hand().ChangeOkName2(false); });
    const EvaluationLeft wholeWay = leftAfterMove([this] {
      hand().ChangeOkName();
      hand().PerCount();
      hand().TwinCount();
    });
    ExpectSameLeft(asked, wholeWay, upper ? "upper" : "lower");
  }
  EXPECT_TRUE(NothingFailed());
}

// A rack whose reading fails is read, and the failure reported, each time.
TEST_F(EvaluationTest, ARackThatFailsToReadIsReadAgainEveryTime) {
  const StoneList top = LayTop("R7 R8 R9");
  top[1]->name = "eight";
  buttons().AddStoneToUseful();
  hand().ChangeOkName2(false);
  const std::size_t once = errors.reports.size();
  EXPECT_GE(once, 1u);
  hand().ChangeOkName2(false);
  EXPECT_EQ(errors.reports.size(), 2 * once);
}

// A rack read cleanly, then changed so that a row fails to read, is read
// again as it stands: what was kept of the clean reading is given back no
// more, neither then nor at the next reading.
TEST_F(EvaluationTest, ARackThatNoLongerReadsLeavesNothingOfItsLastReading) {
  const StoneList top = LayTop("R7 R8 R9");
  LayBottom("R8 . K5 K5");
  hand().ChangeOkName2(false);
  ASSERT_EQ(hand().tiwinCnt, 2);
  ASSERT_EQ(hand().perCount, 24);
  top[1]->name = "eight";
  for (int reading = 0; reading < 2; ++reading) {
    hand().ChangeOkName2(false);
    EXPECT_EQ(hand().tiwinCnt, 1) << reading;
    EXPECT_EQ(hand().perCount, 0) << reading;
  }
  EXPECT_FALSE(NothingFailed());
}

struct PairCase {
  const char* top;
  const char* bottom;
  int pairs;
};

const PairCase kPairs[] = {
    {"R5 . R5", "", 1},
    {"R5 . K9 . Y2", "", 0},
    {"Ok R5", "", 1},
    // The okey stands for red 5 but sees both red 5s: only they pair.
    {"Ok R5", "R5", 1},
    {"Ok Ok", "", 0},
    // Both okeys stand for red 1 beside one fake okey: one pair, not two.
    {"Ok Ok", "Fk", 1},
    {"R5 R5 . K2 . K2 . Ok B9", "B3 . B3", 4},
    // An okey pairs with the one stone of its face on the other row, and a
    // second okey standing for that stone pairs with nothing.
    {"R5 R6 Ok", "R7", 1},
    {"R5 R6 Ok", "Ok R8 R9 . R7", 1},
    // An okey standing for nothing pairs with nothing.
    {"K12 K13 Ok", "K13", 1},
    // Without okeys: one stone of a face pairs nothing, two pair once and
    // across the rows, and a third stone of the face (a fake okey beside
    // both copies of its face) leaves none of them a single partner.
    {"R5 . Y7 . B9", "K11", 0},
    {"R5 . Y7 . B9", "Y7 . R5", 2},
    {"R1 R1 . K3 K3", "Fk . Y2 Y2", 2},
    {"Fk R1 . K13", "K13 . R1", 1},
};

TEST_F(EvaluationTest, PairsCountEachStoneOnce) {
  for (const PairCase& pair : kPairs) {
    ResetTable();
    LayTop(pair.top);
    LayBottom(pair.bottom);
    hand().ChangeOkName2(false);
    EXPECT_EQ(hand().tiwinCnt, pair.pairs) << pair.top << " / " << pair.bottom;
  }
  // A stone listed on both rows is no partner of itself: black 2 pairs with
  // nothing, and each listing of the first red 5 still finds one partner;
  // by the count alone and by the evaluation, which reads each row apart.
  struct ListedTwice {
    const char* top;
    int again;
    int pairs;
  };
  for (const bool alone : {true, false}) {
    for (const ListedTwice& c : {ListedTwice{"R5 . R5 . K2", 2, 1}, ListedTwice{"R5 . R5 . K2", 0, 1}}) {
      ResetTable();
      const StoneList laid = LayTop(c.top);
      table().player1istakaBottom.Add(laid[c.again]);
      if (alone) {
        hand().TwinCount();
      } else {
        hand().ChangeOkName2(false);
      }
      EXPECT_EQ(hand().tiwinCnt, c.pairs) << c.top << " with " << c.again << " again" << (alone ? "" : ", evaluated");
    }
  }
  EXPECT_TRUE(NothingFailed());
}

// Texts other than a stone's own pair only with equal texts: a name with a
// leading zero, a tag of no colour, an okey standing for such a stone.
struct OddPairCase {
  const char* what;
  const char* rack;
  std::function<void(const StoneList&)> change;
  int pairs;
};

const OddPairCase kOddPairs[] = {
    {"one name with a leading zero", "R5 . R5", [](const StoneList& laid) { laid[1]->name = "05"; }, 0},
    {"both names with a leading zero", "R5 . R5",
     [](const StoneList& laid) {
       laid[0]->name = "05";
       laid[1]->name = "05";
     },
     1},
    {"both with a tag of no colour", "R5 . R5",
     [](const StoneList& laid) {
       laid[0]->tag = "Pink";
       laid[1]->tag = "Pink";
     },
     1},
    {"one with a tag of no colour", "R5 . R5", [](const StoneList& laid) { laid[1]->tag = "Pink"; }, 0},
    {"two other texts unlike", "R5 . R5",
     [](const StoneList& laid) {
       laid[0]->name = "05";
       laid[1]->tag = "Pink";
     },
     0},
    {"an okey standing for a name with a leading zero", "Ok . R5",
     [](const StoneList& laid) {
       laid[1]->name = "05";
       ValueChild(*laid[0]).name = "05";
       ValueChild(*laid[0]).tag = kRed;
     },
     1},
    {"an okey standing for the number of a name with a leading zero", "Ok . R5",
     [](const StoneList& laid) {
       laid[1]->name = "05";
       ValueChild(*laid[0]).name = "5";
       ValueChild(*laid[0]).tag = kRed;
     },
     0},
};

TEST_F(EvaluationTest, PairsOfOtherTextsAreTextsAlike) {
  for (const OddPairCase& c : kOddPairs) {
    ResetTable();
    const StoneList laid = LayTop(c.rack);
    c.change(laid);
    hand().TwinCount();
    EXPECT_EQ(hand().tiwinCnt, c.pairs) << c.what;
  }
  EXPECT_TRUE(NothingFailed());
}

struct SnapCase {
  float x;
  float snapped;
};

TEST_F(EvaluationTest, ScoringSnapsStonesToTheNearestWholeXHalvesToEven) {
  const SnapCase kSnaps[] = {{2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f}, {0.4f, 0.0f}, {-0.6f, -1.0f}, {7.0f, 7.0f}};
  for (const SnapCase& snap : kSnaps) {
    ResetTable();
    Stone* stone = LayTop("R5")[0];
    stone->transform().SetPosition({snap.x, -0.5f, -0.3f});
    hand().PerCount();
    EXPECT_EQ(stone->transform().position().x, snap.snapped) << snap.x;
  }
}

// Counters shown twice, each on its badge.
class CounterTest : public CounterFieldsTest {
 protected:
  // "101 green" for both fields and badges alike, else what differs.
  static std::string Shown(const std::array<platform::Text*, 2>& texts, const std::array<platform::Image*, 2>& badges,
                           const DragAndDrop& hand) {
    auto colour = [&](const platform::Image* badge) { return badge->sprite == hand.greenSp ? "green" : "red"; };
    const std::string first = texts[0]->text + " " + colour(badges[0]);
    const std::string second = texts[1]->text + " " + colour(badges[1]);
    return first == second ? first : first + " | " + second;
  }

  StartPlayer& seats() { return *StartPlayer::startPlayer; }
};

struct CounterCase {
  const char* what;
  int noRaiseBet;
  bool opened;
  int seriOrTwin;
  int highestOther;
  int points;
  int groups;
  int pairs;
  const char* pointsShown;
  const char* pairsShown;
};

const CounterCase kCounters[] = {
    {"plain rule at 101", 1, false, 0, 0, 101, 2, 5, "101 green", "5 green"},
    {"plain rule below", 1, false, 0, 0, 100, 2, 4, "100 red", "4 red"},
    {"raise rule at 101", 0, false, 0, 0, 101, 2, 5, "101 red", "5 green"},
    {"raise rule at 102", 0, false, 0, 0, 102, 2, 0, "102 green", "0 red"},
    {"raise rule at the highest opening", 0, false, 0, 120, 120, 3, 0, "120 red", "0 red"},
    {"raise rule above the highest opening", 0, false, 0, 120, 121, 3, 0, "121 green", "0 red"},
    {"opened in runs, a group left", 1, true, 2, 0, 12, 1, 3, "12 green", "0 red"},
    {"opened in runs, none left", 1, true, 2, 0, 0, 0, 3, "0 red", "0 red"},
    {"opened in pairs, a pair left", 1, true, 1, 0, 40, 2, 1, "0 red", "1 green"},
    {"opened in pairs, none left", 1, true, 1, 0, 40, 2, 0, "0 red", "0 red"},
};

TEST_F(CounterTest, CountersRunToTheResultsColouredByWhetherTheHumanCouldOpenSo) {
  for (const CounterCase& c : kCounters) {
    prefs.SetInt("NoRaiseBet", c.noRaiseBet);
    seats().openHandP[1] = c.opened;
    seats().openHandCntP[3] = c.highestOther;
    buttons().seriOrTwin = c.seriOrTwin;
    hand().perCount = c.points;
    hand().perCount1 = c.groups;
    hand().tiwinCnt = c.pairs;
    hand().PerCountCounter();
    hand().TwinCountCounter();
    runner.FastForward(1.1);
    EXPECT_EQ(Shown(hand().perCountTxt, hand().perCountBg, hand()), c.pointsShown) << c.what;
    EXPECT_EQ(Shown(hand().twinCountTxt, hand().twinCountBg, hand()), c.pairsShown) << c.what;
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(CounterTest, TheCounterEasesOutAndShowsWholeValuesOnTheWay) {
  hand().cntFloat = 0;
  hand().perCount = 100;
  hand().PerCountCounter();
  runner.Advance(0.5);
  // Out-quad is three quarters of the way at half time.
  const int halfway = std::stoi(hand().perCountTxt[0]->text);
  EXPECT_GE(halfway, 70);
  EXPECT_LE(halfway, 78);
  EXPECT_EQ(hand().perCountTxt[1]->text, hand().perCountTxt[0]->text);
  runner.Advance(0.6);
  EXPECT_EQ(hand().perCountTxt[0]->text, "100");
  EXPECT_EQ(hand().cntFloat, 100.0f);
}

// A counter run to the number it showed last writes it again where its
// fields were cleared since: by the counter zeroed, by the hand's reset, or
// in fields put in place of the old ones.
TEST_F(CounterTest, ACounterShowsItsNumberAgainInFieldsClearedOrReplacedSince) {
  prefs.SetInt("NoRaiseBet", 1);
  table().indicatorStone = Stones({"R13"})[0];
  const auto runTo24 = [&] {
    hand().perCount = 24;
    hand().PerCountCounter();
    runner.FastForward(1.1);
    return Shown(hand().perCountTxt, hand().perCountBg, hand());
  };
  ASSERT_EQ(runTo24(), "24 red");
  seats().openHandP[1] = true;
  buttons().seriOrTwin = 1;
  hand().PerCountCounter();
  ASSERT_EQ(hand().perCountTxt[0]->text, "0");
  seats().openHandP[1] = false;
  buttons().seriOrTwin = 0;
  EXPECT_EQ(runTo24(), "24 red");
  hand().StartDragAndDrop();
  ASSERT_EQ(hand().perCountTxt[1]->text, "0");
  hand().cntFloat = 24;
  EXPECT_EQ(runTo24(), "24 red");
  hand().perCountTxt[1] = &Field("perCountTxt", 2);
  EXPECT_EQ(runTo24(), "24 red");
  EXPECT_TRUE(NothingFailed());
}

struct DigitsCase {
  // What the two fields say before; null for a field that is not there.
  const char* before[2];
  float value;
};

// Numbers crossing their count of digits both ways, signs, numbers of more
// digits than a counter mostly runs through, and fields of other lengths.
const DigitsCase kDigits[] = {
    {{"", ""}, 7.0f},
    {{"5", "5"}, 9.0f},
    {{"9", "9"}, 10.0f},
    {{"42", "42"}, 57.0f},
    {{"10", "10"}, 9.0f},
    {{"99", "99"}, 100.0f},
    {{"100", "100"}, 999.0f},
    {{"999", "999"}, 1000.0f},
    {{"1000", "1000"}, 999.0f},
    {{"12", "12"}, -3.0f},
    {{"-3", "-3"}, 0.0f},
    {{"7", "7"}, 12.7f},
    {{"3", "3"}, -0.5f},
    {{"1", nullptr}, 8.0f},
    {{nullptr, "1"}, 80.0f},
    // One field of as many digits beside one of another length, either way.
    {{"245", "5"}, 6.0f},
    {{"6", "245"}, 6.0f},
    {{"5", "12"}, 3.0f},
    {{"123456", "12"}, 123456.0f},
};

TEST_F(CounterTest, ACounterWritesEachNumberInFullOverFieldsOfAnyLength) {
  for (const DigitsCase& c : kDigits) {
    for (int i = 0; i < 2; ++i) {
      hand().perCountTxt[i] = c.before[i] ? &Field("perCountTxt", i) : nullptr;
      if (c.before[i]) hand().perCountTxt[i]->text = c.before[i];
    }
    hand().SetCnt(c.value);
    const std::string expected = std::to_string(static_cast<int>(c.value));
    for (int i = 0; i < 2; ++i) {
      if (c.before[i]) {
        EXPECT_EQ(hand().perCountTxt[i]->text, expected) << c.before[i] << " to " << c.value;
      }
    }
  }
}

TEST_F(EvaluationTest, ATakeBackEvaluationSoundsAndClearsHighlightsOfStonesNotListed) {
  platform::AudioSource& drop = scene().CreateObject("leavAS").AddComponent<platform::AudioSource>();
  drop.clip = "put";
  hand().leavAS = &drop;
  prefs.SetInt("sound", 1);
  const StoneList laid = LayTop("R4 . K9");
  for (Stone* stone : laid) {
    ValueChild(*stone).SetActive(false);
    HighlightChild(*stone).SetActive(true);
  }
  buttons().usefulLst.Add(laid[1]);
  hand().ChangeOkName2(true);
  ASSERT_EQ(drop.calls.size(), 1u);
  EXPECT_EQ(drop.calls[0].volume, 0.8f);
  EXPECT_FALSE(HighlightChild(*laid[0]).activeSelf());
  EXPECT_TRUE(ValueChild(*laid[0]).activeSelf());
  EXPECT_TRUE(HighlightChild(*laid[1]).activeSelf());
  prefs.SetInt("sound", 0);
  hand().ChangeOkName2(true);
  EXPECT_EQ(drop.calls.size(), 1u);
}

TEST_F(EvaluationTest, TheRecountAfterASortWaitsForStonesStillMoving) {
  const StoneList laid = LayTop("R5 R6 R7");
  // The last stone is still on its way to its slot when the wait ends.
  Stone& late = *laid[2];
  const platform::Vector3 slot = late.transform().position();
  late.transform().SetPosition({5.0f, 3.0f, 0.0f});
  MoveStone(late, slot, 0.8f);
  buttons().StartCoroutine(hand().PerCountEmum(0.7f));
  runner.FastForward(0.75);
  EXPECT_EQ(hand().perCount, 0);
  runner.FastForward(0.2);
  EXPECT_EQ(hand().perCount, 18);
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
