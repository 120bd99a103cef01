#pragma once

#include "platform/objects/component.h"

namespace unicorn {

// Cake mode's back button: from the cake selection back to the mode selection, from any other
// cake scene back to the cake selection. It leaves at once, with the cake-mode click.
class BackButtonUnicorn : public engine::Behaviour<BackButtonUnicorn> {
 public:
  void ButtonClicked();
};

}  // namespace unicorn
