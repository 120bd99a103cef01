/*
 * Drives a typing dialogue in a headless fixture and checks both what shows on screen and what
 * listeners hear. Dialogue builds the objects, fills the player's fields and wakes it; the tests
 * then advance time in letter times, press OK or skip, and read the text field, the button, the
 * panel and the counts. Letter n appears after n - 1 letter times, and a text ends one letter time
 * after its last letter, so the waits are reckoned from the frame that shows the first letter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/typing/typing_text_player.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/kit/fixture.h"

namespace {

using engine::GameObject;

constexpr double kLetter = TypingTextPlayer::kSecondsPerLetter;

// Counts the ends of texts that the dialogue marks.
class CountingPlayer : public engine::Behaviour<CountingPlayer, TypingTextPlayer> {
 public:
  int done = 0;
  // Takes the place of the player's own end-of-text step, so the base call has to stay; the count
  // goes up just before it.
  void DONE_Playing_Text() override {
    ++done;
    TypingTextPlayer::DONE_Playing_Text();
  }
};

// A dialogue as scenes lay it out: a blocker picture with the player, its first child the panel
// (closed), on the panel the text field and the OK button (hidden).
struct Dialogue {
  // Held by reference, so the fixture has to outlive the dialogue; the tests declare it first.
  kit::Fixture& f;
  CountingPlayer* player = nullptr;
  GameObject* panel = nullptr;
  GameObject* ok = nullptr;
  engine::Text* text = nullptr;

  Dialogue(kit::Fixture& fixture, std::vector<std::string> texts, bool autoPlay = true)
      : f(fixture) {
    // Made inactive so that the fields are filled before anything wakes.
    GameObject& blocker = f.Object("Dialogue");
    blocker.SetActive(false);
    blocker.AddComponent<engine::Image>().raycastTarget = true;
    player = &blocker.AddComponent<CountingPlayer>();
    panel = &f.Object("Panel", &blocker).object();
    text = &f.Object("Text", panel).Add<engine::Text>();
    ok = &f.Object("Ok", panel).object();
    ok->SetActive(false);
    panel->SetActive(false);
    player->texts_list.emplace_back(*text);
    player->strings_list = std::move(texts);
    player->ok_button = *ok;
    player->autoPlayAllTexts = autoPlay;
    // Waking happens here, with the list, the strings and the button already in place. The frame
    // that follows runs Start, so with autoplay and a text to type the first letter is on show
    // when the constructor returns.
    blocker.SetActive(true);
    f.Frame();  // started
  }
  // Until the text on show has been typed to its end.
  void Type(const std::string& s) { f.RunFor(static_cast<double>(s.size()) * kLetter + 0.04); }
  bool closed() { return !panel->activeSelf(); }
  bool blocks() { return player->gameObject().GetComponent<engine::Image>()->raycastTarget; }
};

TEST(TypingTextPlayer, ThreeTextsOneAfterAnotherEachAfterAnOkAndTheLastOkCloses) {
  kit::Fixture f;
  Dialogue d(f, {"Hi!", "Mix it", "Done"});
  EXPECT_TRUE(d.panel->activeSelf()) << "it opens by itself";
  EXPECT_TRUE(d.player->is_typing);
  EXPECT_EQ(d.text->text, "H");
  f.RunFor(kLetter + 0.001);
  EXPECT_EQ(d.text->text, "Hi");
  EXPECT_FALSE(d.ok->activeSelf()) << "no OK while it types";
  // Together with the step above this makes 3 letter times and 0.021 s, just past the end of the
  // three letters of "Hi!".
  f.RunFor(2 * kLetter + 0.02);  // the last letter, then its own wait
  EXPECT_EQ(d.text->text, "Hi!");
  EXPECT_FALSE(d.player->is_typing);
  EXPECT_TRUE(d.ok->activeSelf());
  EXPECT_EQ(d.player->done, 1);

  for (const std::string next : {"Mix it", "Done"}) {
    SCOPED_TRACE(next);
    d.player->OkPressed();
    EXPECT_EQ(d.player->temp_string, next);
    d.Type(next);
    EXPECT_EQ(d.text->text, next);
    EXPECT_TRUE(d.ok->activeSelf()) << "shown again for this text";
    f.RunFor(0.51);
    EXPECT_FLOAT_EQ(d.ok->localScale.x, 1) << "popped up";
  }
  EXPECT_EQ(d.player->done, 3);
  d.player->OkPressed();
  EXPECT_FALSE(d.blocks()) << "fingers reach the scene at once";
  f.RunFor(0.55);
  EXPECT_TRUE(d.closed());
  EXPECT_FALSE(d.ok->activeSelf()) << "the dialogue ends with its OK hidden";
  EXPECT_EQ(d.player->done, 4) << "the close through PlayText marks an end too";
  // Three OKs have been pressed, the closing one included, and the counter stands at 3.
  EXPECT_EQ(d.player->counter, 3);
}

TEST(TypingTextPlayer, WithoutAutoPlayItWaitsAndTheFirstOkCloses) {
  kit::Fixture f;
  Dialogue d(f, {"One", "Two"}, false);
  EXPECT_TRUE(d.closed()) << "it does not open by itself";
  d.panel->SetActive(true);
  d.player->PlayText();
  d.Type("One");
  d.player->OkPressed();
  f.RunFor(0.55);
  EXPECT_TRUE(d.closed());
  EXPECT_EQ(d.text->text, "One") << "the second text never starts";
  EXPECT_EQ(d.player->counter, 1);
}

TEST(TypingTextPlayer, SkipAbandonsTheRestOfATextAndAfterTheLastCloses) {
  kit::Fixture f;
  Dialogue d(f, {"Long text", "Next"});
  // Letters come at 0, 1 and 2 letter times, so just after 2 the field holds three letters of
  // nine.
  f.RunFor(2 * kLetter + 0.001);
  const std::string partial = d.text->text;
  ASSERT_EQ(partial, "Lon");
  d.player->SkipPressed();
  EXPECT_EQ(d.player->done, 0) << "no end for the abandoned text";
  EXPECT_EQ(d.text->text, "N") << "the next text empties the field";
  d.player->SkipPressed();
  EXPECT_EQ(d.player->done, 1) << "skipping past the last text closes the dialogue";
  f.RunFor(1);
  EXPECT_TRUE(d.closed());
  EXPECT_EQ(d.text->text, "N") << "nothing types on";
}

TEST(TypingTextPlayer, AnEmptyListDoesNotOpenTheDialogue) {
  kit::Fixture f;
  Dialogue d(f, {});
  EXPECT_TRUE(d.closed());
  EXPECT_TRUE(d.blocks()) << "nothing has been changed";
  EXPECT_EQ(d.player->done, 0);
}

TEST(TypingTextPlayer, ATextNumberOutsideTheListIsRefusedWithAnErrorLine) {
  kit::Fixture f;
  Dialogue d(f, {"A"});
  d.Type("A");
  // The list has one text, so 0 is its only valid number: 5 lies past the end and -1 before the
  // start. Neither call may touch the field, which still holds "A".
  d.player->PlayText(5);
  d.player->PlayText(-1);
  EXPECT_TRUE(f.Logged("no text 5 among 1"));
  EXPECT_TRUE(f.Logged("no text -1 among 1"));
  EXPECT_EQ(d.text->text, "A");
}

// The scene showing the dialogue hears of every finished text, and of the close as well.
TEST(TypingTextPlayer, EveryEndOfATextAndTheCloseRaiseTextDone) {
  kit::Fixture f;
  Dialogue d(f, {"Ab", "Cd", "E"});
  int heard = 0;
  // Added after the first letter is out but before the first text has ended, so no end is missed.
  d.player->textDone.AddListener([&] { ++heard; });
  for (const std::string text : {"Ab", "Cd", "E"}) {
    SCOPED_TRACE(text);
    const int before = heard;
    d.Type(text);
    EXPECT_EQ(heard, before + 1);
    d.player->OkPressed();
  }
  f.RunFor(0.6);
  EXPECT_TRUE(d.closed());
  EXPECT_EQ(heard, 4);
  EXPECT_EQ(heard, d.player->done);
}

}  // namespace
