#pragma once

#include "platform/objects/component.h"
#include "platform/objects/math.h"
#include "platform/objects/ref.h"

// The shop's cash counter and its dialog panel. One lives at a time; the items and the cart reach
// it through `instance`.
class Shop : public engine::Behaviour<Shop> {
 public:
  static constexpr float kCashPopSeconds = 0.25f;
  static constexpr float kDialogPopSeconds = 0.5f;

  engine::Ref<engine::GameObject> dialogues;
  engine::Ref<engine::GameObject> insufficientCashDialogue;
  // Its first child carries the text with the amount.
  engine::Ref<engine::GameObject> cashObject;
  engine::Vec3 enlargedScale{1.2f, 1.2f, 1};
  engine::Vec3 smallScale{0.3f, 0.3f, 1};

  static engine::Ref<Shop> instance;

  void Awake() override;
  void Start() override;

  void UpdateCashOnScreen();
  void ShowInsufficientCashDialogue();
  // Bound to a dialog's close button, with that dialog as the argument.
  void CloseDialogue(engine::GameObject& dummyDialogue);
  // Every dialog of the panel (the children of `dialogues`) small and hidden, the panel hidden.
  void CloseAllDialogues();

 private:
  void DialogClosed(engine::GameObject& dialog);
};
