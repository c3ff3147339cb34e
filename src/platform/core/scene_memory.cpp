#include "platform/core/scene_memory.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/core/kept_memory.h"

namespace platform {

std::vector<SceneMemory::Block>& SceneMemory::Spares() {
  // Never ended: a scene that goes at exit, after every destructor of ours
  // ran, still finds it, and it keeps its blocks reachable for the leak
  // check. The engine and its scenes live on one thread.
  static auto* spares = new std::vector<Block>();
  return *spares;
}

std::size_t SceneMemory::SpareBytes() {
  const std::vector<Block>& spares = Spares();
  return std::accumulate(spares.begin(), spares.end(), std::size_t{0},
                         [](std::size_t sum, const Block& block) { return sum + block.size; });
}

SceneMemory::~SceneMemory() {
  std::vector<Block>& spares = Spares();
  std::size_t kept = SpareBytes();
  for (Block& block : blocks_) {
    if (kept + block.size > kSpareBytes) continue;
    kept += block.size;
    MarkKeptMemoryInUse(block.bytes.get(), block.size, false);
    spares.push_back(std::move(block));
  }
}

void* SceneMemory::TakeFromNewBlock(std::size_t size, std::size_t alignment) {
  // Each block twice the last, and always room for the take at any start.
  const std::size_t wanted = std::max(nextBlock_, size + alignment);
  nextBlock_ = 2 * wanted;
  // The smallest spare that holds it: a scene built again asks for the
  // sizes the last one left.
  std::vector<Block>& spares = Spares();
  auto best = spares.end();
  for (auto spare = spares.begin(); spare != spares.end(); ++spare) {
    if (spare->size >= wanted && (best == spares.end() || spare->size < best->size)) best = spare;
  }
  if (best != spares.end()) {
    MarkKeptMemoryInUse(best->bytes.get(), best->size, true);
    blocks_.push_back(std::move(*best));
    spares.erase(best);
  } else {
    blocks_.push_back({std::make_unique_for_overwrite<std::byte[]>(wanted), wanted});
  }
  free_ = reinterpret_cast<std::uintptr_t>(blocks_.back().bytes.get());
  end_ = free_ + blocks_.back().size;
  return Take(size, alignment);
}

}  // namespace platform
