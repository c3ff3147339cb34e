#include "hand/stone_mix.h"

#include <utility>

#include "platform/core/guard.h"
#include "platform/core/random.h"

namespace okey {

void StoneMix::MixIt(StoneList& lst) {
  platform::Guard([&] {
    platform::Generator& global = platform::Random::generator();
    // Drawn from a copy, which the loop keeps in registers: the compiler
    // would write the global one back after every draw. The global one
    // takes the copy's state once the shuffle is done.
    platform::Generator random = global;
    // Both places lie in the list by construction, so they are not checked
    // for every stone.
    const int count = lst.Count();
    const auto stones = lst.begin();
    for (int i = 0; i < count; ++i) {
      const int j = random.Range(i, count);
      std::swap(stones[i], stones[j]);
    }
    global = random;
  });
}

}  // namespace okey
