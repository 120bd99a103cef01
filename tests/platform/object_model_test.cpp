#include <gtest/gtest.h>

#include "tests/kit/fixture.h"

namespace {

using kit::GameObject;
using kit::Vec3;

using Calls = std::shared_ptr<std::vector<std::string>>;
Calls NewCalls() {
  return std::make_shared<std::vector<std::string>>();
}

TEST(Lifecycle, HooksRunInOrderAcrossBuildShowHideAndDestroy) {
  auto calls = NewCalls();
  kit::Fixture f({.build = [&](engine::Engine& e) {
    auto& parent = e.CreateObject("Parent");
    parent.AddComponent<kit::Probe>("P", calls);
    auto& child = e.CreateObject("Child", &parent);
    child.AddComponent<kit::Probe>("C", calls);
    // Nothing runs while the scene is being built.
    EXPECT_TRUE(calls->empty());
  }});
  EXPECT_EQ(*calls, (std::vector<std::string>{"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable",
                                              "P:Start", "C:Start"}));
  calls->clear();
  GameObject* parent = f.engine().Find("Parent");
  engine::Ref<GameObject> parentRef = parent;
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(*calls,
            (std::vector<std::string>{"P:OnDisable", "C:OnDisable", "P:OnEnable", "C:OnEnable"}));
  calls->clear();
  f.engine().Destroy(*parent);
  EXPECT_TRUE(parentRef) << "destruction waits for the end of the frame";
  EXPECT_TRUE(calls->empty());
  f.Frame();
  EXPECT_EQ(*calls,
            (std::vector<std::string>{"P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
  EXPECT_FALSE(parentRef);
}

TEST(Lifecycle, HiddenObjectWakesOnFirstShowAndStartsBeforeItsFirstUpdate) {
  auto calls = NewCalls();
  kit::Fixture f;
  auto& object = f.Object("Late").object();
  object.SetActive(false);
  auto& probe = object.AddComponent<kit::Probe>("L", calls);
  f.Frames(2);
  EXPECT_TRUE(calls->empty());
  object.SetActive(true);
  EXPECT_EQ(*calls, (std::vector<std::string>{"L:Awake", "L:OnEnable"}));
  f.Frame();
  EXPECT_EQ(calls->back(), "L:Start");
  EXPECT_EQ(probe.updates, 1);
  probe.SetEnabled(false);
  f.Frame();
  EXPECT_EQ(probe.updates, 1);
  EXPECT_EQ(calls->back(), "L:OnDisable");
}

// The frame leaves out the components with no Update or FixedUpdate of their own; every way of
// having one must still be called, in hierarchy order, and a copy must be called like its original.
struct Noting {
  Calls calls;
  std::string label;
  void Note(const std::string& hook) const { calls->push_back(label + ":" + hook); }
};
class PublicHooks : public engine::Behaviour<PublicHooks> {
 public:
  explicit PublicHooks(Noting n) : n_(std::move(n)) {}
  void Update() override { n_.Note("Update"); }
  void FixedUpdate() override { n_.Note("FixedUpdate"); }

 private:
  Noting n_;
};
class PrivateHooks : public engine::Behaviour<PrivateHooks> {
 public:
  explicit PrivateHooks(Noting n) : n_(std::move(n)) {}

 private:
  void Update() override { n_.Note("Update"); }
  void FixedUpdate() override { n_.Note("FixedUpdate"); }
  Noting n_;
};
class HookedBase : public engine::Component {
 public:
  explicit HookedBase(Noting n) : n_(std::move(n)) {}
  void Update() override { n_.Note("Update"); }

 private:
  Noting n_;
};
class InheritedHook : public engine::Behaviour<InheritedHook, HookedBase> {
 public:
  using Behaviour::Behaviour;
};
class StartOnly : public engine::Behaviour<StartOnly> {
 public:
  explicit StartOnly(Noting n) : n_(std::move(n)) {}
  void Start() override { n_.Note("Start"); }

 private:
  Noting n_;
};

TEST(Lifecycle, UpdateAndFixedUpdateReachEveryComponentThatHasThem) {
  auto calls = NewCalls();
  kit::Fixture f;
  f.Object("A").Add<PublicHooks>(Noting{calls, "A"});
  f.Object("B").Add<StartOnly>(Noting{calls, "B"});
  GameObject& c = f.Object("C");
  c.AddComponent<PrivateHooks>(Noting{calls, "C"});
  f.Object("D").Add<InheritedHook>(Noting{calls, "D"});
  f.engine().Duplicate(c);
  f.engine().Frame(0);
  EXPECT_EQ(*calls,
            (std::vector<std::string>{"B:Start", "A:Update", "C:Update", "D:Update", "C:Update"}));
  calls->clear();
  f.engine().Frame(0.02);
  EXPECT_EQ(*calls, (std::vector<std::string>{"A:FixedUpdate", "C:FixedUpdate", "C:FixedUpdate",
                                              "A:Update", "C:Update", "D:Update", "C:Update"}));
}

TEST(References, ReadEmptyOnceTheTargetIsDestroyed) {
  kit::Fixture f;
  auto& object = f.Object("Gone").object();
  engine::Ref<GameObject> ref = object;
  engine::Ref<kit::Probe> component = object.AddComponent<kit::Probe>("G", NewCalls());
  engine::Ref<engine::Component> base = component;
  EXPECT_TRUE(ref && component && base);
  f.engine().Destroy(object);
  f.Frame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(component);
  EXPECT_FALSE(base);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(References, StayEmptyWhateverLaterTakesTheTargetsPlace) {
  kit::Fixture f;
  auto& gone = f.Object("Gone").object();
  engine::Ref<GameObject> ref = gone;
  f.engine().Destroy(gone);
  f.Frame();
  // New objects take the places the old one freed; none of them is what the reference meant.
  std::vector<engine::Ref<GameObject>> fresh;
  for (int i = 0; i < 50; ++i)
    fresh.push_back(f.Object("New" + std::to_string(i)).object());
  EXPECT_FALSE(ref);
  for (const auto& r : fresh)
    EXPECT_TRUE(r);

  // Outside any scene: ended by its destructor; a copy has a life of its own.
  struct Loose : engine::Object {};
  auto original = std::make_unique<Loose>();
  Loose copy = *original;
  engine::Ref<engine::Object> toOriginal = *original, toCopy = copy;
  original.reset();
  EXPECT_FALSE(toOriginal);
  EXPECT_TRUE(toCopy);
  EXPECT_TRUE(copy.alive());
}

// A component that points at another object, to see where a copy's reference lands.
struct Pointer : engine::Behaviour<Pointer> {
  engine::Ref<GameObject> target;
  engine::Ref<Pointer> peer;
  std::vector<engine::Ref<GameObject>> list;
};

TEST(Duplicate, CopiesTheSubtreeAndAimsInternalReferencesAtTheCopies) {
  kit::Fixture f;
  auto& outside = f.Object("Outside").object();
  auto& root = f.Object("Item").At(1, 2).object();
  auto& child = f.Object("Label", &root).At(0, 1).object();
  auto& rootPointer = root.AddComponent<Pointer>();
  auto& childPointer = child.AddComponent<Pointer>();
  rootPointer.target = child;
  rootPointer.peer = childPointer;
  rootPointer.list = {child, outside};
  childPointer.target = outside;
  child.SetActive(false);

  GameObject& copy = f.engine().Duplicate(root, nullptr, {5, 5, 0});
  ASSERT_EQ(copy.childCount(), 1u);
  GameObject& copiedChild = *copy.GetChild(0);
  auto* copiedPointer = copy.GetComponent<Pointer>();
  ASSERT_NE(copiedPointer, nullptr);
  EXPECT_EQ(copiedPointer->target.get(), &copiedChild);
  EXPECT_EQ(copiedPointer->peer.get(), copiedChild.GetComponent<Pointer>());
  EXPECT_EQ(copiedPointer->list[0].get(), &copiedChild);
  EXPECT_EQ(copiedPointer->list[1].get(), &outside) << "references out of the subtree stay";
  EXPECT_EQ(copiedChild.GetComponent<Pointer>()->target.get(), &outside);
  EXPECT_FALSE(copiedChild.activeSelf());
  EXPECT_EQ(copy.position(), (Vec3{5, 5, 0}));
  EXPECT_EQ(rootPointer.target.get(), &child) << "the original is untouched";
}

TEST(Hierarchy, SiblingOrderReparentingAndOutOfRangeChild) {
  kit::Fixture f;
  auto& parent = f.Object("Parent").At(10, 0).Scale(2).object();
  auto& a = f.Object("A", &parent).object();
  auto& b = f.Object("B", &parent).object();
  auto& loose = f.Object("Loose").At(12, 4).object();
  b.SetSiblingIndex(0);
  EXPECT_EQ(parent.GetChild(0), &b);
  a.SetSiblingIndex(99);  // clamped
  EXPECT_EQ(parent.GetChild(1), &a);
  loose.SetParent(&parent);
  EXPECT_EQ(loose.position(), (Vec3{12, 4, 0}));
  EXPECT_EQ(loose.localPosition, (Vec3{1, 2, 0}));
  EXPECT_EQ(parent.GetChild(7), nullptr);
  EXPECT_TRUE(f.Logged("child index 7 out of range"));
}

TEST(Find, ByPathOrUniqueName) {
  kit::Fixture f;
  auto& canvas = f.Object("Canvas").object();
  f.Object("Button", &canvas);
  f.Object("Twin");
  f.Object("Twin");
  EXPECT_NE(f.engine().Find("Canvas/Button"), nullptr);
  EXPECT_NE(f.engine().Find("Button"), nullptr);
  EXPECT_EQ(f.engine().Find("Twin"), nullptr) << "ambiguous names find nothing";
  EXPECT_EQ(f.engine().Find("Canvas/Missing"), nullptr);
}

// Lookups keep a list of the scene's objects, an index by name and the paths found between
// calls; renames, new objects, hidden ones, destroy requests, reorders and moves in between must
// all be seen by the next lookup. The first lookup after a change works it out afresh and the
// second reads what was kept: both must agree.
TEST(Find, SeesEveryChangeMadeSinceTheLastLookup) {
  kit::Fixture f;
  GameObject& a = f.Object("A");
  GameObject& b = f.Object("B", &a);
  f.Frame();
  const auto found = [&](std::string_view name) {
    GameObject* scanned = f.engine().Find(name);
    EXPECT_EQ(f.engine().Find(name), scanned) << name;
    return scanned;
  };
  EXPECT_EQ(found("B"), &b);
  b.SetName("A");
  EXPECT_EQ(found("A"), nullptr) << "renamed to a name in use";
  EXPECT_EQ(found("B"), nullptr);
  EXPECT_EQ(found("A/A"), &b);
  a.SetName("Top");
  EXPECT_EQ(found("A"), &b);
  EXPECT_EQ(found("A/A"), nullptr) << "a path through a renamed object";
  EXPECT_EQ(found("Top/A"), &b);
  a.SetActive(false);
  EXPECT_EQ(found("A"), &b) << "inactive objects are found";
  GameObject& late = f.Object("Late", &b);
  EXPECT_EQ(found("Late"), &late);
  f.engine().Destroy(late);
  EXPECT_EQ(found("Late"), nullptr) << "asked to be destroyed";
  GameObject& again = f.Object("Late");
  EXPECT_EQ(found("Late"), &again);
  f.Frame();
  EXPECT_EQ(found("Late"), &again);
  EXPECT_EQ(found("Top/A"), &b);
  // A path finds the first child of the name: reordering the children changes which.
  GameObject& first = f.Object("Kid", &a);
  GameObject& second = f.Object("Kid", &a);
  EXPECT_EQ(found("Top/Kid"), &first);
  second.SetAsFirstSibling();
  EXPECT_EQ(found("Top/Kid"), &second);
  b.SetParent(nullptr);
  EXPECT_EQ(found("Top/A"), nullptr) << "moved out from under Top";
  EXPECT_EQ(found("A"), &b);
  // Showing, hiding and new components change nothing a lookup finds, and the answers stand.
  b.SetActive(false);
  b.AddComponent<engine::TouchArea>();
  EXPECT_EQ(found("A"), &b);
  EXPECT_EQ(found(std::string("Top/") + "Kid"), &second) << "asked with a passing string";
}

// The index is a table of its own: every one of many names, short and long, is found, twins
// find nothing, and names that are not there find nothing, with the table built.
TEST(Find, EveryNameOfABigSceneByTheIndex) {
  kit::Fixture f;
  std::vector<GameObject*> made;
  for (int i = 0; i < 300; ++i) {
    const std::string name = (i % 3 == 0 ? "AFairlyLongObjectNameNumber" : "O") + std::to_string(i);
    made.push_back(&f.Object(name, i % 2 && !made.empty() ? made[i / 2] : nullptr).object());
  }
  f.Object("O7");  // a twin
  f.Frame();
  EXPECT_EQ(f.engine().Find("O1"), made[1]);  // the first lookup scans; the rest read the index
  for (int i = 0; i < 300; ++i) {
    const std::string name = made[i]->name();
    EXPECT_EQ(f.engine().Find(name), i == 7 ? nullptr : made[i]) << name;
  }
  EXPECT_EQ(f.engine().Find("O300"), nullptr);
  EXPECT_EQ(f.engine().Find(""), nullptr);
}

}  // namespace
