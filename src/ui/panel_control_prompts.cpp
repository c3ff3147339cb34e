/*
 * Fills and shows the share prompt and the other-games prompt, and hides them again. Both opening
 * methods raise openPnl and write their captions before they start the scale tween, so a panel
 * grows with its texts already in place. The other-games prompt also has its rows matched against
 * the installed applications before it is shown. The closing methods clear the flag as the hiding
 * tween starts, not when it ends.
 */
#include <string>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/core/tween.h"
#include "platform/services/application.h"
#include "platform/services/package_manager.h"
#include "platform/ui/selectable.h"
#include "ui/panel_control.h"
#include "ui/store_links.h"
#include "ui/window_texts.h"

namespace okey {

namespace {

constexpr float kPromptSeconds = 0.2f;

}  // namespace

void PanelControl::OpenGiveUsRatePnl() {
  platform::Guard([&] {
    openPnl = true;
    const WindowTexts& texts = CurrentWindowTexts();
    The(giveUsRatePnlTxt).text = texts.giveUsRatePnlTxt;
    The(giveUsRatePnlBtnTxt).text = texts.giveUsRatePnlBtnTxt;
    // The panel's "Later" is scene text; written here it follows the
    // language like the rest of the panel.
    The(giveUsRatePnlBtnTxt1).text = texts.suggestionLaterTxt;
    Show(giveUsRatePnl, kPromptSeconds);
  });
}

void PanelControl::CloseGiveUsRatePnl() {
  platform::Guard([&] {
    openPnl = false;
    Hide(giveUsRatePnl, kPromptSeconds);
  });
}

void PanelControl::OpenOtherOurGamesPnl() {
  platform::Guard([&] {
    openPnl = true;
    const WindowTexts& texts = CurrentWindowTexts();
    The(otherOurGamesPnlTxt).text = texts.otherOurGamesPnlTxt;
    for (platform::Text* caption : otherGameBtnTxt) The(caption).text = texts.goToStore;
    The(suggestionLaterTxt).text = texts.suggestionLaterTxt;
    The(suggestionNeverTxt).text = texts.suggestionNeverTxt;
    // Must follow the loop that puts the store caption on each row: it overwrites the caption of
    // the installed games, and in the other order that mark would be lost.
    IsPackageInstalled();
    Show(otherOurGamesPnl, kPromptSeconds);
  });
}

void PanelControl::CloseOtherOurGamesPnl() {
  platform::Guard([&] {
    openPnl = false;
    Hide(otherOurGamesPnl, kPromptSeconds);
  });
}

void PanelControl::IsPackageInstalled() {
  platform::Guard([&] {
    if (!platform::Application::isAndroid()) return;
    for (const std::string& package : platform::PackageManager::InstalledApplications()) {
      for (int row = 1; row <= kOtherGameRows; ++row) {
        // Rows count from 1 and kOtherGames from 0: row 3 is compared with entry 2.
        if (package != kOtherGames[static_cast<std::size_t>(row - 1)].storeId) continue;
        platform::Selectable* button = The(otherGameBtn[row]).GetComponent<platform::Selectable>();
        if (button == nullptr) throw std::logic_error(otherGameBtn[row]->name + " is not a button");
        button->interactable = false;
        The(otherGameBtnTxt[row]).text = CurrentWindowTexts().installed;
      }
    }
  });
}

}  // namespace okey
