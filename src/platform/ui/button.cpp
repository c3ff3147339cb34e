/*
 * Passes a click on to the onClick handlers while the button is interactable.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace platform
