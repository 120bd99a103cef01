#include <gtest/gtest.h>

#include "core/sound/sound_manager.h"
#include "platform/audio/sound_catalogue.h"
#include "tests/kit/fixture.h"

namespace {

using kit::GameObject;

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
      m.list_click_sounds[k]->Stop();
    }
  }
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
  engine::Ref<GameObject> second = f.Object("Second").object();
  second->AddComponent<SoundManager>();
  auto& cake = f.Object("Cake").Add<unicorn::SoundManagerUnicorn>();
  EXPECT_EQ(SoundManager::instance.get(), &first);
  EXPECT_EQ(unicorn::SoundManagerUnicorn::instance.get(), &cake) << "each class has its own";
  f.Frame();
  EXPECT_FALSE(second) << "the second manager removed its object";
  f.engine().LoadScene("Next");
  f.Frame();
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
  m.all_stoppable_sounds = {loop, nullptr};
  loop->Play();
  m.StopAll_LoopingSounds();
  EXPECT_FALSE(loop->isPlaying());
}

}  // namespace
