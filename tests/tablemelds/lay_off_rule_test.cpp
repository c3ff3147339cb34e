/*
 * Checks which stones a meld takes, and the meld sizes that take an okey, by asking the rule
 * methods directly without laying anything on the table. The cases are short codes that Parse
 * turns into real stones drawn from the colour pools, so the table is reset before each case to
 * fill the pools again.
 */
#include <gtest/gtest.h>

#include "support/stone_codes.h"

#include "tablemelds/lay_off.h"
#include "tablemelds/melds_fixture.h"

namespace okey::testing {
namespace {

// Stones written as "R5", "Y12", okeys as "ok:R7" (standing for red 7).
class LayOffRuleTest : public MeldsTest {
 protected:
  // In "ok:R7" the letter is at index 3 and the number starts at 4; in "Y12" they are at 0 and 1.
  // The copy matters for plain stones only.
  Stone& Parse(const std::string& code, int copy) {
    if (code.rfind("ok:", 0) == 0) return Okey(platform::ParseInt(code.substr(4)), ColourOf(code[3]), okeys_++ + 1);
    return Take(ColourOf(code[0]), platform::ParseInt(code.substr(1)), copy);
  }
  static const char* ColourOf(char letter) { return ColourOfLetter(letter); }
  StoneList MeldOf(const std::vector<std::string>& codes) {
    StoneList meld;
    for (const std::string& code : codes) meld.Add(&Parse(code, 1));
    return meld;
  }

 private:
  // Runs on across ResetTable: the first okey parsed is copy 1, and later ones all ask Okey for
  // the same other stone.
  int okeys_ = 0;
};

TEST_F(LayOffRuleTest, RuleTable) {
  struct Case {
    std::vector<std::string> meld;
    std::string stone;
    bool fits;
  };
  const Case cases[] = {
      {{"R5", "R6", "R7"}, "R4", true},
      {{"R5", "R6", "R7"}, "R8", true},
      {{"R5", "R6", "R7"}, "R9", false},
      {{"R5", "R6", "R7"}, "B4", false},
      {{"R5", "R6", "R7"}, "R6", false},
      {{"R11", "R12", "R13"}, "R1", false},
      {{"R11", "R12", "R13"}, "R10", true},
      {{"R1", "R2", "R3"}, "R13", false},
      {{"R5", "R6", "ok:R7"}, "R7", true},
      {{"ok:R4", "R5", "R6"}, "R7", true},
      {{"R5", "Y5", "B5"}, "K5", true},
      {{"R5", "Y5", "B5"}, "K6", false},
      {{"R5", "Y5", "B5"}, "R5", false},
      {{"R5", "Y5", "B5", "K5"}, "K5", false},
      {{"R5", "Y5", "ok:B5"}, "B5", true},
      {{"R5", "Y5", "ok:B5"}, "K5", true},
      {{"R5", "Y5", "B5", "ok:K5"}, "K5", true},
      {{"R5", "Y5", "B5", "ok:K5"}, "R5", false},
      // An okey first in a set does not decide the set's number, even when
      // it still carries its own identity from the deal.
      {{"ok:R9", "Y5", "B5"}, "R5", true},
      {{"ok:R9", "Y5", "B5"}, "K9", false},
      {{}, "R5", false},
  };
  for (const Case& c : cases) {
    ResetTable();
    StoneList meld = MeldOf(c.meld);
    // The second copy, because the meld holds first copies: R6 offered to R5 R6 R7 would otherwise
    // be gone from its pool.
    Stone& stone = Parse(c.stone, 2);
    std::string shown;
    for (const std::string& code : c.meld) shown += code + " ";
    EXPECT_EQ(layOff().IsItUseful(&stone, meld), c.fits) << shown << "+ " << c.stone;
  }
  EXPECT_FALSE(layOff().IsItUseful(nullptr, MeldOf({"R1", "R2", "R3"})));
  EXPECT_TRUE(NothingFailed());
}

TEST_F(LayOffRuleTest, OkeysAreTakenByMeldsOfOneToTwelveStones) {
  StoneList thirteen;
  for (int n = 1; n <= 13; ++n) thirteen.Add(&Take(kBlue, n));
  EXPECT_FALSE(layOff().GetCount(thirteen));
  // Index 12 is the thirteenth stone, so 1 to 12 remain.
  thirteen.RemoveAt(12);
  EXPECT_TRUE(layOff().GetCount(thirteen));
  EXPECT_FALSE(layOff().GetCount(StoneList{}));
  // True for twelve stones and false for none: it tells here whether the list holds stones, not
  // whether it lacks room.
  EXPECT_TRUE(layOff().IsItFull(thirteen));
  EXPECT_FALSE(layOff().IsItFull(StoneList{}));
}

}  // namespace
}  // namespace okey::testing
