#pragma once

#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/particles.h"
#include "platform/core/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/stone.h"

namespace okey {

// The human's hand: what the table and the hand flow use of it so far (the
// per-hand reset, the recount of the rack, sending a lifted stone back).
// Touch input, drops and the okey identities come with the human player.
class DragAndDrop : public platform::Component {
 public:
  static inline DragAndDrop* dragAndDrop = nullptr;

  void Awake() override { dragAndDrop = this; }
  void OnDestroy() override {
    if (dragAndDrop == this) dragAndDrop = nullptr;
  }

  // Per-hand reset; needs the turn code and the dealt indicator.
  void StartDragAndDrop();
  // After `t` seconds: the points and valid groups, then the pairs, of the
  // rack as it then stands. The caller starts it on its own component.
  platform::Routine PerCountEmum(float t);
  // The lifted stone flies back in 0.2 s to where it was picked up.
  void SendBack();
  // `tagsLst` holds `t` exactly once.
  bool IsThereTag(const std::string& t);

  // Snaps the rack's stones to whole x, scores its valid groups.
  void PerCount();
  void TwinCount();
  // Runs the lay-off counter up or down to `p`.
  void AddStoneToPerCountCountCounter(int p);

  // Scene references.
  platform::ParticleSystem* firePs1 = nullptr;
  platform::ParticleSystem* firePs2 = nullptr;
  platform::GameObject* stonesOn = nullptr;
  platform::GameObject* discardedP4On = nullptr;
  platform::GameObject* arrowRight = nullptr;
  platform::GameObject* arrowLeft = nullptr;
  platform::GameObject* putBrokenBg = nullptr;
  platform::GameObject* winTheGameBg = nullptr;
  platform::GameObject* putBrokenBg1 = nullptr;
  platform::GameObject* winTheGameBg1 = nullptr;
  // The points, pairs and lay-off counters, each shown twice (index 0 the
  // field without suffix, 1 the field with suffix 1), and their badges.
  std::array<platform::Text*, 2> perCountTxt{};
  std::array<platform::Text*, 2> twinCountTxt{};
  std::array<platform::Text*, 2> addStoneToPerCountTxt{};
  std::array<platform::Image*, 2> perCountBg{};
  std::array<platform::Image*, 2> twinCountBg{};
  std::array<platform::Image*, 2> addStoneToPerCountBg{};
  platform::Sprite greenSp{"green"};
  platform::Sprite redSp{"red"};

  // Drag state.
  Stone* touchGo = nullptr;
  platform::GameObject* wpGo = nullptr;
  Stone* goDiscarded = nullptr;
  bool chanceTag = false;
  float touchPosX = 0;
  float touchPosY = 0;
  float touchPosZ = 0;
  bool cntDiscarded = false;
  bool cntStone = false;
  bool cntTop = false;
  bool cntBottom = false;
  bool firstPlay = false;
  bool firstOrlast = false;
  bool bmark = false;
  platform::List<std::string> tagsLst;

  // Rack evaluation.
  int perCount = 0;
  int perCount1 = 0;
  int tiwinCnt = 0;
  int indicatorName = 0;
  int okName1 = 0;
  std::string indicatorTag;
  bool perCountEmumStart = false;
  float cntFloat = 0;
  float cntFloat1 = 0;
  float cntFloat2 = 0;
  StoneList per1;
  StoneList per2;
  StoneList twinLst;

 private:
  void ScanRow(const StoneList& row, const platform::List<platform::GameObject*>& slots);
  void ShowCounter(std::array<platform::Text*, 2>& texts, float& value, int target, float seconds);
  void SetBadges(std::array<platform::Image*, 2>& badges, const platform::Sprite& sprite);
};

}  // namespace okey
