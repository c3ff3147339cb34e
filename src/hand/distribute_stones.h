#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/ui/image.h"
#include "table/numbered.h"

namespace okey {

// Shows a freshly dealt hand: marks the seat that starts, hides the
// computer seats' stones at their seats and has the human's rack laid out.
// Owns the seat highlights that every discard moves on.
class DistributeStones : public platform::Component {
 public:
  static inline DistributeStones* distributeStones = nullptr;

  void Awake() override { distributeStones = this; }
  void OnDestroy() override {
    if (distributeStones == this) distributeStones = nullptr;
  }

  // Scene references: seat N's name plate (an object with an Image) and
  // discard spot (an object with a Renderer).
  Numbered<platform::GameObject*, 1, 4> pNameBg{};
  Numbered<platform::GameObject*, 1, 4> wpDiscardedP{};
  platform::Sprite avatarBg;
  platform::Sprite avatarBg1;
  std::string discardedGreenMt;
  std::string discardedRedMt;
  platform::GameObject* go = nullptr;
  // Where computer seat 2, 3, 4 keeps its hidden stones.
  Numbered<platform::GameObject*, 2, 4> playerPos{};

  void SetDistributeStones();
  // Shows seats first to last, each in turn, once t seconds have passed.
  platform::Routine coroutine(int first, int last, float t);

  // The two looks of a seat: plain, or highlighted while it is its turn.
  void SetPlate(int seat, const platform::Sprite& sprite);
  void SetSpot(int seat, const std::string& material);

 private:
  void ShowSeat(int p);
  platform::Image& PlateImage(int seat);

  // Plates change looks on every turn; each plate's Image is looked up once,
  // and again only for a plate put in its place.
  Numbered<platform::GameObject*, 1, 4> plateLookedUp_{};
  Numbered<platform::Image*, 1, 4> plateImage_{};
};

}  // namespace okey
