#include <gtest/gtest.h>

#include "core/idle/hint_on_wait.h"
#include "platform/input/touch_area.h"
#include "tests/kit/fixture.h"

namespace {

// A control that can be taken brings its hint back after the wait; one with nothing to take
// is told at error level and its hint is left to its scene.
TEST(HintOnWait, AControlWithoutATouchAreaIsToldAndItsHintLeftAlone) {
  kit::Fixture f;
  kit::GameObject& hint = f.Object("Hint");
  hint.SetActive(false);
  kit::GameObject& takeable = f.Object("Takeable").Touch(1, 1);
  kit::GameObject& bare = f.Object("Bare");
  kit::GameObject& bareHint = f.Object("BareHint");
  bareHint.SetActive(false);
  idle::HintWhileTouchable(takeable, hint);
  idle::HintWhileTouchable(bare, bareHint);
  EXPECT_TRUE(f.Logged("error: hint: 'Bare' has no touch area to wait on"));
  f.RunFor(idle::HintOnWait::kDefaultAfterSeconds + 0.1);
  EXPECT_TRUE(hint.activeSelf());
  EXPECT_FALSE(bareHint.activeSelf());
}

}  // namespace
