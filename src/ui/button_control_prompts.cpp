/*
 * Handles the buttons of the rate prompt and of the list of other games, each inside
 * platform::Guard and with the click sounded first. Rating closes the prompt and starts the
 * coroutine that hands the store link on; postponing stores a state and a date in PlayerPrefs
 * before the prompt closes. The panels belong to PanelControl, so opening and closing go through
 * it.
 */
#include <string>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/services/application.h"
#include "platform/services/datetime.h"
#include "platform/services/send_intent.h"
#include "platform/store/player_prefs.h"
#include "ui/button_control.h"
#include "ui/panel_control.h"
#include "ui/store_links.h"

namespace okey {

using platform::PlayerPrefs;

void ButtonControl::RateTheGameBtnClick() {
  platform::Guard([&] {
    PlayClick();
    The(PanelControl::panelControl).CloseGiveUsRatePnl();
    StartCoroutine(ShareAndroidText(GameStoreWebLink()));
  });
}

void ButtonControl::LaterRateTheGameBtnClick() {
  platform::Guard([&] {
    PlayClick();
    dt1 = platform::LocalClock::Now();
    // One day from the press: pressed on a Monday at 18:00 local time, the stored date is Tuesday
    // 18:00.
    dt2 = platform::AddDays(dt1, 1);
    PlayerPrefs::SetInt("rateTheGameShowPnl", 3);
    PlayerPrefs::SetString("rateTheGameShowPnlDate", platform::ToText(dt2));
    The(PanelControl::panelControl).CloseGiveUsRatePnl();
  });
}

void ButtonControl::CloseGiveUsRatePnlBtnClick() {
  platform::Guard([&] {
    PlayClick();
    The(PanelControl::panelControl).CloseGiveUsRatePnl();
  });
}

void ButtonControl::otherOurGamesBtnClick() {
  platform::Guard([&] {
    PlayClick();
    The(PanelControl::panelControl).OpenOtherOurGamesPnl();
  });
}

void ButtonControl::OtherOurGamesPnlGameBtnClick(int row) {
  platform::Guard([&] {
    PlayClick();
    // Rows count from 1, so row 1 reads kOtherGames[0]. The check must precede the cast: row 0
    // would become a huge unsigned index.
    if (row < 1 || row > kOtherGameRows) throw std::out_of_range("no game row " + std::to_string(row));
    platform::Application::OpenURL(MarketLink(kOtherGames[static_cast<std::size_t>(row - 1)].storeId));
  });
}

void ButtonControl::CloseOurGamesPnlBtnClick() {
  platform::Guard([&] {
    PlayClick();
    The(PanelControl::panelControl).CloseOtherOurGamesPnl();
  });
}

// Whatever goes wrong in handing the link on is dropped: the share panel is
// closed already and nothing more is shown.
platform::Routine ButtonControl::ShareAndroidText(std::string lnk) {
  // lnk is taken by value because the body goes on after the caller has returned; the copy lives
  // in the coroutine.
  co_await platform::NextFrame{};
  try {
    platform::SendIntents::StartActivity({.type = "text/plain",
                                          .title = "TITLE",
                                          .text = lnk,
                                          .initialIntents = {"com.facebook.katana"}});
  } catch (...) {
  }
}

}  // namespace okey
