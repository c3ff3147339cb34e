#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace okey {

// The splash: the game's icon grows for 2 s, then the table opens.
class LaunchScenes : public platform::Component {
 public:
  void Start() override;

  // Loads the scene of that index; it replaces this one once built.
  void LoadScene(int index);

  // Scene reference: the icon that grows.
  platform::GameObject* icon1 = nullptr;
};

}  // namespace okey
