#pragma once

#include <string>

#include "platform/core/component.h"

namespace okey {

// Credits the lifetime places and points of a finished match from the
// standings. Places go to the seat of each standing, never to every seat
// that happens to carry the same name.
class SaveStatistics : public platform::Component {
 public:
  static inline SaveStatistics* saveStatistics = nullptr;

  void Awake() override { saveStatistics = this; }
  void OnDestroy() override {
    if (saveStatistics == this) saveStatistics = nullptr;
  }

  // Scratch of the last credit.
  int score = 0;
  int totalScore = 0;
  int puan2 = 0;
  int puan3 = 0;
  int puan4 = 0;

  // Needs the four standings of the match; one commit for every credit.
  void SaveIt();

 private:
  void Credit(int seat, const std::string& placeKey, int points);
};

}  // namespace okey
