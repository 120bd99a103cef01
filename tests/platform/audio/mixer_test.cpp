/*
 * Feeds small sample arrays through Mix and compares the output buffer and each voice's place
 * exactly or nearly so. Mix writes the sum of the voices into the buffer and moves every voice's
 * frame on, so a second call with the same voices carries on from there.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Mix;
using engine::MixVoice;
using Samples = std::vector<float>;

MixVoice VoiceOf(const Samples& samples, float gain = 1, bool loop = false) {
  MixVoice voice;
  voice.samples = samples;
  voice.gain = gain;
  voice.loop = loop;
  return voice;
}

TEST(Mixer, SumsVoicesAtTheirGainTimesTheMasterVolume) {
  const Samples a{0.5f, 0.5f, -0.5f, -0.5f};  // stereo, two frames
  const Samples b{0.2f, -0.2f, 0.2f, -0.2f};
  std::vector<MixVoice> voices{VoiceOf(a, 0.5f), VoiceOf(b, 1)};
  // The old contents must be overwritten and not added to.
  Samples out(4, 9.0f);  // the device's buffer holds leftovers
  Mix(voices, 0.5f, 2, out);
  // The first sample is (0.5 * 0.5 + 0.2 * 1) * 0.5 = 0.225, and the second is (0.25 - 0.2) * 0.5
  // = 0.025.
  const Samples expected{0.225f, 0.025f, -0.025f, -0.225f};
  for (size_t i = 0; i < out.size(); ++i)
    EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
}

TEST(Mixer, LimitsTheSum) {
  const Samples loud{0.8f, -0.8f};
  std::vector<MixVoice> voices{VoiceOf(loud), VoiceOf(loud)};
  Samples out(2);
  Mix(voices, 1, 1, out);
  // The sums are 1.6 and -1.6, cut to the range -1 to 1.
  EXPECT_EQ(out, (Samples{1, -1}));
}

TEST(Mixer, LoopsWrapAndOneShotsEnd) {
  const Samples clip{1, 2, 3};
  std::vector<MixVoice> voices{VoiceOf(clip, 0.25f, /*loop=*/true)};
  Samples out(7);
  Mix(voices, 1, 1, out);
  EXPECT_EQ(out, (Samples{0.25f, 0.5f, 0.75f, 0.25f, 0.5f, 0.75f, 0.25f}));
  // Seven frames are two passes of three and one more, so the next frame to play is 1.
  EXPECT_EQ(voices[0].frame, 1u);
  EXPECT_FALSE(voices[0].finished);

  voices = {VoiceOf(clip, 0.25f)};
  Mix(voices, 1, 1, out);
  EXPECT_EQ(out, (Samples{0.25f, 0.5f, 0.75f, 0, 0, 0, 0}));
  EXPECT_TRUE(voices[0].finished);
  // A finished voice may be mixed again and adds only silence.
  Mix(voices, 1, 1, out);
  EXPECT_EQ(out, Samples(7, 0.0f));
}

TEST(Mixer, OneShotEndingWithTheBufferIsFinishedAtOnce) {
  const Samples clip{1, 1};
  std::vector<MixVoice> voices{VoiceOf(clip)};
  Samples out(2);
  Mix(voices, 1, 1, out);
  EXPECT_TRUE(voices[0].finished);
}

TEST(Mixer, SilencedVoicesKeepTheirPlace) {
  const Samples clip{1, 2, 3, 4};
  std::vector<MixVoice> voices{VoiceOf(clip, 0), VoiceOf(clip, 1)};
  Samples out(3);
  Mix(voices, 1, 1, out);
  EXPECT_EQ(voices[0].frame, 3u);
  voices[1].gain = 0;
  // Both voices stand at frame 3 of 4, so this call must finish them although nothing is heard.
  Mix(voices, 0, 1, out);  // master volume 0
  EXPECT_EQ(out, Samples(3, 0.0f));
  EXPECT_TRUE(voices[0].finished);
  EXPECT_TRUE(voices[1].finished);
}

TEST(Mixer, EmptyLoopPlaysNothing) {
  const Samples none;
  // An empty loop has no frame to wrap to. Mix must still return, and the voice never counts as
  // finished.
  std::vector<MixVoice> voices{VoiceOf(none, 1, /*loop=*/true)};
  Samples out(4);
  Mix(voices, 1, 2, out);
  EXPECT_EQ(out, Samples(4, 0.0f));
  EXPECT_FALSE(voices[0].finished);
}

}  // namespace
