#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace platform {

// Memory kept for reuse is out of bounds for the address sanitizer until it
// is given out again, so that a use after its release is still caught as a
// use of freed memory would be. Without the sanitizer this does nothing.
inline void MarkKeptMemoryInUse([[maybe_unused]] void* bytes, [[maybe_unused]] std::size_t size,
                                [[maybe_unused]] bool inUse) {
#if defined(__SANITIZE_ADDRESS__)
  if (inUse) {
    __asan_unpoison_memory_region(bytes, size);
  } else {
    __asan_poison_memory_region(bytes, size);
  }
#endif
}

}  // namespace platform
