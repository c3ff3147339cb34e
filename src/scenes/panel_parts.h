#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/ui/color.h"
#include "platform/ui/text.h"
#include "scenes/scene_parts.h"

namespace platform {
class Scene;
}

namespace okey {

inline constexpr platform::Color kPlayGreen{0.16f, 0.55f, 0.27f, 1.0f};
inline constexpr platform::Color kCancelRed{0.62f, 0.2f, 0.18f, 1.0f};
inline constexpr platform::Color kChoiceFace{0.22f, 0.27f, 0.36f, 1.0f};
inline constexpr platform::Color kGoldText{1.0f, 0.84f, 0.3f, 1.0f};
inline constexpr platform::Color kBehindPanel{0.0f, 0.0f, 0.0f, 0.5f};

// A modal panel, hidden at scale 0 until it is opened: a dim layer over the
// whole screen, which keeps touches off the table and its buttons, and the
// panel's plate at `box` on it. The layer is the panel the panel manager
// scales; what goes on the plate is parented to the layer after the plate,
// so positions are taken from the plate's centre when it sits centred.
platform::GameObject& ModalPanel(platform::Scene& scene, const std::string& name, platform::GameObject& canvas,
                                 const UiBox& box);

// A button in `colour` with its caption over it; `press` runs on a click.
platform::GameObject& PressButton(platform::Scene& scene, std::string_view name, platform::GameObject& parent,
                                  const UiBox& box, std::function<void()> press, platform::Color colour = kPlayGreen);
// The caption written over a button, filling it.
platform::Text& Caption(platform::Scene& scene, std::string_view name, platform::GameObject& button, int fontSize);

}  // namespace okey
