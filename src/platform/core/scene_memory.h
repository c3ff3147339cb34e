#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <vector>

namespace platform {

// A scene's memory for its objects, their components and their short
// lists: handed out in order from blocks that grow, and given back all at
// once when the scene goes. Building a table scene takes it about 3,000
// times; the library's monotonic resource answered each through a call of
// its own, where a take from the current block here is a few inline steps.
class SceneMemory final : public std::pmr::memory_resource {
 public:
  explicit SceneMemory(std::size_t firstBlock) : nextBlock_(firstBlock) {}
  ~SceneMemory() override;
  SceneMemory(const SceneMemory&) = delete;
  SceneMemory& operator=(const SceneMemory&) = delete;

  // `alignment` is a power of two, as every alignof is.
  void* Take(std::size_t size, std::size_t alignment) {
    const std::uintptr_t at = (free_ + (alignment - 1)) & ~(std::uintptr_t{alignment} - 1);
    // A take of nothing still moves on, so that no two takes share a place.
    const std::size_t taken = size == 0 ? 1 : size;
    if (at > end_ || end_ - at < taken) return TakeFromNewBlock(taken, alignment);
    free_ = at + taken;
    return reinterpret_cast<void*>(at);
  }

  // Bytes the scenes gone left for the next ones.
  static std::size_t SpareBytes();

 private:
  struct Block {
    std::unique_ptr<std::byte[]> bytes;
    std::size_t size;
  };
  // The blocks of scenes gone, up to kSpareBytes of them, for the next
  // scenes: the allocator hands blocks this large back to the system when
  // they are released, and touching each of their pages again in the next
  // build of the table cost more than the build itself.
  static std::vector<Block>& Spares();
  static constexpr std::size_t kSpareBytes = 16 * 1024 * 1024;

  void* do_allocate(std::size_t size, std::size_t alignment) override { return Take(size, alignment); }
  // Given back with the whole scene.
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
  void* TakeFromNewBlock(std::size_t size, std::size_t alignment);

  std::vector<Block> blocks_;
  // The current block's first free byte and its end; nothing before the
  // first take.
  std::uintptr_t free_ = 0;
  std::uintptr_t end_ = 0;
  std::size_t nextBlock_;
};

}  // namespace platform
