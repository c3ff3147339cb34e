#include "hand/stone_mix.h"

#include <utility>

#include "platform/core/guard.h"
#include "platform/core/random.h"

namespace okey {

void StoneMix::MixIt(StoneList& lst) {
  platform::Guard([&] {
    platform::Generator& random = platform::Random::generator();
    for (int i = 0; i < lst.Count(); ++i) {
      const int j = random.Range(i, lst.Count());
      std::swap(lst[i], lst[j]);
    }
  });
}

}  // namespace okey
