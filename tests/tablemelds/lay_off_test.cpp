#include <gtest/gtest.h>

#include "tablemelds/melds_fixture.h"

namespace okey::testing {
namespace {

using platform::Vector3;

class LayOffTest : public MeldsTest {
 protected:
  StoneList& Row(int n) { return table().openPerLst[n]; }
  const platform::GameObject& Slot(int row, int index) { return *slots().wpRow[row][index]; }
  Vector3 At(const Stone& stone) { return stone.transform().position(); }
  std::vector<std::string> Names(const StoneList& meld) {
    std::vector<std::string> names;
    for (const Stone* stone : meld) names.push_back(stone->name);
    return names;
  }
  // A human lay-off by drag of a rack stone at x.
  void HumanLaysOff(Stone& stone, int row, float pickedAtX) {
    PickUp(stone, pickedAtX);
    layOff().AddStoneManually(stone, pickedAtX, row);
  }
  // A computer seat's stone, hidden at its seat.
  Stone& AtSeat(Stone& stone, int seat) {
    table().playerIstaka(seat).Add(&stone);
    stone.transform().SetLocalScale(Vector3::Zero());
    stone.transform().SetPosition(ComputerPlayer::Seat(seat).playerPos->transform().position());
    return stone;
  }
};

TEST_F(LayOffTest, HumanExtendsARunAtBothEnds) {
  Open(Meld({&Take(kRed, 5), &Take(kRed, 6), &Take(kRed, 7)}));
  Stone& four = Take(kRed, 4);
  Stone& eight = Take(kRed, 8);
  OnRack(four, -3.0f);
  OnRack(eight, 2.0f, false);
  OnRack(Take(kBlue, 1), 0.0f);
  HumanLaysOff(four, 1, -3.0f);
  HumanLaysOff(eight, 1, 2.0f);
  EXPECT_EQ(Names(Row(1)), (std::vector<std::string>{"4", "5", "6", "7", "8"}));
  EXPECT_EQ(buttons().takeBackLst, (StoneList{&eight, &four}));
  EXPECT_TRUE(buttonControl().takeBackBtn->activeSelf());
  Settle();
  EXPECT_EQ(At(four), Slot(1, 3).transform().position());
  EXPECT_EQ(At(eight), Slot(1, 7).transform().position());
  ExpectTableAtRest();
}

TEST_F(LayOffTest, HumanStoneRefusedOrOutOfTurnFliesBackAndChangesNothing) {
  Open(Meld({&Take(kRed, 5), &Take(kRed, 6), &Take(kRed, 7)}));
  Stone& nine = Take(kRed, 9);
  OnRack(nine, 1.0f);
  OnRack(Take(kBlue, 1), 0.0f);
  HumanLaysOff(nine, 1, 1.0f);
  Settle();
  EXPECT_EQ(Row(1).Count(), 3);
  EXPECT_EQ(At(nine).x, 1.0f);

  Stone& four = Take(kRed, 4);
  OnRack(four, 2.0f);
  StartTheGame::startTheGame->order = 2;
  HumanLaysOff(four, 1, 2.0f);
  EXPECT_FALSE(NotificationManager::notificationManager->tx.empty());
  Settle();
  EXPECT_EQ(Row(1).Count(), 3);
  EXPECT_TRUE(buttons().takeBackLst.Empty());
  ExpectTableAtRest();
}

TEST_F(LayOffTest, HumanWinsBackTheOkeyOfARun) {
  Stone& okey = Okey(7, kRed);
  Open(Meld({&Take(kRed, 5), &Take(kRed, 6), &okey}));
  buttons().takeBackLst.Add(&okey);
  Stone& seven = Take(kRed, 7);
  OnRack(seven, 3.0f);
  OnRack(Take(kBlue, 1), 0.0f);
  HumanLaysOff(seven, 1, 3.0f);
  EXPECT_EQ(Row(1), (StoneList{Row(1)[0], Row(1)[1], &seven}));
  EXPECT_TRUE(table().player1istakaTop.Contains(&okey));
  EXPECT_TRUE(buttons().takeBackLst.Empty());
  Settle();
  EXPECT_EQ(At(okey), RackSlotAt(3.0f).transform().position());
  EXPECT_FALSE(buttonControl().takeBackBtn->activeSelf());
  ExpectTableAtRest();
}

// The pick-up frees the slot at the rounded x; the won-back okey must take
// that same slot, also when the stone was lifted off x while still moving.
TEST_F(LayOffTest, AWonBackOkeyTakesTheSlotThePickUpFreed) {
  Stone& okey = Okey(7, kRed);
  Open(Meld({&Take(kRed, 5), &Take(kRed, 6), &okey}));
  Stone& seven = Take(kRed, 7);
  OnRack(seven, 3.0f, false);
  OnRack(Take(kBlue, 1), 0.0f);
  HumanLaysOff(seven, 1, 3.3f);
  EXPECT_TRUE(table().player1istakaBottom.Contains(&okey));
  Settle();
  EXPECT_EQ(At(okey), RackSlotAt(3.0f, false).transform().position());
  ExpectTableAtRest();
}

TEST_F(LayOffTest, SetTakesTheMissingColourLeftOfItsStones) {
  Open(Meld({&Take(kRed, 5), &Take(kYellow, 5), &Take(kBlue, 5)}));
  Stone& black = Take(kBlack, 5);
  OnRack(black, 4.0f);
  OnRack(Take(kBlue, 1), 0.0f);
  HumanLaysOff(black, 1, 4.0f);
  Settle();
  EXPECT_EQ(At(black), Slot(1, 9).transform().position());
  EXPECT_EQ(Row(1).Count(), 4);
  ExpectTableAtRest();
}

// A stone that claims one of two okeys of a set sends home that okey, not
// the set's first one, so that no two stones of the set stand for one
// colour and a second stone of that colour is refused.
TEST_F(LayOffTest, ASetGivesBackTheOkeyTheStoneClaimed) {
  Stone& yellowOkey = Okey(5, kYellow, 1);
  Stone& blueOkey = Okey(5, kBlue, 2);
  Open(Meld({&Take(kRed, 5), &yellowOkey, &blueOkey}));
  Stone& blue = Take(kBlue, 5);
  Stone& secondBlue = Take(kBlue, 5, 2);
  OnRack(blue, 4.0f);
  OnRack(secondBlue, 5.0f);
  OnRack(Take(kBlue, 1), 0.0f);
  HumanLaysOff(blue, 1, 4.0f);
  EXPECT_TRUE(Row(1).Contains(&yellowOkey));
  EXPECT_TRUE(table().player1istakaTop.Contains(&blueOkey));
  HumanLaysOff(secondBlue, 1, 5.0f);
  EXPECT_FALSE(Row(1).Contains(&secondBlue));
  Settle();
  ExpectTableAtRest();
}

TEST_F(LayOffTest, HumanOkeyGoesToTheChosenEndOfARun) {
  Open(Meld({&Take(kRed, 1), &Take(kRed, 2), &Take(kRed, 3)}));
  Stone& okey = Okey(9, kRed);
  OnRack(okey, 6.0f);
  OnRack(Take(kBlue, 1), 0.0f);
  PickUp(okey, 6.0f);
  layOff().AddOkStoneManually(okey, 6.0f, 1, false);
  EXPECT_EQ(Row(1).Count(), 3);
  Settle();
  PickUp(okey, 6.0f);
  layOff().AddOkStoneManually(okey, 6.0f, 1, true);
  EXPECT_EQ(Names(Row(1)), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(ValueChild(okey).name, "4");
  EXPECT_EQ(ValueChild(okey).tag, kRed);
  EXPECT_EQ(buttons().takeBackLst, StoneList{&okey});
  Settle();
  ExpectTableAtRest();
}

TEST_F(LayOffTest, ComputerOkeyTable) {
  struct Case {
    int from, to;
    std::string number;
    bool front;
  };
  const Case runs[] = {{1, 3, "4", false}, {5, 7, "4", true}, {2, 13, "1", true}, {1, 12, "13", false}};
  for (const Case& c : runs) {
    SCOPED_TRACE(c.from);
    ResetTable();
    StoneList run;
    for (int n = c.from; n <= c.to; ++n) run.Add(&Take(kBlue, n));
    Open(run);
    Stone& okey = AtSeat(Okey(9, kRed), 3);
    ComputerPlayer::Seat(3).added = false;
    layOff().AddOkStoneManually1(okey, 3);
    EXPECT_TRUE(ComputerPlayer::Seat(3).added);
    EXPECT_EQ(ComputerPlayer::Seat(3).tm1, 1.0f);
    EXPECT_FALSE(table().player3istaka.Contains(&okey));
    EXPECT_EQ(okey.name, c.number);
    EXPECT_EQ(ValueChild(okey).tag, kBlue);
    EXPECT_EQ(c.front ? Row(1)[0] : Row(1)[Row(1).Count() - 1], &okey);
    Settle();
    ExpectTableAtRest();
    Row(1).Clear();
  }
}

TEST_F(LayOffTest, ComputerOkeyOnASetTakesTheFirstColourItLacks) {
  Open(Meld({&Take(kRed, 5), &Take(kBlue, 5), &Take(kBlack, 5)}));
  Stone& okey = AtSeat(Okey(9, kRed), 2);
  layOff().AddOkStoneManually1(okey, 2);
  EXPECT_EQ(okey.name, "5");
  EXPECT_EQ(ValueChild(okey).tag, kYellow);
  Settle();
  EXPECT_EQ(At(okey), Slot(1, 9).transform().position());
  ExpectTableAtRest();
}

// An okey already in a set holds the colour it stands for: a second okey
// laid on red 5, okey (yellow 5), blue 5 stands for black 5.
TEST_F(LayOffTest, ASecondOkeyOnASetStandsForAnotherColour) {
  Open(Meld({&Take(kRed, 5), &Okey(5, kYellow, 1), &Take(kBlue, 5)}));
  Stone& okey = AtSeat(Okey(9, kRed, 2), 4);
  layOff().AddOkStoneManually1(okey, 4);
  EXPECT_EQ(ValueChild(okey).tag, kBlack);
  Settle();
  ExpectTableAtRest();
}

// The second okey laid on a set must not stand for a colour that an okey of
// the set already stands for: the two stones of that colour would then each
// win one okey back and end side by side in the set.
TEST_F(LayOffTest, BothStonesOfAColourLaidOnASetKeepItValid) {
  Stone& yellowOkey = Okey(5, kYellow, 1);
  Open(Meld({&Take(kRed, 5), &yellowOkey, &Take(kBlue, 5)}));
  Stone& second = AtSeat(Okey(9, kRed, 2), 4);
  layOff().AddOkStoneManually1(second, 4);
  Settle();
  ExpectTableAtRest();
  for (int copy : {1, 2}) {
    Stone& yellow = AtSeat(Take(kYellow, 5, copy), 2);
    ComputerPlayer::Seat(2).added = false;
    layOff().AddStoneManually1(yellow, 2);
    if (ComputerPlayer::Seat(2).added) table().player2istaka.Remove(&yellow);
  }
  Settle();
  EXPECT_EQ(Names(Row(1)), (std::vector<std::string>{"5", "5", "5", "5"}));
  EXPECT_TRUE(table().player2istaka.Contains(&yellowOkey));
  EXPECT_TRUE(Row(1).Contains(&second));
  ExpectTableAtRest();
}

// One plain stone between two okeys is a set to the judge whatever the
// okeys stand for; when they stand for its neighbours it is a run: laid on
// the slots of its numbers, taking the next stone of its colour, refusing a
// stone of another colour.
TEST_F(LayOffTest, OnePlainStoneBetweenTwoOkeysStandingForARunIsARun) {
  Stone& four = Okey(4, kRed, 1);
  Stone& six = Okey(6, kRed, 2);
  Open(Meld({&four, &Take(kRed, 5), &six}));
  EXPECT_EQ(At(four), Slot(1, 3).transform().position());
  ExpectTableAtRest();
  Stone& yellow = AtSeat(Take(kYellow, 5), 2);
  Stone& seven = AtSeat(Take(kRed, 7), 2);
  Stone& redSix = AtSeat(Take(kRed, 6), 2);
  for (Stone* stone : {&yellow, &seven, &redSix}) {
    ComputerPlayer::Seat(2).added = false;
    layOff().AddStoneManually1(*stone, 2);
    if (ComputerPlayer::Seat(2).added) table().player2istaka.Remove(stone);
    Settle();
    ExpectTableAtRest();
  }
  EXPECT_EQ(Names(Row(1)), (std::vector<std::string>{"4", "5", "6", "7"}));
  EXPECT_TRUE(table().player2istaka.Contains(&yellow));
  EXPECT_TRUE(table().player2istaka.Contains(&six));
}

TEST_F(LayOffTest, ComputerOkeyRefusedByFullMelds) {
  StoneList thirteen;
  for (int n = 1; n <= 13; ++n) thirteen.Add(&Take(kBlue, n));
  Open(thirteen);
  Open(Meld({&Take(kRed, 5), &Take(kYellow, 5), &Take(kBlue, 5, 2), &Take(kBlack, 5)}));
  Stone& okey = AtSeat(Okey(9, kRed), 2);
  layOff().AddOkStoneManually1(okey, 2);
  EXPECT_FALSE(ComputerPlayer::Seat(2).added);
  EXPECT_TRUE(table().player2istaka.Contains(&okey));
  ExpectTableAtRest();
}

TEST_F(LayOffTest, ComputerStoneGoesToTheFirstMeldThatTakesIt) {
  Open(Meld({&Take(kRed, 1), &Take(kRed, 2), &Take(kRed, 3)}));
  Open(Meld({&Take(kRed, 5), &Take(kRed, 6), &Take(kRed, 7)}));
  Open(Meld({&Take(kRed, 4, 2), &Take(kYellow, 4), &Take(kBlue, 4)}));
  Stone& four = AtSeat(Take(kRed, 4), 2);
  layOff().AddStoneManually1(four, 2);
  EXPECT_TRUE(Row(1).Contains(&four));
  EXPECT_TRUE(ComputerPlayer::Seat(2).added);
  // The seat removes its own stone.
  table().player2istaka.Remove(&four);
  Settle();
  ExpectTableAtRest();
}

// A computer seat lays off an okey and, in the same turn, the stone it
// stands for: the okey is still flying to its slot, yet it is the one sent
// home, and the stone takes its slot.
TEST_F(LayOffTest, AStoneSendsHomeAnOkeyStillInTheAir) {
  Open(Meld({&Take(kRed, 5), &Take(kYellow, 5), &Take(kBlue, 5)}));
  Open(Meld({&Take(kBlue, 6), &Take(kBlue, 7), &Take(kBlue, 8)}));
  Stone& setOkey = AtSeat(Okey(9, kRed, 1), 3);
  Stone& runOkey = AtSeat(Okey(9, kRed, 2), 3);
  layOff().AddOkStoneManually1(setOkey, 3);
  layOff().AddOkStoneManually1(runOkey, 3);
  ASSERT_EQ(ValueChild(setOkey).tag, kBlack);
  ASSERT_EQ(runOkey.name, "5");
  runner.Step(3);
  Stone& black = AtSeat(Take(kBlack, 5), 3);
  Stone& blueFive = AtSeat(Take(kBlue, 5, 2), 3);
  layOff().AddStoneManually1(black, 3);
  layOff().AddStoneManually1(blueFive, 3);
  table().player3istaka.Remove(&black);
  table().player3istaka.Remove(&blueFive);
  EXPECT_TRUE(table().player3istaka.Contains(&setOkey));
  EXPECT_TRUE(table().player3istaka.Contains(&runOkey));
  EXPECT_EQ(runOkey.transform().localScale(), Vector3::Zero());
  Settle();
  EXPECT_EQ(At(setOkey), ComputerPlayer::Seat(3).playerPos->transform().position());
  EXPECT_EQ(At(black), Slot(1, 9).transform().position());
  ExpectTableAtRest();
}

}  // namespace
}  // namespace okey::testing
