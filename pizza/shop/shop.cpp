/*
 * Shows the player's coins on the counter and runs the dialogs as a panel with children that pop
 * in and out. The amount is read afresh on each update, so UpdateCashOnScreen has to be called
 * after the coins change. Closing goes from CloseDialogue through the shrinking pop to
 * DialogClosed, which ends in CloseAllDialogues.
 */
#include "pizza/shop/shop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/feedback/pop.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/objects/weak_call.h"
#include "platform/ui/text.h"

engine::Ref<Shop> Shop::instance;

void Shop::Awake() {
  if (instance && instance.get() != this) {
    // The first shop keeps `instance`; a later one removes its own object and leaves the reference
    // alone.
    engine().Destroy(gameObject());
    return;
  }
  instance = *this;
}

void Shop::Start() {
  UpdateCashOnScreen();
}

void Shop::UpdateCashOnScreen() {
  engine::GameObject* counter = cashObject.get();
  if (!counter) return;
  engine::GameObject* label = counter->GetChild(0);
  if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr) {
    text->text = std::to_string(GameManager::GetAvailableCoins());
  } else {
    engine().log().Error("shop: the cash counter's first child has no text");
  }
  feedback::Pop(*counter, enlargedScale, kCashPopSeconds, engine::Vec3::One(), kCashPopSeconds);
}

void Shop::ShowInsufficientCashDialogue() {
  // The layout puts the dialog inside this panel, so it stays unseen while the panel is inactive.
  if (dialogues) dialogues->SetActive(true);
  engine::GameObject* dialog = insufficientCashDialogue.get();
  if (!dialog) return;
  dialog->SetActive(true);
  feedback::Pop(*dialog, enlargedScale, kDialogPopSeconds, engine::Vec3::One(), kDialogPopSeconds);
}

void Shop::CloseDialogue(engine::GameObject& dummyDialogue) {
  if (SoundManager::instance) SoundManager::instance->PlayClickSound();
  // Hiding waits for the end of the shrink to 0.3; done here, it would cut the animation off.
  feedback::Pop(dummyDialogue, enlargedScale, kDialogPopSeconds, smallScale, kDialogPopSeconds,
                engine::WeakCall(*this, &Shop::DialogClosed, dummyDialogue));
}

void Shop::DialogClosed(engine::GameObject& dialog) {
  dialog.SetActive(false);
  if (dialogues) dialogues->SetActive(false);
  CloseAllDialogues();
}

void Shop::CloseAllDialogues() {
  std::vector<engine::GameObject*> closing;
  if (engine::GameObject* panel = dialogues.get()) {
    panel->SetActive(false);
    for (size_t i = 0; i < panel->childCount(); ++i)
      closing.push_back(panel->GetChild(i));
  }
  engine::GameObject* cash = insufficientCashDialogue.get();
  // The dialog is normally one of the panel's children already; it is added only when it hangs
  // elsewhere or there is no panel.
  if (cash && std::find(closing.begin(), closing.end(), cash) == closing.end()) {
    closing.push_back(cash);
  }
  for (engine::GameObject* dialog : closing) {
    // Stopped first, or a pop still running would overwrite the small scale set next.
    engine().tweens().Kill(*dialog);
    dialog->localScale = smallScale;
    dialog->SetActive(false);
  }
}
