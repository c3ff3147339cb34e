#pragma once

#include <string>

#include "platform/core/component.h"
#include "table/counted_numbered.h"
#include "table/numbered.h"
#include "table/stone.h"

namespace okey {

// The table singleton: every stone list of the table. The list that holds a
// stone says where the stone is; every subsystem reads and writes these
// fields directly through `stoneManager`.
class StoneManager : public platform::Component {
 public:
  static inline StoneManager* stoneManager = nullptr;

  void Awake() override { stoneManager = this; }
  void OnDestroy() override {
    if (stoneManager == this) stoneManager = nullptr;
  }

  // Scene references, filled by the scene builder.
  platform::GameObject* wpStones = nullptr;
  platform::GameObject* WpindicatorStone = nullptr;
  platform::List<platform::GameObject*> goEmpty;
  StoneList defaultFakeok;
  StoneList defaultRed1, defaultRed2, defaultYellow1, defaultYellow2, defaultBlue1, defaultBlue2, defaultBlack1,
      defaultBlack2;
  platform::GameObject* stonesOn = nullptr;
  platform::GameObject* discardedP4On = nullptr;

  // The indicator, the pile and the deal's pools.
  Stone* indicatorStone = nullptr;
  StoneList stones;
  StoneList fakeok;
  StoneList red1, red2, yellow1, yellow2, blue1, blue2, black1, black2;
  Numbered<StoneList, 1, 4> barrenPer;
  Numbered<StoneList, 1, 12> rp;
  // The computer seats' meld lists (list numbers 1-7, 9-15, 17-23) sit with
  // the ready-made melds the deal hands them.
  Numbered<StoneList, 1, 7> p2rp, p3rp, p4rp;
  platform::List<int> rpLst;
  StoneList lst1;

  // Working lists of the arranging code.
  StoneList istaka;
  StoneList redStones, yellowStones, blueStones, blackStones;
  StoneList okStones;
  StoneList mixed1;

  // The human (seat 1), then each computer seat in turn: its loose stones,
  // its discard pile (top last) and the arranging code's two scratch lists
  // of that seat.
  StoneList player1istaka;
  StoneList player1istakaTop;
  StoneList player1istakaBottom;
  StoneList player1Discarded;
  StoneList player1Mixed;
  StoneList player2istaka, player2Discarded, player2Mixed, player2Mixed1;
  StoneList player3istaka, player3Discarded, player3Mixed, player3Mixed1;
  StoneList player4istaka, player4Discarded, player4Mixed, player4Mixed1;

  // The open melds on the table: meld number N lies on table row N; open
  // pair N (meld number 24 + N) on a pair column. Their change counts tell
  // the human's lay-off search that no meld changed since it last looked.
  CountedNumbered<StoneList, 1, 24> openPerLst;
  CountedNumbered<StoneList, 1, 24> openTwinPerLst;

  // Scalars of the arranging code and the deal.
  Stone* go = nullptr;
  platform::GameObject* wpGo = nullptr;
  int name1 = 0;
  int cnt = 0;
  std::string tag1;
  int goEmptyCnt = 0;
  float topRowLeft = 0;
  float bottomRowLeft = 0;

  // Seat-indexed views of the computer seats' lists (seat 2, 3 or 4), so
  // that the one computer-seat class reaches its own lists. Inline, as a
  // seat's turn asks for its rack at every step.
  StoneList& playerIstaka(int seat) { return BySeat(seat, player2istaka, player3istaka, player4istaka); }
  StoneList& playerDiscarded(int seat) { return BySeat(seat, player2Discarded, player3Discarded, player4Discarded); }
  Numbered<StoneList, 1, 7>& playerRp(int seat) { return BySeat(seat, p2rp, p3rp, p4rp); }
  StoneList& playerMixed(int seat) { return BySeat(seat, player2Mixed, player3Mixed, player4Mixed); }
  StoneList& playerMixed1(int seat) { return BySeat(seat, player2Mixed1, player3Mixed1, player4Mixed1); }

 private:
  template <class T>
  static T& BySeat(int seat, T& two, T& three, T& four) {
    switch (seat) {
      case 2:
        return two;
      case 3:
        return three;
      case 4:
        return four;
      default:
        NoComputerSeat(seat);
    }
  }
  [[noreturn]] static void NoComputerSeat(int seat);
};

}  // namespace okey
