#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "hand/match_keys.h"
#include "hand/save_statistics.h"
#include "match_fixture.h"

namespace okey::testing {
namespace {

class StandingsTest : public MatchTest {
 protected:
  StandingsTest() { Begin(); }

  void SetTotals(const std::array<int, 4>& totals) {
    for (int seat = 1; seat <= 4; ++seat) SetInt(KeysOfSeat(seat).total, totals[seat - 1]);
  }
  std::vector<int> PlaceSeats() {
    std::vector<int> seatsInOrder;
    for (const Winning& place : scores().winning) seatsInOrder.push_back(place.seat);
    return seatsInOrder;
  }
  // First, second and third places and points of seat 1 to 4.
  std::vector<std::array<int, 4>> Statistics() {
    std::vector<std::array<int, 4>> rows;
    for (int seat = 1; seat <= 4; ++seat) {
      const SeatKeys& keys = KeysOfSeat(seat);
      rows.push_back({Int(keys.firstPlaces), Int(keys.secondPlaces), Int(keys.thirdPlaces), Int(keys.points)});
    }
    return rows;
  }
};

struct StandingsCase {
  std::array<int, 4> totals;
  std::vector<int> order;
  std::vector<std::array<int, 4>> statistics;
};

TEST_F(StandingsTest, OrdersByTotalAndCreditsThePlaces) {
  const std::vector<StandingsCase> cases = {
      {{150, 150, 90, 200}, {3, 1, 2, 4}, {{0, 1, 0, 2}, {0, 0, 1, 1}, {1, 0, 0, 5}, {0, 0, 0, 0}}},
      // The three others level: all second, nobody third.
      {{10, 40, 40, 40}, {1, 2, 3, 4}, {{1, 0, 0, 5}, {0, 1, 0, 2}, {0, 1, 0, 2}, {0, 1, 0, 2}}},
      {{40, 10, 40, 40}, {2, 1, 3, 4}, {{0, 1, 0, 2}, {1, 0, 0, 5}, {0, 1, 0, 2}, {0, 1, 0, 2}}},
      // A tie for second only goes by seat order.
      {{10, 20, 20, 30}, {1, 2, 3, 4}, {{1, 0, 0, 5}, {0, 1, 0, 2}, {0, 0, 1, 1}, {0, 0, 0, 0}}},
      {{7, 7, 7, 7}, {1, 2, 3, 4}, {{1, 0, 0, 5}, {0, 1, 0, 2}, {0, 1, 0, 2}, {0, 1, 0, 2}}},
      // Negative totals sort below zero.
      {{0, -101, 30, -202}, {4, 2, 1, 3}, {{0, 0, 1, 1}, {0, 1, 0, 2}, {0, 0, 0, 0}, {1, 0, 0, 5}}},
  };
  for (const StandingsCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.totals));
    for (int seat = 1; seat <= 4; ++seat) {
      const SeatKeys& keys = KeysOfSeat(seat);
      for (const std::string* key : {&keys.firstPlaces, &keys.secondPlaces, &keys.thirdPlaces, &keys.points}) {
        store.DeleteKey(*key);
      }
    }
    SetTotals(c.totals);
    scores().winningPlayer();
    EXPECT_EQ(PlaceSeats(), c.order);
    SaveStatistics::saveStatistics->SaveIt();
    EXPECT_EQ(Statistics(), c.statistics);
  }
  EXPECT_TRUE(NothingFailed());
}

// Names are free text: a computer seat may carry the human's name. Places
// and plates still go to the seat that earned them, once.
TEST_F(StandingsTest, SeatsWithTheSameNameAreStillTwoSeats) {
  store.SetString("Name", "Ayla");
  store.SetString("P2Name", "Ayla");
  SetTotals({10, 20, 30, 40});
  scores().winningPlayer();
  SaveStatistics::saveStatistics->SaveIt();
  EXPECT_EQ(Statistics(), (std::vector<std::array<int, 4>>{{1, 0, 0, 5}, {0, 1, 0, 2}, {0, 0, 1, 1}, {0, 0, 0, 0}}));

  match().WritePlayerPrefsPuan(true);
  EXPECT_EQ(match().pPuanBg[1]->fill, (platform::Rgb{0, 200, 0, 255}));
  EXPECT_EQ(match().pPuanBg[2]->fill, (platform::Rgb{245, 235, 0, 255}));
  EXPECT_EQ(match().pPuanTxt[2]->color, platform::Color::black());
  EXPECT_EQ(match().pPuanTxt[1]->color, platform::Color::white());
}

