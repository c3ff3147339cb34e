#include "table/stone_moves.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace okey {
namespace {

struct RunningMove {
  const Stone* stone = nullptr;
  std::weak_ptr<platform::Tween> tween;
  platform::Vector3 end;

  // The move's tween while anything still holds it. The tweens let go of
  // a move that ended, and most moves are asked about after: the question
  // whether it is gone takes no locked step, as taking it would.
  platform::TweenPtr Held() const { return tween.expired() ? nullptr : tween.lock(); }
  bool Running() const {
    const platform::TweenPtr running = Held();
    return running && running->IsActive();
  }
};

// Each stone's last move, found by the stone's id in its scene: a stone's
// every move looks it up, and its id is a place in a list. A place holds
// the stone it names; a stone whose place names another stone of the same
// id (one of another scene) still moving is kept aside by its object. A
// finished or killed move is only a dead weak reference, replaced by the
// next move of its stone, or of another stone taking its place.
class RunningMoves {
 public:
  RunningMove* Find(const Stone& stone) {
    const auto id = static_cast<std::size_t>(stone.id());
    if (id < byId_.size() && byId_[id].stone == &stone) return &byId_[id];
    if (aside_.empty()) return nullptr;
    const auto found = aside_.find(&stone);
    return found == aside_.end() ? nullptr : &found->second;
  }

  // The stone's entry, made for it when it has none.
  RunningMove& Take(const Stone& stone) {
    if (RunningMove* kept = Find(stone)) return *kept;
    const auto id = static_cast<std::size_t>(stone.id());
    if (id >= byId_.size()) byId_.resize(id + 1);
    RunningMove& place = byId_[id];
    if (place.stone == nullptr || !place.Running()) {
      place = RunningMove{&stone, {}, {}};
      return place;
    }
    // Stones kept aside leave once their moves are over; keep them few.
    if (aside_.size() > kAsideKept) {
      std::erase_if(aside_, [](const auto& entry) { return !entry.second.Running(); });
    }
    RunningMove& apart = aside_[&stone];
    apart.stone = &stone;
    return apart;
  }

 private:
  static constexpr std::size_t kAsideKept = 512;

  std::vector<RunningMove> byId_;
  std::unordered_map<const Stone*, RunningMove> aside_;
};

// At namespace scope: every move and every question about one asks for it,
// and a local static would check its guard on each.
RunningMoves moves;

RunningMoves& Moves() { return moves; }

}  // namespace

void KillStoneMove(Stone& stone) {
  RunningMove* move = Moves().Find(stone);
  if (move == nullptr) return;
  // The stone keeps its entry, a dead reference now, for its next move:
  // the finger that stopped it mostly lets it fly again.
  if (platform::TweenPtr running = move->Held()) running->Kill();
}

bool IsStoneMoving(const Stone& stone) {
  const RunningMove* move = Moves().Find(stone);
  return move != nullptr && move->Running();
}

void FinishStoneMove(Stone& stone) {
  RunningMove* move = Moves().Find(stone);
  if (move == nullptr) return;
  const platform::TweenPtr running = move->Held();
  // At rest before the completion runs: a move the completion starts must
  // not find the move that is completing as the one to kill.
  move->tween.reset();
  if (running && running->IsActive()) running->Kill(true);
}

platform::TweenPtr MoveStone(Stone& stone, const platform::Vector3& target, float seconds) {
  RunningMove& move = Moves().Take(stone);
  if (platform::TweenPtr running = move.Held()) running->Kill();
  platform::TweenPtr next = platform::MoveTo(stone.transform(), target, seconds);
  move.tween = next;
  move.end = target;
  return next;
}

std::optional<platform::Vector3> MoveEnd(const Stone& stone) {
  const RunningMove* move = Moves().Find(stone);
  if (move == nullptr || !move->Running()) return std::nullopt;
  return move->end;
}

}  // namespace okey
