#pragma once

#include "platform/objects/component.h"

// A no-internet dialog's own close control.
class AdDialog : public engine::Behaviour<AdDialog> {
 public:
  void Close();
};
