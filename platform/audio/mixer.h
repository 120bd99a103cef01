#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"

namespace engine {

// A clip's samples in the mixer's output format: interleaved frames of as many samples as the
// output has channels, at its rate. Backends that mix for themselves convert clips to this when
// they load them.
struct PcmSamples final : AudioClipData {
  std::vector<float> samples;
};

// One voice as the mixer sees it.
struct MixVoice {
  VoiceId id = 0;
  std::shared_ptr<const AudioClip> clip;  // keeps `samples` alive while the voice plays
  std::span<const float> samples;
  size_t frame = 0;  // the next frame to play
  float gain = 1;
  bool loop = false;
  bool finished = false;  // a one-shot that has played to its end
};

// Overwrites `out` (interleaved, `channels` samples per frame) with the sum of the voices, each
// at its gain times `master`, limited to -1..1, and moves every voice on by the frames of `out`.
// Loops wrap around; a one-shot stops at its end and is marked finished. A voice at gain 0 still
// moves on, so it is where it should be when it is heard again.
void Mix(std::span<MixVoice> voices, float master, int channels, std::span<float> out);

}  // namespace engine
