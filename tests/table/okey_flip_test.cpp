/*
 * Plays taps on the rack through the input driver and checks when two of them turn an okey. A tap
 * goes from a world position to a screen point, then through a press and a release with a step
 * after each. The tests follow the result in two places: the flip component's own tap count and
 * next angle, and the stone's angle once the turn has had time to run. The last suite keeps the
 * taps the same and varies what lies under them.
 */
#include <functional>

#include "platform/core/camera.h"
#include "scenes/table_layout.h"
#include "table/arrange_fixture.h"

namespace okey::testing {
namespace {

class OkeyFlipTest : public ArrangeTest {
 protected:
  OkeyFlipTest() {
    if (!scene().Find("OkStone")) flip_ = &scene().CreateObject("OkStone").AddComponent<OkStone>();
    scene().StartPending();
    // Taps count only while this is true; one test sets it back to false to show that.
    StartTheGame::startTheGame->gameState = true;
  }

  // An okey lying face up on the upper rack row at slot `slot`.
  Stone* OkeyOnRack(int slot, int number) {
    Stone* okey = TakeOkey(kYellow, number);
    okey->transform().SetPosition(slots().wpTopList[slot]->transform().position());
    okey->transform().SetEulerAngles({0, 0, 0});
    table().player1istakaTop.Add(okey);
    return okey;
  }

  void Tap(const Stone& stone) { TapAt(stone.transform().position()); }

  void TapAt(const platform::Vector3& world) {
    const platform::Vector3 screen = platform::Camera::main()->WorldToScreenPoint(world);
    engine.input().driver().Press({screen.x, screen.y});
    // One step with the finger down and one with it up, so that two taps in a row are two presses
    // and not one long one.
    Step();
    engine.input().driver().Release();
    Step();
  }

  float Turn(const Stone& stone) {
    // The turn takes time, so the angle is read only after 0.3 seconds have passed.
    runner.FastForward(0.3);
    return stone.transform().eulerAngles().y;
  }

