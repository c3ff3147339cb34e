/*
 * Writes the current language's captions into the scene's text objects, looping over one table
 * that pairs each text field with its string.
 */
#include "ui/text_language.h"

#include <string_view>
#include <utility>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "ui/window_texts.h"

namespace okey {

void TextLanguage::SetIt() {
  platform::Guard([&] {
    const WindowTexts& t = CurrentWindowTexts();
    // A new caption needs a row here, or its text object keeps what the scene gave it.
    const std::pair<platform::Text*, std::string_view> captions[] = {
        {settingsBtnTxt, t.settingsBtnTxt},
        {namesBtnTxt, t.namesBtnTxt},
        {rulesBtnTxt, t.rulesBtnTxt},
        {howPlayBtnTxt, t.howPlayBtnTxt},
        {statisticsBtnTxt, t.statisticsBtnTxt},
        {settingSaweBtnTxt, t.settingSaweBtnTxt},
        {namesSaweBtnTxt, t.namesSaweBtnTxt},
        {pauseTxt, t.pauseTxt},
        {pauseTxt2, t.pauseTxt2},
        {playBtnTxt, t.playBtnTxt},
        {stonesAreGoneTxt, t.stonesAreGoneTxt},
        {reDistributionBtnTxt, t.reDistributionBtnTxt},
        {newAGameBtnTxt, t.newAGameBtnTxt},
        {continueBtnTxt1, t.continueBtnTxt1},
        {newAGameBtnTxt1, t.newAGameBtnTxt1},
    };
    // Rows are written in order, so an exception at one leaves the later texts as they were.
    for (const auto& [field, caption] : captions) The(field).text = caption;
  });
}

}  // namespace okey
