#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/ui/color.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/scene_parts.h"

namespace platform {
class Scene;
}

// The controls the settings window and the prompts are built from; the
// panels are dark, their texts light.
namespace okey::widgets {

inline constexpr platform::Color kWindowFace{0.13f, 0.17f, 0.24f, 0.97f};
inline constexpr platform::Color kButtonFace{0.16f, 0.55f, 0.27f, 1.0f};
inline constexpr platform::Color kQuietFace{0.30f, 0.35f, 0.45f, 1.0f};
inline constexpr platform::Color kChoiceFace{0.22f, 0.27f, 0.36f, 1.0f};
inline constexpr platform::Color kHeading{1.0f, 0.84f, 0.3f, 1.0f};
inline constexpr platform::Color kLink{0.55f, 0.78f, 1.0f, 1.0f};

// A panel hidden at scale 0 until it is opened.
platform::GameObject& HiddenPanel(platform::Scene& scene, std::string_view name, platform::GameObject& parent,
                                  const UiBox& box);

// A button of that face, its caption a child text named `captionName`
// (empty: `name` + "Txt").
platform::GameObject& PressButton(platform::Scene& scene, std::string_view name, platform::GameObject& parent,
                                  const UiBox& box, std::function<void()> press, platform::Color face = kButtonFace,
                                  int fontSize = 32, std::string captionName = "");
platform::Text& CaptionOf(platform::GameObject& button);

// A toggle with its check box at the left end and its label beside it.
platform::Toggle& LabelledToggle(platform::Scene& scene, std::string_view name, platform::GameObject& parent,
                                 const UiBox& box, int fontSize = 30);

platform::InputField& TextInput(platform::Scene& scene, std::string_view name, platform::GameObject& parent,
                                const UiBox& box);

// A line of text, aligned as asked.
platform::Text& Line(platform::Scene& scene, std::string_view name, platform::GameObject& parent, const UiBox& box,
                     int fontSize, platform::TextAnchor alignment = platform::TextAnchor::MiddleLeft);

}  // namespace okey::widgets
