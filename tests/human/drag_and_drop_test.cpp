/*
 * Puts chosen stones on the human's rack or into open melds, runs the hand's counting, reset,
 * send-back and lay-off search, then compares the numbers, lists and counter texts left behind.
 * The fixture reaches the hand and the buttons through their static instances, and OnTopRow makes
 * a rack row look as if the human had arranged it. The recount, the send-back and the lay-off
 * search finish only after some time, so their tests fast-forward the runner before checking; the
 * pair count, the tag test and the hand reset are checked straight after the call.
 */
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "table/arrange_fixture.h"
#include "tablemelds/add_manually.h"
#include "tablemelds/open_melds_scene.h"

namespace okey::testing {
namespace {

class DragAndDropTest : public ArrangeTest {
 protected:
  DragAndDrop& hand() { return *DragAndDrop::dragAndDrop; }
  ButtonClick3D& buttons() { return *ButtonClick3D::buttonClick3D; }

  // Stones placed side by side on the upper row from `slot`, as after moves.
  void OnTopRow(int slot, const StoneList& stones) {
    // Slot tag, stone position and row list are set together, because a stone on the rack is
    // described by all three. Stones take consecutive slots, so a gap between two groups needs a
    // separate call with a later start slot.
    for (Stone* stone : stones) {
      platform::GameObject& place = *slots().wpTopList[slot++];
      place.tag = kFull;
      stone->transform().SetPosition(place.transform().position());
      table().player1istakaTop.Add(stone);
    }
  }
};

TEST_F(DragAndDropTest, RecountScoresValidGroupsAndPairsAfterTheWait) {
  platform::Text& points = scene().CreateObject("perCountTxt").AddComponent<platform::Text>();
  hand().perCountTxt[0] = &points;
  // A run of 5, 6, 7 (18), a set of three 9s (27), a pair of black 2s and
  // a lone stone; a nudged stone counts once snapped to its slot.
  OnTopRow(0, Stones({"R5", "R6", "R7"}));
  // Starting at 4, 8 and 11 leaves slots 3, 7 and 10 free, which keeps the groups apart: 18 + 27 =
  // 45 points, and neither the pair nor the lone 13 adds to them.
  OnTopRow(4, Stones({"R9", "Y9", "B9"}));
  OnTopRow(8, Stones({"K2", "K2"}));
  OnTopRow(11, Stones({"B13"}));
  Stone* nudged = table().player1istakaTop[1];
  nudged->transform().SetPosition(nudged->transform().position() + platform::Vector3{0.3f, 0, 0});
  buttons().StartCoroutine(hand().PerCountEmum(0.7f));
  // Still inside the 0.7 second wait, so nothing is counted yet; 0.2 seconds later, at 0.8, the
  // numbers are in.
  runner.FastForward(0.6);
  EXPECT_EQ(hand().perCount, 0);
  runner.FastForward(0.2);
  EXPECT_EQ(hand().perCount, 45);
  EXPECT_EQ(hand().perCount1, 2);
  EXPECT_EQ(hand().tiwinCnt, 1);
  // The text runs up to its number through a tween, so it is read only after a further 1.5
  // seconds.
  runner.FastForward(1.5);
  EXPECT_EQ(points.text, "45");
  EXPECT_TRUE(NothingFailed());
}

// The okey is a blue 4 by its face, but its value child says red 11, and that is what pairs. It
// lies in slot 0 and the red 11 in slot 3, so a pair need not be adjacent; with the two yellow 3s
// that makes 2.
TEST_F(DragAndDropTest, AnOkeyPairsWithTheStoneItStandsFor) {
  Stone* okey = TakeOkey(kBlue, 4);
  ValueChild(*okey).name = "11";
  ValueChild(*okey).tag = kRed;
  OnTopRow(0, StoneList{okey});
  OnTopRow(3, Stones({"R11", "Y3", "Y3"}));
  hand().TwinCount();
  EXPECT_EQ(hand().tiwinCnt, 2);
}

// One red passes; two blues fail just as a missing yellow does.
TEST_F(DragAndDropTest, IsThereTagWantsTheTagExactlyOnce) {
  hand().tagsLst = {kRed, kBlue, kBlue};
  EXPECT_TRUE(hand().IsThereTag(kRed));
  EXPECT_FALSE(hand().IsThereTag(kBlue));
  EXPECT_FALSE(hand().IsThereTag(kYellow));
}

TEST_F(DragAndDropTest, PerHandResetReadsTheIndicatorAndTheTurn) {
  // A 13 is the edge case for the okey's number: the next one wraps round to 1, hence okName1 1
  // below.
  table().indicatorStone = Take(kBlack, 13);
  StartTheGame::startTheGame->order = 1;
  hand().bmark = true;
  hand().firstOrlast = true;
  buttons().takeBackLst.Add(Take(kRed, 3));
  buttons().usefulLst.Add(Take(kRed, 4));
  if (!AddManually::addManually) AddOpenMelds(scene());
  scene().StartPending();
  AddManually::addManually->bookmark->SetActive(true);
  AddManually::addManually->bookmarkAnim->SetActive(true);
  hand().StartDragAndDrop();
  EXPECT_FALSE(AddManually::addManually->bookmark->activeSelf());
  EXPECT_FALSE(AddManually::addManually->bookmarkAnim->activeSelf());
  EXPECT_TRUE(hand().firstPlay);
  EXPECT_EQ(hand().indicatorTag, kBlack);
  EXPECT_EQ(hand().okName1, 1);
  EXPECT_FALSE(hand().bmark);
  EXPECT_FALSE(hand().firstOrlast);
  EXPECT_TRUE(buttons().takeBackLst.Empty());
  EXPECT_TRUE(buttons().usefulLst.Empty());
  EXPECT_TRUE(NothingFailed());
}

TEST_F(DragAndDropTest, SendBackReturnsTheStoneToTheSlotItWasLiftedFrom) {
  StoneList stones = Stones({"R8"});
  OnTopRow(5, stones);
  platform::GameObject& slot = *slots().wpTopList[5];
  // The slot is marked empty and the stone moved away, as while it is being dragged; SendBack has
  // to undo both, working from touchGo and wpGo.
  slot.tag = kEmpty;
  hand().touchGo = stones[0];
  hand().wpGo = &slot;
  hand().chanceTag = true;
  stones[0]->transform().SetPosition({3, 4, -1});
  hand().SendBack();
  runner.FastForward(0.3);
  EXPECT_EQ(slot.tag, kFull);
  // The positions are compared exactly, so the stone must have arrived within the 0.3 seconds, not
  // just be close.
  EXPECT_EQ(stones[0]->transform().position(), slot.transform().position());
}

// Open on the table: the run red 5, 6, 7 (meld 1), the set of 9s without
// yellow (meld 2) and a pair whose okey stands for black 2 (meld 25).
TEST_F(DragAndDropTest, LayOffFinderListsEachRackStoneUnderTheFirstMeldItFits) {
  table().openPerLst[1] = Stones({"R5", "R6", "R7"});
  table().openPerLst[2] = Stones({"R9", "B9", "K9"});
  Stone* pairOkey = TakeOkey(kBlue, 1);
  ValueChild(*pairOkey).name = "2";
  ValueChild(*pairOkey).tag = kBlack;
  table().openTwinPerLst[1] = StoneList{pairOkey, Take(kBlack, 2)};
  // Red 8 and red 4 extend the run at either end, yellow 9 completes the set and black 2 matches
  // the pair. Blue 1 and the okey are not listed.
  const StoneList rack = Stones({"R8", "Y9", "R4", "R8", "B1", "K2", "Ok"});
  OnTopRow(0, rack);
  platform::Image& badge = scene().CreateObject("addStoneToPerCountBg").AddComponent<platform::Image>();
  platform::Text& counter = scene().CreateObject("addStoneToPerCountTxt").AddComponent<platform::Text>();
  hand().addStoneToPerCountBg[0] = &badge;
  hand().addStoneToPerCountTxt[0] = &counter;
  buttons().AddStoneToUseful();
  runner.FastForward(0.2);
  EXPECT_TRUE(buttons().usefulLst.Empty());
  runner.FastForward(1.0);
  // The second red 8 is not listed again; the pair comes first.
  EXPECT_EQ(Codes(buttons().usefulLst), "K2 R8 R4 Y9");
  // Runs parallel to usefulLst: entry i is the meld that stone i fits, so black 2 goes with 25,
  // both reds with 1 and yellow 9 with 2.
  EXPECT_EQ(buttons().listName.items(), (std::vector<int>{25, 1, 1, 2}));
  for (Stone* stone : rack) {
    EXPECT_EQ(HighlightChild(*stone).activeSelf(), buttons().usefulLst.Contains(stone)) << Code(*stone);
  }
  EXPECT_EQ(badge.sprite, hand().greenSp);
  EXPECT_EQ(counter.text, "4");
  // The claim flags must all be down again once the search is over.
  for (bool claimed : buttons().l) EXPECT_FALSE(claimed);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(DragAndDropTest, LayOffFinderWithNothingOpenListsNothing) {
  OnTopRow(0, Stones({"R8", "Y9"}));
  platform::Image& badge = scene().CreateObject("addStoneToPerCountBg").AddComponent<platform::Image>();
  badge.sprite = hand().greenSp;
  hand().addStoneToPerCountBg[0] = &badge;
  // A leftover entry and a green badge stand in for an earlier search's result; a search that
  // finds nothing must clear the list and turn the badge red.
  buttons().usefulLst.Add(table().player1istakaTop[0]);
  buttons().AddStoneToUseful();
  runner.FastForward(1.0);
  EXPECT_TRUE(buttons().usefulLst.Empty());
  EXPECT_EQ(badge.sprite, hand().redSp);
}

}  // namespace
}  // namespace okey::testing
