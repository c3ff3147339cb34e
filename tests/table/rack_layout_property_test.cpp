#include <random>

#include "table/arrange_fixture.h"
#include "table/rack_check.h"

namespace okey::testing {
namespace {

class RackLayoutPropertyTest : public ArrangeTest {};

// Every rack a deal can give, laid out after the deal, re-laid by pairs and
// then by runs: each time every stone rests on its own slot of its row.
TEST_F(RackLayoutPropertyTest, EveryDealtRackLandsOnDistinctSlotsOfItsRows) {
  std::mt19937 random(20240611);
  for (int deal = 0; deal < 300; ++deal) {
    ResetTable();
    const int count = deal % 2 == 0 ? 22 : 21;
    const StoneList hand = RandomRack(random, count);
    LayOutHand(hand, 1 + deal % 4);
    Settle();
    ASSERT_TRUE(RackIsLaidOut(hand)) << "deal " << deal << " after the deal";
    ReOrderButton::reOrderButton->ReorderTwin();
    Settle();
    ASSERT_TRUE(RackIsLaidOut(hand)) << "deal " << deal << " by pairs";
    ReOrderButton::reOrderButton->ReOrderSerial();
    Settle();
    ASSERT_TRUE(RackIsLaidOut(hand)) << "deal " << deal << " by runs";
    ASSERT_TRUE(NothingFailed()) << "deal " << deal << ": " << errors.reports.front();
  }
}

}  // namespace
}  // namespace okey::testing