// Asked again with nothing changed, the standings stay; anything that may
// change them has them read again: a set, a deleted key, a batch taken
// back, standings cleared elsewhere, another store.
TEST_F(StandingsTest, StandingsAreReadAgainAfterEveryChangeOfTheStore) {
  using Order = std::vector<int>;
  SetTotals({40, 30, 20, 10});
  scores().winningPlayer();
  EXPECT_EQ(PlaceSeats(), (Order{4, 3, 2, 1}));
  scores().winningPlayer();
  EXPECT_EQ(PlaceSeats(), (Order{4, 3, 2, 1}));

  store.SetInt(KeysOfSeat(1).total, 5);
  scores().winningPlayer();
  EXPECT_EQ(PlaceSeats(), (Order{1, 4, 3, 2}));
  store.DeleteKey(KeysOfSeat(4).total);
  scores().winningPlayer();
  EXPECT_EQ(PlaceSeats(), (Order{4, 1, 3, 2}));
  store.SetString(KeysOfSeat(3).name, "Deniz");
  scores().winningPlayer();
  EXPECT_EQ(scores().winning[2].name, "Deniz");

  EXPECT_THROW(store.Batch([&] {
    store.SetInt(KeysOfSeat(2).total, -50);
    scores().winningPlayer();
    EXPECT_EQ(PlaceSeats(), (Order{2, 4, 1, 3}));
    throw std::runtime_error("abandoned");
  }),
               std::runtime_error);
  scores().winningPlayer();
  EXPECT_EQ(PlaceSeats(), (Order{4, 1, 3, 2}));

  scores().winning.Clear();
  scores().winningPlayer();
  EXPECT_EQ(PlaceSeats(), (Order{4, 1, 3, 2}));

  platform::MemoryPreferences empty;
  platform::PlayerPrefs::Install(&empty);
  scores().winningPlayer();
  EXPECT_EQ(PlaceSeats(), (Order{1, 2, 3, 4}));
  platform::PlayerPrefs::Install(&store);
  scores().winningPlayer();
  EXPECT_EQ(PlaceSeats(), (Order{4, 1, 3, 2}));
  EXPECT_TRUE(NothingFailed());
}

TEST_F(StandingsTest, TheScoreboardColoursPlatesByPlace) {
  SetTotals({150, 150, 90, 200});
  SetInt("whichPartGame", 2);
  SetInt("numberOfStarts", 5);
  match().WritePlayerPrefsPuan(true);
  const std::array<platform::Rgb, 4> plates = {
      {{245, 235, 0, 255}, {164, 76, 23, 255}, {0, 200, 0, 255}, {215, 10, 10, 255}}};
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(match().pPuanBg[seat]->fill, plates[seat - 1]) << seat;
  EXPECT_EQ(match().pPuanTxt[1]->color, platform::Color::black());
  EXPECT_EQ(match().pPuanTxt[4]->text, "200");
  EXPECT_EQ(match().whichGameCountTxt->text, "2/5");

  match().WritePlayerPrefsPuan(false);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(match().pPuanBg[seat]->fill, (platform::Rgb{0, 200, 0, 255}));
    EXPECT_EQ(match().pPuanTxt[seat]->text, "0");
    EXPECT_EQ(match().pPuanTxt[seat]->color, platform::Color::white());
  }
}

