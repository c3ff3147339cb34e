#pragma once

#include <string>

#include "computer/computer_player.h"
#include "hand/match_fixture.h"
#include "hand/notification_manager.h"
#include "hand/texts.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "platform/core/scene.h"
#include "platform/core/touch_script.h"
#include "support/rack_picture.h"
#include "support/stone_codes.h"
#include "table/stone_manager_reset.h"
#include "table/way_points.h"
#include "tablemelds/add_open_per_list.h"

namespace okey::testing {

// The whole game scene, bet panel closed, with a reset table and the human
// to move in a fresh hand whose okey is red 1 ("Ok" one of its two copies,
// "Fk" a fake okey). Racks are laid from pictures; the buttons are tapped
// through the camera like a finger would.
class ButtonsTest : public MatchTest {
 protected:
  ButtonsTest() {
    Begin();
    panels().CloseBetPnl();
    runner.FastForward(0.5);
    WayPoints::wayPoints->ResetWayPoints();
    WayPoints::wayPoints->ResetWayRowPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
    table().indicatorStone = Take(kRed, 13);
    match().order = 1;
    match().gameState = true;
    SetInt("NoRaiseBet", 1);
    SetInt("sound", 1);
    hand().StartDragAndDrop();
    seats().StartIt();
    // The tests hand the turn code around themselves: the computer seats
    // would otherwise take the turns they are given.
    for (int seat = 2; seat <= 4; ++seat) ComputerPlayer::Seat(seat).enabled = false;
  }

  DragAndDrop& hand() { return *DragAndDrop::dragAndDrop; }
  ButtonClick3D& buttons() { return *ButtonClick3D::buttonClick3D; }
  NotificationManager& toast() { return *NotificationManager::notificationManager; }
  AddOpenPerList& grid() { return *AddOpenPerList::addOpenPerList; }

  // The hand-start lock-out runs out after 100 frames of play.
  void Unlock() { runner.Step(100); }

  // The shown variant of the button with that tag.
  platform::GameObject& Button(const std::string& tag) {
    for (const auto& object : engine.activeScene()->objects()) {
      if (object->tag == tag && object->activeInHierarchy()) return *object;
    }
    throw std::logic_error("no shown button " + tag);
  }

  void Tap(const std::string& tag) { script.Tap(Button(tag).transform().position()); }
  // Taps and lets every flight and the toast end.
  void TapAndSettle(const std::string& tag) {
    Tap(tag);
    runner.FastForward(3.0);
  }

  StoneList LayTop(const std::string& picture) {
    return LayRackPicture(picture, WayPoints::wayPoints->wpTopList, table().player1istakaTop, Taker());
  }
  StoneList LayBottom(const std::string& picture) {
    return LayRackPicture(picture, WayPoints::wayPoints->wpBottomList, table().player1istakaBottom, Taker());
  }

  Stone* Take(const char* colour, int number) {
    for (StoneList* pool : {&table().red1, &table().red2, &table().yellow1, &table().yellow2, &table().blue1,
                            &table().blue2, &table().black1, &table().black2}) {
      for (Stone* stone : *pool) {
        if (stone->tag == colour && stone->name == std::to_string(number)) {
          pool->Remove(stone);
          return stone;
        }
      }
    }
    throw std::logic_error("no such stone left");
  }

  // The English text of message `number`, with `text` where it embeds one.
  static std::string Message(int number, const std::string& text = "") {
    const NumberedMessage& message = *FindMessage(kEnglishTexts, number);
    return std::string(message.before) + (message.embed == Embed::CallerText ? text : "") +
           std::string(message.after);
  }

  int RackCount() { return table().player1istakaTop.Count() + table().player1istakaBottom.Count(); }
  int OpenMelds() {
    int melds = 0;
    for (const StoneList& meld : table().openPerLst) melds += meld.Empty() ? 0 : 1;
    return melds;
  }
  int OpenPairs() {
    int pairs = 0;
    for (const StoneList& pair : table().openTwinPerLst) pairs += pair.Empty() ? 0 : 1;
    return pairs;
  }

  platform::TouchScript script{[this] { runner.Step(1); }};

 private:
  std::function<Stone*(const std::string&)> Taker() {
    return [this](const std::string& code) -> Stone* {
      if (code == "Ok") {
        Stone* okey = Take(kRed, 1);
        okey->tag = kOk;
        ValueChild(*okey).name = "1";
        ValueChild(*okey).tag = kRed;
        return okey;
      }
      if (code == "Fk") {
        Stone* fake = table().fakeok[0];
        table().fakeok.RemoveAt(0);
        fake->name = "1";
        fake->tag = kRed;
        return fake;
      }
      return Take(ColourOfLetter(code[0]), std::stoi(code.substr(1)));
    };
  }
};

}  // namespace okey::testing
