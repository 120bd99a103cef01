/*
 * Checks how the sound managers of the two modes pick, play and stop the sources in their groups,
 * and which manager a scene ends up with. Tests fill just the groups they need through Source,
 * call a play method and read isPlaying straight away. Each manager class is reached through a
 * static instance, so the order in which managers are created, and the end of their scene, decide
 * what it holds. The last test takes managers from the layout kit instead and checks that their
 * groups are filled.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/layout/sound_kit.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/sound_catalogue.h"
#include "tests/kit/fixture.h"

namespace {

using kit::GameObject;

// The catalogue is static, so the clips outlive the fixture of any one test, and the same name may
// be added again by a later one. The returned Ref can be kept in a manager's group as it is.
engine::Ref<engine::AudioSource> Source(kit::Fixture& f, GameObject& parent, const char* name) {
  static engine::MemorySoundCatalogue clips;
  auto& object = f.engine().CreateObject(name, &parent);
  return object.AddComponent<engine::AudioSource>(clips.Add(name, 0.5));
}

TEST(SoundManager, ClickGroupPicksEachMemberAboutEquallyAndNeverOutOfRange) {
  kit::Fixture f;
  auto& object = f.Object("SoundManager").object();
  auto& m = object.AddComponent<SoundManager>();
  for (const char* name : {"a", "b", "c"})
    m.list_click_sounds.push_back(Source(f, object, name));
  std::array<int, 3> counts{};
  for (int i = 0; i < 1000; ++i) {
    m.PlayClickSound();
    for (size_t k = 0; k < 3; ++k) {
      if (m.list_click_sounds[k]->isPlaying()) ++counts[k];
      // No frame runs inside the loop, so the half-second clip would not end by itself; left
      // playing, it would be counted again on the next round.
      m.list_click_sounds[k]->Stop();
    }
  }
  // An even pick gives 1000 / 3, about 333 each, with a standard deviation near 15. The tolerance
  // of 60 is about four of those, so counts from 273 to 393 pass and chance alone rarely fails the
  // test.
  for (int count : counts)
    EXPECT_NEAR(count, 333, 60);
  EXPECT_EQ(counts[0] + counts[1] + counts[2], 1000);
}

TEST(SoundManager, EmptyGroupsPlayNothingAndAppreciationPlaysThreeThings) {
  kit::Fixture f;
  auto& object = f.Object("SoundManager").object();
  auto& m = object.AddComponent<SoundManager>();
  m.PlayClickSound();  // empty: nothing, no crash
  m.PlayFireworkds_Par();
  // With a single member in each group the random pick has one possible outcome, so the checks
  // below can name the source.
  m.list_appreciation_sounds.push_back(Source(f, object, "praise"));
  m.list_particle_sounds.push_back(Source(f, object, "sparkle"));
  auto& confetti =
      f.engine().CreateObject("Confetti", &object).AddComponent<engine::ParticleEffect>();
  m.confeti.push_back(confetti);
  m.PlayAppreciationSound();
  EXPECT_TRUE(m.list_appreciation_sounds[0]->isPlaying());
  EXPECT_TRUE(m.list_particle_sounds[0]->isPlaying());
  EXPECT_TRUE(confetti.isPlaying());
}

TEST(SoundManager, TheFirstManagerOfASceneStaysAndTheNextSceneRegistersItsOwn) {
  kit::Fixture f({.extraScenes = {"Next"}});
  auto& first = f.Object("First").Add<SoundManager>();
  // Held as a Ref because the object is removed during the frame below: the Ref then reads as
  // false, where a plain reference would dangle.
  engine::Ref<GameObject> second = f.Object("Second").object();
  second->AddComponent<SoundManager>();
  auto& cake = f.Object("Cake").Add<unicorn::SoundManagerUnicorn>();
  EXPECT_EQ(SoundManager::instance.get(), &first);
  EXPECT_EQ(unicorn::SoundManagerUnicorn::instance.get(), &cake) << "each class has its own";
  f.Frame();
  EXPECT_FALSE(second) << "the second manager removed its object";
  f.engine().LoadScene("Next");
  f.Frame();
  // The instance empties with its scene. If it still held the old manager, the next scene's would
  // count as a second one and be removed.
  EXPECT_FALSE(SoundManager::instance);
  auto& next = f.Object("NextManager").Add<SoundManager>();
  EXPECT_EQ(SoundManager::instance.get(), &next);
}

TEST(SoundManager, StopAllLoopingSoundsStopsTheStoppableOnes) {
  kit::Fixture f;
  auto& object = f.Object("SoundManager").object();
  auto& m = object.AddComponent<SoundManager>();
  auto loop = Source(f, object, "loop");
  loop->loop = true;
  // The null entry must be skipped and not dereferenced. The other source loops, so it can fall
  // silent only by being stopped.
  m.all_stoppable_sounds = {loop, nullptr};
  loop->Play();
  m.StopAll_LoopingSounds();
  EXPECT_FALSE(loop->isPlaying());
}

// A click for both modes' menus comes from whichever manager the scene has, the pizza-mode one
// first; with none it is silent.
TEST(SoundManager, TheClickOfEitherModeSoundsWithTheManagerTheSceneHas) {
  struct Case {
    const char* name;
    bool pizza, cake;
    const char* heard;  // nullptr: nothing
  };
  const Case cases[] = {{"pizza only", true, false, "pizza"},
                        {"cake only", false, true, "cake"},
                        {"both", true, true, "pizza"},
                        {"none", false, false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Fixture f;
    std::vector<engine::Ref<engine::AudioSource>> clicks;
    if (c.pizza) {
      auto& object = f.Object("Pizza").object();
      object.AddComponent<SoundManager>().list_click_sounds = {Source(f, object, "pizza")};
      clicks.push_back(SoundManager::instance->list_click_sounds.front());
    }
    if (c.cake) {
      auto& object = f.Object("Cake").object();
      auto& m = object.AddComponent<unicorn::SoundManagerUnicorn>();
      m.list_click_sounds = {Source(f, object, "cake")};
      clicks.push_back(m.list_click_sounds.front());
    }
    sound::PlayClickOfEitherMode();
    // With neither manager the list is empty and nothing is compared, so that case passes if the
    // call above returns. With both, the pizza click must play and the cake click must not.
    for (const auto& click : clicks) {
      const bool expected = c.heard && click->gameObject().name() == c.heard;
      EXPECT_EQ(click->isPlaying(), expected) << click->gameObject().name();
    }
  }
}

// The scenes' managers come from the kit: every group that a scene step plays must hold something,
// or that step is silent (or, for particles, invisible) in every scene.
template <class Manager>
void ExpectEveryGroupFilled(const Manager& m) {
  for (const sound::Sources* group :
       {&m.list_click_sounds, &m.list_appreciation_sounds, &m.list_apply_sounds,
        &m.list_particle_sounds, &m.list_enter_sounds, &m.list_pickup_sounds,
        &m.all_stoppable_sounds}) {
    EXPECT_FALSE(group->empty());
  }
  EXPECT_FALSE(m.confeti.empty());
  EXPECT_GE(m.fireworks.size(), 2u) << "the cake-mode menu stops the first two";
  EXPECT_FALSE(m.coins_cash.empty());
}

TEST(SoundKit, FillsEveryGroupAndTheBurstsShowOnlyWhenCalledFor) {
  kit::Fixture f;
  layout::SceneKit kit(f.engine());
  kit.Camera();
  SoundManager& pizza = layout::AddSoundManager(kit);
  unicorn::SoundManagerUnicorn& cake = layout::AddSoundManagerUnicorn(kit);
  ExpectEveryGroupFilled(pizza);
  ExpectEveryGroupFilled(cake);
  for (const SoundManager::Source& source :
       {pizza.food_eating_1, pizza.food_eating_2, pizza.med_eating, pizza.juice_sound,
        pizza.congrats_sound, pizza.ove_door_sound}) {
    EXPECT_TRUE(source) << "sources for scene bindings are filled too";
  }
  f.Frames(2);
  const auto anyPlaying = [](const sound::Effects& effects) {
    return std::any_of(effects.begin(), effects.end(), [](auto& e) { return e->isPlaying(); });
  };
  EXPECT_FALSE(anyPlaying(pizza.confeti) || anyPlaying(pizza.fireworks) ||
               anyPlaying(pizza.coins_cash));
  pizza.PlayAppreciationSound();
  cake.PlayFireworkds_Par();
  // Particles appear once a frame has run after the call, so the confetti check looks for real
  // particles and not just a playing flag.
  f.Frame();
  EXPECT_FALSE(pizza.confeti[0]->particles().empty()) << "a confetti burst";
  EXPECT_TRUE(anyPlaying(cake.fireworks));
}

}  // namespace