// The scoreboard shows each seat's stored total as the standings read it:
// written again after a total changed, it shows the new total and the new
// places, and a field changed elsewhere is written again.
TEST_F(StandingsTest, TheScoreboardFollowsTheStoredTotals) {
  SetTotals({150, 150, 90, 200});
  match().WritePlayerPrefsPuan(true);
  EXPECT_EQ(match().pPuanTxt[1]->text, "150");
  EXPECT_EQ(match().pPuanTxt[3]->text, "90");

  SetInt(KeysOfSeat(3).total, 250);
  SetInt(KeysOfSeat(4).total, 5);
  match().WritePlayerPrefsPuan(true);
  const std::array<const char*, 4> totals = {"150", "150", "250", "5"};
  const std::array<platform::Rgb, 4> plates = {
      {{245, 235, 0, 255}, {164, 76, 23, 255}, {215, 10, 10, 255}, {0, 200, 0, 255}}};
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(match().pPuanTxt[seat]->text, totals[seat - 1]) << seat;
    EXPECT_EQ(match().pPuanBg[seat]->fill, plates[seat - 1]) << seat;
  }

  match().pPuanTxt[2]->text = "0";
  match().WritePlayerPrefsPuan(true);
  EXPECT_EQ(match().pPuanTxt[2]->text, "150");
  EXPECT_TRUE(NothingFailed());
}

// A store that fails to read one key, so that the standings fail part of
// the way through their reading.
class FailingRead final : public platform::Preferences {
 public:
  std::string failing;

 private:
  const platform::PreferenceValue* Read(const std::string& key, std::optional<platform::PreferenceValue>&) override {
    if (key == failing) throw std::runtime_error("unreadable " + key);
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
  }
  void Write(const std::string& key, const platform::PreferenceValue& value) override { values_[key] = value; }
  void Erase(const std::string& key) override { values_.erase(key); }
  void EraseAll() override { values_.clear(); }
  void BeginBatch() override {}
  void CommitBatch() override {}
  void RollbackBatch() noexcept override {}

  std::map<std::string, platform::PreferenceValue> values_;
};

// Standings that fail part of the way are reported and leave none behind,
// neither the lines read so far nor the last standings; the next reading
// that succeeds stands again.
TEST_F(StandingsTest, StandingsThatFailToReadLeaveNone) {
  FailingRead failing;
  platform::PlayerPrefs::Install(&failing);
  SetTotals({40, 30, 20, 10});
  scores().winningPlayer();
  EXPECT_EQ(PlaceSeats(), (std::vector<int>{4, 3, 2, 1}));

  SetInt(KeysOfSeat(1).total, 5);
  failing.failing = KeysOfSeat(3).name;
  scores().winningPlayer();
  EXPECT_TRUE(PlaceSeats().empty());
  EXPECT_FALSE(NothingFailed());
  scores().winningPlayer();
  EXPECT_TRUE(PlaceSeats().empty());

  failing.failing.clear();
  scores().winningPlayer();
  EXPECT_EQ(PlaceSeats(), (std::vector<int>{1, 4, 3, 2}));
  platform::PlayerPrefs::Install(&store);
}

// A store that counts how often seat 1's total is read, and that can
// change seat 2's total on its own while a given key is written, as
// another writer of the store would.
class WatchedStore final : public platform::Preferences {
 public:
  int totalReads = 0;
  std::string sideWriteWith;
  int sideTotal = 0;
  bool failCommit = false;

 private:
  const platform::PreferenceValue* Read(const std::string& key, std::optional<platform::PreferenceValue>&) override {
    if (key == KeysOfSeat(1).total) ++totalReads;
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
  }
  void Write(const std::string& key, const platform::PreferenceValue& value) override {
    values_[key] = value;
    if (key != sideWriteWith) return;
    platform::Preferences::NoteChange();
    values_[KeysOfSeat(2).total] = sideTotal;
  }
  void Erase(const std::string& key) override { values_.erase(key); }
  void EraseAll() override { values_.clear(); }
  void BeginBatch() override { kept_ = values_; }
  void CommitBatch() override {
    if (failCommit) throw std::runtime_error("disk full");
  }
  void RollbackBatch() noexcept override { values_ = kept_; }

  std::map<std::string, platform::PreferenceValue> values_;
  std::map<std::string, platform::PreferenceValue> kept_;
};

struct WriteBesideCase {
  const char* what;
  // The key written beside the standings, and its value.
  std::string key;
  int value;
  // Written in one batch after "returnTheGold", as a hand start's stake.
  bool inBatch;
  // A total changed after the standings were read and before the write.
  bool changedBefore;
  // The store changes seat 2's total to 1 on its own during the write.
  bool sideWrite;
  // The batch fails to commit and is taken back.
  bool failCommit;
  bool readAgain;
  std::vector<int> order;
};

