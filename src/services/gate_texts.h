/*
 * Holds the gate's panel texts as two compile-time tables of the same shape, plus the store page
 * that the update button opens.
 */
#pragma once

namespace okey::gate_texts {

// The gate's panels speak the device's system language: the game's own
// language preference is only written later, at the table.
struct Texts {
  const char* forceUpdate;
  const char* goToGooglePlay;
  const char* sorry;
  const char* close;
  const char* loading;
  const char* tryAgain;
  const char* consentFailed;
};

// Values are matched to the fields of Texts by position, and all are plain strings, so a swapped
// pair would still compile. The first two literals have no comma between them and join into
// forceUpdate; a comma there would shift every later text by one.
inline constexpr Texts kTurkish{
    "Bu oyun güncel olmadığından dolayı açılamıyor, oyunu güncellemek için aşağıdaki butona basarak google "
    "play'e gidebilirsiniz.",
    "Google play'e git",
    "Sizi kaybettiğimiz için üzgünüz ancak Bu oyun sizin cihazınız ile uyumlu olmadığından açılamıyor.",
    "Kapat",
    "Yükleniyor...",
    "Tekrar dene",
    "Reklam izni alınamadı."};

inline constexpr Texts kEnglish{
    "This game cannot be opened because it is out of date, you can go to google play by clicking the button "
    "below to update the game.",
    "Go to the google play",
    "We are sorry to lose you, but this game cannot be opened because it is not compatible with your device.",
    "Close",
    "Loading...",
    "Try again",
    "The advertising consent could not be settled."};

const Texts& ForSystemLanguage();

inline constexpr const char* kStorePage = "market://details?id=com.tezvora.lurvanta&pli=1";

}  // namespace okey::gate_texts
