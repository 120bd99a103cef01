/*
 * Drives a button with simulated touches and checks when a press counts as a click and how the
 * press tint comes and goes. ButtonScene builds the objects and counts clicks through a listener
 * on the button. The tests press, move and release through the fixture, running frames in between
 * so that the engine reacts to one step before the next, then compare the count or the picture's
 * colour.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "tests/kit/fixture.h"

namespace {

using engine::Color;
using kit::GameObject;

// A canvas with a button that has a label, and a picture elsewhere on the screen.
struct ButtonScene {
  kit::Fixture f;
  GameObject* canvas = nullptr;
  GameObject* button = nullptr;
  engine::Button* widget = nullptr;
  int clicks = 0;

  ButtonScene() {
    canvas = &f.Object("Canvas").object();
    canvas->AddComponent<engine::Canvas>();
    button = &f.Object("Button", canvas).At(0, 0).Picture("button", {300, 120}).object();
    widget = &button->AddComponent<engine::Button>();
    widget->onClick.AddListener([this] { ++clicks; });
    // Off the button's centre, so that pressing the centre hits the button's own picture.
    auto& label = f.Object("Label", button).At(0, 30).Add<engine::Text>("Play");
    label.size = {200, 40};
    // Lets the label take presses itself. It is 40 high and centred 30 off the button's centre, so
    // it covers 10 to 50 and leaves the centre free.
    label.raycastTarget = true;
    f.Object("Elsewhere", canvas).At(600, 0).Picture("panel", {200, 200});
    f.Frame();
  }
  GameObject& Named(const char* name) { return *f.engine().Find(name); }
  // Presses at the first object, slides over the others in turn, lifts at the last.
  void Touch(const std::vector<const char*>& path) {
    // The path must hold at least one name, as front() on an empty vector is undefined. With a
    // single name the loop is skipped and the release comes where the press was.
    f.Press(Named(path.front()));
    f.Frame();
    for (size_t i = 1; i < path.size(); ++i) {
      f.Move(Named(path[i]));
      f.Frame();
    }
    f.Release();
    f.Frame();
  }
};

TEST(Button, ClicksOnReleaseOverItselfWhileInteractable) {
  struct Case {
    const char* name;
    std::vector<const char*> path;
    bool interactable;
    int clicks;
  };
  const Case cases[] = {
      {"pressed and released on the button", {"Button"}, true, 1},
      {"pressed on the label: the label hands it to its button", {"Label"}, true, 1},
      {"pressed on the label, released on the button", {"Label", "Button"}, true, 1},
      {"released elsewhere", {"Button", "Elsewhere"}, true, 0},
      {"slid off and back before the release", {"Button", "Elsewhere", "Label"}, true, 1},
      {"pressed elsewhere, released on the button", {"Elsewhere", "Button"}, true, 0},
      {"not interactable", {"Button"}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonScene s;
    s.widget->interactable = c.interactable;
    s.Touch(c.path);
    EXPECT_EQ(s.clicks, c.clicks);
  }
}

TEST(Button, TurningNonInteractableWhileHeldCancelsTheClick) {
  ButtonScene s;
  s.f.Press(*s.button);
  s.f.Frame();
  // Changed after a frame has seen the press and before the release, so the button must look at
  // the flag again when the finger lifts.
  s.widget->interactable = false;
  s.f.Release();
  s.f.Frame();
  EXPECT_EQ(s.clicks, 0);
}

TEST(Button, AnInputBlockerPictureStopsAButtonBeneathIt) {
  ButtonScene s;
  // Added after the button and large enough to cover it, so the tap at the button's centre meets
  // this picture first.
  auto& blocker = s.f.Object("Blocker", s.canvas).Picture("blocker", {1920, 1080}).object();
  s.f.Tap(*s.button);
  EXPECT_EQ(s.clicks, 0);
  blocker.GetComponent<engine::Image>()->raycastTarget = false;  // a decoration lets it through
  s.f.Tap(*s.button);
  EXPECT_EQ(s.clicks, 1);
}

TEST(Button, PressTintTouchesOnlyColourAndIsUndoneExactly) {
  const Color original{0.3f, 0.6f, 0.9f, 0.7f};
  ButtonScene s;
  auto& image = *s.button->GetComponent<engine::Image>();
  image.color = original;

  s.f.Press(*s.button);
  s.f.Frame();
  EXPECT_LT(image.color.r, original.r);
  EXPECT_EQ(image.color.a, original.a);
  s.f.Move(s.Named("Elsewhere"));
  s.f.Frame();
  EXPECT_EQ(image.color, original) << "the finger slid off";
  s.f.Move(*s.button);
  s.f.Frame();
  // Changes alpha while the tint is on. The release must bring back red, green and blue but keep
  // 0.25; restoring a whole saved colour would put 0.7 back.
  image.color.a = 0.25f;  // a fade running meanwhile
  s.f.Release();
  s.f.Frame();
  EXPECT_EQ(image.color, (Color{original.r, original.g, original.b, 0.25f}));

  s.f.Press(*s.button);
  s.f.Frame();
  // No frame runs before the checks, so these two calls alone must undo the tint and end the hold.
  s.button->SetActive(false);  // its release never comes
  s.button->SetActive(true);
  EXPECT_EQ(image.color, (Color{original.r, original.g, original.b, 0.25f}));
  EXPECT_FALSE(s.widget->held());
}

TEST(Button, AClickHandlerMayHideOrDestroyTheButton) {
  ButtonScene s;
  // Runs after the scene's counting listener. The next listener still uses the button, so the
  // object has to outlive the whole round of handlers even though it was destroyed here.
  s.widget->onClick.AddListener([&] { s.f.engine().Destroy(*s.button); });
  s.widget->onClick.AddListener([&] { s.button->SetActive(false); });
  s.f.Tap(*s.button);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(s.f.engine().Find("Button"), nullptr);
}

}  // namespace
