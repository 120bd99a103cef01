/*
 * Types a dialogue's texts one letter at a time in a routine and animates its panel and OK button.
 * PlayText() types the text at counter and advances it; once none is left it closes the panel
 * instead. A text typed to its end reaches DONE_Playing_Text, which pops up the OK button and
 * raises textDone. At most one typing routine is meant to run, so paths that start or end a text
 * go through StopTyping first.
 */
#include "core/typing/typing_text_player.h"

#include <functional>

#include "core/scene_data.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/objects/weak_call.h"
#include "platform/ui/image.h"

namespace {

constexpr engine::Vec3 kPeak{1.2f, 1.2f, 1};
constexpr engine::Vec3 kShrunk{0.3f, 0.3f, 1};
constexpr engine::Vec3 kRest{1, 1, 1};

// Scales the object to `first`, then to `second`, then runs `done`. What was scaling it before
// is dropped, so that a pop cannot be undone by the end of an older one (an OK button hidden by
// the close of the previous text just after it was shown for the next).
void ScaleTwice(engine::GameObject& object, engine::Vec3 first, engine::Vec3 second,
                float eachSeconds, std::function<void()> done = {}) {
  engine::TweenManager& tweens = object.engine().tweens();
  tweens.Kill(object);
  // The second scale starts from a callback, by which time the object may be gone; the Ref lets
  // the callback find that out.
  engine::Ref<engine::GameObject> target = object;
  tweens.Scale(object, first, eachSeconds)
      .OnComplete([target, second, eachSeconds, done = std::move(done)] {
        if (engine::GameObject* o = target.get())
          o->engine().tweens().Scale(*o, second, eachSeconds).OnComplete(done);
      });
}

void Hide(engine::Ref<engine::GameObject> object) {
  scene_data::SetShown(object.get(), false);
}

}  // namespace

engine::GameObject* TypingTextPlayer::Panel() {
  return gameObject().childCount() > 0 ? gameObject().GetChild(0) : nullptr;
}

void TypingTextPlayer::Start() {
  engine::GameObject* panel = Panel();
  // A panel the scene already shows is left alone, so automatic play needs it hidden at the start.
  if (!panel || panel->activeSelf() || !autoPlayAllTexts || strings_list.empty()) return;
  panel->SetActive(true);
  PlayText();
}

void TypingTextPlayer::PlayText() {
  // counter is the index of the next text, not the current one. With two texts, the first call
  // types text 0, the second text 1, and the third closes the dialogue and raises textDone once
  // more.
  if (counter >= static_cast<int>(strings_list.size())) {
    CloseInfoDialogue();
    DONE_Playing_Text();
    return;
  }
  PlayText(counter);
  ++counter;
}

void TypingTextPlayer::PlayText(int n) {
  if (n < 0 || n >= static_cast<int>(strings_list.size())) {
    engine().log().Error("typing text player: no text " + std::to_string(n) + " among " +
                         std::to_string(strings_list.size()));
    return;
  }
  // Two routines running together would both append letters to the same text field.
  StopTyping();
  typingProcess = StartRoutine(PlayTextAnimation(n));
}

engine::Routine TypingTextPlayer::PlayTextAnimation(int n) {
  is_typing = true;
  // Without a field the routine still waits through every letter, so textDone comes at the usual
  // time: 20 letters take 1.3 seconds.
  engine::Text* field = scene_data::EntryAt(engine(), texts_list, 0, "typing text player texts");
  if (field) field->text.clear();
  // A copy: the letters come from this text even if another one starts meanwhile.
  const std::string text = strings_list[static_cast<size_t>(n)];
  temp_string = text;
  for (char letter : text) {
    if (field) field->text += letter;
    co_await engine::Wait(kSecondsPerLetter);
    // The field may have gone during the wait, so it is looked up again. EntryAt is not used here,
    // as it would log an error for each letter.
    field = texts_list.empty() ? nullptr : texts_list.front().get();
  }
  is_typing = false;
  DONE_Playing_Text();
}

void TypingTextPlayer::StopTyping() {
  if (typingProcess) StopRoutine(typingProcess);
  typingProcess = {};
  is_typing = false;
}

void TypingTextPlayer::SkipPressed() {
  // The text cut short does not reach DONE_Playing_Text. As counter already points past it,
  // PlayText() moves on to the next one.
  StopTyping();
  PlayText();
  sound::Play(&SoundManager::PlayClickSound);
}

void TypingTextPlayer::OkPressed() {
  StopTyping();
  if (autoPlayAllTexts) {
    PlayText();
  } else {
    CloseInfoDialogue();
  }
  // This must follow PlayText(): after the last text that call shows the button again through
  // DONE_Playing_Text, and the pop started here replaces that one and ends by hiding it.
  if (engine::GameObject* ok = ok_button.get()) {
    ScaleTwice(*ok, kPeak, kShrunk, kOkPopSeconds, [ok = ok_button] { Hide(ok); });
  }
  sound::Play(&SoundManager::PlayClickSound);
}

void TypingTextPlayer::CloseInfoDialogue() {
  // Touches reach the scene at once, while the panel is still closing; its two scalings take 0.25
  // seconds each, so it hides after about half a second.
  if (auto* blocker = gameObject().GetComponent<engine::Image>()) blocker->raycastTarget = false;
  engine::GameObject* panel = Panel();
  if (!panel) return;
  engine::Ref<engine::GameObject> closing = *panel;
  ScaleTwice(*panel, kPeak, kShrunk, kCloseSeconds, [closing] { Hide(closing); });
}

void TypingTextPlayer::DONE_Playing_Text() {
  // Clears the handle and is_typing before textDone is raised, so a listener that starts another
  // text finds the player idle.
  StopTyping();
  if (engine::GameObject* ok = ok_button.get()) {
    ok->SetActive(true);
    ScaleTwice(*ok, kPeak, kRest, kOkShowSeconds);
  }
  textDone.Invoke();
}
