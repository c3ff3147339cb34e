#pragma once

#include <array>
#include <string>
#include <utility>

namespace okey {

// One seat's line of the standings. `seat` (1 to 4) is who the line belongs
// to: the names are free text and two seats may carry the same one, so the
// standings, the statistics and the award go by seat, and the name is only
// shown.
class Winning {
 public:
  Winning(std::string name, int puan, int avartarName, int firstScore, int secondScore, int thirdScore,
          int fourthtScore, int fifthScore, int sixthScore, int seat)
      : puan(puan),
        name(std::move(name)),
        avartarName(avartarName),
        firstScore(firstScore),
        secondScore(secondScore),
        thirdScore(thirdScore),
        fourthtScore(fourthtScore),
        fifthScore(fifthScore),
        sixthScore(sixthScore),
        seat(seat) {}

  int puan;
  std::string name;
  int avartarName;
  int firstScore;
  int secondScore;
  int thirdScore;
  int fourthtScore;
  int fifthScore;
  int sixthScore;
  int seat;

  friend bool operator==(const Winning&, const Winning&) = default;

  // Hand 1 to 6, so that a loop over the hands reads naturally.
  int handScore(int hand) const {
    const std::array<int, 6> scores = {firstScore, secondScore, thirdScore, fourthtScore, fifthScore, sixthScore};
    return scores.at(static_cast<std::size_t>(hand - 1));
  }
};

}  // namespace okey
