#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The readable name of a type ("okey::StoneManager"), for failure texts; the
// compiler's mangled name when it cannot be turned back.
std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return DemangledName(typeid(T));
}

}  // namespace platform
