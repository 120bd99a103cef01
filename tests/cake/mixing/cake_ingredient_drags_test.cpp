/*
 * Drives the real mixing scene frame by frame and checks what a finger can do with an ingredient:
 * pick it up, carry it, drop it on the bowl or let it go elsewhere. Each test builds its own
 * MixingHost, waits until an ingredient is touchable and no longer tweening, then drags it and
 * reads positions, touch areas, particles and sounds from the live scene. Steps open one after
 * another, so a loop over ingredients must follow the scene's order, and waiting for the next one
 * also waits out the pour before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "cake/mixing/pouring_ingredients.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "tests/cake/mixing/mixing_host.h"
#include "tests/kit/carry.h"

namespace {

using mixing_test::IngredientNames;
using mixing_test::MixingHost;
namespace names = mixing::names;
using engine::Vec2;
using engine::Vec3;

// High on the wall, far from the bowl and from every ingredient's place (screen pixels).
constexpr Vec2 kEmptyCounter{300, 800};

TEST(CakeIngredientDrags, OnlyTheIngredientWhoseTurnItIsCanBePickedUp) {
  MixingHost m;
  const std::vector<std::string>& all = IngredientNames();
  for (size_t turn = 0; turn < all.size(); ++turn) {
    SCOPED_TRACE(all[turn]);
    // Ready also means that no tween is moving the ingredient, so the drag starts from a resting
    // place.
    ASSERT_TRUE(m.WaitUntilReady(all[turn]));
    for (size_t other = 0; other < all.size(); ++other) {
      if (other == turn) continue;
      EXPECT_FALSE(m.Touchable(all[other])) << all[other] << " is out of turn";
    }
    // The next one, carried over the bowl before its turn, stays where it is.
    if (turn + 1 < all.size()) {
      const std::string& next = all[turn + 1];
      // A copy, not a reference: it must still hold the old place after the attempted carry.
      const Vec3 at = m.Find(next).position();
      m.CarryToBowl(next);
      // A second of frames gives a wrongly started hop or pour time to show as a change of
      // position.
      m.RunFor(1);
      EXPECT_NEAR(m.Find(next).position().x, at.x, 1e-3f) << next;
      EXPECT_NEAR(m.Find(next).position().y, at.y, 1e-3f) << next;
    }
    m.CarryToBowl(all[turn]);
    // The egg alone needs a tap after it reaches the bowl. Without it the butter never becomes
    // ready and the next turn's wait runs out.
    if (all[turn] == names::kEgg) {
      ASSERT_TRUE(m.RunUntil([&] { return m.Shown(names::kTapButtonForEgg); }));
      m.host().Tap(m.Find(names::kTapButtonForEgg));
    }
  }
  EXPECT_TRUE(m.RunUntil([&] { return m.Shown(names::kLoading); }));
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(m.errors().empty()) << m.errors().front();
}

// From the bowl contact to the next ingredient: 5 s for the flour and the milk, 4 s for the
// baking powder.
TEST(CakeIngredientDrags, EachPourOpensTheNextStepOnTime) {
  struct Case {
    const char* pours;
    const char* next;
    double seconds;
  };
  const Case cases[] = {{names::kFlour, names::kMilk, 5},
                        {names::kMilk, names::kBakingPowder, 5},
                        {names::kBakingPowder, names::kEgg, 4}};
  MixingHost m;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pours);
    ASSERT_TRUE(m.WaitUntilReady(c.pours));
    // Negative means no contact yet. It ends the drag loop at the first contact and tells a miss
    // from a real time.
    double touched = -1;
    const Vec2 from = m.host().ScreenPointOf(m.Find(c.pours));
    const Vec2 to = m.host().ScreenPointOf(m.Find(names::kBowl));
    m.host().PressAt(from);
    m.host().Frame();
    // The finger covers a thirtieth of the way each frame instead of jumping, so the moment of
    // contact is known to the frame. At i = 15 it is halfway.
    for (int i = 1; i <= 30 && touched < 0; ++i) {
      m.host().MoveTo(from + (to - from) * (static_cast<float>(i) / 30));
      m.host().Frame();
      // The bowl contact switches the ingredient's touch area off, which is the sign the timing
      // starts from.
      if (!m.Touchable(c.pours)) touched = m.Now();
    }
    ASSERT_GE(touched, 0) << "never reached the bowl";
    // Still under the finger: the contact took it over.
    EXPECT_FALSE(m.Find(c.pours).GetComponent<mixing::PouringDrag>()->is_dragable);
    // The finger is still down here, so the next step has to open without waiting for a release.
    // The 10 s limit leaves room beyond the longest case, 5 s.
    ASSERT_TRUE(m.RunUntil([&] { return m.Touchable(c.next); }, 10));
    // The contact came in the frame's fixed step; the step opened at step 5 of a later frame.
    EXPECT_NEAR(m.Now() - touched, c.seconds, 1.0 / 60 + 1e-6);
    m.host().ReleaseAt(to);
    m.host().Frame();
    EXPECT_FALSE(m.Touchable(c.pours)) << "the later release does nothing";
  }
}

TEST(CakeIngredientDrags, APourStreamsAndSoundsWhileItsLayerGrowsAndStopsBoth) {
  struct Case {
    const char* name;
    // Pointers to members let one loop pick each ingredient's sound and bowl layer from the sound
    // manager and the scene, which are new for each host.
    unicorn::SoundManagerUnicorn::Source unicorn::SoundManagerUnicorn::*sound;
    IngredientsMixing::Object IngredientsMixing::*layer;
  };
  const Case cases[] = {
      {names::kFlour, &unicorn::SoundManagerUnicorn::pour_2Sound,
       &IngredientsMixing::flourBowlLayer},
      {names::kMilk, &unicorn::SoundManagerUnicorn::pour_1Sound, &IngredientsMixing::milkBowlLayer},
      {names::kBakingPowder, &unicorn::SoundManagerUnicorn::pour_3Sound,
       &IngredientsMixing::saltBowlLayer}};
  MixingHost m;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m.WaitUntilReady(c.name));
    const Vec3 home = m.Find(c.name).position();
    auto& drag = *m.Find(c.name).GetComponent<mixing::PouringDrag>();
    IngredientsMixing& scene = m.scene();
    // The stream is looked up on the first child, so the order of the ingredient's children
    // matters here.
    engine::ParticleEffect* stream =
        drag.gameObject().GetChild(0)->GetComponent<engine::ParticleEffect>();
    ASSERT_NE(stream, nullptr);
    m.CarryToBowl(c.name);
    EXPECT_FALSE(stream->isEmitting()) << "it first hops to its place";
    // By now the hop to the pouring place is over and the pour is running, so position, tilt,
    // stream and sound can be checked together.
    m.RunFor(1.6);
    // The row names a member of the scene, not an object, so it is applied to this scene to get
    // the marker.
    engine::GameObject* place = (scene.*(drag.row().pouringPlace)).get();
    EXPECT_NEAR(drag.gameObject().position().x, place->position().x, 1e-3f);
    EXPECT_NEAR(drag.gameObject().eulerAngles().z, place->eulerAngles().z, 0.5f)
        << "tilted as its marker";
    EXPECT_TRUE(stream->isEmitting());
    auto* sounds = unicorn::SoundManagerUnicorn::instance.get();
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE((sounds->*c.sound)->isPlaying());
    // The stream falls into the bowl, down to the layer it makes, not short of it in mid-air.
    float lowest = std::numeric_limits<float>::infinity();
    // 120 frames of 1/60 s are 2 s, which takes the check from mid-pour to past its end, about 3.6
    // s after the carry.
    for (int frame = 0; frame < 120; ++frame) {
      m.RunFor(1.0 / 60);
      // Speck positions are local to the effect. The matrix is fetched again each frame so that a
      // moving ingredient doesn't spoil the world height.
      const engine::Mat4 toWorld = stream->ParticleToWorld();
      for (const engine::Particle& speck : stream->particles())
        lowest = std::min(lowest, toWorld.TransformPoint(speck.position).y);
    }
    // If no speck was ever seen, lowest is still infinity and this fails, so an empty stream can't
    // pass.
    EXPECT_LE(lowest, (scene.*c.layer)->position().y) << "the stream stops above the bowl";
    EXPECT_FALSE(stream->isEmitting());
    EXPECT_FALSE((sounds->*c.sound)->isPlaying()) << "the sound stops with the stream";
    // Scale 1 is the layer's full size, so growth has finished by the time the stream has stopped.
    EXPECT_FLOAT_EQ((scene.*c.layer)->localScale.x, 1);
    // Time for the hop home. Some 4.2 s have passed since the carry.
    m.RunFor(0.6);
    EXPECT_NEAR(drag.gameObject().position().x, home.x, 1e-3f) << "back in its place";
    EXPECT_NEAR(drag.gameObject().position().y, home.y, 1e-3f);
    EXPECT_NEAR(drag.gameObject().localEulerAngles.z, 0, 1e-3f);
  }
  EXPECT_TRUE(m.errors().empty()) << m.errors().front();
}

TEST(CakeIngredientDrags, ALidComesOffInHandGoesBackOnWhenLetGoAwayAndStaysOffAfterThePour) {
  MixingHost m;
  for (const char* name : {names::kFlour, names::kMilk}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(m.WaitUntilReady(name));
    // The reference is kept because the lid is checked both while active and while inactive.
    engine::GameObject& lid = *m.Find(name).FindChild("Lid");
    const Vec3 home = m.Find(name).position();
    EXPECT_TRUE(lid.activeSelf());
    m.host().Press(m.Find(name));
    m.host().Frames(3);
    EXPECT_FALSE(lid.activeSelf()) << "off while carried";
    // Letting go here touches no bowl, so the ingredient takes the way back instead of the pour.
    kit::LetGoAt(m.host(), kEmptyCounter);
    m.RunFor(0.6);
    EXPECT_TRUE(lid.activeSelf()) << "back on when let go away from the bowl";
    EXPECT_NEAR(m.Find(name).position().x, home.x, 1e-3f) << "hopped back";
    EXPECT_TRUE(m.Touchable(name)) << "and can be picked up again";
    m.CarryToBowl(name);
    // Longer than the 5 s step of the flour and of the milk, so the lid is checked after the whole
    // pour, not during it.
    m.RunFor(6);
    EXPECT_FALSE(lid.activeSelf()) << "off for good once poured";
    // Picking up is what takes the lid off and letting go what puts it back, so a tap on the used
    // ingredient tries both.
    m.host().Tap(m.Find(name));
    m.host().Frame();
    EXPECT_FALSE(lid.activeSelf());
  }
}

TEST(CakeIngredientDrags, OnlyTheObjectNamedBowlTakesAnIngredientAndOnlyOnce) {
  MixingHost m({.tweak = [](engine::Engine& e) {
    // Other things with touch areas on the wall: one with a name like the bowl's.
    for (auto [name, x] : {std::pair{"Plate", 450.f}, std::pair{"bowl", 150.f}}) {
      engine::GameObject& other = e.CreateObject(name, e.Find("Canvas"));
      other.localPosition = {x, 250, 0};
      other.AddComponent<engine::TouchArea>(Vec2{200, 200});
    }
  }});
  ASSERT_TRUE(m.WaitUntilReady(names::kFlour));
  auto& flour = *m.Find(names::kFlour).GetComponent<FlourDrag>();
  for (const char* other : {"Plate", "bowl"}) {
    SCOPED_TRACE(other);
    kit::CarryOnto(m.host(), m.Find(names::kFlour), m.Find(other));
    EXPECT_TRUE(flour.is_dragable) << "only \"Bowl\" takes it";
    // The refused ingredient must be back at rest before the next carry starts from it.
    ASSERT_TRUE(m.WaitUntilReady(names::kFlour));
  }
  m.CarryToBowl(names::kFlour);
  // The flag turns false once the bowl has taken the ingredient; after the two refusals above it
  // was still true.
  EXPECT_FALSE(flour.is_dragable);
  // A second contact, as if the bowl were met again, starts nothing new.
  flour.OnTriggerEnter(m.Find(names::kBowl));
  // The first pour has to finish before the stream is watched, or its own specks would count as a
  // second pour.
  ASSERT_TRUE(m.RunUntil([&] { return m.Touchable(names::kMilk); }, 6));
  const auto* stream = flour.gameObject().GetChild(0)->GetComponent<engine::ParticleEffect>();
  // 360 frames are 6 s, longer than the flour's whole 5 s step, so a second pour started by the
  // extra contact would show. Checking every frame catches even a short burst.
  for (int frame = 0; frame < 360; ++frame) {
    m.host().Frame();
    ASSERT_FALSE(stream->isEmitting()) << "a second pour, " << frame << " frames on";
  }
}

}  // namespace
