/*
 * Keeps the wording in two constant tables of the same shape, Turkish and English, and picks one
 * by the stored language preference. A caller takes the current table, then looks up a message in
 * it by number. The preference is read again on each call, so a changed language shows from the
 * next call on, while a reference already held keeps its old language.
 */
#include "hand/texts.h"

#include "platform/store/player_prefs.h"

namespace okey {

// The numbers are keys, not positions: 16 and 17 have no entry, so 18 sits at index 15. A list
// shorter than the array would still compile and leave entries numbered 0 at its end.
const LanguageTexts kTurkishTexts{
    .messages = {{
        {1, "Sıra sende değil!"},
        {2, "Önce bir taş al!"},
        {3, "Tüm taşların işlenmemiş!"},
        {4, "Aldığın taş (", Embed::CallerText, ") sadece onu bırakabilirsin!"},
        {5, "Son taşı göstergenin üzerine bırakarak oyunu bitirebilirsin!"},
        {6, "Atılan taşı aldın sadece elini açabilir veya aldığın taşı geri koyabilirsin!"},
        {7, "Tüm taşlar açılabilir durumda bir tanesini bitiş taşı olarak ayırın!"},
        {8, "Bu oyunda seri olarak açtın çift olarak açamazsın!"},
        {9, "Bu oyunda çift olarak açtın seri olarak açamazsın!"},
        {10, "5 çiftin yok çiftte açamazsın!"},
        {11, "Hiç çiftin yok!"},
        {12, "101 sayın yok elini açamazsın!"},
        {13, "Açılan en yüksek sayıdan (", Embed::CallerText, ")'den daha az sayı ile elini açamazsın!"},
        {14, "Henüz elini açmadın taş işleyemezsin!"},
        {15, "Bahis miktarını seçmedin!"},
        {18, "Oyun kurallarına göre elini açtıktan sonra atılan taşı alamazsın!"},
        {19, "Tamamlanmadan çıktığın oyundan sana ", Embed::RefundedGold, " Gold iade edildi."},
    }},
    .openHandBefore = " : ",
    .openHandAfter = " sayı ile elini açıyor",
    .indicatorShowed = " Gösterge gösterdi",
    .defaultNames = {"Oyuncu 1", "Oyuncu 2", "Oyuncu 3", "Oyuncu 4"},
};

// Carries the same numbers and embeds as the Turkish table, because callers pass only a number
// whatever the language. The spaces at the edges of the parts belong to the text.
const LanguageTexts kEnglishTexts{
    .messages = {{
        {1, "It's not your turn!"},
        {2, "Take a stone first!"},
        {3, "Not all stones are processed!"},
        {4, "The stone (", Embed::CallerText, ") you received is only you can drop it!"},
        {5, "You can finish the game by dropping the last stone on the indicator!"},
        {6, "You have received the thrown stone, you can just open your hand or put back the stone you took!"},
        {7, "All tiles are unlockable, take one as the finishing stone!"},
        {8, "In this game, you opened it in series, you can't open it as a pair!"},
        {9, "In this game, you can open it as a couple, you can't open it as a series!"},
        {10, "You don't have 5 pairs, you can't open in pairs!"},
        {11, "You don't have any pairs!"},
        {12, "You don't have 101, you can't open your hand!"},
        {13, "You cannot open your hand with less than (", Embed::CallerText, ") numbers from the highest number opened!"},
        {14, "You haven't opened your hand yet, you can't process stone!"},
        {15, "You did not choose the bet amount!"},
        {18, "According to the game rules, you can't take the thrown stone after you open your hand!"},
        {19, "", Embed::RefundedGold, " Gold has been returned to you from the game you left before it was completed."},
    }},
    .openHandBefore = " : opens hand with ",
    .openHandAfter = " number",
    .indicatorShowed = " The indicator showed",
    .defaultNames = {"Player 1", "Player 2", "Player 3", "Player 4"},
};

// The match is exact: any other stored value, even "turkish", selects English.
bool IsTurkish() { return platform::PlayerPrefs::GetString("Language") == "Turkish"; }

const LanguageTexts& CurrentTexts() { return IsTurkish() ? kTurkishTexts : kEnglishTexts; }

const NumberedMessage* FindMessage(const LanguageTexts& texts, int number) {
  // Bound by reference, since the address returned must point into the table and not at a loop
  // copy; it stays valid as long as the table does.
  for (const auto& message : texts.messages) {
    if (message.number == number) return &message;
  }
  return nullptr;
}

}  // namespace okey
