#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>
#include <string>

#include "hand/stone_manager_start.h"
#include "platform/core/random.h"
#include "scenes/table_state_json.h"
#include "hand_fixture.h"

namespace okey::testing {
namespace {

class DealTest : public HandTest {
 protected:
  // Where each stone is, counted over the indicator and every place list.
  std::map<const Stone*, int> PlacesOf() {
    std::map<const Stone*, int> places;
    if (table().indicatorStone != nullptr) ++places[table().indicatorStone];
    for (const auto& [name, list] : PlaceLists()) {
      for (const Stone* stone : *list) ++places[stone];
    }
    return places;
  }

  int HandSize(int seat) {
    if (seat == 1) return table().player1istakaTop.Count() + table().player1istakaBottom.Count();
    int size = table().playerIstaka(seat).Count();
    for (const StoneList& meld : table().playerRp(seat)) size += meld.Count();
    return size;
  }

  // A stone that is one place of the hand apart from the computer seats'
  // meld lists, where an okey stands for what it replaces.
  bool InComputerMeld(const Stone* stone) {
    for (int seat = 2; seat <= 4; ++seat) {
      for (const StoneList& meld : table().playerRp(seat)) {
        if (meld.Contains(const_cast<Stone*>(stone))) return true;
      }
    }
    return false;
  }

  bool LaidOut() {
    return table().player1istaka.Empty() && !Player1::player1->layoutPending() && engine.tweens().ActiveCount() == 0;
  }

  void ExpectDealt(int dealer, const std::string& where) {
    SCOPED_TRACE(where);
    const auto places = PlacesOf();
    ASSERT_EQ(places.size(), 106u);
    for (const Stone* stone : AllStones()) ASSERT_EQ(places.count(stone) ? places.at(stone) : 0, 1);
    for (const StoneList* scratch : ScratchLists()) EXPECT_TRUE(scratch->Empty());

    EXPECT_EQ(table().stones.Count(), 20);
    const int starter = dealer % 4 + 1;
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(HandSize(seat), seat == starter ? 22 : 21) << "seat " << seat;

    const Stone& indicator = *table().indicatorStone;
    ASSERT_NE(indicator.tag, kOk);
    // Once its flight is over the indicator lies face up on its spot.
    EXPECT_EQ(indicator.transform().position(), table().WpindicatorStone->transform().position());
    EXPECT_EQ(indicator.transform().eulerAngles(), platform::Vector3::Zero());
    const int okeyNumber = StoneNumber(indicator) % 13 + 1;
    const std::string okeyColour = indicator.tag;
    int okeys = 0;
    for (Stone* stone : AllStones()) {
      Stone& value = ValueChild(*stone);
      if (IsOkey(*stone)) {
        ++okeys;
        EXPECT_FALSE(table().defaultFakeok.Contains(stone));
        if (!InComputerMeld(stone)) {
          EXPECT_EQ(stone->name, std::to_string(okeyNumber));
          EXPECT_EQ(value.name, std::to_string(okeyNumber));
          EXPECT_EQ(value.tag, okeyColour);
        }
        continue;
      }
      EXPECT_EQ(value.name, "101");
      EXPECT_EQ(value.tag, kUntagged);
      EXPECT_NE(stone->name, kFakeOk);
      EXPECT_NE(stone->tag, kFakeOk);
    }
    EXPECT_EQ(okeys, 2);
    for (Stone* fake : table().defaultFakeok) {
      EXPECT_EQ(fake->name, std::to_string(okeyNumber));
      EXPECT_EQ(fake->tag, okeyColour);
    }
    for (int seat = 2; seat <= 4; ++seat) {
      for (const StoneList& meld : table().playerRp(seat)) {
        if (!meld.Empty()) {
          EXPECT_TRUE(judge().ControlIt(meld)) << "seat " << seat;
        }
      }
    }
  }
};

TEST_F(DealTest, EveryDealPutsEachStoneInOnePlaceWithTheRightShares) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    for (const int mode : {1, 2, 3, 7}) {
      for (int dealer = 1; dealer <= 4; ++dealer) {
        platform::Random::InitState(seed * 100 + static_cast<std::uint64_t>(mode * 10 + dealer));
        Deal(dealer, mode);
        runner.Advance(0.6);
        ASSERT_TRUE(runner.RunUntil([&] { return LaidOut(); }, 10.0));
        ExpectDealt(dealer, "seed " + std::to_string(seed) + " mode " + std::to_string(mode) + " dealer " +
                                std::to_string(dealer));
        if (HasFatalFailure()) return;
      }
    }
  }
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

TEST_F(DealTest, AGameModeGivesTheHumanItsReadyMelds) {
  const std::pair<int, int> cases[] = {{1, 4}, {2, 2}, {3, 0}, {0, 4}, {4, 4}, {-1, 4}};
  for (const auto& [mode, melds] : cases) {
    EXPECT_EQ(HumanReadyMelds(mode), melds) << "mode " << mode;
  }
}

TEST(HeadlessDealTest, TheSameSeedDealsTheSameHand) {
  const std::string first = HeadlessDeal(11, 4, 1);
  EXPECT_EQ(HeadlessDeal(11, 4, 1), first);
  EXPECT_NE(HeadlessDeal(12, 4, 1), first);
  const auto state = nlohmann::json::parse(first);
  EXPECT_EQ(state["lists"]["stones"].size(), 20u);
  EXPECT_EQ(state["lists"]["player1istakaTop"].size() + state["lists"]["player1istakaBottom"].size(), 22u);
  EXPECT_EQ(state["lists"]["player1istaka"].size(), 0u);
}

TEST(HeadlessDealTest, TheCommandRefusesMalformedArguments) {
  const std::vector<std::vector<std::string_view>> refused = {
      {},
      {"--seed", "1", "--dealer", "4"},
      {"--seed", "1", "--dealer", "4", "--mode", "1", "--mode", "2"},
      {"--seed", "1", "--seed", "2", "--mode", "1"},
      {"--seed", "-1", "--dealer", "4", "--mode", "1"},
      {"--seed", "1x", "--dealer", "4", "--mode", "1"},
      {"--seed", "1", "--dealer", "0", "--mode", "1"},
      {"--seed", "1", "--dealer", "5", "--mode", "1"},
      {"--seed", "1", "--dealer", "4", "--mode", "easy"},
      {"--seed", "1", "--dealer", "4", "--level", "1"},
  };
  for (const auto& args : refused) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunDealCommand(args, out, err), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_FALSE(err.str().empty());
  }
}

