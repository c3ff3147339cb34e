#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/core/same_text.h"

namespace platform {

class Label;
// A text to compare a label with or join it to: labels themselves, and
// kinds of label, go through the overloads for two labels.
template <class Text>
concept OtherText = std::convertible_to<const Text&, std::string_view> && !std::derived_from<Text, Label>;

// A game object's name or tag: a string the game reads as data (a stone's
// number, its colour, a slot's occupancy). It reads as a std::string; what
// it adds is that the whole number it spells is parsed once, on the first
// read after an assignment, because arranging a rack asks stones for their
// numbers thousands of times a deal. Comparisons are inline so that a tag
// compared with a constant costs a length check and a few bytes.
class Label {
 public:
  Label() = default;
  // A text made for the label moves in; objects are made by the thousand.
  Label(std::string&& text) : text_(std::move(text)) {}
  Label(const std::string& text) : text_(text) {}
  Label(const char* text) : text_(text) {}
  Label(std::string_view text) : text_(text) {}
  // A copy takes the text and its reading, not the counter the original
  // also counts its changes in.
  Label(const Label& other)
      : text_(other.text_), number_(other.number_), read_(other.read_), changeCount_(other.changeCount_) {}

  // Names and tags are mostly set again to what they already say (every
  // slot to "Empty" each deal, stones to their own numbers): the text and
  // its reading are then left as they are.
  Label& operator=(std::string_view text) {
    if (!SameText(text_, text)) {
      text_.assign(text);
      TextChanged();
    }
    return *this;
  }
  Label& operator=(const char* text) { return *this = std::string_view(text); }
  Label& operator=(const std::string& text) { return *this = std::string_view(text); }
  Label& operator=(std::string&& text) {
    if (!SameText(text_, text)) {
      text_ = std::move(text);
      TextChanged();
    }
    return *this;
  }
  // Taking another label's text, and its reading, is a change of this
  // one's like any other: its change count stays its own.
  Label& operator=(const Label& other) {
    if (!SameText(text_, other.text_)) {
      text_ = other.text_;
      number_ = other.number_;
      read_ = other.read_;
      Counted();
    }
    return *this;
  }
  void clear() {
    text_.clear();
    TextChanged();
  }

  // Counts every change of the text: what is worked out from it can be
  // kept while the count stays.
  std::uint64_t changeCount() const { return changeCount_; }
  // Every later change of the text is also counted in `counter` (null:
  // nowhere), which many labels may share: one count then tells a holder
  // whether any of them changed.
  void AlsoCountChangesIn(std::uint64_t* counter) { alsoCountedIn_ = counter; }

  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }
  operator std::string_view() const { return text_; }

  // What platform::TryParseInt reads from the text.
  std::optional<int> number() const {
    if (read_ == Read::NotYet) Parse();
    if (read_ == Read::Number) return number_;
    return std::nullopt;
  }

  std::size_t size() const { return text_.size(); }
  std::size_t length() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  const char* c_str() const { return text_.c_str(); }
  const char* data() const { return text_.data(); }
  char operator[](std::size_t at) const { return text_[at]; }
  auto begin() const { return text_.begin(); }
  auto end() const { return text_.end(); }
  std::string substr(std::size_t at = 0, std::size_t count = std::string::npos) const {
    return text_.substr(at, count);
  }
  std::size_t find(std::string_view what, std::size_t at = 0) const { return text_.find(what, at); }
  bool starts_with(std::string_view prefix) const { return text_.starts_with(prefix); }

  friend bool operator==(const Label& a, const Label& b) { return SameText(a.text_, b.text_); }
  template <class Text>
    requires OtherText<Text>
  friend bool operator==(const Label& a, const Text& b) {
    return SameText(a.text_, std::string_view(b));
  }
  friend std::strong_ordering operator<=>(const Label& a, const Label& b) { return a.text_ <=> b.text_; }
  template <class Text>
    requires OtherText<Text>
  friend std::strong_ordering operator<=>(const Label& a, const Text& b) {
    return std::string_view(a.text_) <=> std::string_view(b);
  }

  friend std::string operator+(const Label& a, const Label& b) { return a.text_ + b.text_; }
  template <class Text>
    requires OtherText<Text>
  friend std::string operator+(const Label& a, const Text& b) {
    std::string joined = a.text_;
    joined += std::string_view(b);
    return joined;
  }
  template <class Text>
    requires OtherText<Text>
  friend std::string operator+(const Text& a, const Label& b) {
    std::string joined(std::string_view{a});
    joined += b.text_;
    return joined;
  }
  friend std::string operator+(char a, const Label& b) { return a + b.text_; }
  friend std::ostream& operator<<(std::ostream& out, const Label& label) { return out << label.text_; }

 private:
  enum class Read : unsigned char { NotYet, Number, NotANumber };
  void Parse() const;
  void TextChanged() {
    read_ = Read::NotYet;
    Counted();
  }
  void Counted() {
    ++changeCount_;
    if (alsoCountedIn_) ++*alsoCountedIn_;
  }
  std::string text_;
  mutable int number_ = 0;
  mutable Read read_ = Read::NotYet;
  std::uint64_t changeCount_ = 0;
  std::uint64_t* alsoCountedIn_ = nullptr;
};

}  // namespace platform
