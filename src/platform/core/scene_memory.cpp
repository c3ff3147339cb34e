#include "platform/core/scene_memory.h"

#include <algorithm>

namespace platform {

void* SceneMemory::TakeFromNewBlock(std::size_t size, std::size_t alignment) {
  // Each block twice the last, and always room for the take at any start.
  const std::size_t block = std::max(nextBlock_, size + alignment);
  nextBlock_ = 2 * block;
  blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(block));
  free_ = reinterpret_cast<std::uintptr_t>(blocks_.back().get());
  end_ = free_ + block;
  return Take(size, alignment);
}

}  // namespace platform
