#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "human/human_components.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "support/stone_codes.h"
#include "support/table_fixture.h"
#include "table/arranging_components.h"
#include "table/ok_stone.h"
#include "table/player1.h"
#include "table/put_in_order.h"
#include "table/re_order_button.h"
#include "table/set_pos.h"

namespace okey::testing {

// The table scene with the arranging components and the human's stand-ins
// on it, reset as before a deal. Stones are taken by colour and number from
// the reset pools, each object at most once.
class ArrangeTest : public TableTest {
 protected:
  ArrangeTest() {
    // Only the turn state is read here; the match controller's own start
    // (panels, counters) stays out of these tests.
    if (!StartTheGame::startTheGame) StartTheGame::startTheGame = &turnState_;
    if (!StartPlayer::startPlayer) StartPlayer::startPlayer = &seatState_;
    platform::PlayerPrefs::Install(&prefs);
    platform::PlayerPrefs::SetInt("NoRaiseBet", 1);
    if (!Player1::player1) AddArrangingComponents(scene());
    if (!DragAndDrop::dragAndDrop) AddHumanComponents(scene());
    scene().StartPending();
    ResetTable();
  }
  ~ArrangeTest() override {
    if (StartTheGame::startTheGame == &turnState_) StartTheGame::startTheGame = nullptr;
    if (StartPlayer::startPlayer == &seatState_) StartPlayer::startPlayer = nullptr;
    platform::PlayerPrefs::Install(nullptr);
  }

  // The rack evaluation reads the opening rule.
  platform::MemoryPreferences prefs;

  // A plain stone, e.g. Take(kRed, 5); the second call gives the other copy.
  Stone* Take(const char* colour, int number) {
    for (StoneList* pool : Pools()) {
      for (Stone* stone : *pool) {
        if (stone->tag == colour && stone->name == std::to_string(number)) {
          pool->Remove(stone);
          return stone;
        }
      }
    }
    ADD_FAILURE() << "no " << colour << " " << number << " left";
    return nullptr;
  }

  // An okey copy standing for `number` of `colour` in its value child.
  Stone* TakeOkey(const char* colour, int number) {
    Stone* okey = Take(colour, number);
    okey->tag = kOk;
    ValueChild(*okey).name = std::to_string(number);
    ValueChild(*okey).tag = colour;
    return okey;
  }

  // "R5" "Y12" "B1" "K13" plain stones, "Ok" an okey standing for red 1.
  StoneList Stones(const std::vector<std::string>& codes) {
    StoneList list;
    for (const std::string& code : codes) {
      if (code == "Ok") {
        list.Add(TakeOkey(kRed, 1));
        continue;
      }
      list.Add(Take(ColourOf(code[0]), std::stoi(code.substr(1))));
    }
    return list;
  }

  static const char* ColourOf(char letter) { return ColourOfLetter(letter); }

  // "R5", "Ok" for an okey, "|" for a spacer.
  static std::string Code(const Stone& stone) {
    if (stone.tag == kEmpty) return "|";
    if (stone.tag == kOk) return "Ok";
    const char letter = stone.tag == kRed ? 'R' : stone.tag == kYellow ? 'Y' : stone.tag == kBlue ? 'B' : 'K';
    return letter + stone.name;
  }

  static std::string Codes(const StoneList& list) {
    std::string text;
    for (const Stone* stone : list) text += (text.empty() ? "" : " ") + Code(*stone);
    return text;
  }

  // The codes of a rack row by slot x, "." for a free place: from -9 to 9.
  std::string RowPicture(const StoneList& row) {
    std::string picture;
    for (int x = -9; x <= 9; ++x) {
      std::string here = ".";
      for (const Stone* stone : row) {
        if (stone->transform().position().x == static_cast<float>(x)) here = Code(*stone);
      }
      picture += (picture.empty() ? "" : " ") + here;
    }
    return picture;
  }

  void LayOutHand(const StoneList& hand, int dealer = 1) {
    StartTheGame::startTheGame->distributor = dealer;
    table().player1istaka = hand;
    Player1::player1->StartPlayer1();
  }

  // A rack a random deal can give: an indicator, its okey's two copies
  // tagged "Ok" (standing for their own value, as dealt), the fake okeys as
  // plain stones of that value, and `count` stones of what is left.
  template <class Generator>
  StoneList RandomRack(Generator& random, int count) {
    StoneManager& sm = table();
    StoneList all;
    for (StoneList* pool : Pools()) all.AddRange(*pool);
    std::uniform_int_distribution<int> pick(0, all.Count() - 1);
    Stone* indicator = all[pick(random)];
    all.Remove(indicator);
    const int number = StoneNumber(*indicator) % 13 + 1;
    const std::string colour = indicator->tag;
    for (Stone* stone : all) {
      if (stone->tag == colour && StoneNumber(*stone) == number) {
        stone->tag = kOk;
        ValueChild(*stone).name = std::to_string(number);
        ValueChild(*stone).tag = colour;
      }
    }
    for (Stone* fake : sm.fakeok) {
      fake->name = std::to_string(number);
      fake->tag = colour;
      all.Add(fake);
    }
    std::vector<Stone*> shuffled(all.begin(), all.end());
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    StoneList rack;
    for (int i = 0; i < count; ++i) rack.Add(shuffled[static_cast<std::size_t>(i)]);
    return rack;
  }

  // Long enough for the 0.2 s start and every move to end.
  void Settle() { runner.FastForward(2.0); }

 private:
  StartTheGame turnState_;
  StartPlayer seatState_;

  std::vector<StoneList*> Pools() {
    StoneManager& sm = table();
    return {&sm.red1, &sm.red2, &sm.yellow1, &sm.yellow2, &sm.blue1, &sm.blue2, &sm.black1, &sm.black2};
  }
};

}  // namespace okey::testing
