/*
 * Steps a fixture through simulated time and checks when a particle effect emits, when it counts
 * as playing, and where its particles end up. Sparkles supplies the common setup, and the tests
 * adjust its fields before running the first frame. The expected counts follow from the rate,
 * cycle length and lifetime set there, so changing one of those values shifts the numbers below.
 */
#include "platform/particles/particle_effect.h"

#include <gtest/gtest.h>

#include "tests/kit/fixture.h"

namespace {

using engine::ParticleEffect;

// Half a second of emission at 10 a second, each particle living one second.
ParticleEffect& Sparkles(kit::Fixture& f, bool loop) {
  auto& effect = f.Object("Sparkles").Add<ParticleEffect>();
  effect.loop = loop;
  effect.duration = 0.5f;
  effect.emissionRate = 10;
  effect.lifetime = {1, 1};
  return effect;
}

TEST(ParticleEffect, StopsBeingPlayingWhenItsLastParticleDies) {
  struct Case {
    const char* name;
    bool loop;
    bool stopAtHalfASecond;
  };
  const Case cases[] = {
      {"one cycle, then the particles live out", false, false},
      {"looping, stopped", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Fixture f;
    ParticleEffect& effect = Sparkles(f, c.loop);
    f.RunFor(0.5);
    // A looping effect keeps emitting until told to stop, while the one-cycle case ends by itself
    // when its 0.5 s duration is over.
    if (c.stopAtHalfASecond) effect.Stop();
    f.Frame();
    EXPECT_FALSE(effect.isEmitting());
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_EQ(effect.particles().size(), 5u);
    f.RunFor(0.95);  // 1.45 s: the last one, emitted at 0.5 s, has a moment left
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_EQ(effect.particles().size(), 1u);
    f.RunFor(0.05);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(effect.particles().empty());
  }
}

TEST(ParticleEffect, BurstsAtTheStartOfEveryCycleAndClearsAtOnce) {
  kit::Fixture f;
  ParticleEffect& effect = Sparkles(f, true);
  effect.emissionRate = 0;
  effect.burstCount = 3;
  // Longer than the run, so no burst particle dies before the count: three bursts of 3 give 9.
  effect.lifetime = {5, 5};
  f.Frame();
  EXPECT_EQ(effect.particles().size(), 3u);
  f.RunFor(1);
  EXPECT_EQ(effect.particles().size(), 9u) << "cycles start at 0, 0.5 and 1 s";
  effect.Stop();
  effect.Clear();
  // Stop alone would leave the effect playing while particles live. With Clear removing them, it
  // ends without waiting for a frame.
  EXPECT_FALSE(effect.isPlaying());
  effect.Play();
  f.Frame();
  EXPECT_EQ(effect.particles().size(), 3u);
}

TEST(ParticleEffect, LocalParticlesMoveWithTheObjectWorldParticlesStayBehind) {
  struct Case {
    ParticleEffect::Space space;
    float worldXAfterMove;
  };
  for (const Case c :
       {Case{ParticleEffect::Space::kLocal, 5}, Case{ParticleEffect::Space::kWorld, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.space));
    kit::Fixture f;
    ParticleEffect& effect = Sparkles(f, false);
    // With no launch speed or steady emission, the single burst particle changes place only if the
    // object carries it.
    effect.startSpeed = {0, 0};
    effect.emissionRate = 0;
    effect.burstCount = 1;
    effect.space = c.space;
    effect.gameObject().localPosition = {2, 0, 0};
    f.Frame();
    ASSERT_EQ(effect.particles().size(), 1u);
    effect.gameObject().localPosition = {5, 0, 0};
    f.Frame();
    const engine::Vec3 world =
        effect.ParticleToWorld().TransformPoint(effect.particles().front().position);
    EXPECT_NEAR(world.x, c.worldXAfterMove, 1e-5);
  }
}

TEST(ParticleEffect, RunsTheSameForTheSameSeedAndFadesAndFallsAsSet) {
  auto run = [] {
    kit::Fixture f;
    ParticleEffect& effect = Sparkles(f, true);
    effect.spread = 90;
    effect.startSpeed = {2, 2};
    effect.gravity = {0, -10};
    f.RunFor(0.5);
    // The lambda returns the particles by value, so they outlive the fixture that is destroyed
    // here.
    return effect.particles();
  };
  const auto first = run();
  const auto second = run();
  ASSERT_EQ(first.size(), 5u);
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].position, second[i].position);
  }
  for (const engine::Particle& p : first) {
    // Alpha falls linearly with age: at 0.4 s of a 1 s life it is 0.6.
    EXPECT_NEAR(p.color.a, 1 - p.age / p.lifetime, 1e-5);
    // Take away what gravity added and the launch speed is left.
    EXPECT_NEAR(engine::Length(p.velocity - engine::Vec3{0, -10 * p.age, 0}), 2, 1e-4);
  }
  EXPECT_NE(first[0].velocity.x, first[1].velocity.x) << "directions spread";
}

}  // namespace
