/*
 * Checks that an event calls the component operations bound to it with the right arguments, and
 * skips a binding whose component or argument has been destroyed. Listener writes each call down
 * as text, so one comparison covers which operations ran, with what and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui_event.h"
#include "tests/kit/fixture.h"

namespace {

// Notes what its operations were called with.
class Listener : public engine::Behaviour<Listener> {
 public:
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping"); }
  void Scrolled(float value) { calls.push_back("Scrolled " + std::to_string(value)); }
  void Close(engine::GameObject& dialog) { calls.push_back("Close " + dialog.name()); }
  void Select(int index) { calls.push_back("Select " + std::to_string(index)); }
};
// Declares no operations of its own, so binding one has to go through the base class. Clone is
// overridden so that a copy keeps the derived type.
class DerivedListener : public Listener {
 public:
  std::unique_ptr<engine::Component> Clone() const override {
    return std::make_unique<DerivedListener>(*this);
  }
};

TEST(UiEventBind, EachFormCallsTheOperationWithWhatItTakes) {
  kit::Fixture f;
  auto& listener = f.Object("Listener").Add<Listener>();
  auto& dialog = f.Object("Dialog").object();
  engine::UiEvent<> click;
  engine::UiEvent<float> scroll;
  click.Bind(listener, &Listener::Ping);
  click.Bind(listener, &Listener::Close, dialog);
  click.Bind(listener, &Listener::Select, 3);
  scroll.Bind(listener, &Listener::Scrolled);
  scroll.Bind(listener, &Listener::Ping);  // the value is dropped
  click.Invoke();
  scroll.Invoke(0.5f);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"Ping", "Close Dialog", "Select 3",
                                                      "Scrolled 0.500000", "Ping"}));

  auto& derived = f.Object("Derived").Add<DerivedListener>();
  engine::UiEvent<> other;
  // The member pointer belongs to Listener while the component is a DerivedListener, so Bind must
  // accept two different classes.
  other.Bind(derived, &Listener::Ping);  // an operation the component inherits
  other.Invoke();
  EXPECT_EQ(derived.calls, std::vector<std::string>{"Ping"});
}

TEST(UiEventBind, ABindingDoesNothingOnceItsComponentOrItsArgumentIsGone) {
  kit::Fixture f;
  auto& keeper = f.Object("Keeper").Add<Listener>();
  auto& dialog = f.Object("Dialog").object();
  auto& gone = f.Object("Gone").Add<Listener>();
  engine::UiEvent<> click;
  click.Bind(gone, &Listener::Ping);
  click.Bind(keeper, &Listener::Close, dialog);
  // The first binding loses its component; the second loses its argument while its component lives
  // on. The frame afterwards lets the engine finish destroying both before the event is raised.
  f.engine().Destroy(gone.gameObject());
  f.engine().Destroy(dialog);
  f.Frame();
  click.Invoke();  // under the sanitizers, a dangling call would be a use after free
  EXPECT_TRUE(keeper.calls.empty());
}

}  // namespace
