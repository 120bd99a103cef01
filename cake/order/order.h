#pragma once

#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace engine {
class GameObject;
}

// The order scene's controller. It takes no input: the phone rings, the pen writes the
// customer's order down, the note shows one of the order pictures, and the cake selection loads
// 8 s after the start, whatever the player does.
class Order : public engine::Behaviour<Order> {
 public:
  static constexpr double kStepSeconds = 2;
  // The order is drawn from this many pictures.
  static constexpr int kOrderPictureCount = 3;

  engine::Ref<engine::GameObject> order;  // the note; its picture is replaced as it shows
  engine::Ref<engine::GameObject> pen;    // its Animator is the writing
  engine::Ref<engine::GameObject> vib;    // the ringing phone
  std::vector<std::string> orderSprite = std::vector<std::string>(kOrderPictureCount);

  void Start() override;

 private:
  engine::Routine NoteOrder();
  void SetWriting(bool writing);
};
