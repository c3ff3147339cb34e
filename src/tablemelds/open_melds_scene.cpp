/*
 * Creates one scene object for each of the two open-meld components, then two marker objects that
 * the lay-off component points to. The scene creates the markers; AddManually only receives their
 * addresses.
 */
#include "tablemelds/open_melds_scene.h"

#include "platform/core/look.h"
#include "platform/core/scene.h"
#include "tablemelds/add_manually.h"
#include "tablemelds/add_open_per_list.h"

namespace okey {
namespace {

// About a stone's face, so that the marker frames the slot it lies on.
constexpr platform::Vector2 kBookmarkSize{0.9f, 1.2f};
constexpr platform::Vector2 kArrowSize{0.5f, 0.6f};

platform::GameObject& HiddenMarker(platform::Scene& scene, const char* name, platform::Vector2 size) {
  platform::GameObject& marker = scene.CreateObject(name);
  marker.AddComponent<platform::Look>().size = size;
  // Hidden only after its Look is added and sized, so whoever shows the marker later has just to
  // activate it.
  marker.SetActive(false);
  return marker;
}

}  // namespace

void AddOpenMelds(platform::Scene& scene) {
  scene.CreateObject("AddOpenPerList").AddComponent<AddOpenPerList>();
  auto& layOff = scene.CreateObject("AddManually").AddComponent<AddManually>();
  layOff.bookmark = &HiddenMarker(scene, "bookmark", kBookmarkSize);
  layOff.bookmarkAnim = &HiddenMarker(scene, "bookmarkAnim", kArrowSize);
}

}  // namespace okey
