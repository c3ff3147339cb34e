#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "hand/winning.h"
#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "table/numbered.h"
#include "table/stone.h"

namespace okey {

// Scores each hand into the match totals and the hand cells of the store,
// and ranks the seats by total.
class PlayManager : public platform::Component {
 public:
  static inline PlayManager* playManager = nullptr;

  void Awake() override { playManager = this; }
  void OnDestroy() override {
    if (playManager == this) playManager = nullptr;
  }

  // The standings, lowest total first; ties keep seat order.
  platform::List<Winning> winning;
  // Seat N's score in the hand scored last.
  Numbered<int, 1, 4> pScore{};
  int remainder = 0;

  void RemainingNumber(int finishPlayer, bool ok, bool twinOrSeri, bool firstPlay);
  void RemainderCount(const StoneList& lst);
  void winningPlayer();
  bool isFinish();
  // Writes `key` for code that writes between two readings of the
  // standings: the result table counts its rating prompt down at every
  // hand's end, between the hand's reading and the next hand's scoreboard.
  // When that write is the only change of the store since standings still
  // as they were read, and no line of them reads `key`, they stand after it.
  // The write is made whether the scene has its scores or not.
  static void SetIntBesideStandings(const std::string& key, int value);
  // A key and the whole number to set it to.
  struct IntSet {
    std::string key;
    int value;
  };
  // The same for sets that land in one batch, in the order given: a hand
  // start's extra stake, after the scoreboard read the standings.
  static void SetIntsBesideStandings(std::initializer_list<IntSet> sets);

 private:
  int RemainderOfSeat(int seat);
  void StandAcross(std::uint64_t changesBefore, std::initializer_list<IntSet> sets);

  // What a hand's batch wrote: each seat's new total, the hand cell it
  // filled (none: -1), and how many sets it made.
  struct ScoredHand {
    Numbered<int, 1, 4> totals{};
    int cell = -1;
    std::uint64_t sets = 0;
  };
  void TakeScoredHand(std::uint64_t changesBefore, const ScoredHand& scored);
  // Ranks the lines just read and lets them stand at this change count.
  void StandAsRead(std::uint64_t changes);

  // The standings come from the store alone. Read last at this change
  // count of the store, they stand while the count stays and `winning`
  // still holds them; a hand's end asks for them twice with no write in
  // between. Each reading is made into `readStandings_`, so that a reading
  // cut short leaves `winning` empty.
  bool standingsRead_ = false;
  std::uint64_t standingsChanges_ = 0;
  platform::List<Winning> readStandings_;
};

}  // namespace okey
