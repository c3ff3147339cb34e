#pragma once

#include <string>

namespace okey {

// The material of table background k, 1 to 10; the settings page's
// choices show the same pictures.
inline std::string BackgroundMaterial(int k) { return "background" + std::to_string(k) + "Mt"; }

}  // namespace okey
