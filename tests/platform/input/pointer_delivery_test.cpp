#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/kit/fixture.h"

namespace {

using kit::GameObject;
using Calls = std::shared_ptr<std::vector<std::string>>;

// On its first press, adds a second probe to its object; on a press with one there, asks for
// that one to go.
class Grows : public engine::Behaviour<Grows>, public engine::PointerHandler {
 public:
  explicit Grows(Calls calls) : calls_(std::move(calls)) {}
  void OnPointerDown(const engine::PointerEvent&) override {
    if (kit::Probe* added = gameObject().GetComponent<kit::Probe>()) {
      engine().Destroy(*added);
    } else {
      gameObject().AddComponent<kit::Probe>("Added", calls_);
    }
  }

 private:
  Calls calls_;
};

TEST(PointerDelivery, EachPressReachesThePressedObjectsHandlersAsTheyAreThen) {
  Calls calls = std::make_shared<std::vector<std::string>>();
  kit::Fixture f;
  GameObject& left = f.Object("Left").At(-3, 0).Touch(2, 2);
  left.AddComponent<Grows>(calls);
  kit::Probe& right = f.Object("Right").At(3, 0).Touch(2, 2).Add<kit::Probe>("Right", calls);
  f.Frame();
  calls->clear();

  // The handler added by the press does not hear that press, but hears the drag of the same
  // frame and everything after.
  f.Press(left);
  f.Frames(3);
  f.Release();
  f.Frame();
  auto* added = left.GetComponent<kit::Probe>();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(*calls,
            (std::vector<std::string>{"Added:Awake", "Added:OnEnable", "Added:Start", "Added:Up"}));
  EXPECT_EQ(added->drags, 3);

  // Another object's press goes to its own handlers only.
  calls->clear();
  f.Press(right.gameObject());
  f.Frames(2);
  f.Release();
  f.Frame();
  EXPECT_EQ(*calls, (std::vector<std::string>{"Right:Down", "Right:Up"}));
  EXPECT_EQ(right.drags, 2);
  EXPECT_EQ(added->drags, 3);

  // Switched off, a handler hears nothing.
  right.SetEnabled(false);
  calls->clear();
  f.Tap(right.gameObject());
  EXPECT_TRUE(calls->empty());
  EXPECT_EQ(right.drags, 2);

  // A handler asked to go by the press still hears it; the frames after, it is gone.
  calls->clear();
  f.Press(left);
  f.Frame();
  EXPECT_EQ(*calls, (std::vector<std::string>{"Added:Down", "Added:OnDisable", "Added:OnDestroy"}));
  f.Frames(2);
  f.Release();
  f.Frame();
  EXPECT_EQ(left.GetComponent<kit::Probe>(), nullptr);
  EXPECT_EQ(calls->size(), 3u);
}

}  // namespace
