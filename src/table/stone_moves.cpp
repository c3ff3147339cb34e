#include "table/stone_moves.h"

#include <memory>
#include <unordered_map>

namespace okey {
namespace {

struct RunningMove {
  std::weak_ptr<platform::Tween> tween;
  platform::Vector3 end;
};

// Keyed by the stone object; a finished or killed move is only a dead weak
// reference, replaced by the stone's next move.
std::unordered_map<const Stone*, RunningMove>& RunningMoves() {
  static std::unordered_map<const Stone*, RunningMove> moves;
  return moves;
}

void DropExpired() {
  auto& moves = RunningMoves();
  std::erase_if(moves, [](const auto& entry) { return entry.second.tween.expired(); });
}

}  // namespace

void KillStoneMove(Stone& stone) {
  auto& moves = RunningMoves();
  auto found = moves.find(&stone);
  if (found == moves.end()) return;
  // The stone keeps its entry, a dead reference now, for its next move:
  // the finger that stopped it mostly lets it fly again.
  if (platform::TweenPtr running = found->second.tween.lock()) running->Kill();
}

bool IsStoneMoving(const Stone& stone) {
  const auto& moves = RunningMoves();
  auto found = moves.find(&stone);
  if (found == moves.end()) return false;
  const platform::TweenPtr running = found->second.tween.lock();
  return running && running->IsActive();
}

void FinishStoneMove(Stone& stone) {
  auto& moves = RunningMoves();
  auto found = moves.find(&stone);
  if (found == moves.end()) return;
  const platform::TweenPtr running = found->second.tween.lock();
  // At rest before the completion runs: a move the completion starts must
  // not find the move that is completing as the one to kill.
  found->second.tween.reset();
  if (running && running->IsActive()) running->Kill(true);
}

platform::TweenPtr MoveStone(Stone& stone, const platform::Vector3& target, float seconds) {
  auto& moves = RunningMoves();
  // The stone's entry, once it has one, takes each new move in place.
  auto found = moves.find(&stone);
  if (found != moves.end()) {
    if (platform::TweenPtr running = found->second.tween.lock()) running->Kill();
  }
  // A finished tween stays referenced by nobody; keep the table small.
  if (moves.size() - (found != moves.end() ? 1 : 0) > 512) {
    DropExpired();
    found = moves.find(&stone);
  }
  platform::TweenPtr move = platform::MoveTo(stone.transform(), target, seconds);
  if (found != moves.end()) {
    found->second = {move, target};
  } else {
    moves.emplace(&stone, RunningMove{move, target});
  }
  return move;
}

std::optional<platform::Vector3> MoveEnd(const Stone& stone) {
  const auto& moves = RunningMoves();
  const auto found = moves.find(&stone);
  if (found == moves.end()) return std::nullopt;
  const platform::TweenPtr running = found->second.tween.lock();
  if (!running || !running->IsActive()) return std::nullopt;
  return found->second.end;
}

}  // namespace okey
