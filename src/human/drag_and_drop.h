#pragma once

#include <array>
#include <string>

#include "platform/core/audio.h"
#include "platform/core/component.h"
#include "platform/core/particles.h"
#include "platform/core/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/stone.h"

namespace okey {

// The human's hand: the per-hand reset, the evaluation of the rack (okey
// identities, points, pairs and their counters), sending a lifted stone
// back.
class DragAndDrop : public platform::Component {
 public:
  static inline DragAndDrop* dragAndDrop = nullptr;

  void Awake() override { dragAndDrop = this; }
  void OnDestroy() override {
    if (dragAndDrop == this) dragAndDrop = nullptr;
  }

  // Per-hand reset; needs the turn code and the dealt indicator.
  void StartDragAndDrop();
  // After `t` seconds, and once no rack stone is still moving: the points
  // and valid groups, then the pairs, of the rack as it then stands. The caller starts it on its own component.
  platform::Routine PerCountEmum(float t);
  // The lifted stone flies back in 0.2 s to where it was picked up.
  void SendBack();
  // `tagsLst` holds `t` exactly once.
  bool IsThereTag(const std::string& t);

  // The full evaluation of the rack: okey identities, points, pairs; with
  // `s` first the sound and highlight reset of a take-back.
  void ChangeOkName2(bool s);
  // Gives every okey on the rack what it stands for in its group.
  void ChangeOkName();
  void ChangeOkName1(StoneList& lst);
  // Snaps the rack's stones to whole x, scores its valid groups.
  void PerCount();
  void TwinCount();
  // The points and pairs counters run to the results, coloured by whether
  // the human could open that way now.
  void PerCountCounter();
  void TwinCountCounter();
  // Runs the lay-off counter up or down to `p`.
  void AddStoneToPerCountCountCounter(int p);
  // The counters' animated values.
  float GetCnt() const { return cntFloat; }
  void SetCnt(float x);
  float GetCnt1() const { return cntFloat1; }
  void SetCnt1(float x);
  float GetCnt2() const { return cntFloat2; }
  void SetCnt2(float x);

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
  platform::AudioSource* leavAS = nullptr;
  float volume = 0.8f;
  StoneList cntLst;
  StoneList cntLst1;
  StoneList lstTB;
  Stone* okGo1 = nullptr;
  Stone* okGo2 = nullptr;
  int okCnt = 0;
  int notOkCnt = 0;
  bool okSideBySide = false;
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
  enum class Opening { NotYet, InPairs, InRuns };
  Opening OpeningState() const;
  void StandForNothing(Stone& okey);
  // Out of 1..13 the okey stands for nothing.
  void StandForInRun(Stone& okey, int number, const std::string& colour);
  // Each okey of the group, first then second, takes the first colour the
  // group lacks.
  void CompleteSet(int number);
  void GiveRunNumbers(const StoneList& lst, int d);
  void ShowCounter(float (DragAndDrop::*get)() const, void (DragAndDrop::*set)(float), int target, float seconds);
  void ShowValue(std::array<platform::Text*, 2>& texts, float value);
  void ShowZero(std::array<platform::Text*, 2>& texts, std::array<platform::Image*, 2>& badges);
  void SetBadges(std::array<platform::Image*, 2>& badges, const platform::Sprite& sprite);
};

}  // namespace okey
