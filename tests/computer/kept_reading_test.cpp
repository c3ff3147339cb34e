/*
 * Checks when a kept reading of a meld may be reused and when it must be made again. The tests ask
 * for a reading through one helper, alter the list or its stones, and ask again. Changes to a
 * readable meld cost one new reading, while melds that may fail to read are never kept at all.
 */
#include <functional>
#include <stdexcept>
#include <utility>

#include "computer/kept_reading.h"
#include "seat_fixture.h"

namespace okey::testing {
namespace {

// The run R5 R6 with an okey standing for R7, and a reading of it that
// counts how often it was made.
class KeptReadingTest : public SeatTest {
 public:
  // Holds only while the okey is third in the run, so a test that takes stones off must restore
  // the list before calling this.
  Stone& okey() { return *run[2]; }
  // Another stone of the code, off the pile.
  Stone& Another(const std::string& code) { return Take(code); }

 protected:
  void SetUp() override {
    BeginMatch();
    ClearTable();
    Put(run, "R5 R6");
    run.Add(&OkeyFor("R7"));
  }

  // Asks for the reading and says whether it was made afresh.
  bool ReadAgain(const StoneList& meld) {
    const int before = reads;
    // The callback's result is also the running count, so a reused reading must equal the latest
    // one made: after two readings, a kept 1 would fail here.
    EXPECT_EQ(kept.Of(meld, [&] { return ++reads; }), reads);
    return reads != before;
  }

  StoneList run;
  KeptReading<int> kept;
  int reads = 0;
};

struct MeldChange {
  const char* name;
  std::function<void(KeptReadingTest&, StoneList&)> apply;
};

void PrintTo(const MeldChange& c, std::ostream* out) { *out << c.name; }

class MeldChangeTest : public KeptReadingTest, public ::testing::WithParamInterface<MeldChange> {};

TEST_P(MeldChangeTest, TheReadingIsMadeAgainOnlyOnceTheMeldReadsDifferently) {
  // The first call fills the empty keeper; without the second, a keeper that never kept anything
  // would pass the check after the change.
  ASSERT_TRUE(ReadAgain(run));
  EXPECT_FALSE(ReadAgain(run)) << "nothing changed";
  GetParam().apply(*this, run);
  EXPECT_TRUE(ReadAgain(run));
  EXPECT_FALSE(ReadAgain(run));
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// Several changes leave the same stone pointers in the list, and the twin leaves the same colour
// and number, so neither comparison alone would notice them all.
INSTANTIATE_TEST_SUITE_P(
    Changes, MeldChangeTest,
    ::testing::Values(
        MeldChange{"AStoneAdded", [](KeptReadingTest& t, StoneList& m) { m.Add(&t.Another("R8")); }},
        MeldChange{"AStoneTakenOff", [](KeptReadingTest&, StoneList& m) { m.RemoveAt(0); }},
        MeldChange{"TwoStonesSwapped", [](KeptReadingTest&, StoneList& m) { std::swap(m[0], m[1]); }},
        MeldChange{"AStoneForItsTwin", [](KeptReadingTest& t, StoneList& m) { m[0] = &t.Another("R5"); }},
        MeldChange{"AStoneRenamed", [](KeptReadingTest&, StoneList& m) { m[0]->name = "4"; }},
        MeldChange{"AStoneOfAnotherColour", [](KeptReadingTest&, StoneList& m) { m[1]->tag = kBlue; }},
        MeldChange{"TheOkeyForAnotherNumber", [](KeptReadingTest& t, StoneList&) { ValueChild(t.okey()).name = "4"; }},
        MeldChange{"TheOkeyForAnotherColour", [](KeptReadingTest& t, StoneList&) { ValueChild(t.okey()).tag = kBlue; }},
        MeldChange{"TheOkeysOwnName", [](KeptReadingTest& t, StoneList&) { t.okey().name = "4"; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptReadingTest, TheSameStonesInAnotherListAreReadAfresh) {
  const StoneList copy = run;
  ASSERT_TRUE(ReadAgain(run));
  EXPECT_TRUE(ReadAgain(copy));
}

// A meld whose readings may fail is read every time, so that each failure
// is met and reported; so is a meld after a reading that failed.
TEST_F(KeptReadingTest, MeldsThatMayFailAreReadEveryTime) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"a name that is no number", [&] { run[0]->name = "five"; }},
      {"a colour of no stone", [&] { run[0]->tag = kUntagged; }},
      {"an okey standing for no number", [&] { ValueChild(okey()).name = ""; }},
      {"okeys only", [&] { run.RemoveRange(0, 2); }},
  };
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    // Copies the pointers, not the stones, so names and tags are saved separately.
    const StoneList sound = run;
    const std::string firstName = run[0]->name;
    const std::string firstTag = run[0]->tag;
    const std::string okeyName = ValueChild(okey()).name;
    spoil();
    EXPECT_TRUE(ReadAgain(run));
    // The meld is unchanged since the line above, so only a refusal to keep explains this second
    // reading.
    EXPECT_TRUE(ReadAgain(run));
    // The list comes back first: after the okeys-only case it holds one stone, and both run[0] and
    // okey() would miss their stones.
    run = sound;
    run[0]->name = firstName;
    run[0]->tag = firstTag;
    ValueChild(okey()).name = okeyName;
  }
  ASSERT_TRUE(ReadAgain(run));
  ASSERT_FALSE(ReadAgain(run));
  // The added stone forces a new reading; otherwise the kept one would be returned and the
  // throwing callback never run.
  run.Add(&Take("R8"));
  EXPECT_THROW(kept.Of(run, []() -> int { throw std::runtime_error("unreadable"); }), std::runtime_error);
  EXPECT_TRUE(ReadAgain(run)) << "nothing kept from the failed reading";
  EXPECT_FALSE(ReadAgain(run));
}

}  // namespace
}  // namespace okey::testing
