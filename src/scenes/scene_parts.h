#pragma once

#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform {
class Scene;
}

namespace okey {

// Where a 2D element sits on the 1920 x 1080 reference canvas: the point of
// its parent it hangs from (anchor, 0..1 each way), its offset from there
// and its size, all in reference pixels.
struct UiBox {
  platform::Vector2 at{};
  platform::Vector2 size{100.0f, 100.0f};
  platform::Vector2 anchor{0.5f, 0.5f};
};

// An object the table scene must already have; building a scene without it
// is a mistake of the scene, reported at once.
platform::GameObject& Existing(platform::Scene& scene, std::string_view name);

// The layers of scene 2's interface, back to front: the table's plates and
// counters, the modal panels over them, the toast over everything.
struct CanvasLayer {
  const char* name;
  int sortingOrder;
};
inline constexpr CanvasLayer kTableCanvas{"Canvas", 0};
inline constexpr CanvasLayer kPanelCanvas{"PanelCanvas", 1};
inline constexpr CanvasLayer kToastCanvas{"ToastCanvas", 2};

// The canvas of that layer, made on first use.
platform::GameObject& CanvasOf(platform::Scene& scene, const CanvasLayer& layer);

// Names are views: most are written out in the builders, and the object
// makes the one copy it keeps.
platform::GameObject& UiElement(platform::Scene& scene, std::string_view name, platform::GameObject& parent,
                                const UiBox& box);

// A text filling its element, centred, in white: the table and the panels
// are dark.
platform::Text& UiLabel(platform::Scene& scene, std::string_view name, platform::GameObject& parent, const UiBox& box,
                        int fontSize);

}  // namespace okey
