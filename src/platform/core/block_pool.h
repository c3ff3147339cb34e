#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "platform/core/kept_memory.h"

namespace platform {

// Blocks of one size, given out again once given back. Tweens and routine
// frames are made and dropped by the thousand in a hand, a few dozen at a
// time, and the general allocator's cost for each went beyond that of all
// a tween's steps. Blocks are kept for the rest of the run; the engine,
// its tweens and its routines live on one thread. Under the address
// sanitizer a kept block is poisoned until it is given out again, so that
// a use after its release is still caught.
template <std::size_t Size>
class BlockPool {
 public:
  static_assert(Size > 0);

  static void* Take() {
    if (free_.count == 0) return ::operator new(Size);
    void* block = free_.blocks[--free_.count];
    MarkKeptMemoryInUse(block, Size, true);
    return block;
  }
  // Never throws, as it is called from releases: with no memory to keep
  // one more block, the block goes back to the heap. The list's growth is
  // out of line, so that the usual give-back saves no registers for it.
  static void GiveBack(void* block) noexcept {
    if (free_.count == free_.capacity) return GiveBackGrowing(block);
    Keep(block);
  }

 private:
  // Plain storage with no destructor: blocks given back by objects ended at
  // exit, after every destructor of ours ran, still find it, and it keeps
  // them reachable for the leak check.
  struct FreeBlocks {
    void** blocks = nullptr;
    std::size_t count = 0;
    std::size_t capacity = 0;
  };

  static void Keep(void* block) noexcept {
    MarkKeptMemoryInUse(block, Size, false);
    free_.blocks[free_.count++] = block;
  }
  [[gnu::noinline]] static void GiveBackGrowing(void* block) noexcept {
    if (!Grow()) {
      ::operator delete(block);
      return;
    }
    Keep(block);
  }
  static bool Grow() noexcept {
    const std::size_t capacity = free_.capacity == 0 ? 64 : free_.capacity * 2;
    void** blocks = new (std::nothrow) void*[capacity];
    if (blocks == nullptr) return false;
    std::uninitialized_copy_n(free_.blocks, free_.count, blocks);
    delete[] free_.blocks;
    free_.blocks = blocks;
    free_.capacity = capacity;
    return true;
  }
  static constinit inline FreeBlocks free_{};
};

// An allocator of single objects from the pool of their size, for
// std::allocate_shared: the object and its counts share one block.
template <class T>
struct PooledAllocator {
  using value_type = T;

  PooledAllocator() = default;
  template <class U>
  PooledAllocator(const PooledAllocator<U>& /*other*/) {}

  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    if (n != 1) return std::allocator<T>{}.allocate(n);
    return static_cast<T*>(BlockPool<sizeof(T)>::Take());
  }
  void deallocate(T* object, std::size_t n) {
    if (n != 1) {
      std::allocator<T>{}.deallocate(object, n);
      return;
    }
    BlockPool<sizeof(T)>::GiveBack(object);
  }
  template <class U>
  bool operator==(const PooledAllocator<U>& /*other*/) const {
    return true;
  }
};

// Makes a T held by a shared pointer in a pooled block.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
  return std::allocate_shared<T>(PooledAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace platform
