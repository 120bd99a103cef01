/*
 * Compares the local and world matrices that game objects hand out with ones worked out from the
 * fields alone, bit for bit. FreshWorld is the reference, ExpectAllFresh holds a list of objects
 * against it, and MakeChain builds the small tree that the tests up to the random one change.
 * Matrices are read before a change as well as after it, because a kept matrix can only be stale
 * once it has been made. The changes are direct field writes, reparenting, duplicating and
 * destroying.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/kit/fixture.h"

namespace {

using engine::Mat4;
using kit::GameObject;
using kit::Vec3;

// The world matrix as it is defined: every ancestor's TRS multiplied down from the root, with
// nothing kept between calls.
Mat4 FreshWorld(const GameObject& o) {
  // The product is grouped from the root: (root * middle) * leaf. Floating-point multiplication
  // rounds differently when grouped as root * (middle * leaf), so the bitwise comparisons hold
  // only for a world matrix built in this same order.
  const Mat4 local = Mat4::TRS(o.localPosition, o.localEulerAngles, o.localScale);
  return o.parent() ? FreshWorld(*o.parent()) * local : local;
}

bool SameBits(const Mat4& a, const Mat4& b) {
  // Bytes, not values: with == a 0 would pass for a -0, and a NaN would not even equal itself.
  return std::memcmp(a.m, b.m, sizeof(a.m)) == 0 && std::memcmp(&a.t, &b.t, sizeof(Vec3)) == 0;
}

// Every object's world matrix and position are what a fresh computation gives, bit for bit.
void ExpectAllFresh(const std::vector<GameObject*>& objects, const std::string& when) {
  for (size_t i = 0; i < objects.size(); ++i) {
    const GameObject* o = objects[i];
    SCOPED_TRACE("object " + std::to_string(i) + " " + when);
    const Mat4 fresh = FreshWorld(*o);
    EXPECT_TRUE(SameBits(o->WorldMatrix(), fresh));
    const Vec3 p = o->position();
    EXPECT_EQ(std::memcmp(&p, &fresh.t, sizeof(Vec3)), 0);
    const Mat4 local = Mat4::TRS(o->localPosition, o->localEulerAngles, o->localScale);
    EXPECT_TRUE(SameBits(o->LocalMatrix(), local));
  }
}

// Points into the scene of the fixture given to MakeChain, so it must not be used after that
// fixture ends.
struct Chain {
  GameObject* root;
  GameObject* middle;
  GameObject* leaf;
  GameObject* other;  // a second root, for reparenting
  std::vector<GameObject*> all() const { return {root, middle, leaf, other}; }
};

// Middle has both a turn and an uneven scale, so Leaf's world matrix depends on every kind of
// field above it. Other differs from Root in position, rotation and scale, so a matrix left over
// from the old parent shows up after a move.
Chain MakeChain(kit::Fixture& f) {
  Chain c;
  c.root = &f.Object("Root").At(1, 2).object();
  c.middle = &f.Object("Middle", c.root).At(0.5f, -1).object();
  c.middle->localEulerAngles = {0, 0, 30};
  c.middle->localScale = {2, 1.5f, 1};
  c.leaf = &f.Object("Leaf", c.middle).At(3, 0.25f).object();
  c.leaf->localEulerAngles = {0, 180, -45};
  c.other = &f.Object("Other").At(-4, 1).object();
  c.other->localEulerAngles = {0, 0, 90};
  c.other->localScale = {0.5f, 0.5f, 1};
  return c;
}

TEST(TransformCache, FieldsWrittenDirectlyShowInEveryDescendantAtOnce) {
  // The writes go straight to the fields with no call on the object, so a change can only be
  // noticed when a matrix is next read. The lambdas capture nothing, which lets them convert to a
  // plain function pointer.
  struct Case {
    const char* what;
    void (*write)(GameObject&);
  };
  const Case cases[] = {
      {"position", [](GameObject& o) { o.localPosition.x += 0.75f; }},
      {"position z", [](GameObject& o) { o.localPosition.z = -3; }},
      {"euler", [](GameObject& o) { o.localEulerAngles.z += 12.5f; }},
      {"euler x and y",
       [](GameObject& o) {
         o.localEulerAngles = {20, -70, 0};
       }},
      {"scale", [](GameObject& o) { o.localScale.y *= -1; }},
      {"scale to zero",
       [](GameObject& o) {
         o.localScale = {0, 0, 0};
       }},
      {"whole vector, same value", [](GameObject& o) { o.localPosition = Vec3(o.localPosition); }},
  };
  for (const Case& c : cases) {
    kit::Fixture f;
    const Chain chain = MakeChain(f);
    ExpectAllFresh(chain.all(), "before");
    // Within a case the writes add up on one chain, from the leaf upwards. A write to the leaf
    // concerns one object, to the middle two and to the root three; Other must stay right
    // throughout.
    const std::pair<const char*, GameObject*> targets[] = {
        {"leaf", chain.leaf}, {"middle", chain.middle}, {"root", chain.root}};
    for (const auto& [label, target] : targets) {
      c.write(*target);
      ExpectAllFresh(chain.all(), std::string(c.what) + " of the " + label);
    }
  }
}

TEST(TransformCache, SignOfZeroAndNaNAreTakenAsTheyAre) {
  kit::Fixture f;
  const Chain chain = MakeChain(f);
  ExpectAllFresh(chain.all(), "before");
  // -0 equals 0 as a value but not as bits, and a matrix made from -0 may differ from one made
  // from 0 (a translation of -0 stays -0).
  const std::pair<const char*, GameObject*> targets[] = {{"root", chain.root},
                                                         {"middle", chain.middle}};
  for (const auto& [label, o] : targets) {
    o->localPosition = {0, 0, 0};
    o->localEulerAngles = {0, 0, 0};
    ExpectAllFresh(chain.all(), std::string("zero at the ") + label);
    // The zero matrices were read just above, so they are what is kept now. A check for changes
    // that used == would see no difference here and go on giving them out.
    o->localPosition = {-0.0f, -0.0f, 0};
    o->localEulerAngles = {-0.0f, -0.0f, -0.0f};
    ExpectAllFresh(chain.all(), std::string("minus zero at the ") + label);
  }
  EXPECT_TRUE(std::signbit(chain.root->position().x));
  // A NaN spreads into the descendants, and a value written over it takes it back out.
  chain.middle->localPosition.x = std::nanf("");
  // This read also makes the leaf work out a matrix holding the NaN, so the check after the next
  // write shows that it does not linger.
  EXPECT_TRUE(std::isnan(chain.leaf->position().x));
  chain.middle->localPosition.x = 1;
  ExpectAllFresh(chain.all(), "after NaN");
}

TEST(TransformCache, ReparentingMovesTheSubtreeWithIt) {
  for (const bool worldPositionStays : {true, false}) {
    SCOPED_TRACE(worldPositionStays ? "world position stays" : "local values stay");
    kit::Fixture f;
    const Chain chain = MakeChain(f);
    ExpectAllFresh(chain.all(), "before");
    const Vec3 leafBefore = chain.leaf->position();

    chain.middle->SetParent(chain.other, worldPositionStays);
    ExpectAllFresh(chain.all(), "middle under other");
    if (worldPositionStays) {
      // Only near equality can be asked for: keeping the world position means working out new
      // local values, which rounds. The leaf is measured although the middle was moved, so the
      // middle's rotation and scale must have been made up for too.
      EXPECT_LT(engine::Distance(chain.leaf->position(), leafBefore), 1e-5f);
    } else {
      EXPECT_GT(engine::Distance(chain.leaf->position(), leafBefore), 1.0f);
    }

    chain.middle->SetParent(nullptr, worldPositionStays);
    ExpectAllFresh(chain.all(), "middle at the root");

    chain.leaf->SetParent(chain.root, worldPositionStays);
    chain.root->localEulerAngles.z = 15;
    ExpectAllFresh(chain.all(), "leaf under root, root turned");

    // The old parent goes under its old child, which is possible only because the leaf was first
    // moved to the root object. The list reads middle before leaf, so reading the child must bring
    // its changed parent up to date.
    chain.middle->SetParent(chain.leaf, worldPositionStays);
    chain.leaf->localScale = {3, 3, 1};
    ExpectAllFresh(chain.all(), "middle under leaf, leaf scaled");
  }
}

TEST(TransformCache, AMoveBetweenParentsOfTheSameStampIsSeen) {
  kit::Fixture f;
  const Chain chain = MakeChain(f);
  // Parents made alike have been worked out as often as each other, so their stamps match: the
  // stamp alone cannot tell the child that its parent is another.
  std::vector<GameObject*> parents;
  // Each parent gets its own position and angle, for example (2, 2) and 20 degrees for the third,
  // so a matrix kept from the wrong parent cannot match by chance.
  for (int i = 0; i < 4; ++i) {
    GameObject& parent = f.Object("Parent" + std::to_string(i), chain.root).At(float(i), 2);
    parent.localEulerAngles.z = float(10 * i);
    (void)parent.WorldMatrix();
    parents.push_back(&parent);
  }
  GameObject& child = f.Object("Child", parents[0]).At(1, 1);
  // With false first, the child's local fields stay as they are during the moves, and the parent
  // is the only thing that tells one round from the next.
  for (const bool worldPositionStays : {false, true}) {
    for (size_t i = 0; i < parents.size(); ++i) {
      child.SetParent(parents[i], worldPositionStays);
      ExpectAllFresh({parents[i], &child}, "under parent " + std::to_string(i));
    }
  }
  // Objects made after others are destroyed may take their memory.
  child.SetParent(nullptr, false);
  // The child was taken out first, since destroying an object destroys its children too. The
  // objects go at the end of the frame, hence the Frame call before a new one is made.
  for (GameObject* parent : parents)
    f.engine().Destroy(*parent);
  f.Frame();
  GameObject& again = f.Object("Again", chain.root).At(-2, 3);
  child.SetParent(&again, false);
  ExpectAllFresh({&again, &child}, "under a new parent");
}

TEST(TransformCache, DuplicatesStartFromTheirOwnFields) {
  kit::Fixture f;
  const Chain chain = MakeChain(f);
  ExpectAllFresh(chain.all(), "before");
  // The copy lands under Other while the original stays under Root, so matrices carried over from
  // the original would be wrong for the copy and its leaf.
  GameObject& copy = f.engine().Duplicate(*chain.middle, chain.other);
  GameObject* copyLeaf = copy.GetChild(0);
  ASSERT_NE(copyLeaf, nullptr);
  ExpectAllFresh({&copy, copyLeaf, chain.middle, chain.leaf}, "after duplicating");
  copy.localPosition.y += 1;
  ExpectAllFresh({&copy, copyLeaf, chain.middle, chain.leaf}, "copy moved");
}

// Random writes, reparenting and reads over a small tree, each read checked against a fresh
// computation: the order of what changed and what was read last is what a cache can get wrong.
TEST(TransformCache, RandomWritesReparentingAndReadsAgreeWithAFreshComputation) {
  kit::Fixture f;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 10; ++i) {
    // Objects 0 and 1 are roots and each later one hangs under number i / 2: 2 and 3 under 1, 4
    // and 5 under 2, 8 and 9 under 4. The deepest line is 1, 2, 4, 8.
    GameObject* parent = i < 2 ? nullptr : objects[static_cast<size_t>(i / 2)];
    objects.push_back(&f.Object("O" + std::to_string(i), parent).object());
  }
  std::mt19937 random(20261224);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  // Quarter steps from -5 to 5: a remainder of 0 gives -20 / 4 = -5 and 40 gives 5. The remainder
  // is unsigned, so it becomes an int before 20 is taken off; otherwise small ones would wrap
  // round. Zero can come up, also as a scale.
  auto value = [&] { return static_cast<float>(static_cast<int>(random() % 41) - 20) / 4; };
  for (int step = 0; step < 3000; ++step) {
    const size_t which = pick(objects.size());
    GameObject& o = *objects[which];
    switch (pick(6)) {
      case 0:
        o.localPosition = {value(), value(), 0};
        break;
      case 1:
        o.localEulerAngles.z = value() * 10;
        break;
      case 2:
        o.localScale = {value(), value(), 1};
        break;
      case 3: {
        GameObject& to = *objects[pick(objects.size())];
        // A target below the object is passed over, since hanging the object there would close a
        // loop. Otherwise one move in four goes to the top level.
        if (!to.IsChildOf(o)) o.SetParent(pick(4) == 0 ? nullptr : &to, pick(2) == 0);
        break;
      }
      // Two picks in six end here. Only the one object is read, so the others keep whatever they
      // last worked out, and changes pile up over many steps before they are looked at.
      default: {
        const Mat4 fresh = FreshWorld(o);
        ASSERT_TRUE(SameBits(o.WorldMatrix(), fresh)) << "object " << which << " at step " << step;
        const Vec3 p = o.TransformPoint({1, 2, 0});
        const Vec3 q = fresh.TransformPoint({1, 2, 0});
        ASSERT_EQ(std::memcmp(&p, &q, sizeof(Vec3)), 0)
            << "object " << which << " at step " << step;
      }
    }
  }
  ExpectAllFresh(objects, "at the end");
}

}  // namespace
