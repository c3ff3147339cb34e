#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/look.h"
#include "platform/ui/rect_transform.h"
#include "table/way_points.h"

namespace platform {
class Camera;
class Scene;
}  // namespace platform

namespace okey {

// The faces of the four colours: red, dark gold (a light yellow would not
// read on the ivory face), blue, black.
platform::Rgb StoneColour(const std::string& colourTag);

inline constexpr platform::Rgb kStoneFace{250, 246, 232, 255};
inline constexpr platform::Rgb kStoneHighlightFace{255, 236, 150, 255};
inline constexpr platform::Rgb kStoneBack{206, 186, 138, 255};
inline constexpr platform::Rgb kTableSurface{22, 96, 64, 255};
inline constexpr platform::Rgb kRackBoard{120, 78, 44, 255};
inline constexpr platform::Rgb kOkeyMarkColour{200, 30, 30, 255};

// The pictures of assets/ that the table's looks name.
namespace art {
inline constexpr const char* kStone = "stone";
inline constexpr const char* kStoneHighlight = "stoneHighlight";
inline constexpr const char* kStoneBack = "stoneBack";
// The okey's mark below its number, and the fake okey's face in place of one.
inline constexpr const char* kOkeyMark = "okeyMark";
inline constexpr const char* kFakeOkeyMark = "fakeOkeyMark";
inline constexpr const char* kRack = "rack";
inline constexpr const char* kSortButton = "sortButton";
inline constexpr const char* kOpenButton = "openButton";
inline constexpr const char* kRowPlate = "rowPlate";
inline constexpr const char* kPairPlate = "pairPlate";
inline constexpr const char* kDiscardSpot = "discardSpot";
inline constexpr const char* kPlate = "plate";
inline constexpr const char* kFirstBackground = "background1Mt";
inline constexpr const char* kSplashIcon = "icon1";
}  // namespace art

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

// An object shows the picture of its Renderer's material (a discard spot:
// green for the seat to move; the table's surface: the chosen background),
// or `plainArt` while it has none.
class MaterialLook : public platform::Component {
 public:
  std::string plainArt;

  void LateUpdate() override { Refresh(); }
  void Refresh();
};

// A table row's plate shows only while a meld lies on its row.
class RowPlateLook : public platform::Component {
 public:
  const SlotList* row = nullptr;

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

 private:
  // What the plate was last placed from. The element and the camera rarely
  // move, and the same view places the plate the same way, so the world
  // position is worked out again only once one of them changed.
  struct View {
    const platform::Camera* camera;
    platform::Vector3 cameraAt;
    float fieldOfView;
    int screenWidth;
    int screenHeight;
    float depth;
    platform::UiRect rect;
  };
  static bool Same(const View& a, const View& b);
  platform::Look* look_ = nullptr;
  std::optional<View> placedFrom_;
};

// Gives every drawable object of a built table scene its look, keeps the
// scoreboard's plates behind the seats' scores, and adds the rack board
// behind the stones; the table's surface is the scene's "background". Call
// after the scene is built and before it starts.
void AddTableLooks(platform::Scene& scene);

}  // namespace okey
