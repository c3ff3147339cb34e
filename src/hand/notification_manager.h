#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/vector.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace okey {

// The table's one toast. It never queues: while a toast shows, every other
// one is dropped (its text still becomes the last composed one).
class NotificationManager : public platform::Component {
 public:
  static inline NotificationManager* notificationManager = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Scene references.
  platform::GameObject* notificationPnl = nullptr;
  platform::Text* notificationTxt = nullptr;

  platform::RectTransform* notificationRectTransform = nullptr;
  float timeOfTravel = 0.3f;
  float currentTime = 0;
  float normalizedValue = 0;
  // The last composed toast text.
  std::string tx;
  // The seat name of the last seat toast.
  std::string nm;
  platform::Vector3 endPos{};
  platform::Vector3 startPos{};
  // A toast is showing, from the start of its slide-in to the end of its slide-out.
  bool p = false;

  // Numbered message `p` in the current language; `txt` is embedded by the
  // messages that take a text. A number without a text shows `tx` again.
  void ErrorMessage(int p, const std::string& txt);
  void OpenHand(int player, int percnt);
  void IndicatorShow(int player);
  void ShowIt(const std::string& txt);
  platform::Routine CoroutineShow();
  platform::Routine CoroutineCloseIt();

 private:
  void TakeSeatName(int player);
  void SlideStep(const platform::Vector3& from, const platform::Vector3& to);
};

}  // namespace okey
