/*
 * Checks how a deal is shown on the table: the highlighted seat, the lifted pile stone, the hidden
 * stones of the computer seats and the delayed rack of the human. Each deal test calls Deal and
 * inspects the scene, some of them after moving time on with Step or runner.Advance, because part
 * of the showing happens in later frames. The last test calls SetPlate directly, without a deal.
 */
#include <gtest/gtest.h>

#include "hand_fixture.h"

namespace okey::testing {
namespace {

// The helpers read the sprite and material names back from the scene objects, so the tests compare
// what is shown and not what was requested.
class PresentationTest : public HandTest {
 protected:
  std::string PlateOf(int seat) { return presentation().pNameBg[seat]->GetComponent<platform::Image>()->sprite.name; }
  std::string SpotOf(int seat) { return presentation().wpDiscardedP[seat]->renderer->material; }
};

TEST_F(PresentationTest, TheStartingSeatIsHighlightedAndOnlyTheHumanStartLiftsThePile) {
  // Pairs of dealer and expected starter. The starter is the next seat, with 4 wrapping to 1; for
  // 0 and 9, which are no seats, starter 0 matches none and all four plates must stay plain.
  const std::pair<int, int> cases[] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {0, 0}, {9, 0}};
  const float pileZ = table().wpStones->transform().position().z;
  for (const auto& [dealer, starter] : cases) {
    SCOPED_TRACE("dealer " + std::to_string(dealer));
    Deal(dealer, 1);
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(PlateOf(seat), seat == starter ? kTurnPlateSprite : kPlainPlateSprite);
      EXPECT_EQ(SpotOf(seat), seat == starter ? kTurnSpotMaterial : kPlainSpotMaterial);
    }
    for (int i = 0; i < table().stones.Count(); ++i) {
      // Dealer 4 makes seat 1, the human, start; only then is the pile's first stone at z -0.2,
      // and the rest keep the pile's own z.
      const bool lifted = dealer == 4 && i == 0;
      EXPECT_EQ(table().stones[i]->transform().position().z, lifted ? -0.2f : pileZ) << "pile stone " << i;
    }
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(PresentationTest, ComputerStonesHideAtTheirSeatsAndTheRackWaitsHalfASecond) {
  Deal(4, 2);
  const platform::Vector3 pile = table().wpStones->transform().position();
  Step();
  for (int seat = 2; seat <= 4; ++seat) {
    const platform::Vector3 at = presentation().playerPos[seat]->transform().position();
    // A copy, so adding the melds below leaves the seat's own list as it was.
    StoneList all = table().playerIstaka(seat);
    for (const StoneList& meld : table().playerRp(seat)) all.AddRange(meld);
    for (const Stone* stone : all) {
      EXPECT_EQ(stone->transform().position(), (platform::Vector3{at.x, at.y, 0.0f}));
      EXPECT_EQ(stone->transform().eulerAngles(), platform::Vector3::Zero());
      EXPECT_EQ(stone->transform().localScale(), platform::Vector3::Zero());
    }
  }
  // At 0.4 seconds the rack stones must still lie on the pile; the further 0.2 passes the half
  // second, after which the layout is either pending or has emptied the list.
  runner.Advance(0.4);
  EXPECT_EQ(table().player1istaka.Count(), 22);
  for (const Stone* stone : table().player1istaka) EXPECT_EQ(stone->transform().position(), pile);
  runner.Advance(0.2);
  EXPECT_TRUE(table().player1istaka.Empty() || Player1::player1->layoutPending());
  EXPECT_TRUE(NothingFailed());
}

// The computer seats are shown in one step of the next frame: a seat whose
// place is missing fails on its own, and the seats after it are still shown.
TEST_F(PresentationTest, ASeatMissingItsPlaceFailsAloneAndTheOthersAreShown) {
  for (const int missing : {2, 3, 4}) {
    SCOPED_TRACE("seat " + std::to_string(missing) + " has no place");
    errors.reports.clear();
    // Kept so that the place can be put back at the end of the round, since the next round removes
    // another one.
    platform::GameObject* place = presentation().playerPos[missing];
    presentation().playerPos[missing] = nullptr;
    Deal(4, 2);
    const platform::Vector3 pile = table().wpStones->transform().position();
    Step();
    for (int seat = 2; seat <= 4; ++seat) {
      const Stone& first = *table().playerIstaka(seat)[0];
      // The seat without a place keeps its stones at full scale on the pile, while the others
      // shrink theirs to zero.
      EXPECT_EQ(first.transform().localScale(), seat == missing ? platform::Vector3::One() : platform::Vector3::Zero())
          << "seat " << seat;
      if (seat == missing) {
        EXPECT_EQ(first.transform().position(), pile);
      }
    }
    EXPECT_EQ(errors.reports.size(), 1u);
    presentation().playerPos[missing] = place;
    // Ends what this deal still has waiting, such as the delayed rack, before the next round deals
    // again.
    presentation().StopAllCoroutines();
  }
}

// A seat's plate may be replaced after it changed looks once: the new plate
// takes the next looks and the old one keeps what it had.
TEST_F(PresentationTest, APlatePutInPlaceOfAnotherTakesTheSeatsNextLooks) {
  DistributeStones& plates = presentation();
  // The first change happens on the original plate, so a plate remembered from this call would
  // show up as a wrong target after the swap.
  plates.SetPlate(3, plates.avatarBg1);
  platform::GameObject* first = plates.pNameBg[3];
  platform::GameObject& second = scene().CreateObject("replacementPlate");
  second.AddComponent<platform::Image>();
  plates.pNameBg[3] = &second;
  plates.SetPlate(3, plates.avatarBg);
  EXPECT_EQ(PlateOf(3), kPlainPlateSprite);
  EXPECT_EQ(first->GetComponent<platform::Image>()->sprite.name, kTurnPlateSprite);
  // Putting the original back checks the swap in the other direction: it still has the turn sprite
  // and must now become plain.
  plates.pNameBg[3] = first;
  plates.SetPlate(3, plates.avatarBg);
  EXPECT_EQ(first->GetComponent<platform::Image>()->sprite.name, kPlainPlateSprite);
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
