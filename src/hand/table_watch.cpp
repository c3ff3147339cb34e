#include "hand/table_watch.h"

#include <algorithm>

#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "table/per_control.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

constexpr int kStones = 106;
// The longest computer turn: two waits of the turn delay, the draw's
// flight, the opening's 4 s or the lay-off's 1 s, plus a few frames.
constexpr double kChainSlack = 0.5;
double LongestTurn() { return 2 * The(StartPlayer::startPlayer).coroutineTime + 0.2 + 4.0 + 1.0 + kChainSlack; }

int NextSeat(int seat) { return seat % 4 + 1; }

std::string Describe(const Stone& stone) { return stone.tag + " " + stone.name + " (id " + std::to_string(stone.id()) + ")"; }

}  // namespace

void TableWatch::Violation(const std::string& what) {
  // One line per kind of trouble is enough to find it; a hanging hand would
  // otherwise repeat the same line every frame.
  for (const std::string& seen : violations_) {
    if (seen == what) return;
  }
  violations_.push_back(what);
}

void TableWatch::Observe(double now) {
  const StartTheGame& match = The(StartTheGame::startTheGame);
  StoneManager& table = The(StoneManager::stoneManager);
  if (match.playGeneration != generation_) {
    // A new hand (or a stop): the turn starts afresh.
    generation_ = match.playGeneration;
    order_ = match.order;
    busySeat_ = 0;
    zeroSince_ = now;
    for (int seat = 1; seat <= 4; ++seat) {
      discardCounts_[static_cast<std::size_t>(seat)] =
          seat == 1 ? table.player1Discarded.Count() : table.playerDiscarded(seat).Count();
    }
    return;
  }
  for (int seat = 1; seat <= 4; ++seat) {
    const int count = seat == 1 ? table.player1Discarded.Count() : table.playerDiscarded(seat).Count();
    int& known = discardCounts_[static_cast<std::size_t>(seat)];
    if (count > known) {
      const bool ownTurn = seat == 1 ? order_ == 1 : busySeat_ == seat;
      if (!ownTurn) Violation("seat " + std::to_string(seat) + " discarded out of its turn");
      if (count > known + 1) Violation("seat " + std::to_string(seat) + " discarded twice in one frame");
    }
    known = count;
  }
  FollowOrder(match.order, now);
  if (match.gameState && match.order == 0 && now - zeroSince_ > LongestTurn()) {
    Violation("seat " + std::to_string(busySeat_) + " held turn code 0 for longer than a turn");
  }
}

void TableWatch::FollowOrder(int order, double now) {
  if (order == order_) return;
  bool allowed;
  if (order == 0) {
    // The human's discard and seat 2's claim may fall in one frame.
    allowed = order_ >= 1 && order_ <= 4;
    busySeat_ = order_ == 1 ? 2 : order_;
    zeroSince_ = now;
  } else if (order_ == 0) {
    allowed = busySeat_ != 0 && order == NextSeat(busySeat_);
    busySeat_ = 0;
  } else {
    // Only the human hands the turn on without a claim in between.
    allowed = order_ == 1 && order == 2;
  }
  if (!allowed) Violation("turn code " + std::to_string(order_) + " -> " + std::to_string(order));
  order_ = order;
}

void TableWatch::CheckTable() {
  CheckStonePlaces();
  CheckOpenMelds();
}

void TableWatch::Tally::Clear() {
  for (const Stone* stone : counted) owner[static_cast<std::size_t>(stone->id())] = nullptr;
  counted.clear();
  clashes.clear();
}

void TableWatch::Tally::Add(const Stone* stone) {
  const auto id = static_cast<std::size_t>(stone->id());
  if (id >= owner.size()) {
    owner.resize(id + 1, nullptr);
    count.resize(id + 1, 0);
  }
  if (owner[id] == nullptr) {
    owner[id] = stone;
    count[id] = 1;
    counted.push_back(stone);
  } else if (owner[id] == stone) {
    ++count[id];
  } else {
    // Another scene's object with the same id.
    clashes.push_back(stone);
  }
}

int TableWatch::Tally::Of(const Stone* stone) const {
  const auto id = static_cast<std::size_t>(stone->id());
  const int here = id < owner.size() && owner[id] == stone ? count[id] : 0;
  return here + static_cast<int>(std::count(clashes.begin(), clashes.end(), stone));
}

void TableWatch::CheckStonePlaces() {
  StoneManager& table = The(StoneManager::stoneManager);
  const bool playing = The(StartTheGame::startTheGame).gameState;
  places_.Clear();
  auto count = [this](const StoneList& list) {
    for (const Stone* stone : list) places_.Add(stone);
  };
  for (const StoneList* list : {&table.stones, &table.player1istaka, &table.player1istakaTop,
                                &table.player1istakaBottom, &table.player1Discarded}) {
    count(*list);
  }
  for (int seat = 2; seat <= 4; ++seat) {
    count(table.playerIstaka(seat));
    count(table.playerDiscarded(seat));
    for (const StoneList& meld : table.playerRp(seat)) {
      for (Stone* stone : meld) {
        // The pile-empty end counts the lists' stones in the rack too.
        if (playing || !table.playerIstaka(seat).Contains(stone)) places_.Add(stone);
      }
    }
  }
  for (const StoneList& meld : table.openPerLst) count(meld);
  for (const StoneList& pair : table.openTwinPerLst) count(pair);
  if (table.indicatorStone != nullptr) places_.Add(table.indicatorStone);
  // The human's hand list also holds the layout's group spacers; only the
  // stones themselves are counted.
  int stones = 0;
  for (const StoneList* copies : {&table.defaultRed1, &table.defaultRed2, &table.defaultYellow1,
                                  &table.defaultYellow2, &table.defaultBlue1, &table.defaultBlue2,
                                  &table.defaultBlack1, &table.defaultBlack2, &table.defaultFakeok}) {
    for (const Stone* stone : *copies) {
      ++stones;
      const int places = places_.Of(stone);
      if (places != 1) Violation(Describe(*stone) + " is in " + std::to_string(places) + " places");
    }
  }
  if (stones != kStones) Violation(std::to_string(stones) + " stones in the game instead of 106");
}

void TableWatch::CheckOpenMelds() {
  const StoneManager& table = The(StoneManager::stoneManager);
  PerControl& judge = The(PerControl::perControl);
  for (int n = 1; n <= 24; ++n) {
    const StoneList& meld = table.openPerLst[n];
    if (!meld.Empty() && !judge.ControlIt(meld)) Violation("open meld " + std::to_string(n) + " is no meld");
  }
}

}  // namespace okey
