#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/simulation/headless_play.h"
#include "hand/headless_deal.h"
#include "hand/scripted_match.h"

namespace okey {
namespace {

using Command = int (*)(std::span<const std::string_view>, std::ostream&, std::ostream&);

struct RefusedCase {
  Command command;
  std::vector<std::string_view> args;
  // The argument the message has to name.
  std::string names;
};

// Bad input ends with status 2 and one message that names the argument at
// fault; nothing is printed on stdout and nothing aborts.
TEST(HeadlessCommandsTest, BadInputIsRefusedByName) {
  const RefusedCase cases[] = {
      {RunMatchCommand, {"--seed", "3", "--bet", "100", "--hand", "seat2|1:1,1,1,1,1,1,1,1,1"}, "--hand 1"},
      {RunMatchCommand, {"--seed", "3", "--bet", "100", "--hand", "pile", "--hand", "seat2|1:5,x"}, "--hand 2"},
      {RunMatchCommand, {"--seed", "3", "--bet", "100", "--hand", "seat2|1:99999999999"}, "\"99999999999\""},
      {RunMatchCommand, {"--seed", "3", "--bet", "100", "--hand", "seat2|1:5|1:6"}, "seat 1 is given twice"},
      {RunMatchCommand, {"--seed", "3", "--bet", "100", "--hand", "seat2|1:5+,6"}, "\"5+\""},
      {RunMatchCommand, {"--seed", "3", "--bet", "100", "--hand", "seat2|1:+5"}, "\"+5\""},
      {RunMatchCommand, {"--seed", "3", "--bet", "100", "--hand", "pile", "--hand", "human-first"}, "--hand 2"},
      {RunMatchCommand, {"--seed", "3", "--bet", "100", "--mode", "0", "--hand", "pile"}, "--mode"},
      {RunMatchCommand, {"--seed", "3", "--bet", "100", "--mode", "4", "--hand", "pile"}, "--mode"},
      {RunMatchCommand, {"--seed", "3", "--bet", "75", "--hand", "pile"}, "--bet"},
      {RunMatchCommand, {"--seed", "3", "--hand", "pile"}, "--bet"},
      {RunMatchCommand, {"--seed", "3x", "--bet", "100", "--hand", "pile"}, "--seed"},
      {RunMatchCommand, {"--seed", "3", "--seed", "4", "--bet", "100", "--hand", "pile"}, "--seed"},
      {RunMatchCommand, {"--seed", "3", "--bet", "100", "--hand"}, "--hand"},
      {RunMatchCommand, {"--seed", "3", "--bet", "100", "--hand", "pile", "--colour", "red"}, "--colour"},
      {RunMatchCommand, {"--seed", "3", "--bet", "100", "--hand", "seat5"}, "seat5"},
      {RunPlayCommand, {"--seed", "-1"}, "--seed"},
      {RunPlayCommand, {"--seed", "1", "--hands", "0"}, "--hands"},
      {RunPlayCommand, {"--seed", "1", "--hands", "7"}, "--hands"},
      {RunPlayCommand, {"--seed", "1", "--mode", "2", "--bet", "50"}, "--bet"},
      {RunPlayCommand, {"--seed", "1", "--mode", "3"}, "--bet"},
      {RunPlayCommand, {"--seed", "1", "--speed", "Fast"}, "--speed"},
      {RunPlayCommand, {"--hands", "2"}, "--seed"},
      {RunSoakCommand, {"--seed", "1"}, "--hands"},
      {RunSoakCommand, {"--seed", "1", "--hands", "many"}, "--hands"},
      {RunDealCommand, {"--seed", "1", "--dealer", "4", "--mode", "9"}, "--mode"},
      {RunDealCommand, {"--seed", "1", "--dealer", "x", "--mode", "1"}, "--dealer"},
  };
  for (const RefusedCase& c : cases) {
    std::string line;
    for (const std::string_view arg : c.args) line += std::string(arg) + " ";
    SCOPED_TRACE(line);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(c.command(c.args, out, err), 2);
    EXPECT_EQ(out.str(), "");
    const std::string message = err.str().substr(0, err.str().find('\n'));
    EXPECT_NE(message.find(c.names), std::string::npos) << message;
  }
}

nlohmann::json Play(const std::vector<std::string_view>& args) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunPlayCommand(args, out, err), 0) << err.str();
  return nlohmann::json::parse(out.str());
}

