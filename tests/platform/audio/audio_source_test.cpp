/*
 * Exercises audio sources and the master volume through a recording backend, comparing its event
 * strings and live voices with what each source reports about itself. Voices are numbered in the
 * order they start, from 1 in a new fixture, so "stop 2" refers to the second sound started. Clip
 * lengths are counted in frames of 1/60 s after the frame a sound starts in, which is why several
 * counts are written as 1 + n. A requested scene load takes effect in a later step of the engine,
 * so the tests run frames before they look at its result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/platform/audio/audio_fixture.h"

namespace {

using audio_test::AudioFixture;
using engine::AudioSource;
using engine::GameObject;
using Events = std::vector<std::string>;

// The expected counts are the clip's length times 60, rounded up to a whole frame: 0.5 s gives 30,
// while 0.51 s gives 30.6 and so 31. A clip of zero length starts and stops within its first
// frame, so the count stays 0 but both events are still recorded.
TEST(AudioSource, OneShotStopsPlayingOnTheFrameItsClipEnds) {
  struct Case {
    double seconds;
    float timeScale;
    int frames;  // after the frame it starts in
  };
  // Sound runs in real time: a slowed or paused game does not stretch it.
  for (const Case c :
       {Case{0.5, 1, 30}, Case{0.51, 1, 31}, Case{0.5, 0, 30}, Case{0.5, 3, 30}, Case{0, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at time scale " << c.timeScale);
    AudioFixture f;
    f.engine.time().timeScale = c.timeScale;
    AudioSource& source = f.Source("Source", f.sounds.Add("clip", c.seconds));
    f.DuringNextFrame([&] { source.Play(); });
    f.Frames(1);
    int frames = 0;
    // The bound lets the count go one past the expected value, so a clip that never ends fails the
    // comparison below instead of looping forever.
    while (source.isPlaying() && frames <= c.frames) {
      EXPECT_EQ(f.backend.voices().size(), 1u);
      f.Frames(1);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(f.backend.events(), (Events{"start 1 clip", "stop 1"}));
  }
}

TEST(AudioSource, LoopPlaysUntilStoppedWithThePlayheadWrapping) {
  AudioFixture f;
  AudioSource& source = f.Source("Music", f.music, /*loop=*/true);
  f.DuringNextFrame([&] { source.Play(); });
  f.Frames(1 + 100);
  EXPECT_TRUE(source.isPlaying());
  // A hundred frames are about 1.667 s, which is three full passes of the 0.5 s clip and about
  // 0.167 s into the fourth. The tolerance absorbs the rounding of adding up frame times.
  EXPECT_NEAR(source.time(), 100.0 / 60 - 3 * 0.5, 1e-6);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0);
  EXPECT_EQ(f.backend.events(), (Events{"start 1 music loop", "stop 1"}));
}

TEST(AudioSource, OneShotsOverlapEachOtherAndTheClip) {
  AudioFixture f;
  AudioSource& source = f.Source("Effects", f.music, /*loop=*/true);
  source.Play();
  source.PlayOneShot(f.pop);
  source.PlayOneShot(f.pop, 0.5f);
  source.PlayOneShot(f.ding);
  // The voices exist as soon as the calls return, before any frame has run: 1 is the loop, 2 and 3
  // the pops, 4 the ding.
  EXPECT_EQ(f.backend.voices().size(), 4u);
  f.Frames(1 + 12);  // ding is 0.2 s long
  EXPECT_EQ(f.backend.voices().size(), 3u);
  source.Play();  // restarts the clip; the one-shots carry on
  // With the 12 frames already counted this makes 30, or 0.5 s, so both pops end here. Their stops
  // come after "start 5", which shows that restarting the clip replaced voice 1 only.
  f.Frames(18);   // pop is 0.5 s long
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(f.backend.events(),
            (Events{"start 1 music loop", "start 2 pop", "start 3 pop gain 0.5", "start 4 ding",
                    "stop 4", "stop 1", "start 5 music loop", "stop 2", "stop 3"}));
  // Only the restarted loop is left by now, so stopping it must empty the backend.
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(f.backend.voices().empty());
}

