/*
 * Edits a UTF-8 text and tells listeners about it. Typing, deleting and both setters end in
 * Assign, which applies the limit, drops a change that alters nothing and only then notifies.
 * Focus gates the player's edits, not the setters.
 */
#include "platform/ui/input_field.h"

#include "platform/ui/utf16.h"

namespace platform {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void InputField::Click() {
  if (IsInteractable()) focused_ = true;
}

void InputField::Type(const std::string& typed) {
  if (focused_ && IsInteractable()) SetText(text_ + typed);
}

void InputField::Backspace() {
  if (!focused_ || !IsInteractable() || text_.empty()) return;
  // Steps back over continuation bytes, so a two-byte "é" goes whole.
  std::size_t end = text_.size() - 1;
  while (end > 0 && IsContinuation(text_[end])) --end;
  SetText(text_.substr(0, end));
}

void InputField::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Assign(const std::string& text, bool notify) {
  std::string limited = characterLimit > 0 ? CutToUtf16Units(text, characterLimit) : text;
  if (limited == text_) return;
  text_ = std::move(limited);
  if (notify) onValueChanged.Invoke(text_);
}

}  // namespace platform
