#include <gtest/gtest.h>

#include <string>

#include "human/buttons_fixture.h"
#include "table/stone_moves.h"

namespace okey::testing {
namespace {

// 101 in two runs, one stone to keep.
constexpr const char* kRack101 = "R9 R10 R11 R12 R13 . B10 B11 B12 B13 . K1";

class OpeningTest : public ButtonsTest {
 protected:
  // What the rack is worth now, to the rules.
  int Evaluated() {
    hand().ChangeOkName2(false);
    return hand().perCount;
  }

  // The open meld holding `stone`, as codes in its order.
  std::string MeldOf(const Stone* stone) {
    for (const StoneList& meld : table().openPerLst) {
      if (meld.Contains(const_cast<Stone*>(stone))) return Codes(meld);
    }
    return "";
  }

  static std::string Codes(const StoneList& list) {
    std::string text;
    for (const Stone* stone : list) {
      const std::string code = stone->tag == kOk ? "Ok"
                                                 : std::string(1, stone->tag == kRed      ? 'R'
                                                                  : stone->tag == kYellow ? 'Y'
                                                                  : stone->tag == kBlue   ? 'B'
                                                                                          : 'K') +
                                                       stone->name;
      text += (text.empty() ? "" : " ") + code;
    }
    return text;
  }

