/*
 * Turns the final standings into lifetime place counts and points: 5 for first, 2 for second, 1
 * for third. SaveIt picks the place of each seat and Credit adds it to the stored values, all
 * inside one batch.
 */
#include "hand/save_statistics.h"

#include "hand/match_keys.h"
#include "hand/play_manager.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"

namespace okey {

using platform::PlayerPrefs;

// Counts one more place and adds the points to the seat's stored sum, leaving both new values in
// the scratch fields.
void SaveStatistics::Credit(int seat, const std::string& placeKey, int points) {
  score = PlayerPrefs::GetInt(placeKey) + 1;
  PlayerPrefs::SetInt(placeKey, score);
  const std::string& pointsKey = KeysOfSeat(seat).points;
  totalScore = PlayerPrefs::GetInt(pointsKey) + points;
  PlayerPrefs::SetInt(pointsKey, totalScore);
}

void SaveStatistics::SaveIt() {
  platform::Guard([&] {
    score = totalScore = puan2 = puan3 = puan4 = 0;
    const platform::List<Winning>& winning = The(PlayManager::playManager).winning;
    const int first = winning[0].seat;
    puan2 = winning[1].puan;
    puan3 = winning[2].puan;
    puan4 = winning[3].puan;
    const int second = winning[1].seat;
    const int third = winning[2].seat;
    PlayerPrefs::Batch([&] {
      Credit(first, KeysOfSeat(first).firstPlaces, 5);
      // When the three others are level, all three are second and nobody
      // is third.
      const bool othersLevel = puan2 == puan3 && puan4 == puan3;
      // Scores of 10, 20, 20, 30 are not level, so the tied seats still get 2 and 1 points by
      // standing.
      for (int seat = 1; seat <= kSeats; ++seat) {
        if (seat == first) continue;
        if (othersLevel || seat == second) {
          Credit(seat, KeysOfSeat(seat).secondPlaces, 2);
        } else if (seat == third) {
          Credit(seat, KeysOfSeat(seat).thirdPlaces, 1);
        }
      }
    });
  });
}

}  // namespace okey