// A whole match: one report a hand with every field, the standings and
// gold; nothing violated, nothing reported; the same seed plays the same
// match.
TEST(HeadlessCommandsTest, PlayReportsAWholeMatchTheSameWayEachTime) {
  const std::vector<std::string_view> args = {"--seed", "11", "--hands", "3", "--bet", "100"};
  const nlohmann::json report = Play(args);
  ASSERT_EQ(report["hands"].size(), 3u);
  for (const nlohmann::json& hand : report["hands"]) {
    const std::string endedBy = hand["endedBy"];
    EXPECT_TRUE(endedBy == "human" || endedBy == "seat2" || endedBy == "seat3" || endedBy == "seat4" ||
                endedBy == "pile")
        << endedBy;
    EXPECT_TRUE(hand["okey"].is_boolean());
    EXPECT_EQ(hand["scores"].size(), 4u);
    EXPECT_EQ(hand["opened"].size(), 4u);
    EXPECT_EQ(hand["layOffs"].size(), 4u);
    EXPECT_GT(hand["turns"].get<int>(), 0);
    EXPECT_GT(hand["frames"].get<int>(), 0);
    EXPECT_GT(hand["gameSeconds"].get<double>(), 0.0);
  }
  EXPECT_EQ(report["standings"].size(), 4u);
  EXPECT_TRUE(report["gold"].is_number_integer());
  EXPECT_EQ(report["violations"], nlohmann::json::array());
  EXPECT_EQ(report["errors"], nlohmann::json::array());
  EXPECT_EQ(Play(args), report);
}

// The table watch only looks: the same match unwatched plays hand for hand,
// frame for frame the same; and unwatched soaked hands end too.
TEST(HeadlessCommandsTest, UnwatchedHandsPlayAsWatchedOnes) {
  PlayOptions options{.seed = 11, .gameMode = 1, .bet = 100, .hands = 4, .fast = false};
  const nlohmann::json watched = HeadlessPlay(options);
  options.checks = TableChecks::Unwatched;
  EXPECT_EQ(HeadlessPlay(options), watched);

  const nlohmann::json soak = HeadlessSoak(5, 12, TableChecks::Unwatched);
  EXPECT_EQ(soak["hands"], 12);
  EXPECT_EQ(soak["unended"], 0);
  EXPECT_EQ(soak["errors"], nlohmann::json::array());
}

// Hands at both speeds back to back: every one ends, and the table checked
// after every turn never breaks a rule.
TEST(HeadlessCommandsTest, SoakedHandsAllEndWithoutViolations) {
  const nlohmann::json report = HeadlessSoak(5, 240);
  EXPECT_EQ(report["hands"], 240);
  EXPECT_EQ(report["unended"], 0);
  EXPECT_EQ(report["violations"], nlohmann::json::array());
  EXPECT_EQ(report["errors"], nlohmann::json::array());
}

// The human's finish with the okey holds the hand on the pot's panel until
// the player closes it; one of these hands ends that way.
TEST(HeadlessCommandsTest, AHumanOkeyFinishEndsOnceItsPotIsClosed) {
  const nlohmann::json report = HeadlessSoak(114, 30);
  EXPECT_EQ(report["hands"], 30);
  EXPECT_EQ(report["unended"], 0);
  EXPECT_EQ(report["violations"], nlohmann::json::array());
  EXPECT_EQ(report["errors"], nlohmann::json::array());
}

}  // namespace
}  // namespace okey
