#pragma once

#include <string_view>

namespace okey {

// The captions the game-flow panels write, in one language.
struct PanelTexts {
  std::string_view doubleButton;
  std::string_view watchButton;
  std::string_view doubleOffer;
};

inline constexpr PanelTexts kTurkishPanelTexts{
    .doubleButton = "İkiye Katla",
    .watchButton = "İzle",
    .doubleOffer = "Kazandıklarını ikiye katlamak için bir reklam izle.",
};

inline constexpr PanelTexts kEnglishPanelTexts{
    .doubleButton = "Double",
    .watchButton = "Wacht",
    .doubleOffer = "Watch an ad to double your earnings",
};

// By the language test of the preference "Language".
const PanelTexts& CurrentPanelTexts();

}  // namespace okey
