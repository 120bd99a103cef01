#pragma once

#include "cake/mixing/ingredients_mixing.h"
#include "core/drag/drag.h"
#include "platform/objects/ref.h"

namespace mixing {

// What every cake ingredient shares: it is carried like any draggable object, and the first
// time its touch area meets the object named "Bowl" (under the finger or not) it stops being
// draggable, switches its touch area off and takes itself into the bowl. Contact with anything
// else is ignored.
class BowlDrag : public unicorn::DragUnicorn {
 public:
  engine::Ref<IngredientsMixing> _ingredientsMixingScript;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnTriggerEnter(engine::GameObject& other) override;

 protected:
  // Runs once, at the first contact with the bowl.
  virtual void IntoTheBowl() = 0;
  // The scene's controller, or null with an error line naming what could not be done.
  IngredientsMixing* Scene(const char* doing);
};

}  // namespace mixing
