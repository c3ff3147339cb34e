#include "hand/play_manager.h"

#include <array>

#include "hand/hand_score.h"
#include "hand/match_keys.h"
#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "platform/store/preferences.h"
#include "table/stone_manager.h"

namespace okey {

using platform::PlayerPrefs;

namespace {

// A line's scores of hand 1 to 6.
constexpr std::array<int Winning::*, kMaxHands> kHandCells = {&Winning::firstScore,   &Winning::secondScore,
                                                              &Winning::thirdScore,   &Winning::fourthtScore,
                                                              &Winning::fifthScore,   &Winning::sixthScore};

bool ReadByStandings(const std::string& key) {
  for (int seat = 1; seat <= kSeats; ++seat) {
    const SeatKeys& keys = KeysOfSeat(seat);
    if (key == keys.name || key == keys.avatar || key == keys.total) return true;
    for (const std::string& cell : keys.hands) {
      if (key == cell) return true;
    }
  }
  return false;
}

}  // namespace

void PlayManager::RemainderCount(const StoneList& lst) {
  platform::Guard([&] {
    for (const Stone* stone : lst) remainder += StoneNumber(*stone);
  });
}

// The human counts both rack rows; a computer seat only its loose stones.
int PlayManager::RemainderOfSeat(int seat) {
  remainder = 0;
  StoneManager& table = The(StoneManager::stoneManager);
  if (seat == 1) {
    RemainderCount(table.player1istakaTop);
    RemainderCount(table.player1istakaBottom);
  } else {
    RemainderCount(table.playerIstaka(seat));
  }
  return remainder;
}

void PlayManager::RemainingNumber(int finishPlayer, bool ok, bool twinOrSeri, bool firstPlay) {
  platform::Guard([&] {
    for (int& score : pScore) score = 0;
    remainder = 0;
    const HandEnding ending{finishPlayer, ok, twinOrSeri, firstPlay};
    const StartPlayer& seats = The(StartPlayer::startPlayer);
    for (int seat = 1; seat <= kSeats; ++seat) {
      const bool opened = seats.openHandP[seat];
      const int held = UsesRemainder(ending, seat, opened) ? RemainderOfSeat(seat) : 0;
      pScore[seat] = SeatScore(ending, seat, opened, held);
    }
    const std::uint64_t changesBefore = platform::Preferences::ChangeCount();
    ScoredHand scored;
    // The hand counts whole or not at all.
    PlayerPrefs::Batch([&] {
      for (int seat = 1; seat <= kSeats; ++seat) {
        const SeatKeys& keys = KeysOfSeat(seat);
        scored.totals[seat] = PlayerPrefs::GetInt(keys.total) + pScore[seat];
        PlayerPrefs::SetInt(keys.total, scored.totals[seat]);
        ++scored.sets;
      }
      const int hand = PlayerPrefs::GetInt("whichPartGame");
      if (hand >= 0 && hand < kMaxHands) {
        scored.cell = hand;
        for (int seat = 1; seat <= kSeats; ++seat) {
          PlayerPrefs::SetInt(KeysOfSeat(seat).hands[static_cast<std::size_t>(hand)], pScore[seat]);
          ++scored.sets;
        }
      }
      PlayerPrefs::SetInt("whichPartGame", hand + 1);
      ++scored.sets;
    });
    TakeScoredHand(changesBefore, scored);
    The(StartTheGame::startTheGame).WritePlayerPrefsPuan(true);
  });
}

void PlayManager::winningPlayer() {
  platform::Guard([&] {
    const std::uint64_t changes = platform::Preferences::ChangeCount();
    if (standingsRead_ && changes == standingsChanges_ && winning == readStandings_) return;
    standingsRead_ = false;
    winning.Clear();
    // Read into the kept copy, whose storage and names' buffers serve every
    // hand's reading; `winning` takes the standings only once all of them
    // were read.
    readStandings_.Clear();
    for (int seat = 1; seat <= kSeats; ++seat) {
      const SeatKeys& keys = KeysOfSeat(seat);
      std::array<int, kMaxHands> cells{};
      for (std::size_t hand = 0; hand < cells.size(); ++hand) cells[hand] = PlayerPrefs::GetInt(keys.hands[hand]);
      readStandings_.Add(Winning(PlayerPrefs::GetString(keys.name), PlayerPrefs::GetInt(keys.total),
                                 PlayerPrefs::GetInt(keys.avatar), cells[0], cells[1], cells[2], cells[3], cells[4],
                                 cells[5], seat));
    }
    StandAsRead(changes);
  });
}

void PlayManager::StandAsRead(std::uint64_t changes) {
  // Ties keep seat order, whatever order the lines come in.
  readStandings_.StableSort(
      [](const Winning& a, const Winning& b) { return a.puan < b.puan || (a.puan == b.puan && a.seat < b.seat); });
  winning = readStandings_;
  standingsChanges_ = changes;
  standingsRead_ = true;
}

void PlayManager::TakeScoredHand(std::uint64_t changesBefore, const ScoredHand& scored) {
  // Standings read at the count before the hand's batch, where the batch's
  // own sets were the only changes of the store, are what a reading would
  // give now with the batch's totals and cells in their lines: the names and
  // avatars stand as they were. The lines are the kept reading, whatever
  // became of `winning` since.
  const std::uint64_t changes = platform::Preferences::ChangeCount();
  if (!standingsRead_ || standingsChanges_ != changesBefore || changes != changesBefore + scored.sets) return;
  for (Winning& line : readStandings_) {
    line.puan = scored.totals[line.seat];
    if (scored.cell >= 0) line.*kHandCells[static_cast<std::size_t>(scored.cell)] = pScore[line.seat];
  }
  StandAsRead(changes);
}

void PlayManager::SetIntBesideStandings(const std::string& key, int value) {
  const std::uint64_t before = platform::Preferences::ChangeCount();
  PlayerPrefs::SetInt(key, value);
  if (playManager != nullptr) playManager->StandAcross(before, {{key, value}});
}

void PlayManager::SetIntsBesideStandings(std::initializer_list<IntSet> sets) {
  const std::uint64_t before = platform::Preferences::ChangeCount();
  PlayerPrefs::Batch([&] {
    for (const IntSet& set : sets) PlayerPrefs::SetInt(set.key, set.value);
  });
  if (playManager != nullptr) playManager->StandAcross(before, sets);
}

void PlayManager::StandAcross(std::uint64_t changesBefore, std::initializer_list<IntSet> sets) {
  if (!standingsRead_ || standingsChanges_ != changesBefore) return;
  for (const IntSet& set : sets) {
    if (ReadByStandings(set.key)) return;
  }
  // Each set counts one change: the standings stand at the count the sets
  // made, and any change made beside them, anywhere, has them read again.
  standingsChanges_ = changesBefore + sets.size();
}

bool PlayManager::isFinish() {
  return platform::Guarded(
      false, [] { return PlayerPrefs::GetInt("whichPartGame") >= PlayerPrefs::GetInt("numberOfStarts"); });
}

}  // namespace okey
