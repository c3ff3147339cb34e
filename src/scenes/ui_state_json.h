#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class Scene;
}

namespace okey {

// The 2D texts and controls on view, front-most last, each with its
// object's name, its rectangle on the screen (x, y from the bottom left,
// width, height in pixels), its text (a control's is that of the first text
// on or below it) and, for a control, whether it can be pressed; so that a
// test can find a button and click it.
nlohmann::json UiTextsJson(const platform::Scene& scene);

}  // namespace okey