  OkStone* flip_ = nullptr;
};

TEST_F(OkeyFlipTest, TwoTapsWithinHalfASecondTurnTheOkeyAndTheNextTurnBack) {
  Stone* okey = OkeyOnRack(3, 5);
  Tap(*okey);
  Tap(*okey);
  EXPECT_EQ(Turn(*okey), 180.0f);
  Tap(*okey);
  Tap(*okey);
  EXPECT_EQ(Turn(*okey), 0.0f);
}

TEST_F(OkeyFlipTest, ASecondTapOnTheOtherOkeyTurnsThatOne) {
  Stone* first = OkeyOnRack(3, 5);
  Stone* second = OkeyOnRack(6, 5);
  // The two taps make one pair although they meet different stones; the stone under the second tap
  // is the one that turns.
  Tap(*first);
  Tap(*second);
  EXPECT_EQ(Turn(*first), 0.0f);
  EXPECT_EQ(Turn(*second), 180.0f);
}

TEST_F(OkeyFlipTest, TapsTooFarApartAreTwoFirstTaps) {
  Stone* okey = OkeyOnRack(3, 5);
  Tap(*okey);
  // 0.6 seconds is past the half second allowed, so the next tap opens a new pair and the angle
  // stays at 0.
  runner.Advance(0.6);
  Tap(*okey);
  EXPECT_EQ(Turn(*okey), 0.0f);
  EXPECT_EQ(flip_->y, 0.0f);
}

TEST_F(OkeyFlipTest, TapsWhileNoHandIsPlayedAreNotCounted) {
  Stone* okey = OkeyOnRack(3, 5);
  StartTheGame::startTheGame->gameState = false;
  Tap(*okey);
  Tap(*okey);
  EXPECT_EQ(flip_->tapCount, 0);
  EXPECT_EQ(Turn(*okey), 0.0f);
}

TEST_F(OkeyFlipTest, AnOkeyOffTheRackStaysButTheNextAngleSwitches) {
  Stone* okey = OkeyOnRack(3, 5);
  // Only the list entry goes; the stone still lies at its slot, so the taps meet it and switch the
  // next angle without turning it.
  table().player1istakaTop.Remove(okey);
  Tap(*okey);
  Tap(*okey);
  EXPECT_EQ(Turn(*okey), 0.0f);
  EXPECT_EQ(flip_->y, 180.0f);
}

TEST_F(OkeyFlipTest, TheFirstDoubleTapOnADealtOkeyShowsNoChange) {
  Stone* okey = OkeyOnRack(3, 5);
  // The next angle starts at 0, so the first pair switches it to 180, which this okey already
  // shows; the second pair switches it to 0, the first turn that can be seen.
  okey->transform().SetEulerAngles({0, 180, 0});
  Tap(*okey);
  Tap(*okey);
  EXPECT_EQ(Turn(*okey), 180.0f);
  Tap(*okey);
  Tap(*okey);
  EXPECT_EQ(Turn(*okey), 0.0f);
}

// What lies under the finger is read at every tap, whatever the taps before
// met. An okey lies at slot 3 when a first tap lands on slot 9; each case
// then readies the table and names the stone tapped twice next, and where on
// it the finger lands (slot 9 itself unless the case says otherwise).
class OkeyFlipCaseTest;
struct TapCase {
  const char* name;
  // `at` comes in as slot 9's place and goes out as the place where both later taps land.
  std::function<Stone*(OkeyFlipCaseTest&, Stone& okey, platform::Vector3& at)> ready;
  bool turns;
};

void PrintTo(const TapCase& tapCase, std::ostream* out) { *out << tapCase.name; }

class OkeyFlipCaseTest : public OkeyFlipTest, public ::testing::WithParamInterface<TapCase> {
 public:
  Stone* PlainStone(const char* colour, int number) { return Take(colour, number); }
  platform::Vector3 SlotPlace(int slot) { return slots().wpTopList[slot]->transform().position(); }
  void OnRack(Stone& stone) { table().player1istakaTop.Add(&stone); }
  Stone* MoveToSlot9(Stone& stone) {
    stone.transform().SetPosition(SlotPlace(9));
    return &stone;
  }
};

const TapCase kTapCases[] = {
    {"AnOkeyMovedUnderTheFinger", [](OkeyFlipCaseTest& t, Stone& okey, platform::Vector3&) { return t.MoveToSlot9(okey); },
     true},
    {"APlainStoneTaggedAnOkeySinceTheFirstTap",
     [](OkeyFlipCaseTest& t, Stone&, platform::Vector3&) {
       Stone& stone = *t.PlainStone(kBlue, 7);
       stone.transform().SetEulerAngles({0, 0, 0});
       t.OnRack(stone);
       // The tag is set only now, so a list of okeys gathered at the first tap would lack this
       // stone.
       stone.tag = kOk;
       return t.MoveToSlot9(stone);
     },
     true},
    {"TheFingerNearTheOkeysCorner",
     [](OkeyFlipCaseTest& t, Stone& okey, platform::Vector3& at) {
       // The edge is 0.5 of a side from the centre, so 0.49 is still just on the stone.
       at = at + platform::Vector3{0.49f * layout::kStoneWidth, -0.49f * layout::kStoneHeight, 0};
       return t.MoveToSlot9(okey);
     },
     true},
    {"AnOkeyUnderAPlainStone",
     [](OkeyFlipCaseTest& t, Stone& okey, platform::Vector3& at) {
       // The smaller z puts the plain stone in front, so the finger meets it and not the okey.
       t.PlainStone(kBlue, 7)->transform().SetPosition(at + platform::Vector3{0, 0, -0.5f});
       return t.MoveToSlot9(okey);
     },
     false},
    {"AnOkeyWithItsColliderSwitchedOff",
     [](OkeyFlipCaseTest& t, Stone& okey, platform::Vector3&) {
       okey.collider->enabled = false;
       return t.MoveToSlot9(okey);
     },
     false},
    {"AnOkeySwitchedOff",
     [](OkeyFlipCaseTest& t, Stone& okey, platform::Vector3&) {
       okey.SetActive(false);
       return t.MoveToSlot9(okey);
     },
     false},
};

TEST_P(OkeyFlipCaseTest, TwoTapsTurnWhatTheFingerMeetsNowIfItIsAnOkey) {
  Stone* okey = OkeyOnRack(3, 5);
  platform::Vector3 at = SlotPlace(9);
  TapAt(at);
  // Slot 9 is still empty, so this tap leaves no count behind and the two that follow make a pair
  // of their own.
  EXPECT_EQ(flip_->tapCount, 0);
  Stone* tapped = GetParam().ready(*this, *okey, at);
  TapAt(at);
  TapAt(at);
  // Where nothing should turn, the next angle must stay at 0 as well: these taps met no okey,
  // unlike a pair on an okey off the rack, which does switch it.
  EXPECT_EQ(flip_->y, GetParam().turns ? 180.0f : 0.0f);
  EXPECT_EQ(Turn(*tapped), GetParam().turns ? 180.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Taps, OkeyFlipCaseTest, ::testing::ValuesIn(kTapCases),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace okey::testing
