#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/type_name.h"

namespace okey {

// The registered instance of a scene component; a scene built without it
// is a failure the error reporter hears of, not a crash.
template <class T>
T& The(T* instance) {
  if (instance == nullptr) throw std::logic_error(std::string("the scene has no ") + platform::TypeName<T>());
  return *instance;
}

}  // namespace okey