// The result table's write of its rating countdown, and a hand start's
// stake in one batch, keep the standings read just before, and only then:
// the standings are read again when a key written is one of theirs, when
// anything changed before the write, when the store changed anything else
// during it, and when the batch was taken back.
TEST_F(StandingsTest, AWriteBesideTheStandingsKeepsThemOnlyWhenNothingOfTheirsChanged) {
  using Order = std::vector<int>;
  const std::vector<WriteBesideCase> cases = {
      {"rating countdown", "rateTheGameShowPnl", 2, false, false, false, false, false, {4, 3, 2, 1}},
      {"a key of no seat", "gameCount", 9, false, false, false, false, false, {4, 3, 2, 1}},
      {"a seat's total", KeysOfSeat(1).total, 5, false, false, false, false, true, {1, 4, 3, 2}},
      {"a seat's hand cell", KeysOfSeat(3).hands[4], 7, false, false, false, false, true, {4, 3, 2, 1}},
      {"a seat's name", KeysOfSeat(4).name, 0, false, false, false, false, true, {4, 3, 2, 1}},
      {"a seat's avatar", KeysOfSeat(2).avatar, 3, false, false, false, false, true, {4, 3, 2, 1}},
      {"a total changed before", "rateTheGameShowPnl", 2, false, true, false, false, true, {3, 4, 2, 1}},
      {"the store wrote beside it", "rateTheGameShowPnl", 2, false, false, true, false, true, {2, 4, 3, 1}},
      {"the stakes", "goldCount", 5, true, false, false, false, false, {4, 3, 2, 1}},
      {"a seat's total among them", KeysOfSeat(1).total, 5, true, false, false, false, true, {1, 4, 3, 2}},
      {"the store wrote beside them", "goldCount", 5, true, false, true, false, true, {2, 4, 3, 1}},
      {"taken back", KeysOfSeat(1).total, 5, true, false, false, true, true, {4, 3, 2, 1}},
      {"taken back beside", "goldCount", 5, true, false, false, true, true, {4, 3, 2, 1}},
  };
  for (const WriteBesideCase& c : cases) {
    SCOPED_TRACE(c.what);
    WatchedStore watched;
    platform::PlayerPrefs::Install(&watched);
    SetTotals({40, 30, 20, 10});
    SetInt("returnTheGold", 100);
    scores().winningPlayer();
    ASSERT_EQ(PlaceSeats(), (Order{4, 3, 2, 1}));
    if (c.changedBefore) SetInt(KeysOfSeat(3).total, 5);
    if (c.sideWrite) {
      watched.sideWriteWith = c.key;
      watched.sideTotal = 1;
    }
    watched.failCommit = c.failCommit;
    const int kept = Int(c.key);
    const int readsBefore = watched.totalReads;
    if (!c.inBatch) {
      PlayManager::SetIntBesideStandings(c.key, c.value);
    } else if (c.failCommit) {
      EXPECT_THROW(PlayManager::SetIntsBesideStandings({{"returnTheGold", 150}, {c.key, c.value}}),
                   std::runtime_error);
    } else {
      PlayManager::SetIntsBesideStandings({{"returnTheGold", 150}, {c.key, c.value}});
    }
    EXPECT_EQ(Int(c.key), c.failCommit ? kept : c.value);
    EXPECT_EQ(Int("returnTheGold"), c.inBatch && !c.failCommit ? 150 : 100);
    scores().winningPlayer();
    EXPECT_EQ(watched.totalReads > readsBefore, c.readAgain);
    EXPECT_EQ(PlaceSeats(), c.order);
    platform::PlayerPrefs::Install(&store);
  }
  EXPECT_TRUE(NothingFailed());
}

struct ScoredHandCase {
  const char* what;
  std::array<int, 4> totals;
  // The hand about to be scored ("whichPartGame").
  int hand;
  int finisher;
  bool ok;
  // A total changed after the standings were read and before the hand.
  bool changedBefore;
  // The store changes seat 2's total to 1 on its own while the hand's
  // count of hands is written.
  bool sideWrite;
  bool readAgain;
};

