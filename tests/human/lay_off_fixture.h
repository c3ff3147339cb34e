#pragma once

#include <string>
#include <vector>

#include "hand/texts.h"
#include "support/stone_codes.h"
#include "tablemelds/melds_fixture.h"

namespace okey::testing {

// A table where the human has opened and may lay off: melds are laid
// through the grid, rack stones placed by code ("R9" is red 9, "R9*" its
// second copy), and the lists read back as "R9@1" (stone and meld number).
class LayOffButtonTest : public MeldsTest {
 protected:
  LayOffButtonTest() {
    seatState.openHandP[1] = true;
    buttons().seriOrTwin = 2;
  }

  Stone& S(const std::string& code) {
    const bool second = code.back() == '*';
    const int number = std::stoi(code.substr(1, code.size() - (second ? 2 : 1)));
    return Take(ColourOfLetter(code[0]), number, second ? 2 : 1);
  }

  StoneList Codes(const std::vector<std::string>& codes) {
    StoneList stones;
    for (const std::string& code : codes) stones.Add(&S(code));
    return stones;
  }

  // Rack stones side by side from `slot` of a row.
  void Rack(const StoneList& stones, int slot = 0, bool top = true) {
    for (Stone* stone : stones) {
      const SlotList& row = top ? slots().wpTopList : slots().wpBottomList;
      OnRack(*stone, row[slot++]->transform().position().x, top);
    }
  }

  // Asks for an evaluation and lets it run.
  void Evaluate() {
    buttons().AddStoneToUseful();
    Settle();
  }

  // The lay-off button, then time for every flight and evaluation.
  void Press() {
    buttons().AddStoneToPerBtnClick();
    Settle();
  }

  static std::string Code(const Stone& stone) {
    const char letter = stone.tag == kRed ? 'R' : stone.tag == kYellow ? 'Y' : stone.tag == kBlue ? 'B' : 'K';
    return letter + stone.name;
  }

  std::string Listed() {
    std::string text;
    for (int i = 0; i < buttons().usefulLst.Count(); ++i) {
      text += (text.empty() ? "" : " ") + Code(*buttons().usefulLst[i]) + "@" + std::to_string(buttons().listName[i]);
    }
    return text;
  }

  bool OnTheRack(Stone& stone) {
    return table().player1istakaTop.Contains(&stone) || table().player1istakaBottom.Contains(&stone);
  }

  static bool Highlighted(Stone& stone) {
    return HighlightChild(stone).activeSelf() && !ValueChild(stone).activeSelf();
  }

  // Whether the toast now shows the message to keep the last stone.
  static bool ToldToKeepTheLastStone() {
    const std::string& shown = NotificationManager::notificationManager->tx;
    for (const LanguageTexts* texts : {&kTurkishTexts, &kEnglishTexts}) {
      for (const NumberedMessage& message : texts->messages) {
        if (message.number == 5 && shown == message.before) return true;
      }
    }
    return false;
  }

  bool TakeBackShown() { return buttonControl().takeBackBtn->activeSelf(); }
};

}  // namespace okey::testing
