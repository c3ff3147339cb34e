#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer/computer_player.h"
#include "hand/match_fixture.h"
#include "hand/distribute_stones.h"
#include "hand/notification_manager.h"
#include "hand/touch_human.h"
#include "hand/table_watch.h"
#include "hand/start_player.h"
#include "platform/core/parse.h"
#include "support/stone_codes.h"
#include "table/player1.h"
#include "tablemelds/add_open_per_list.h"
#include "platform/ui/image.h"
#include "ui/button_control.h"

namespace okey::testing {

// A match under way in the whole game scene with play running and the
// human to move (so no seat claims), whose stones a test gathers back onto
// the pile to lay out a table of its own. Stone codes: a colour letter (R,
// Y, B, K) and a number, "R7"; "*" is an okey.
class SeatTest : public MatchTest {
 protected:
  void BeginMatch(int hands = 1, const char* speed = "Fast") {
    Begin();
    SetString("gameSpeed", speed);
    StartMatch(50, hands);
    ASSERT_TRUE(WaitForPlay());
    ASSERT_TRUE(runner.RunUntil([this] { return !Player1::player1->layoutPending(); }, 10.0));
  }

  // Every stone but the indicator (and, when `keepHuman`, the human's rack)
  // back on the pile, nobody opened, every seat past its first turn.
  void ClearTable(bool keepHuman = false) {
    StoneManager& t = table();
    runner.FastForward(2.0);
    auto gather = [&t](StoneList& list) {
      for (Stone* stone : list) {
        if (stone != t.indicatorStone && !t.stones.Contains(stone)) t.stones.Add(stone);
      }
      list.Clear();
    };
    if (!keepHuman) {
      gather(t.player1istaka);
      gather(t.player1istakaTop);
      gather(t.player1istakaBottom);
      WayPoints::wayPoints->ResetWayPoints();
    }
    gather(t.player1Discarded);
    for (int seat = 2; seat <= 4; ++seat) {
      gather(t.playerIstaka(seat));
      gather(t.playerDiscarded(seat));
      for (StoneList& meld : t.playerRp(seat)) gather(meld);
    }
    for (StoneList& meld : t.openPerLst) gather(meld);
    for (StoneList& pair : t.openTwinPerLst) gather(pair);
    for (int seat = 1; seat <= 4; ++seat) {
      seats().openHandP[seat] = false;
      seats().openHandCntP[seat] = 0;
    }
    for (int seat = 2; seat <= 4; ++seat) seats().firstPlayP[seat] = true;
  }

  static void SetString(const std::string& key, const std::string& value) {
    platform::PlayerPrefs::SetString(key, value);
  }

  // The stone of a code, taken off the pile; an okey stands for nothing yet.
  Stone& Take(const std::string& code) {
    StoneList& pile = table().stones;
    for (Stone* stone : pile) {
      const bool match = code == "*" ? stone->tag == kOk
                                     : stone->tag == ColourOfLetter(code[0]) && stone->name == code.substr(1);
      if (match) {
        pile.Remove(stone);
        return *stone;
      }
    }
    ADD_FAILURE() << "no " << code << " left on the pile";
    return *pile[0];
  }

  // Stones of the codes, separated by spaces, appended to `list`.
  void Put(StoneList& list, const std::string& codes) {
    std::size_t from = 0;
    while (from < codes.size()) {
      std::size_t space = codes.find(' ', from);
      if (space == std::string::npos) space = codes.size();
      if (space > from) list.Add(&Take(codes.substr(from, space - from)));
      from = space + 1;
    }
  }

  // An okey in a meld stands for the number and colour of its place.
  Stone& OkeyFor(const std::string& code) {
    Stone& okey = Take("*");
    okey.name = code.substr(1);
    ValueChild(okey).name = code.substr(1);
    ValueChild(okey).tag = ColourOfLetter(code[0]);
    return okey;
  }

  // Puts the stone of `code` first on the pile: the next stone drawn.
  void NextDraw(const std::string& code) { table().stones.Insert(0, &Take(code)); }

  // A meld of another player lying open on the table.
  void OpenOnTable(const std::string& codes) {
    StoneList meld;
    Put(meld, codes);
    ASSERT_TRUE(AddOpenPerList::addOpenPerList->AddIt(meld, true));
  }

  static std::string Code(const Stone& stone) {
    if (stone.tag == kOk) return "*";
    const std::string letter = stone.tag == kBlack ? "K" : stone.tag.substr(0, 1);
    return letter + stone.name;
  }
  static std::string Codes(const StoneList& list) {
    std::string codes;
    for (const Stone* stone : list) codes += (codes.empty() ? "" : " ") + Code(*stone);
    return codes;
  }

  ComputerPlayer& seat(int number) { return ComputerPlayer::Seat(number); }
  double Now() const { return engine.clock().time(); }

  // Single frames until `done` holds; the game time then, or -1.
  double FramesUntil(const std::function<bool()>& done, double limitSeconds = 20.0) {
    const double until = Now() + limitSeconds;
    while (Now() < until) {
      runner.Step(1);
      if (done()) return Now();
    }
    return -1;
  }

  // One frame with the table watched.
  void WatchedFrame() {
    const int order = match().order;
    runner.Step(1);
    watch.Observe(Now());
    if (match().order != order) watch.CheckTable();
  }

  // Frames with the human's seat played by touches and the table watched,
  // until `done` holds or `limitSeconds` passed; true when it held.
  bool PlayWatched(const std::function<bool()>& done, double limitSeconds) {
    const double until = Now() + limitSeconds;
    while (Now() < until) {
      human.PlayIfDue();
      WatchedFrame();
      if (done()) return true;
    }
    return false;
  }

  std::string Violations() const {
    std::string all;
    for (const std::string& line : watch.violations()) all += line + "\n";
    return all;
  }

  TableWatch watch;
  platform::TouchScript script{[this] { WatchedFrame(); }};
  TouchHuman human{script, [this](int frames) {
                     for (int i = 0; i < frames; ++i) WatchedFrame();
                   }};

  // Gives seat `number` the turn and plays frames until it has handed the
  // turn on (or the hand ended); false when neither happened.
  bool PlayTurn(int number) {
    const int next = seat(number).row().handOver;
    match().order = number;
    return FramesUntil([&] { return match().order == next || !match().gameState; }) >= 0;
  }
};

}  // namespace okey::testing