class OkeyMarkTest : public HandTest {
 protected:
  // A reset table whose pools, dealt to the human, form the census, with
  // the given stone of red1 turned up as the indicator.
  void MarkWithRedIndicator(int number) {
    ResetTable();
    StoneManager& t = table();
    t.indicatorStone = t.red1[number - 1];
    for (StoneList* pool : {&t.red1, &t.red2, &t.yellow1, &t.yellow2, &t.blue1, &t.blue2, &t.black1, &t.black2}) {
      for (Stone* stone : *pool) {
        if (stone != t.indicatorStone) t.player1istaka.Add(stone);
      }
    }
    AddOkStone marker;
    marker.AddIt();
  }
};

TEST_F(OkeyMarkTest, TheOkeyIsOneAboveTheIndicatorAndThirteenGivesOne) {
  const std::pair<int, int> cases[] = {{13, 1}, {12, 13}, {5, 6}, {1, 2}};
  for (const auto& [indicator, okey] : cases) {
    SCOPED_TRACE("indicator " + std::to_string(indicator));
    MarkWithRedIndicator(indicator);
    StoneManager& t = table();
    for (Stone* copy : {t.defaultRed1[okey - 1], t.defaultRed2[okey - 1]}) {
      EXPECT_EQ(copy->tag, kOk);
      EXPECT_EQ(copy->name, std::to_string(okey));
      EXPECT_EQ(ValueChild(*copy).name, std::to_string(okey));
      EXPECT_EQ(ValueChild(*copy).tag, kRed);
    }
    // The fake okeys join the pile's end as plain stones of the okey's value.
    ASSERT_EQ(t.stones.Count(), 2);
    EXPECT_EQ(t.stones[0], t.defaultFakeok[0]);
    EXPECT_EQ(t.stones[1], t.defaultFakeok[1]);
    for (Stone* fake : t.stones) {
      EXPECT_EQ(fake->name, std::to_string(okey));
      EXPECT_EQ(fake->tag, kRed);
      EXPECT_EQ(ValueChild(*fake).name, "101");
    }
    EXPECT_TRUE(t.fakeok.Empty());
    int okeys = 0;
    for (Stone* stone : AllStones()) okeys += IsOkey(*stone) ? 1 : 0;
    EXPECT_EQ(okeys, 2);
  }
  EXPECT_TRUE(NothingFailed());
}