  // Every rack slot is "Full" exactly where a rack stone lies.
  bool SlotsAgreeWithTheRack() {
    for (const auto& [slots, row] : {std::pair{&WayPoints::wayPoints->wpTopList, &table().player1istakaTop},
                                     std::pair{&WayPoints::wayPoints->wpBottomList, &table().player1istakaBottom}}) {
      for (const platform::GameObject* slot : *slots) {
        bool lies = false;
        for (const Stone* stone : *row) lies = lies || stone->transform().position().x == slot->transform().position().x;
        if ((slot->tag == kFull) != lies) return false;
      }
    }
    return true;
  }
};

struct RunsCase {
  const char* what;
  int noRaiseBet;
  int seat3Opening;
  const char* top;
  const char* bottom;
  int message;  // 0: opens
  const char* text;
  int recorded;  // the human's opening count afterwards
  int kept;      // stones left on the rack once opened
};

const RunsCase kRuns[] = {
    {"plain rule, 101", 1, 0, kRack101, "", 0, "", 101, 1},
    {"plain rule, 97", 1, 0, "R9 R10 R11 R12 R13 . Y9 Y10 Y11 Y12 . K1", "", 12, "", 0, 0},
    {"raise rule, 101", 0, 0, kRack101, "", 12, "", 0, 0},
    {"raise rule, as many as seat 3", 0, 122, kRack101, "K6 K7 K8 . Y1", 13, "122", 0, 0},
    {"raise rule, more than seat 3", 0, 121, kRack101, "K6 K7 K8 . Y1", 0, "", 122, 2},
    // Every stone in a group: nothing laid, yet the count is kept.
    {"every stone in a group", 1, 0, "R9 R10 R11 R12 R13 . B10 B11 B12 B13", "K3 K4 K5 K6 K7 . Y8 Y9 Y10", 7, "",
     153, 0},
};

TEST_F(OpeningTest, OpeningInRunsAndSetsByTheRules) {
  for (const RunsCase& c : kRuns) {
    SCOPED_TRACE(c.what);
    SetInt("NoRaiseBet", c.noRaiseBet);
    seats().openHandCntP[3] = c.seat3Opening;
    LayTop(c.top);
    LayBottom(c.bottom);
    const int before = RackCount();
    Unlock();
    toast().tx.clear();
    TapAndSettle("openToSerialBtn");
    EXPECT_EQ(toast().tx, c.message ? Message(c.message, c.text) : "");
    EXPECT_EQ(seats().openHandCntP[1], c.recorded);
    EXPECT_EQ(seats().openHandP[1], c.message == 0);
    EXPECT_EQ(buttons().seriOrTwin, c.message == 0 ? 2 : 0);
    if (c.message == 0) {
      EXPECT_GT(OpenMelds(), 0);
      EXPECT_EQ(Evaluated(), 0);
      EXPECT_EQ(RackCount(), c.kept);
    } else {
      EXPECT_EQ(OpenMelds(), 0);
      EXPECT_EQ(RackCount(), before);
    }
    EXPECT_TRUE(SlotsAgreeWithTheRack());
    EXPECT_TRUE(NothingFailed());
    // A fresh table and hand for the next case.
    WayPoints::wayPoints->ResetWayPoints();
    WayPoints::wayPoints->ResetWayRowPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
    table().indicatorStone = Take(kRed, 13);
    hand().StartDragAndDrop();
    seats().StartIt();
  }
}

TEST_F(OpeningTest, ARefusalToLayEveryStoneOpensOnceAStoneIsKeptBack) {
  const StoneList top = LayTop("R9 R10 R11 R12 R13 . B10 B11 B12 B13");
  LayBottom("K3 K4 K5 K6 K7 . Y8 Y9 Y10");
  Unlock();
  TapAndSettle("openToSerialBtn");
  ASSERT_EQ(toast().tx, Message(7));
  // The red 9 leaves its run for a slot of its own: 144 still lies in groups.
  WayPoints::wayPoints->wpTopList[0]->tag = kEmpty;
  WayPoints::wayPoints->wpTopList[18]->tag = kFull;
  top[0]->transform().SetPosition(WayPoints::wayPoints->wpTopList[18]->transform().position());
  TapAndSettle("openToSerialBtn");
  EXPECT_TRUE(seats().openHandP[1]);
  EXPECT_EQ(OpenMelds(), 4);
  EXPECT_EQ(RackCount(), 1);
  // Still a first opening, so its points are recorded anew.
  EXPECT_EQ(seats().openHandCntP[1], 144);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(OpeningTest, SetsAreLaidByColourAndRunsRisingWhateverTheRackShows) {
  // Okey, okey, blue 5 stands for a run of 5, 6, 7 yet is laid as a set.
  const StoneList top = LayTop("Ok Ok B5 . K9 K8 K7 . R9 R10 R11 R12 R13");
  const StoneList bottom = LayBottom("Y5 R5 K5 . K1");
  Unlock();
  TapAndSettle("openToSerialBtn");
  ASSERT_TRUE(seats().openHandP[1]) << toast().tx;
  EXPECT_EQ(MeldOf(top[2]), "B5 Ok Ok");
  EXPECT_EQ(MeldOf(top[4]), "K7 K8 K9");
  EXPECT_EQ(MeldOf(bottom[0]), "K5 R5 Y5");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(OpeningTest, AfterOpeningTheNextPressLaysWhatHasBecomeValidWithoutAMinimum) {
  LayTop(kRack101);
  LayBottom("Y2 Y3 . . K12");
  Unlock();
  TapAndSettle("openToSerialBtn");
  ASSERT_TRUE(seats().openHandP[1]);
  // A yellow 4 joins the 2 and 3: 9 points are enough now.
  Stone* four = Take(kYellow, 4);
  platform::GameObject& slot = *WayPoints::wayPoints->wpBottomList[2];
  slot.tag = kFull;
  four->transform().SetPosition(slot.transform().position());
  table().player1istakaBottom.Add(four);
  const int melds = OpenMelds();
  TapAndSettle("openToSerialBtn");
  EXPECT_EQ(OpenMelds(), melds + 1);
  EXPECT_EQ(RackCount(), 2);
  // The pairs button is closed for this hand now.
  TapAndSettle("openToTwinBtn");
  EXPECT_EQ(toast().tx, Message(8));
  EXPECT_TRUE(NothingFailed());
}

struct PairsCase {
  const char* what;
  const char* top;
  const char* bottom;
  int message;
  int pairsLaid;
};

const PairsCase kPairs[] = {
    {"five pairs", "R5 R5 . K2 K2 . B7 B7 . Y9 Y9 . R11 R11 . K13", "", 0, 5},
    {"an okey standing for its neighbour", "R5 R5 . K2 K2 . B7 B7 . Y9 Y9 . Ok R11 . K13", "", 0, 5},
    // The okeys side by side are no pair of their own.
    {"two okeys beside five pairs", "R5 R5 . K2 K2 . B7 B7 . Y9 Y9 . R11 R11 . Ok Ok", "", 0, 5},
    {"four pairs", "R5 R5 . K2 K2 . B7 B7 . Y9 Y9 . K13", "", 10, 0},
    {"no pairs", "R5 . K2 . B7", "", 11, 0},
    // Two okeys side by side stand for their own face, red 1, and so pair
    // only the fake okey: four pairs, not five.
    {"two okeys and a fake okey", "R5 R5 . K2 K2 . B7 B7 . Ok Ok . Fk . K13", "", 10, 0},
    // Every stone would go: one must stay for the discard.
    {"pairs of every stone", "R5 R5 . K2 K2 . B7 B7 . Y9 Y9 . R11 R11", "", 7, 0},
};

TEST_F(OpeningTest, OpeningInPairsByTheRules) {
  for (const PairsCase& c : kPairs) {
    SCOPED_TRACE(c.what);
    LayTop(c.top);
    LayBottom(c.bottom);
    const int before = RackCount();
    Unlock();
    toast().tx.clear();
    TapAndSettle("openToTwinBtn");
    EXPECT_EQ(toast().tx, c.message ? Message(c.message) : "");
    EXPECT_EQ(OpenPairs(), c.pairsLaid);
    EXPECT_EQ(RackCount(), before - 2 * c.pairsLaid);
    EXPECT_EQ(buttons().seriOrTwin, c.pairsLaid ? 1 : 0);
    EXPECT_EQ(seats().openHandP[1], c.pairsLaid > 0);
    EXPECT_EQ(seats().openHandCntP[1], 0);
    EXPECT_TRUE(SlotsAgreeWithTheRack());
    EXPECT_TRUE(NothingFailed());
    WayPoints::wayPoints->ResetWayPoints();
    WayPoints::wayPoints->ResetWayRowPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
    table().indicatorStone = Take(kRed, 13);
    hand().StartDragAndDrop();
    seats().StartIt();
  }
}

TEST_F(OpeningTest, AfterOpeningInPairsOnePairIsEnoughAndRunsAreClosed) {
  const StoneList top = LayTop("R5 R5 . K2 K2 . B7 B7 . Y9 Y9 . R11 R11 . K13 . Y3");
  Unlock();
  TapAndSettle("openToTwinBtn");
  ASSERT_EQ(OpenPairs(), 5);
  TapAndSettle("openToTwinBtn");
  EXPECT_EQ(toast().tx, Message(11));
  // A second yellow 3 beside the first.
  Stone* three = Take(kYellow, 3);
  platform::GameObject& slot = *WayPoints::wayPoints->wpTopList[18];
  slot.tag = kFull;
  three->transform().SetPosition(slot.transform().position());
  table().player1istakaTop.Add(three);
  TapAndSettle("openToTwinBtn");
  EXPECT_EQ(OpenPairs(), 6);
  EXPECT_EQ(RackCount(), 1);
  TapAndSettle("openToSerialBtn");
  EXPECT_EQ(toast().tx, Message(9));
  EXPECT_TRUE(NothingFailed());
  (void)top;
}

// A drop's 0.2 s flight or a sort's flights still under way when the open
// button is pressed: the rack is judged as it will stand.
TEST_F(OpeningTest, AnOpeningJudgesTheRackAfterAMoveStillInFlight) {
  const StoneList top = LayTop(kRack101);
  LayBottom("K2");
  ASSERT_EQ(Evaluated(), 101);
  Unlock();
  // Blue 13 leaves its run for the far right, as a drop would send it.
  Stone& moved = *top[8];
  WayPoints::wayPoints->wpTopList[9]->tag = kEmpty;
  WayPoints::wayPoints->wpTopList[18]->tag = kFull;
  MoveStone(moved, WayPoints::wayPoints->wpTopList[18]->transform().position(), 0.2f);
  TapAndSettle("openToSerialBtn");
  EXPECT_EQ(toast().tx, Message(12));
  EXPECT_EQ(OpenMelds(), 0);
  EXPECT_EQ(RackCount(), 11);
  EXPECT_EQ(moved.transform().position().x, 9.0f);
  EXPECT_TRUE(SlotsAgreeWithTheRack());
  EXPECT_TRUE(NothingFailed());
}

TEST_F(OpeningTest, AnOpeningRightAfterASortJudgesTheSortedRack) {
  LayTop(kRack101);
  ASSERT_EQ(Evaluated(), 101);
  Unlock();
  // Sorted by pairs, the singles lie in one long group that is no meld.
  Tap("reOrderTwin");
  runner.Step(5);
  TapAndSettle("openToSerialBtn");
  EXPECT_EQ(toast().tx, Message(12));
  EXPECT_EQ(OpenMelds(), 0);
  EXPECT_EQ(RackCount(), 10);
  EXPECT_TRUE(SlotsAgreeWithTheRack());
  EXPECT_TRUE(NothingFailed());
}

TEST_F(OpeningTest, AFullGridLeavesTheRackAsItWas) {
  for (bool runs : {true, false}) {
    SCOPED_TRACE(runs ? "runs" : "pairs");
    // Yellow stones that neither rack below holds.
    int n = 1;
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}) {
      for (int copy = 0; copy < 2; ++copy) {
        (runs ? table().openPerLst[n] : table().openTwinPerLst[n]).Add(Take(kYellow, number));
        ++n;
      }
    }
    LayTop(runs ? kRack101 : "R5 R5 . K2 K2 . B7 B7 . Y9 Y9 . R11 R11 . K13");
    const int before = RackCount();
    Unlock();
    TapAndSettle(runs ? "openToSerialBtn" : "openToTwinBtn");
    EXPECT_EQ(RackCount(), before);
    EXPECT_FALSE(seats().openHandP[1]);
    EXPECT_EQ(buttons().seriOrTwin, 0);
    EXPECT_TRUE(SlotsAgreeWithTheRack());
    EXPECT_TRUE(NothingFailed());
    WayPoints::wayPoints->ResetWayPoints();
    WayPoints::wayPoints->ResetWayRowPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
    table().indicatorStone = Take(kRed, 13);
    hand().StartDragAndDrop();
    seats().StartIt();
  }
}

}  // namespace
}  // namespace okey::testing
