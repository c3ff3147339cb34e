#include <array>
#include <optional>
#include <string>
#include <vector>

#include "table/arrange_fixture.h"
#include "table/rack_check.h"

namespace okey::testing {
namespace {

class RackLayoutTest : public ArrangeTest {
 protected:
  StoneList WorkedHand() {
    return Stones({"R1", "R2", "R3", "R5", "R9", "R9", "Y4", "Y7", "Y8", "Y11", "B4",
                   "B10", "B11", "B12", "B13", "K1", "K4", "K6", "K6", "K13", "Ok"});
  }

  static constexpr const char* kWorkedTop = "Ok . B10 B11 B12 B13 . R1 R2 R3 R5 . . . . . . . .";
  static constexpr const char* kWorkedBottom = "Y7 Y8 . K4 K6 . Y4 B4 . K1 K6 R9 R9 Y11 K13 . . . .";
};

TEST_F(RackLayoutTest, WorkedHandLandsOnTheSlotsTheRulesGive) {
  const StoneList hand = WorkedHand();
  LayOutHand(hand);
  Settle();
  EXPECT_EQ(RowPicture(table().player1istakaTop), kWorkedTop);
  EXPECT_EQ(RowPicture(table().player1istakaBottom), kWorkedBottom);
  EXPECT_EQ(table().topRowLeft, 1.0f);
  EXPECT_EQ(table().bottomRowLeft, 7.0f);
  // The rows list their stones in the order placed: okeys, valid, others.
  EXPECT_EQ(Codes(table().player1istakaTop), "Ok B10 B11 B12 B13 R1 R2 R3 R5");
  EXPECT_EQ(Codes(table().player1istakaBottom), "Y7 Y8 K4 K6 Y4 B4 K1 K6 R9 R9 Y11 K13");
  // One spacer of the layout's own pool per group after the okeys.
  EXPECT_EQ(Player1::player1->goEmptyCnt, 6);
  EXPECT_TRUE(Player1::player1->istaka1.Empty());
  EXPECT_TRUE(Player1::player1->istaka2.Empty());
  EXPECT_TRUE(Player1::player1->newLst.Empty());
  EXPECT_TRUE(RackIsLaidOut(hand));
  EXPECT_TRUE(NothingFailed());
}

TEST_F(RackLayoutTest, OkeysKeepTheirSideAndEveryOtherStoneTurnsFaceUp) {
  const StoneList hand = WorkedHand();
  LayOutHand(hand);
  Settle();
  for (const Stone* stone : hand) {
    const platform::Vector3 expected = IsOkey(*stone) ? platform::Vector3{0, 180, 0} : platform::Vector3{};
    EXPECT_EQ(stone->transform().eulerAngles(), expected) << Code(*stone);
  }
}

TEST_F(RackLayoutTest, DealtStonesFirstStandBesideTheDealer) {
  struct Dealer {
    int seat;
    platform::Vector3 offset;
  };
  for (const Dealer& dealer : {Dealer{1, {0, -5, 0}}, Dealer{2, {5, 0, 0}}, Dealer{3, {0, 5, 0}},
                               Dealer{4, {-5, 0, 0}}}) {
    ResetTable();
    const StoneList hand = Stones({"R1", "R2", "R3", "K7"});
    LayOutHand(hand, dealer.seat);
    const platform::Vector3 marker =
        Player1::player1->playerPos[dealer.seat]->transform().position() + dealer.offset;
    for (const Stone* stone : hand) EXPECT_EQ(stone->transform().position(), marker) << dealer.seat;
    Settle();
    EXPECT_TRUE(RackIsLaidOut(hand));
  }
}

TEST_F(RackLayoutTest, ASecondCallWhileALayoutIsPendingLeavesTheHandAlone) {
  const StoneList hand = WorkedHand();
  LayOutHand(hand);
  Player1::player1->StartPlayer1();
  Settle();
  EXPECT_EQ(RowPicture(table().player1istakaTop), kWorkedTop);
  EXPECT_EQ(RowPicture(table().player1istakaBottom), kWorkedBottom);
  EXPECT_EQ(table().goEmptyCnt, 7);
  EXPECT_TRUE(RackIsLaidOut(hand));
  EXPECT_TRUE(NothingFailed());
}

TEST_F(RackLayoutTest, TheLaterSecondCallOfANextHandMovesNothing) {
  const StoneList hand = WorkedHand();
  LayOutHand(hand);
  runner.FastForward(0.5);
  Player1::player1->StartPlayer1();
  Settle();
  EXPECT_EQ(RowPicture(table().player1istakaTop), kWorkedTop);
  EXPECT_EQ(RowPicture(table().player1istakaBottom), kWorkedBottom);
  EXPECT_TRUE(RackIsLaidOut(hand));
}

// An okey among a group's stones in the hand list stays behind when the
// group is taken, and is laid first with the okeys, in its order.
TEST_F(RackLayoutTest, AnOkeyAmongAGroupsStonesIsLaidWithTheOkeys) {
  StoneList& list = table().player1istaka;
  list = Stones({"R1", "Ok", "R2", "R3"});
  list.Add(table().goEmpty[40]);
  list.Add(Stones({"K7"})[0]);
  list.Add(table().goEmpty[41]);
  Player1::player1->StartCoroutine(Player1::player1->ReOrder(list));
  Settle();
  EXPECT_EQ(Codes(table().player1istakaTop), "Ok R1 R2 R3 K7");
  EXPECT_EQ(RowPicture(table().player1istakaTop), "Ok . R1 R2 R3 . K7 . . . . . . . . . . . .");
  EXPECT_TRUE(table().player1istakaBottom.Empty());
  EXPECT_TRUE(list.Empty());
  EXPECT_TRUE(NothingFailed());
}

TEST_F(RackLayoutTest, AGroupOfSpacersOnlyPlacesNothingAndLeavesNoGap) {
  StoneList spacers{table().goEmpty[40], table().goEmpty[41]};
  SetPos::setPos->SetIt(spacers);
  EXPECT_TRUE(spacers.Empty());
  EXPECT_EQ(table().topRowLeft, -9.0f);
  EXPECT_EQ(table().bottomRowLeft, -9.0f);
}

// A layout reads the rack's slots at its first group and keeps the reading
// for the others: its groups land as groups placed one by one, each
// reading the slots afresh, land. Also where groups fill upper slots full
// already (the free ones are then as many as before; one fewer per stone
// would send the seven blue ones down), where two slots stand in each
// other's places and where two stand at one x (the first listed is the
// stone's).
TEST_F(RackLayoutTest, ALayoutsKeptReadingOfTheSlotsPlacesAsFreshReadings) {
  struct Case {
    const char* what;
    int fullFromLeft;
    // Where the third, fourth and fifth upper slots stand.
    std::array<float, 3> slotX;
  };
  const std::vector<Case> cases = {
      {"slots as built", 0, {-7, -6, -5}},
      {"the first five upper slots full", 5, {-7, -6, -5}},
      {"two upper slots swapped", 0, {-7, -5, -6}},
      {"two upper slots at one x", 0, {-6, -6, -5}},
  };
  const std::vector<std::vector<std::string>> groups = {
      {"R1", "R2"}, {"Y4", "Y5", "Y6"}, {"B1", "B2", "B3", "B4", "B5", "B6", "B7"}};
  auto slotTags = [](const SlotList& row) {
    std::string tags;
    for (const platform::GameObject* slot : row) tags += slot->tag == kFull ? 'F' : '.';
    return tags;
  };
  auto lay = [&](const Case& c, bool inOneLayout) {
    ResetTable();
    for (int i = 0; i < c.fullFromLeft; ++i) slots().wpTopList[i]->tag = kFull;
    for (int i = 0; i < 3; ++i) {
      platform::Transform& slot = slots().wpTopList[2 + i]->transform();
      slot.SetPosition({c.slotX[static_cast<std::size_t>(i)], slot.position().y, slot.position().z});
    }
    {
      std::optional<SetPos::Layout> layout;
      if (inOneLayout) layout.emplace(SetPos::setPos);
      for (const std::vector<std::string>& codes : groups) {
        StoneList group = Stones(codes);
        SetPos::setPos->SetIt(group);
      }
    }
    Settle();
    for (const Stone* stone : table().player1istakaTop) {
      EXPECT_EQ(SlotAt(slots().wpTopList, stone->transform().position().x).tag, kFull) << Code(*stone);
    }
    return RowPicture(table().player1istakaTop) + " | " + RowPicture(table().player1istakaBottom) + " | " +
           slotTags(slots().wpTopList) + " " + slotTags(slots().wpBottomList) + " | " +
           std::to_string(table().topRowLeft) + " " + std::to_string(table().bottomRowLeft);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(lay(c, true), lay(c, false));
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(RackLayoutTest, ACursorWithoutASlotIsReported) {
  table().topRowLeft = -0.5f;
  StoneList group = Stones({"R1"});
  SetPos::setPos->SetIt(group);
  EXPECT_FALSE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