// Both copies are marked in one look at the census, as two rounds of
// marking the first stone that stands for the okey would: a stone listed
// twice is marked once and the next other stone after it, while an okey
// whose colour reads "Ok" keeps finding, and marking, its first stone.
TEST_F(OkeyMarkTest, AStoneListedTwiceAndAnOkColouredIndicatorMarkAsTwoRoundsWould) {
  ResetTable();
  StoneManager& t = table();
  t.indicatorStone = t.red1[4];
  Stone* firstCopy = t.red1[5];
  Stone* secondCopy = t.red2[5];
  t.player1istaka = StoneList{t.blue1[5], firstCopy, t.red1[6], firstCopy, secondCopy, t.red2[7]};
  AddOkStone marker;
  marker.AddIt();
  for (Stone* copy : {firstCopy, secondCopy}) {
    EXPECT_EQ(copy->tag, kOk);
    EXPECT_EQ(ValueChild(*copy).name, "6");
    EXPECT_EQ(ValueChild(*copy).tag, kRed);
  }
  EXPECT_EQ(t.blue1[5]->tag, kBlue);
  // The second round counted the other copy alone.
  EXPECT_EQ(marker.cnt, 1);

  ResetTable();
  Stone* indicator = t.black1[4];
  indicator->tag = kOk;
  t.indicatorStone = indicator;
  Stone* okFirst = t.red1[5];
  Stone* okOther = t.blue1[5];
  okFirst->tag = kOk;
  okOther->tag = kOk;
  t.player1istaka = StoneList{t.yellow1[5], okFirst, okOther, t.red2[5]};
  AddOkStone okColoured;
  okColoured.AddIt();
  EXPECT_EQ(ValueChild(*okFirst).name, "6");
  EXPECT_EQ(ValueChild(*okFirst).tag, kOk);
  EXPECT_EQ(ValueChild(*okOther).name, "101");
  EXPECT_EQ(okColoured.cnt, 2);

  // Nothing stands for the okey: nothing is marked and the count is 0.
  ResetTable();
  t.indicatorStone = t.red1[4];
  t.player1istaka = StoneList{t.blue1[5], t.red1[6]};
  AddOkStone none;
  none.AddIt();
  EXPECT_EQ(t.blue1[5]->tag, kBlue);
  EXPECT_EQ(none.cnt, 0);
  EXPECT_TRUE(NothingFailed());
}