TEST(AudioSource, EverythingItPlaysStopsWhenItGoesAway) {
  struct Case {
    const char* what;
    std::function<void(AudioFixture&, GameObject& parent, AudioSource&)> act;
  };
  const Case cases[] = {
      {"object hidden", [](auto&, auto&, AudioSource& s) { s.gameObject().SetActive(false); }},
      {"parent hidden", [](auto&, GameObject& parent, auto&) { parent.SetActive(false); }},
      {"source switched off", [](auto&, auto&, AudioSource& s) { s.SetEnabled(false); }},
      {"object destroyed",
       [](AudioFixture& f, auto&, AudioSource& s) { f.engine.Destroy(s.gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioFixture f;
    GameObject& parent = f.engine.CreateObject("Parent");
    AudioSource& source = f.Source("Oven", f.music, /*loop=*/true, &parent);
    // The case that destroys the object can leave `source` referring to nothing, so this reference
    // is tested before `source` is used again.
    engine::Ref<AudioSource> alive = source;
    source.Play();
    source.PlayOneShot(f.pop);
    f.Frames(1);
    c.act(f, parent, source);
    f.Frames(1);
    EXPECT_TRUE(f.backend.voices().empty());
    if (alive) {
      EXPECT_FALSE(source.isPlaying());
    }
    // Two starts and two stops. A voice stopped a second time, or started again, would raise the
    // count.
    EXPECT_EQ(f.backend.events().size(), 4u) << "each voice stopped once";
  }
}

// The press that leaves a scene plays its click in the frame before the load: the scene's loops
// and its longer clips stop with it, and what ends within a second rings out to its end at the
// gain it had, whatever the next scene does with its own sources.
TEST(AudioSource, ASceneLeftBehindLetsWhatEndsSoonRingOut) {
  // Voices 1 to 4 are the music, the ring, the ding and the pop. The last two start in the frame
  // that asks for the load, so the load frame is already the first of their run: 1 + 10 + 1 makes
  // the ding's 12 frames, and 18 more make the pop's 30.
  AudioFixture f;
  AudioSource& music = f.Source("Music", f.music, /*loop=*/true);
  AudioSource& phone = f.Source("Phone", f.sounds.Add("ring", 3));
  AudioSource& button = f.Source("Button", f.ding);
  AudioSource& effects = f.Source("Effects", f.music);
  music.Play();
  phone.Play();
  f.Frames(1);
  f.DuringNextFrame([&] {
    button.Play();                     // ding: 0.2 s
    effects.PlayOneShot(f.pop, 0.5f);  // 0.5 s
    f.engine.LoadScene("B");
  });
  f.Frames(1);
  // Drops the four starts, so the later comparisons list stops alone.
  f.backend.ClearEvents();
  f.Frames(1);  // the load
  EXPECT_EQ(f.backend.events(), (Events{"stop 1", "stop 2"})) << "the loop and the long clip";
  f.Frames(10);
  EXPECT_EQ(f.backend.voices().size(), 2u);
  f.Frames(1);
  EXPECT_EQ(f.backend.events().back(), "stop 3") << "the ding at its end";
  f.Frames(18);
  EXPECT_EQ(f.backend.events(), (Events{"stop 1", "stop 2", "stop 3", "stop 4"}));
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(f.errors.empty()) << f.errors.front();
}

TEST(AudioSource, KeptAcrossLoadsItPlaysOn) {
  AudioFixture f;
  AudioSource& music = f.Source("Music", f.music, /*loop=*/true);
  f.engine.KeepAcrossLoads(music.gameObject());
  music.Play();
  f.engine.LoadScene("B");
  f.Frames(2);
  EXPECT_TRUE(music.isPlaying());
  // A single start and no stop shows that the loop ran through the load without being cut and
  // begun again.
  EXPECT_EQ(f.backend.events(), (Events{"start 1 music loop"}));
}

// The builder sets the flag after adding the component, which is still in time because a source in
// a scene being built wakes later.
TEST(AudioSource, PlayOnAwakePlaysEachTimeTheSourceComesOn) {
  AudioFixture f([](AudioFixture& self, engine::Engine& e) {
    e.CreateObject("Music").AddComponent<AudioSource>(self.music, true).playOnAwake = true;
  });
  f.engine.LoadScene("B");
  f.Frames(1);
  auto* source = f.engine.Find("Music")->GetComponent<AudioSource>();
  EXPECT_TRUE(source->isPlaying());
  source->gameObject().SetActive(false);
  // No frame runs between hiding and showing, so the stop and the new start both happen inside
  // these calls. The loop comes back as a new voice, number 2.
  source->gameObject().SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(f.backend.events(), (Events{"start 1 music loop", "stop 1", "start 2 music loop"}));
}

TEST(AudioSource, CopiesStartSilent) {
  AudioFixture f;
  AudioSource& source = f.Source("Bell", f.ding);
  source.Play();
  GameObject& copy = f.engine.Duplicate(source.gameObject());
  EXPECT_FALSE(copy.GetComponent<AudioSource>()->isPlaying());
  // The one voice belongs to the original, which the copying neither stops nor doubles.
  EXPECT_EQ(f.backend.voices().size(), 1u);
}

TEST(AudioSource, PlayIsRefusedWithAReasonWhenItCannotBeHeard) {
  struct Case {
    const char* reason;
    std::function<AudioSource&(AudioFixture&)> make;
  };
  const Case cases[] = {
      {"has no clip", [](AudioFixture& f) -> AudioSource& { return f.Source("S", nullptr); }},
      {"is switched off or its object is hidden",
       [](AudioFixture& f) -> AudioSource& {
         AudioSource& s = f.Source("S", f.pop);
         s.gameObject().SetActive(false);
         return s;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    AudioFixture f;
    AudioSource& source = c.make(f);
    source.Play();
    // In the first case this passes a null clip, so both ways of playing meet the same refusal.
    // Each call logs its own error, hence the two expected below.
    source.PlayOneShot(source.clip);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(f.backend.events().empty());
    EXPECT_EQ(f.errors.size(), 2u);
    EXPECT_TRUE(f.Logged(std::string("audio source on 'S' cannot play: it ") + c.reason));
  }
}

TEST(AudioSource, PlayWhileTheSceneIsBuiltIsRefused) {
  // Before it wakes the source is not registered, and a voice could outlive it.
  AudioFixture f([](AudioFixture& self, engine::Engine& e) {
    e.CreateObject("Early").AddComponent<AudioSource>(self.pop).Play();
  });
  f.engine.LoadScene("B");
  f.Frames(1);
  EXPECT_TRUE(f.backend.events().empty());
  EXPECT_TRUE(f.Logged("audio source on 'Early' cannot play: it is not awake yet"));
}

TEST(AudioSystem, MasterVolumeIsClampedAndReachesTheBackend) {
  AudioFixture f;
  engine::AudioSystem& audio = f.engine.audio();
  struct Case {
    float set;
    float kept;
    const char* event;  // null: nothing changed, nothing sent
  };
  // The cases share one engine and depend on their order: the second 0.25 sends nothing because
  // the first already set it, and NaN arrives when the volume is 0 and leaves it there without an
  // event.
  for (const Case c :
       {Case{0.25f, 0.25f, "master 0.25"}, Case{0.25f, 0.25f, nullptr}, Case{2, 1, "master 1"},
        Case{-1, 0, "master 0"}, Case{std::numeric_limits<float>::quiet_NaN(), 0, nullptr}}) {
    SCOPED_TRACE(c.set);
    f.backend.ClearEvents();
    audio.SetMasterVolume(c.set);
    EXPECT_EQ(audio.masterVolume(), c.kept);
    EXPECT_EQ(f.backend.events(), c.event ? Events{c.event} : Events{});
  }
  // Silenced, sources still play and their clips still end.
  AudioSource& source = f.Source("Pop", f.pop);
  source.Play();
  // 29 frames after the start is about 0.483 s, just short of the 0.5 s clip; the next frame
  // reaches its end.
  f.Frames(1 + 29);
  EXPECT_TRUE(source.isPlaying());
  f.Frames(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSystem, VolumeAndMuteReachTheBackendAtTheEndOfTheFrame) {
  AudioFixture f;
  AudioSource& source = f.Source("Music", f.music, /*loop=*/true);
  source.volume = 0.5f;
  source.Play();
  source.PlayOneShot(f.pop, 0.5f);
  f.Frames(1);
  source.mute = true;
  f.Frames(1);
  source.mute = false;
  source.volume = 7;
  // The volume of 7 counts as 1, so the loop goes to gain 1 and the one-shot to 1 * 0.5 = 0.5. The
  // second frame changes no gain and must add no event.
  f.Frames(2);
  EXPECT_EQ(f.backend.events(), (Events{"start 1 music loop gain 0.5", "start 2 pop gain 0.25",
                                        "gain 1 0", "gain 2 0", "gain 1 1", "gain 2 0.5"}));
}

}  // namespace
