#pragma once

#include <array>
#include <string_view>

namespace okey {

// Every caption of the settings window, its pages, the scene's fixed
// captions and the review, share and other-games prompts, in one language.
struct WindowTexts {
  // Settings page.
  std::string_view termsLnk;
  std::string_view privacyPolicyLnk;
  std::string_view deductFromTheNumberTxt;
  std::string_view gameSpeedTxt;
  std::string_view gameModeTxt;
  std::string_view raiseTheTetTxt;
  std::string_view bgColorTxt;
  std::string_view fastLabel;
  std::string_view slowLabel;
  // Easy, normal, hard.
  std::array<std::string_view, 3> gameModeLabels;
  std::string_view saved;

  // Names page, seat 1 to 4.
  std::array<std::string_view, 4> playerNameTxt;

  // Rules page, lines 1 to 9.
  std::array<std::string_view, 9> rulesTxt;
  // How-to-play page: four lines per sub-page, sub-page k from 4k - 3.
  std::array<std::string_view, 28> howToPlayTxt;

  // Statistics page.
  std::string_view titleFirstTxt;
  std::string_view titleSecondTxt;
  std::string_view titleThirdTxt;
  std::string_view titleTotalScoreTxt;

  // The scene's fixed captions.
  std::string_view settingsBtnTxt;
  std::string_view namesBtnTxt;
  std::string_view rulesBtnTxt;
  std::string_view howPlayBtnTxt;
  std::string_view statisticsBtnTxt;
  std::string_view settingSaweBtnTxt;
  std::string_view namesSaweBtnTxt;
  std::string_view pauseTxt;
  std::string_view pauseTxt2;
  std::string_view playBtnTxt;
  std::string_view stonesAreGoneTxt;
  std::string_view reDistributionBtnTxt;
  std::string_view newAGameBtnTxt;
  std::string_view continueBtnTxt1;
  std::string_view newAGameBtnTxt1;

  // Share panel.
  std::string_view giveUsRatePnlTxt;
  std::string_view giveUsRatePnlBtnTxt;
  // Other-games panel.
  std::string_view otherOurGamesPnlTxt;
  std::string_view goToStore;
  std::string_view installed;
  std::string_view suggestionLaterTxt;
  std::string_view suggestionNeverTxt;

  // The desktop's own forms: what the player is told where a phone would
  // hand over to another application.
  std::string_view linkCopied;
  std::string_view storePage;
  std::string_view linkNotOpened;
  std::string_view reviewTitle;
  std::string_view reviewQuestion;
  std::string_view reviewLater;
};

extern const WindowTexts kTurkishWindowTexts;
extern const WindowTexts kEnglishWindowTexts;

// By the language test of the preference "Language".
const WindowTexts& CurrentWindowTexts();

}  // namespace okey