// The census is the pile, the human's hand, the computer seats' first two
// meld lists and their loose stones, in that order: a copy lying anywhere
// else is no okey, and an "Ok"-coloured okey marks the copy met first.
TEST_F(OkeyMarkTest, TheCopiesAreLookedForInThePileTheHandsAndTheReadyMeldsInTurn) {
  StoneManager& t = table();
  const struct {
    const char* where;
    std::function<StoneList&()> list;
    bool inCensus;
  } cases[] = {{"the pile", [&]() -> StoneList& { return t.stones; }, true},
               {"the human's hand", [&]() -> StoneList& { return t.player1istaka; }, true},
               {"seat 2's first meld list", [&]() -> StoneList& { return t.playerRp(2)[1]; }, true},
               {"seat 4's second meld list", [&]() -> StoneList& { return t.playerRp(4)[2]; }, true},
               {"seat 3's loose stones", [&]() -> StoneList& { return t.playerIstaka(3); }, true},
               {"seat 2's third meld list", [&]() -> StoneList& { return t.playerRp(2)[3]; }, false},
               {"seat 2's discards", [&]() -> StoneList& { return t.player2Discarded; }, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    ResetTable();
    t.indicatorStone = t.red1[4];
    Stone* copy = t.red1[5];
    c.list().Add(copy);
    AddOkStone marker;
    marker.AddIt();
    EXPECT_EQ(IsOkey(*copy), c.inCensus);
    EXPECT_EQ(marker.cnt, 0);
  }

  ResetTable();
  t.indicatorStone = t.black1[4];
  t.indicatorStone->tag = kOk;
  Stone* inLoose = t.red1[5];
  Stone* inPile = t.blue1[5];
  inLoose->tag = kOk;
  inPile->tag = kOk;
  t.playerIstaka(2).Add(inLoose);
  t.playerRp(3)[1].Add(t.yellow1[2]);
  t.stones.Add(inPile);
  AddOkStone okColoured;
  okColoured.AddIt();
  EXPECT_EQ(ValueChild(*inPile).name, "6");
  EXPECT_EQ(ValueChild(*inLoose).name, "101");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(DealTest, SharingOutTakesFromThePilesFrontAndAPileRunDryFailsLeavingItEmpty) {
  ResetTable();
  StoneManager& t = table();
  t.player2istaka.Add(t.red1[0]);
  for (int i = 0; i < 4; ++i) t.stones.Add(t.red1[i]);
  for (int i = 0; i < 3; ++i) t.stones.Add(t.blue1[i]);
  ShareOutModeHard dealing;
  // A stone the hand already holds is taken off the pile but not added twice.
  dealing.ShareOutIt(t.player2istaka, 3);
  EXPECT_EQ(t.player2istaka, (StoneList{t.red1[0], t.red1[1], t.red1[2]}));
  EXPECT_EQ(t.stones, (StoneList{t.red1[3], t.blue1[0], t.blue1[1], t.blue1[2]}));
  EXPECT_TRUE(NothingFailed());

  dealing.ShareOutIt(t.player3istaka, 6);
  EXPECT_EQ(t.player3istaka, (StoneList{t.red1[3], t.blue1[0], t.blue1[1], t.blue1[2]}));
  EXPECT_TRUE(t.stones.Empty());
  ASSERT_EQ(errors.reports.size(), 1u);
  EXPECT_NE(errors.reports.front().find("out of range: 0 of 0"), std::string::npos) << errors.reports.front();
}

// The hand is looked at for each stone dealt: one it held before, one dealt
// to it earlier in the same share, one it held twice, and one it held in an
// earlier share but not in this one, are never dealt to it again.
TEST_F(DealTest, SharingOutPassesOverStonesTheHandHoldsHoweverItCameToHoldThem) {
  ResetTable();
  StoneManager& t = table();
  Stone* a = t.red1[0];
  Stone* b = t.red1[1];
  Stone* c = t.red1[2];
  Stone* d = t.blue1[0];
  Stone* e = t.blue1[1];
  struct Case {
    const char* what;
    StoneList hand;
    StoneList pile;
    int share;
    StoneList handAfter;
    StoneList pileAfter;
  };
  const Case cases[] = {
      {"held before", {a}, {b, a, c, d}, 3, {a, b, c}, {d}},
      {"listed twice on the pile", {}, {a, a, b}, 2, {a, b}, {}},
      {"dealt earlier in the share", {}, {a, b, a, c}, 3, {a, b, c}, {}},
      {"held twice before", {a, a}, {a, b}, 3, {a, a, b}, {}},
      {"held in the share before", {b}, {c, a, d}, 3, {b, c, a}, {d}},
      {"held between stones dealt", {b}, {c, b, d, a, e}, 4, {b, c, d, a}, {e}},
      {"listed twice, the hand then full", {}, {a, b, a, c}, 2, {a, b}, {a, c}},
  };
  ShareOutModeHard dealing;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    t.player2istaka = k.hand;
    t.stones = k.pile;
    dealing.ShareOutIt(t.player2istaka, k.share);
    EXPECT_EQ(t.player2istaka, k.handAfter);
    EXPECT_EQ(t.stones, k.pileAfter);
    EXPECT_EQ(dealing.cnt, 0);
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(DealTest, AHumanHandOverItsShareGivesItsLastStonesToThePilesEnd) {
  ResetTable();
  StoneManager& t = table();
  for (int i = 0; i < 12; ++i) {
    t.player1istaka.Add(t.red1[i]);
    t.player1istaka.Add(t.blue1[i]);
  }
  Stone* last = t.player1istaka[23];
  Stone* beforeLast = t.player1istaka[22];
  for (Stone* stone : t.black1) t.stones.Add(stone);
  ShareOutModeHard dealing;
  dealing.ShareOutIt(t.player1istaka, 22);
  EXPECT_EQ(t.stones.Count(), 13);
  RemoveStone trimming;
  trimming.RemoveIt(1, 22);
  EXPECT_EQ(t.player1istaka.Count(), 22);
  ASSERT_EQ(t.stones.Count(), 15);
  EXPECT_EQ(t.stones[13], last);
  EXPECT_EQ(t.stones[14], beforeLast);
  // Seat numbers outside 1 to 4 trim nothing.
  trimming.RemoveIt(5, 0);
  trimming.RemoveIt(0, 0);
  EXPECT_EQ(t.player1istaka.Count(), 22);
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
