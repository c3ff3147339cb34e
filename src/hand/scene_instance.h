#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/type_name.h"

namespace okey {

// The failure of `The`, out of line: where an instance is asked for, many
// times a frame, the check stays a compare and a branch.
template <class T>
[[noreturn, gnu::cold, gnu::noinline]] void NoSceneInstance() {
  throw std::logic_error(std::string("the scene has no ") + platform::TypeName<T>());
}

// The registered instance of a scene component; a scene built without it
// is a failure the error reporter hears of, not a crash.
template <class T>
T& The(T* instance) {
  if (instance == nullptr) [[unlikely]] NoSceneInstance<T>();
  return *instance;
}

// A component the scene gave this object; its absence is a failure the
// error reporter hears of, as for `The`.
template <class Part>
Part& PartOf(platform::GameObject* object) {
  Part* part = The(object).GetComponent<Part>();
  if (part == nullptr) throw std::logic_error(object->name + " has no " + platform::TypeName<Part>());
  return *part;
}

}  // namespace okey
