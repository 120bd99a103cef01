#include "core/menu/ui_manager.h"

#include "core/gate/parents_gate.h"
#include "core/scene_data.h"
#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"

void UiManager::Update() {
  // With the parents' gate open, the back key is the gate's: it closes the gate and nothing else.
  const bool gateOpen = ParentsGate::instance && ParentsGate::instance->isOpen();
  if (engine().input().backPressed() && !is_exit_dialogue_open && !gateOpen) Open_Exit_Dialogue();
}

void UiManager::PlayClick() {
  if (SoundManager::instance) SoundManager::instance->PlayClickSound();
}

void UiManager::TrunOffUnnecessarySounds() {
  if (SoundManager::instance) SoundManager::instance->StopAll_LoopingSounds();
}

void UiManager::Click_Home_Btn() {
  LeaveForMainMenu();
}

void UiManager::Click_Back_Btn() {
  LeaveForMainMenu();
}

void UiManager::LeaveForMainMenu() {
  TrunOffUnnecessarySounds();
  PlayClick();
  engine().LoadScene(scene_names::kMenusMainMenu);
}

void UiManager::Open_Exit_Dialogue() {
  OpenDialogue(exit_dialogue, true);
}

void UiManager::Open_Rate_Us_Dialogue() {
  OpenDialogue(rate_us_dialogue, false);
}

void UiManager::Open_Watch_video_Dialogue() {
  OpenDialogue(watch_video_ad, false);
}

void UiManager::OpenDialogue(const Object& dialog, bool isExit) {
  Off_All_Dialogues();
  // Without its dialog the shade alone would dim the scene with nothing on it to close.
  if (!dialog) {
    engine().log().Error("in-game menu: the dialog to open is missing");
    return;
  }
  scene_data::SetShown(dialogues.get(), true);
  dialog->SetActive(true);
  PopOpen(*dialog);
  if (isExit) is_exit_dialogue_open = true;
}

void UiManager::Off_All_Dialogues() {
  is_exit_dialogue_open = false;
  for (const Object* dialog : {&watch_video_ad, &rate_us_dialogue, &exit_dialogue}) {
    if (!*dialog) continue;
    // A dialog still popping would otherwise finish its animation hidden, or hide the layer.
    engine().tweens().Kill(**dialog);
    (*dialog)->SetActive(false);
  }
}

void UiManager::Hide_All_Dialogues() {
  is_exit_dialogue_open = false;
  for (const Object* dialog : {&watch_video_ad, &rate_us_dialogue, &exit_dialogue}) {
    if (*dialog) PopClosed(**dialog);
  }
}
