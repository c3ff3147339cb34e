#pragma once

#include <string>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

// A one-line text input. `characterLimit` (0 for none) counts UTF-16 units;
// a text set or typed past it is cut without splitting a character.
// `onValueChanged` hears every change of the text; `onEndEdit` hears the
// text when the player finishes editing.
class InputField : public Selectable {
 public:
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  int characterLimit = 0;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text) { Assign(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Assign(text, false); }

  // The player's press: starts editing.
  void Click() override;
  bool isFocused() const { return focused_; }
  // Typed text (UTF-8), appended while editing; what passes the limit is
  // dropped.
  void Type(const std::string& typed);
  // Removes the last character while editing.
  void Backspace();
  // Ends editing (the player pressed enter or went elsewhere).
  void EndEdit();

 private:
  void Assign(const std::string& text, bool notify);

  std::string text_;
  bool focused_ = false;
};

}  // namespace platform
