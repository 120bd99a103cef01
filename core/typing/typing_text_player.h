#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

// An information dialogue that types its texts letter by letter, with an OK button and a skip
// action. Its object carries a full-screen picture that keeps fingers off the scene while it is
// open; its first child is the dialogue panel. With autoPlayAllTexts it opens by itself and each
// OK goes on to the next text; without, OK closes it. Every end of a text also raises textDone,
// so that the scene that shows the dialogue can go on (the dough making scene starts on it).
class TypingTextPlayer : public engine::Behaviour<TypingTextPlayer> {
 public:
  static constexpr double kSecondsPerLetter = 0.065;
  static constexpr float kOkPopSeconds = 0.15f;
  static constexpr float kOkShowSeconds = 0.25f;
  static constexpr float kCloseSeconds = 0.25f;

  std::vector<engine::Ref<engine::Text>> texts_list;
  std::vector<std::string> strings_list;
  engine::Ref<engine::GameObject> ok_button;
  bool autoPlayAllTexts = true;
  bool is_typing = false;
  std::string temp_string;
  int counter = 0;
  engine::RoutineHandle typingProcess;
  // Held for the scene; the dialogue neither plays nor writes them.
  engine::Ref<engine::AudioSource> narrator_sound;
  engine::Ref<engine::Text> writing_txt;
  // Raised at the end of every text, and once more when the dialogue closes through PlayText().
  engine::UiEvent<> textDone;

  void Start() override;

  // The next text, or the end of the dialogue when none is left.
  void PlayText();
  // Types text n; counter stays as it is.
  void PlayText(int n);
  void SkipPressed();
  void OkPressed();
  void CloseInfoDialogue();
  // A text has ended: the OK button pops up and textDone is raised.
  virtual void DONE_Playing_Text();

 private:
  engine::Routine PlayTextAnimation(int n);
  void StopTyping();
  engine::GameObject* Panel();
};
