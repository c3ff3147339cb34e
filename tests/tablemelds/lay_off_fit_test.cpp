#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tablemelds/lay_off.h"
#include "tablemelds/melds_fixture.h"

namespace okey::testing {
namespace {

// The lay-off rule written out plainly, every fact of the meld read anew
// for the one stone: what a meld read once for a whole rack must answer.
bool PlainRule(const Stone& stone, const StoneList& meld) {
  const int n = StoneNumber(stone);
  const std::string& c = stone.tag;
  if (lay_off::IsItThereOk(meld, n, c)) return true;
  if (lay_off::IsSet(meld)) {
    const bool colourTaken = std::any_of(meld.begin(), meld.end(), [&](const Stone* s) { return s->tag == c; });
    return lay_off::SetNumber(meld) == n && !colourTaken;
  }
  const auto plain = std::find_if(meld.begin(), meld.end(), [](const Stone* s) { return !IsOkey(*s); });
  if (plain == meld.end() || (*plain)->tag != c) return false;
  std::vector<int> numbers;
  for (const Stone* s : meld) {
    if (StoneNumber(*s) == n) return false;
    numbers.push_back(StoneNumber(*s));
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers.front() - 2 < n && n < numbers.back() + 2;
}

// Melds of every shape the table can hold and some it cannot: runs and
// sets with okeys in them, one plain stone between two okeys, stones in
// gaps and out of order, okeys that still carry their own identity, lists
// of no shape at all. Each is tried with every plain stone of the deck and
// with an okey.
class LayOffFitTest : public MeldsTest {
 protected:
  LayOffFitTest() {
    StoneManager& t = table();
    for (const StoneList* pool : {&t.defaultRed1, &t.defaultRed2, &t.defaultYellow1, &t.defaultYellow2,
                                  &t.defaultBlue1, &t.defaultBlue2, &t.defaultBlack1, &t.defaultBlack2}) {
      for (Stone* stone : *pool) deck_.push_back(stone);
    }
    okeys_ = {&Okey(1, kRed, 1), &Okey(1, kRed, 2)};
    deck_.erase(std::remove_if(deck_.begin(), deck_.end(), [](const Stone* s) { return IsOkey(*s); }), deck_.end());
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  const char* AnyColour() { return kColours[Pick(4)]; }

  Stone& Plain(int number, const std::string& colour) {
    std::vector<Stone*> copies;
    for (Stone* stone : deck_) {
      if (stone->tag == colour && StoneNumber(*stone) == number) copies.push_back(stone);
    }
    return *copies[Pick(static_cast<int>(copies.size()))];
  }
  Stone& AnyPlain() { return *deck_[Pick(static_cast<int>(deck_.size()))]; }
  // An okey standing for number/colour; on the table it mostly carries the
  // number it stands for as its own name, fresh from the deal it does not.
  Stone& OkeyFor(int which, int number, const std::string& colour) {
    Stone& okey = *okeys_[which];
    okey.name = std::to_string(Chance(0.8) ? number : 1 + Pick(13));
    ValueChild(okey).name = std::to_string(number);
    ValueChild(okey).tag = colour;
    return okey;
  }

  StoneList RandomMeld() {
    StoneList meld;
    int okeysLeft = 2;
    auto stoneOrOkey = [&](int number, const std::string& colour) -> Stone* {
      if (okeysLeft > 0 && Chance(0.2)) return &OkeyFor(2 - okeysLeft--, number, colour);
      return &Plain(number, colour);
    };
    switch (Pick(5)) {
      case 0: {
        const char* colour = AnyColour();
        const int first = 1 + Pick(12);
        const int last = std::min(13, first + 1 + Pick(6));
        for (int n = first; n <= last; ++n) {
          if (Chance(0.05)) continue;
          meld.Add(stoneOrOkey(n, colour));
        }
        break;
      }
      case 1: {
        const int number = 1 + Pick(13);
        std::vector<const char*> colours(std::begin(kColours), std::end(kColours));
        std::shuffle(colours.begin(), colours.end(), rng_);
        colours.resize(2 + Pick(3));
        if (Chance(0.1)) colours.push_back(colours[0]);
        for (const char* colour : colours) meld.Add(stoneOrOkey(number, colour));
        break;
      }
      case 2: {
        const char* colour = AnyColour();
        const int number = 2 + Pick(11);
        const bool asRun = Chance(0.5);
        meld.Add(&OkeyFor(0, asRun ? number - 1 : number, asRun ? colour : AnyColour()));
        meld.Add(&Plain(number, colour));
        meld.Add(&OkeyFor(1, asRun ? number + 1 : number, asRun ? colour : AnyColour()));
        break;
      }
      case 3:
        for (int i = Pick(7); i > 0; --i) meld.Add(Chance(0.15) ? &OkeyFor(i % 2, 1 + Pick(13), AnyColour()) : &AnyPlain());
        break;
      default:
        if (Chance(0.5)) meld.Add(&OkeyFor(0, 1 + Pick(13), AnyColour()));
        if (Chance(0.5)) meld.Add(&OkeyFor(1, 1 + Pick(13), AnyColour()));
        break;
    }
    if (Chance(0.3)) {
      std::vector<Stone*> shuffled(meld.begin(), meld.end());
      std::shuffle(shuffled.begin(), shuffled.end(), rng_);
      meld.Clear();
      for (Stone* stone : shuffled) meld.Add(stone);
    }
    return meld;
  }

  static std::string Shown(const StoneList& meld) {
    std::string shown;
    for (const Stone* stone : meld) {
      shown += IsOkey(*stone) ? "ok(" + stone->name + "):" + ValueChild(const_cast<Stone&>(*stone)).tag + " " +
                                    ValueChild(const_cast<Stone&>(*stone)).name
                              : stone->tag + " " + stone->name;
      shown += ", ";
    }
    return shown;
  }

  std::mt19937 rng_{20};
  std::vector<Stone*> deck_;
  std::vector<Stone*> okeys_;
};

TEST_F(LayOffFitTest, AMeldReadOnceAnswersAsThePlainRule) {
  int fitting = 0;
  int tried = 0;
  for (int round = 0; round < 3000; ++round) {
    const StoneList meld = RandomMeld();
    const lay_off::MeldFit fit(meld);
    std::vector<Stone*> stones;
    for (const char* colour : kColours) {
      for (int n = 1; n <= 13; ++n) stones.push_back(&Plain(n, colour));
    }
    // An okey itself, as the human's drag may offer it.
    Stone& okey = *okeys_[Pick(2)];
    if (!meld.Contains(&okey)) stones.push_back(&okey);
    for (const Stone* stone : stones) {
      const bool plain = PlainRule(*stone, meld);
      ASSERT_EQ(fit.Takes(StoneNumber(*stone), stone->tag), plain) << Shown(meld) << "+ " << Shown({const_cast<Stone*>(stone)});
      ASSERT_EQ(lay_off::IsItUseful(stone, meld), plain) << Shown(meld) << "+ " << Shown({const_cast<Stone*>(stone)});
      fitting += plain ? 1 : 0;
      ++tried;
    }
  }
  // The melds must let stones in often enough for the comparison to mean something.
  EXPECT_GT(fitting, tried / 50);
  EXPECT_FALSE(lay_off::MeldFit().Takes(5, kRed));
  EXPECT_TRUE(NothingFailed());
}

// The faces a fit takes, read at once, are those Takes answers for, stone
// by stone, while the meld reads the same.
TEST_F(LayOffFitTest, TheFacesAFitTakesAreThoseItsRuleTakes) {
  int taken = 0;
  int told = 0;
  for (int round = 0; round < 3000; ++round) {
    const StoneList meld = RandomMeld();
    const lay_off::MeldFit fit(meld);
    const std::optional<std::uint64_t> faces = fit.TakenFaces();
    // Every okey of these melds stands for a stone of the deck; a meld
    // listing one okey three times is walked by Takes.
    if (!faces) continue;
    ++told;
    for (const char* colour : kColours) {
      for (int n = 1; n <= 13; ++n) {
        const int bit = lay_off::MeldFit::FaceBit(n, colour);
        ASSERT_EQ(((*faces >> bit) & 1) != 0, fit.Takes(n, colour)) << Shown(meld) << "+ " << colour << " " << n;
        taken += fit.Takes(n, colour) ? 1 : 0;
      }
    }
  }
  EXPECT_GT(told, 2900);
  EXPECT_GT(taken, 3000);
  EXPECT_EQ(lay_off::MeldFit().TakenFaces(), std::optional<std::uint64_t>(0));
  EXPECT_TRUE(NothingFailed());
}

TEST_F(LayOffFitTest, OnlyTheDecksFacesHaveABit) {
  const struct {
    int number;
    const char* colour;
    int bit;
  } cases[] = {{1, kRed, 1},    {13, kRed, 13},  {1, kYellow, 17}, {7, kBlue, 39}, {13, kBlack, 61},
               {0, kRed, -1},   {14, kBlue, -1}, {-3, kBlack, -1}, {5, kOk, -1},  {5, "red", -1},
               {5, kFakeOk, -1}, {5, "", -1}};
  for (const auto& c : cases) EXPECT_EQ(lay_off::MeldFit::FaceBit(c.number, c.colour), c.bit) << c.number << c.colour;
}

// An okey whose value is no number, or one without a value, leaves Takes to
// fail where it did: the faces are not told.
TEST_F(LayOffFitTest, AFitWhoseOkeysDoNotReadTellsNoFaces) {
  Stone& okey = *okeys_[0];
  okey.name = "5";
  ValueChild(okey).name = "five";
  ValueChild(okey).tag = kRed;
  StoneList meld;
  meld.Add(&Plain(4, kRed));
  meld.Add(&okey);
  meld.Add(&Plain(6, kRed));
  EXPECT_FALSE(lay_off::MeldFit(meld).TakenFaces().has_value());

  platform::GameObject& bare = scene().CreateObject("5");
  bare.tag = kOk;
  StoneList bareMeld;
  bareMeld.Add(&Plain(4, kRed));
  bareMeld.Add(&bare);
  bareMeld.Add(&Plain(6, kRed));
  EXPECT_FALSE(lay_off::MeldFit(bareMeld).TakenFaces().has_value());
  EXPECT_TRUE(NothingFailed());
}

// A fit asks the okeys of its meld what they stand for when it is asked: an
// okey renamed since the meld was read (as laying it off renames it)
// answers as it reads then, and an okey without a value child fails every
// time it is asked, as the meld's walk for it always did.
TEST_F(LayOffFitTest, AFitAsksItsOkeysWhatTheyStandForWhenAsked) {
  Stone& okey = *okeys_[0];
  okey.name = "5";
  ValueChild(okey).name = "5";
  ValueChild(okey).tag = kRed;
  StoneList meld;
  meld.Add(&Plain(4, kRed));
  meld.Add(&okey);
  meld.Add(&Plain(6, kRed));
  const lay_off::MeldFit fit(meld);
  EXPECT_TRUE(fit.Takes(5, kRed));
  EXPECT_FALSE(fit.Takes(5, kBlue));
  ValueChild(okey).tag = kBlue;
  EXPECT_FALSE(fit.Takes(5, kRed));
  EXPECT_TRUE(fit.Takes(5, kBlue));
  ValueChild(okey).name = "7";
  EXPECT_FALSE(fit.Takes(5, kBlue));
  EXPECT_TRUE(fit.Takes(7, kBlue));

  platform::GameObject& bare = scene().CreateObject("5");
  bare.tag = kOk;
  StoneList bareMeld;
  bareMeld.Add(&Plain(4, kRed));
  bareMeld.Add(&bare);
  bareMeld.Add(&Plain(6, kRed));
  const lay_off::MeldFit bareFit(bareMeld);
  EXPECT_THROW(bareFit.Takes(5, kRed), std::out_of_range);
  EXPECT_THROW(bareFit.Takes(5, kRed), std::out_of_range);
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
