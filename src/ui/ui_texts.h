#pragma once

#include <array>
#include <string_view>

namespace okey {

// The captions the game-flow panels, the bet panel and the daily gold
// write, in one language.
struct PanelTexts {
  std::string_view doubleButton;
  std::string_view watchButton;
  std::string_view doubleOffer;
  // The discard warning: its two lines and its two buttons.
  std::string_view discardRules;
  std::string_view discardPenalty;
  std::string_view discardCancel;
  std::string_view discardContinue;
  // The bet panel: its two titles and the words of modes 1 to 3.
  std::string_view gameModeTitle;
  std::string_view betAmountTitle;
  std::array<std::string_view, 3> modeWords;
  // The daily gold: the day title follows the day's number, then the
  // claim button's captions before and after the claim.
  std::string_view dayTitleAfterNumber;
  std::string_view take;
  std::string_view taken;
};

inline constexpr PanelTexts kTurkishPanelTexts{
    .doubleButton = "İkiye Katla",
    .watchButton = "İzle",
    .doubleOffer = "Kazandıklarını ikiye katlamak için bir reklam izle.",
    .discardRules = "Oyun kurallarına göre",
    .discardPenalty = "İşlenebilen bir taşı atarsanız 101 puan ceza alacaksınız!",
    .discardCancel = "Vazgeç",
    .discardContinue = "Devam et",
    .gameModeTitle = "OYUN MODU",
    .betAmountTitle = "BAHİS MİKTARI",
    .modeWords = {"Kolay", "Normal", "Zor"},
    .dayTitleAfterNumber = ". GÜN",
    .take = "AL",
    .taken = "ALINDI",
};

inline constexpr PanelTexts kEnglishPanelTexts{
    .doubleButton = "Double",
    .watchButton = "Wacht",
    .doubleOffer = "Watch an ad to double your earnings",
    .discardRules = "According to the game rules",
    .discardPenalty = "If you throw a craftable stone, you will be penalized 101 points!",
    .discardCancel = "Cancel",
    .discardContinue = "Continue",
    .gameModeTitle = "GAME MODE",
    .betAmountTitle = "BET AMOUNT",
    .modeWords = {"Easy", "Normal", "Hard"},
    .dayTitleAfterNumber = ". DAY",
    .take = "TAKE",
    .taken = "TAKEN",
};

// By the language test of the preference "Language".
const PanelTexts& CurrentPanelTexts();

}  // namespace okey
