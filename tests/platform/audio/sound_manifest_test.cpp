/*
 * Checks the sound manifest parser on text held in memory, so no files are read. One test covers
 * well-formed input and turns the result into a catalogue that knows lengths but holds no sound.
 * The other feeds the parser one bad line at a time behind a good one, and checks that the bad
 * line costs one error and no clip.
 */
#include "platform/audio/sound_manifest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SoundManifest, ReadsClipsAndSkipsCommentsAndBlankLines) {
  const auto manifest = engine::ParseSoundManifest(
      "# name file seconds\n"
      "pop pop.wav 0.12\r\n"
      "\n"
      "  music_menu\tmusic_menu.wav   9.6\n");
  // The streamed text is evaluated only when the check fails, and then front() has an error to
  // return.
  ASSERT_TRUE(manifest.errors.empty()) << manifest.errors.front();
  ASSERT_EQ(manifest.clips.size(), 2u);
  EXPECT_EQ(manifest.clips[0].name, "pop");
  EXPECT_EQ(manifest.clips[0].file, "pop.wav");
  EXPECT_DOUBLE_EQ(manifest.clips[0].duration, 0.12);
  EXPECT_EQ(manifest.clips[1].name, "music_menu");
  EXPECT_DOUBLE_EQ(manifest.clips[1].duration, 9.6);

  const auto silent = engine::SilentCatalogue(manifest);
  ASSERT_NE(silent.Find("music_menu"), nullptr);
  EXPECT_DOUBLE_EQ(silent.Find("music_menu")->duration, 9.6);
  EXPECT_EQ(silent.Find("music_menu")->data, nullptr);
  EXPECT_EQ(silent.Find("nothing"), nullptr);
}

TEST(SoundManifest, BadLinesAreLeftOutWithTheirLineNumber) {
  struct Case {
    const char* line;
    const char* error;
  };
  // A length needs digits on both sides of its point, so '5.' and '.5' fail, as do exponents and
  // signs.
  const Case cases[] = {
      {"pop pop.wav", "expected 'name file seconds'"},
      {"pop pop.wav 0.1 extra", "expected 'name file seconds'"},
      {"pop ../secrets.wav 0.1", "'../secrets.wav' is not a file name"},
      {"pop /etc/pop.wav 0.1", "'/etc/pop.wav' is not a file name"},
      {"pop C:pop.wav 0.1", "'C:pop.wav' is not a file name"},
      {"pop .. 0.1", "'..' is not a file name"},
      {"pop pop.wav -1", "'-1' is not a length in seconds"},
      {"pop pop.wav 0.1s", "'0.1s' is not a length in seconds"},
      {"pop pop.wav nan", "'nan' is not a length in seconds"},
      {"pop pop.wav 1e3", "'1e3' is not a length in seconds"},
      {"pop pop.wav 5.", "'5.' is not a length in seconds"},
      {"pop pop.wav .5", "'.5' is not a length in seconds"},
      {"pop pop.wav 0.1.2", "'0.1.2' is not a length in seconds"},
      {"ding ding.wav 0.5", "'ding' is listed twice; the first stands"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto manifest =
        engine::ParseSoundManifest(std::string("ding ding.wav 0.8\n") + c.line + "\n");
    ASSERT_EQ(manifest.errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(manifest.errors[0].rfind("sound manifest line 2: ", 0), 0u) << manifest.errors[0];
    EXPECT_NE(manifest.errors[0].find(c.error), std::string::npos) << manifest.errors[0];
    ASSERT_EQ(manifest.clips.size(), 1u);
    EXPECT_DOUBLE_EQ(manifest.clips[0].duration, 0.8);
  }
}

}  // namespace
