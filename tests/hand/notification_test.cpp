/*
 * Checks the wording of toasts in both languages and the rule that one toast shows at a time. Two
 * texts matter: tx is the message last composed, and the text on the panel is the one being shown.
 * A call made while a toast is up still composes tx but leaves the panel alone. Tests that need a
 * second toast on the panel therefore wait for the first to end, and the others read tx.
 */
#include <gtest/gtest.h>

#include <string>

#include "hand/texts.h"
#include "hand_fixture.h"

namespace okey::testing {
namespace {

class NotificationTest : public HandTest {
 protected:
  // What the player sees, which lags behind tx while an earlier toast is still up.
  std::string Shown() { return toast().notificationTxt->text; }
  platform::Vector2 PanelAt() { return toast().notificationRectTransform->anchoredPosition; }
  // The flag p stays set while a toast is up. A timeout fails the test, but the fatal assertion
  // leaves only this helper, so the caller's next lines still run.
  void LetToastEnd() { ASSERT_TRUE(runner.RunUntil([&] { return !toast().p; }, 10.0)); }
};

// One message number with the exact text expected in each language.
struct MessageCase {
  int number;
  const char* turkish;
  const char* english;
};

// With "Okey" as the caller's text and a refund of 250.
const MessageCase kMessages[] = {
    {1, "Sıra sende değil!", "It's not your turn!"},
    {2, "Önce bir taş al!", "Take a stone first!"},
    {3, "Tüm taşların işlenmemiş!", "Not all stones are processed!"},
    {4, "Aldığın taş (Okey) sadece onu bırakabilirsin!", "The stone (Okey) you received is only you can drop it!"},
    {5, "Son taşı göstergenin üzerine bırakarak oyunu bitirebilirsin!",
     "You can finish the game by dropping the last stone on the indicator!"},
    {6, "Atılan taşı aldın sadece elini açabilir veya aldığın taşı geri koyabilirsin!",
     "You have received the thrown stone, you can just open your hand or put back the stone you took!"},
    {7, "Tüm taşlar açılabilir durumda bir tanesini bitiş taşı olarak ayırın!",
     "All tiles are unlockable, take one as the finishing stone!"},
    {8, "Bu oyunda seri olarak açtın çift olarak açamazsın!",
     "In this game, you opened it in series, you can't open it as a pair!"},
    {9, "Bu oyunda çift olarak açtın seri olarak açamazsın!",
     "In this game, you can open it as a couple, you can't open it as a series!"},
    {10, "5 çiftin yok çiftte açamazsın!", "You don't have 5 pairs, you can't open in pairs!"},
    {11, "Hiç çiftin yok!", "You don't have any pairs!"},
    {12, "101 sayın yok elini açamazsın!", "You don't have 101, you can't open your hand!"},
    {13, "Açılan en yüksek sayıdan (Okey)'den daha az sayı ile elini açamazsın!",
     "You cannot open your hand with less than (Okey) numbers from the highest number opened!"},
    {14, "Henüz elini açmadın taş işleyemezsin!", "You haven't opened your hand yet, you can't process stone!"},
    {15, "Bahis miktarını seçmedin!", "You did not choose the bet amount!"},
    {18, "Oyun kurallarına göre elini açtıktan sonra atılan taşı alamazsın!",
     "According to the game rules, you can't take the thrown stone after you open your hand!"},
    {19, "Tamamlanmadan çıktığın oyundan sana 250 Gold iade edildi.",
     "250 Gold has been returned to you from the game you left before it was completed."},
};

TEST_F(NotificationTest, EveryMessageReadsExactlyInBothLanguages) {
  // Message 19 takes its amount from this key, not from the caller's text.
  platform::PlayerPrefs::SetInt("returnTheGold", 250);
  // Any language other than Turkish reads as English: Deutsch stands for an unsupported one, and
  // the deleted key below for none at all.
  for (const auto& [language, turkish] : {std::pair{"Turkish", true}, {"English", false}, {"Deutsch", false}}) {
    platform::PlayerPrefs::SetString("Language", language);
    for (const MessageCase& message : kMessages) {
      toast().ErrorMessage(message.number, "Okey");
      // Compares tx because the loop does not wait between messages, so most of these toasts never
      // get to the panel.
      EXPECT_EQ(toast().tx, turkish ? message.turkish : message.english) << language << " " << message.number;
    }
  }
  platform::PlayerPrefs::DeleteKey("Language");
  toast().ErrorMessage(1, "");
  EXPECT_EQ(toast().tx, "It's not your turn!");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(NotificationTest, AToastRaisedWhileAnotherShowsIsDropped) {
  toast().ErrorMessage(1, "");
  toast().ErrorMessage(2, "");
  EXPECT_EQ(Shown(), "It's not your turn!");
  EXPECT_EQ(toast().tx, "Take a stone first!");
  runner.Advance(1.0);
  // After one second the panel has moved to its showing place; once the toast ends it is back at
  // startPos.
  EXPECT_EQ(PanelAt(), (platform::Vector2{0.0f, 200.0f}));
  toast().ErrorMessage(3, "");
  EXPECT_EQ(Shown(), "It's not your turn!");
  LetToastEnd();
  EXPECT_EQ(PanelAt(), (platform::Vector2{toast().startPos.x, toast().startPos.y}));
  // A number without a text shows the last composed one again.
  toast().ErrorMessage(0, "");
  // Message 3 was dropped while message 1 was up, yet it was composed last, so it is the one that
  // appears now.
  EXPECT_EQ(Shown(), "Not all stones are processed!");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(NotificationTest, ANumberWithoutTextShowsTheLastComposedOne) {
  // Nothing has been composed yet, so the toast is empty, but it still runs its course and has to
  // end before the next can show.
  toast().ErrorMessage(0, "");
  EXPECT_EQ(Shown(), "");
  LetToastEnd();
  toast().ErrorMessage(15, "");
  LetToastEnd();
  // Number 16 has no text of its own; the caller's text is not used in its place, and message 15
  // appears again.
  toast().ErrorMessage(16, "ignored");
  EXPECT_EQ(Shown(), "You did not choose the bet amount!");
}

TEST_F(NotificationTest, TheRefundNoticeReadsTheStoreWhenComposed) {
  platform::PlayerPrefs::SetInt("returnTheGold", 500);
  // The caller's 7 must not appear in the notice: the amount is the 500 in the store.
  toast().ErrorMessage(19, "7");
  EXPECT_EQ(toast().tx, "500 Gold has been returned to you from the game you left before it was completed.");
}

TEST_F(NotificationTest, SeatToastsJoinTheSeatNameWithoutAddedSpaces) {
  platform::PlayerPrefs::SetString("P3Name", "Player 3");
  toast().OpenHand(3, 105);
  EXPECT_EQ(Shown(), "Player 3 : opens hand with 105 number");
  platform::PlayerPrefs::SetString("Language", "Turkish");
  platform::PlayerPrefs::SetString("P2Name", "Ali");
  toast().OpenHand(2, 120);
  // The toast for seat 3 is still up, so this one is only composed; the new language and name
  // already apply to it.
  EXPECT_EQ(toast().tx, "Ali : 120 sayı ile elini açıyor");
  // A seat outside 1 to 4 keeps the previous seat's name.
  toast().IndicatorShow(9);
  EXPECT_EQ(toast().tx, "Ali Gösterge gösterdi");
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
