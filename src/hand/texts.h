#pragma once

#include <array>
#include <string>
#include <string_view>

namespace okey {

// What a numbered message embeds between its two parts.
enum class Embed { None, CallerText, RefundedGold };

struct NumberedMessage {
  int number;
  std::string_view before;
  Embed embed = Embed::None;
  std::string_view after = {};
};

// Every text this subsystem shows or writes, in one language.
struct LanguageTexts {
  std::array<NumberedMessage, 17> messages;
  // Seat toasts: name, then the parts below.
  std::string_view openHandBefore;
  std::string_view openHandAfter;
  std::string_view indicatorShowed;
  // First-run seat names, seat 1 to 4.
  std::array<std::string_view, 4> defaultNames;
};

extern const LanguageTexts kTurkishTexts;
extern const LanguageTexts kEnglishTexts;

// The language test: Turkish when the preference "Language" is "Turkish".
bool IsTurkish();
const LanguageTexts& CurrentTexts();

// The message of that number, or nullptr for a number without a text.
const NumberedMessage* FindMessage(const LanguageTexts& texts, int number);

}  // namespace okey