// The standings after a hand's scores, when they stood just before its
// batch and nothing but the batch changed the store, are worked out from
// what the batch wrote: they are what a reading gives, line for line and
// in the same order, ties by seat, cells in or out of the table. Anything
// else changing the store has them read again.
TEST_F(StandingsTest, TheStandingsAfterAHandAreWhatAReadingGives) {
  const std::vector<ScoredHandCase> cases = {
      {"first hand, human finishes", {0, 0, 0, 0}, 0, 1, false, false, false, false},
      {"okey finish by seat 3", {40, 30, 20, 10}, 2, 3, true, false, false, false},
      // Seat 3 ranks before seat 2 until the hand ties them.
      {"a tie the hand makes", {500, 202, 0, 600}, 3, 0, false, false, false, false},
      {"last cell", {5, 5, 5, 5}, 5, 4, false, false, false, false},
      {"past the cells", {10, 20, 30, 40}, 6, 2, false, false, false, false},
      {"before the cells", {10, 20, 30, 40}, -1, 2, true, false, false, false},
      {"a total changed before", {40, 30, 20, 10}, 1, 1, false, true, false, true},
      {"the store wrote beside it", {40, 30, 20, 10}, 1, 1, false, false, true, true},
  };
  for (const ScoredHandCase& c : cases) {
    SCOPED_TRACE(c.what);
    WatchedStore watched;
    platform::PlayerPrefs::Install(&watched);
    SetTotals(c.totals);
    for (int seat = 1; seat <= 4; ++seat) {
      for (int hand = 0; hand < 6; ++hand) SetInt(KeysOfSeat(seat).hands[static_cast<std::size_t>(hand)], seat * 10 + hand);
      watched.SetString(KeysOfSeat(seat).name, "Seat " + std::to_string(seat));
      SetInt(KeysOfSeat(seat).avatar, seat + 4);
      // Seats 2 and 4 have opened; their racks are empty.
      seats().openHandP[seat] = seat % 2 == 0;
    }
    SetInt("whichPartGame", c.hand);
    scores().winningPlayer();
    // What others do with the standings shown leaves the reading as it is.
    scores().winning.Clear();
    if (c.changedBefore) SetInt(KeysOfSeat(3).total, 500);
    if (c.sideWrite) {
      watched.sideWriteWith = "whichPartGame";
      watched.sideTotal = 1;
    }
    const int readsBefore = watched.totalReads;
    scores().RemainingNumber(c.finisher, c.ok, false, false);
    watched.sideWriteWith.clear();
    // The batch reads each total once to add the hand's score; a reading
    // of the standings would read it again.
    EXPECT_EQ(watched.totalReads - readsBefore, c.readAgain ? 2 : 1);
    const platform::List<Winning> worked = scores().winning;
    // Read afresh from the store.
    scores().winning.Clear();
    scores().winningPlayer();
    EXPECT_EQ(worked.Count(), 4);
    EXPECT_EQ(worked, scores().winning);
    EXPECT_EQ(Int("whichPartGame"), c.hand + 1);
    platform::PlayerPrefs::Install(&store);
  }
  EXPECT_TRUE(NothingFailed());
}

// Without the scores in the scene the write is still made.
TEST_F(StandingsTest, AWriteBesideTheStandingsIsMadeWithoutScores) {
  PlayManager* const kept = PlayManager::playManager;
  PlayManager::playManager = nullptr;
  PlayManager::SetIntBesideStandings("rateTheGameShowPnl", 8);
  PlayManager::playManager = kept;
  EXPECT_EQ(Int("rateTheGameShowPnl"), 8);
}

TEST_F(StandingsTest, AMissingNameShowsTheTurkishDefaultOfItsSeat) {
  store.SetString("Language", "English");
  store.DeleteKey("P3Name");
  match().WritePlayerPrefsNames();
  EXPECT_EQ(match().pNameTxt[3]->text, "Oyuncu 3");
  EXPECT_EQ(match().pNameTxt[1]->text, "Player 1");
}

}  // namespace
}  // namespace okey::testing
