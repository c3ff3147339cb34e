#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/look.h"

namespace platform {
class RectTransform;
class Scene;
}  // namespace platform

namespace okey {

// The faces of the four colours: red, dark gold (a light yellow would not
// read on the ivory face), blue, black.
platform::Rgb StoneColour(const std::string& colourTag);

inline constexpr platform::Rgb kStoneFace{250, 246, 232, 255};
inline constexpr platform::Rgb kStoneHighlightFace{255, 236, 150, 255};
inline constexpr platform::Rgb kStoneBack{196, 186, 160, 255};
inline constexpr platform::Rgb kTableSurface{22, 96, 64, 255};
inline constexpr platform::Rgb kRackBoard{120, 78, 44, 255};
// A take-cover only darkens the pile it guards: the stones stay visible.
inline constexpr platform::Rgb kTakeCover{0, 0, 0, 70};
// The okey's mark, and the fake okey's face in place of a number.
inline constexpr const char* kOkeyMark = "★";
inline constexpr platform::Rgb kOkeyMarkColour{200, 30, 30, 255};
inline constexpr const char* kFakeOkeyFace = "✿";

// Keeps a stone's Look in step with what the game writes into the stone:
// its number (name) and colour (tag), an okey's value child and mark, the
// highlight child. A fake okey is known by the tag it had when the looks
// were added, since the deal retags it as the okey it stands for.
class StoneLook : public platform::Component {
 public:
  bool fakeOkey = false;

  void LateUpdate() override { Refresh(); }
  void Refresh();
};

// A discard spot shows its Renderer's material: the seat to move is green.
class SpotLook : public platform::Component {
 public:
  void LateUpdate() override { Refresh(); }
  void Refresh();
};

// Keeps a flat 3D plate (the object's Look) right behind a 2D element, at
// `depth` in front of the camera, whatever the screen's shape: the game
// colours the plate, the element carries its text.
class ScreenPlate : public platform::Component {
 public:
  platform::RectTransform* behind = nullptr;
  float depth = 1.0f;

  void LateUpdate() override { Place(); }
  void Place();
};

// Gives every drawable object of a built table scene its look, and adds
// the table surface and the rack board behind the stones. Call after the
// scene is built and before it starts.
void AddTableLooks(platform::Scene& scene);

}  // namespace okey
