#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/kit/fixture.h"

namespace {

using Calls = std::shared_ptr<std::vector<std::string>>;

using kit::GameObject;

// The calls of one frame with one fixed step in it (at 50 frames a second), in the order they
// came; a probe's first Start aside.
std::vector<std::string> Step(kit::Fixture& f, const Calls& calls) {
  // Clearing first keeps calls from setting up, such as Awake, out of the result.
  calls->clear();
  f.Frame();
  std::erase_if(*calls, [](const std::string& c) { return c.ends_with(":Start"); });
  return *calls;
}

TEST(ContactOrder, ExitsThenEntersThenStaysEachByTheTwoSidesIds) {
  Calls calls = std::make_shared<std::vector<std::string>>();
  kit::Fixture f({.fps = 50});
  // Each area is 1 by 1, so two objects in a row touch when their x values are less than 1 apart.
  auto make = [&](const char* name, float x) {
    GameObject& o = f.Object(name).At(x, 0).Touch(1, 1);
    o.AddComponent<kit::Probe>(name, calls);
    return &o;
  };
  // Objects made in this order have increasing ids, the order in which contacts are told.
  GameObject* a = make("A", 0);
  GameObject* b = make("B", 0.5f);
  GameObject* c = make("C", 10);
  GameObject* d = make("D", 10.5f);
  calls->clear();
  // A and B are 0.5 apart, as are C and D, while the pairs lie far from each other. New contacts
  // hear Enter and Stay in the same step, but all the Enters come before the first Stay.
  EXPECT_EQ(Step(f, calls),
            (std::vector<std::string>{"A:Enter B", "B:Enter A", "C:Enter D", "D:Enter C",
                                      "A:Stay B", "B:Stay A", "C:Stay D", "D:Stay C"}));
  EXPECT_EQ(Step(f, calls),
            (std::vector<std::string>{"A:Stay B", "B:Stay A", "C:Stay D", "D:Stay C"}));
  // B leaves A for C and D in one step.
  b->localPosition = {10.25f, 0, 0};
  // Within each group the pairs go by lower id and then higher: B-C, B-D, C-D. C and D never
  // parted, so they hear only Stay.
  EXPECT_EQ(Step(f, calls),
            (std::vector<std::string>{"A:Exit B", "B:Exit A", "B:Enter C", "C:Enter B", "B:Enter D",
                                      "D:Enter B", "B:Stay C", "C:Stay B", "B:Stay D", "D:Stay B",
                                      "C:Stay D", "D:Stay C"}));
  EXPECT_EQ(f.engine().contacts().contactCount(), 3u);
  // A moves onto D as C is hidden: C's contacts end, A's begins.
  c->SetActive(false);
  // At 10.75 A is 0.5 from B and 0.25 from D, so it meets both. Hidden C gets no line of its own,
  // yet B and D are told that it left.
  a->localPosition = {10.75f, 0, 0};
  EXPECT_EQ(Step(f, calls),
            (std::vector<std::string>{"B:Exit C", "D:Exit C", "A:Enter B", "B:Enter A", "A:Enter D",
                                      "D:Enter A", "A:Stay B", "B:Stay A", "A:Stay D", "D:Stay A",
                                      "B:Stay D", "D:Stay B"}))
      << "a hidden side hears nothing; the other side hears the exit";
  // Everything apart.
  a->localPosition.y = 20;
  b->localPosition.y = 40;
  d->localPosition.y = 60;
  EXPECT_EQ(Step(f, calls), (std::vector<std::string>{"A:Exit B", "B:Exit A", "A:Exit D",
                                                      "D:Exit A", "B:Exit D", "D:Exit B"}));
  EXPECT_EQ(f.engine().contacts().contactCount(), 0u);
  // Exits are told once; a step with nothing touching and nothing ending is silent.
  EXPECT_TRUE(Step(f, calls).empty());
}

// Boxes are in contact only when they overlap: touching edges or corners do not count.
TEST(TouchAreaBox, BoxesOverlapOnlyWhenTheyShareMoreThanAnEdge) {
  const engine::Box unit{{0, 0}, {1, 1}};
  struct Case {
    const char* name;
    engine::Box other;
    bool overlaps;
  };
  const Case cases[] = {
      {"touching on the right", {{1, 0}, {2, 1}}, false},
      {"touching on the left", {{-1, 0}, {0, 1}}, false},
      {"touching above", {{0, 1}, {1, 2}}, false},
      {"touching below", {{0, -1}, {1, 0}}, false},
      {"touching at a corner", {{1, 1}, {2, 2}}, false},
      {"a hair inside on the right", {{0.999f, 0}, {2, 1}}, true},
      {"a hair inside above", {{0, 0.999f}, {1, 2}}, true},
      {"inside", {{0.25f, 0.25f}, {0.75f, 0.75f}}, true},
      {"apart", {{2, 2}, {3, 3}}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(unit.Overlaps(c.other), c.overlaps) << c.name;
    EXPECT_EQ(c.other.Overlaps(unit), c.overlaps) << c.name << ", the other way";
  }
}

TEST(ContactOrder, TwoAreasOfOneObjectMakeOneContact) {
  Calls calls = std::make_shared<std::vector<std::string>>();
  kit::Fixture f({.fps = 50});
  // Both areas, one 1 by 1 and one 3 by 0.5, overlap One, so counting by areas would give two
  // contacts.
  GameObject& two = f.Object("Two").At(0, 0).Touch(1, 1).Touch(3, 0.5f);
  two.AddComponent<kit::Probe>("Two", calls);
  f.Object("One").At(0.25f, 0).Touch(1, 1).Add<kit::Probe>("One", calls);
  calls->clear();
  EXPECT_EQ(Step(f, calls), (std::vector<std::string>{"Two:Enter One", "One:Enter Two",
                                                      "Two:Stay One", "One:Stay Two"}));
  // The first area is switched off; the second still touches, so the contact goes on.
  two.GetComponent<engine::TouchArea>()->SetEnabled(false);
  // Neither Exit nor Enter may appear when the touch passes from one area of an object to another.
  EXPECT_EQ(Step(f, calls), (std::vector<std::string>{"Two:Stay One", "One:Stay Two"}));
}

// The box as it is defined: the area's corners through the object's world matrix.
engine::Box FreshBox(const engine::TouchArea& area) {
  const engine::Mat4 world = area.gameObject().WorldMatrix();
  // Starts inside out, with the minimum above the maximum, so the first corner replaces both.
  engine::Box box{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  // All four corners are needed, because once an object is turned any of them can be the
  // outermost.
  for (float sx : {-0.5f, 0.5f}) {
    for (float sy : {-0.5f, 0.5f}) {
      const kit::Vec3 p = world.TransformPoint(
          {area.offset.x + sx * area.size.x, area.offset.y + sy * area.size.y, 0});
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
  }
  return box;
}

TEST(TouchAreaBox, FollowsEveryChangeOfItsObjectItsParentsAndItsOwnFields) {
  kit::Fixture f({.fps = 50});
  GameObject& parent = f.Object("Parent").At(1, 1);
  GameObject& child = f.Object("Child", &parent).At(2, 0).Touch(1, 2);
  auto& area = *child.GetComponent<engine::TouchArea>();
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The changes are applied in turn to the same two objects and are not undone, so each case
  // builds on those before it.
  const Case cases[] = {
      {"nothing", [] {}},
      {"the object moved", [&] { child.localPosition.x += 0.5f; }},
      {"the parent turned", [&] { parent.localEulerAngles.z = 30; }},
      {"the parent scaled",
       [&] {
         parent.localScale = {2, 0.5f, 1};
       }},
      {"the size written",
       [&] {
         area.size = {3, 1};
       }},
      {"the offset written",
       [&] {
         area.offset = {-1, 0.25f};
       }},
      {"reparented", [&] { child.SetParent(nullptr, false); }},
  };
  for (const Case& c : cases) {
    c.change();
    // Read straight after the change with no frame between, so the box must notice by itself that
    // its inputs differ.
    const engine::Box kept = area.WorldBox(), fresh = FreshBox(area);
    EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof(engine::Box)), 0) << c.what;
    f.Frame();
  }
}

// Adds a probe to its own object when it enters a contact.
class AddsAProbe : public engine::Behaviour<AddsAProbe> {
 public:
  // Shares the caller's list, so the probe it adds later writes among the other calls.
  explicit AddsAProbe(Calls calls) : calls_(std::move(calls)) {}
  void OnTriggerEnter(GameObject&) override {
    gameObject().AddComponent<kit::Probe>("Late", calls_);
  }

 private:
  Calls calls_;
};

TEST(ContactOrder, AComponentAddedByAHookHearsTheNextCallNotTheOneUnderWay) {
  Calls calls = std::make_shared<std::vector<std::string>>();
  kit::Fixture f({.fps = 50});
  // Starts 5 units away, so the first frame makes no contact and the Enter falls in the step under
  // test.
  GameObject& adder = f.Object("Adder").At(5, 0).Touch(1, 1);
  adder.AddComponent<AddsAProbe>(calls);
  f.Object("Other").At(0, 0).Touch(1, 1).Add<kit::Probe>("Other", calls);
  f.Frame();
  adder.localPosition = {0, 0, 0};
  // Adder has the lower id and is told first; its hook adds the probe, whose Awake and OnEnable
  // run on the spot. The new probe misses the Enter being delivered but hears the Stay of the same
  // step.
  EXPECT_EQ(Step(f, calls),
            (std::vector<std::string>{"Late:Awake", "Late:OnEnable", "Other:Enter Adder",
                                      "Late:Stay Other", "Other:Stay Adder"}));
}

// Components are told of contacts only when their class has a trigger hook of its own. Each way
// a class can have one must count: a single hook, one inherited from a base of the game's, and
// a private one the engine cannot name (counted to be safe).
class HearsExitsOnly : public engine::Behaviour<HearsExitsOnly> {
 public:
  explicit HearsExitsOnly(Calls calls) : calls_(std::move(calls)) {}
  void OnTriggerExit(GameObject& o) override { calls_->push_back("Exits:Exit " + o.name()); }

 private:
  Calls calls_;
};
class StayingBase : public engine::Component {
 public:
  explicit StayingBase(Calls calls) : calls_(std::move(calls)) {}
  void OnTriggerStay(GameObject& o) override { calls_->push_back("Inherits:Stay " + o.name()); }

 private:
  Calls calls_;
};
class InheritsItsHook : public engine::Behaviour<InheritsItsHook, StayingBase> {
 public:
  using Behaviour::Behaviour;
};
class HearsPrivately : public engine::Behaviour<HearsPrivately> {
 public:
  explicit HearsPrivately(Calls calls) : calls_(std::move(calls)) {}

 private:
  void OnTriggerEnter(GameObject& o) override { calls_->push_back("Private:Enter " + o.name()); }
  Calls calls_;
};
class HearsNothing : public engine::Behaviour<HearsNothing> {};

TEST(ContactOrder, EveryComponentWithATriggerHookOfItsOwnHearsIt) {
  static_assert(!engine::detail::HasOwnTriggerHooks<HearsNothing>());
  static_assert(!engine::detail::HasOwnTriggerHooks<engine::TouchArea>());
  Calls calls = std::make_shared<std::vector<std::string>>();
  kit::Fixture f({.fps = 50});
  GameObject& mover = f.Object("Mover").At(5, 0).Touch(1, 1);
  mover.AddComponent<HearsNothing>();
  mover.AddComponent<HearsExitsOnly>(calls);
  mover.AddComponent<InheritsItsHook>(calls);
  mover.AddComponent<HearsPrivately>(calls);
  f.Object("Bowl").At(0, 0).Touch(1, 1);
  f.Frame();
  mover.localPosition = {0, 0, 0};
  EXPECT_EQ(Step(f, calls), (std::vector<std::string>{"Private:Enter Bowl", "Inherits:Stay Bowl"}));
  mover.localPosition = {5, 0, 0};
  EXPECT_EQ(Step(f, calls), (std::vector<std::string>{"Exits:Exit Bowl"}));
}

}  // namespace
