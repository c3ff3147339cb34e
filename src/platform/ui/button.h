#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

class Button : public Selectable {
 public:
  UiEvent<> onClick;

  // Runs the click handlers, in the order they were added.
  void Click() override;
};

}  // namespace platform
