/*
 * Mixes voices by adding each one into a cleared buffer and limiting the finished sum. Each voice
 * carries its own position, so successive calls continue where the last one ended.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

namespace engine {

namespace {
void AddVoice(MixVoice& voice, float master, size_t channels, std::span<float> out) {
  const size_t clipFrames = voice.samples.size() / channels;
  const size_t outFrames = out.size() / channels;
  const float gain = voice.gain * master;
  size_t done = 0;
  while (done < outFrames && !voice.finished) {
    if (voice.frame >= clipFrames) {
      if (!voice.loop) {
        voice.finished = true;
        return;
      }
      // Without this return an empty loop would spin forever, as each run would be 0 frames long.
      if (clipFrames == 0) return;  // an empty loop has nothing to play
      voice.frame = 0;
    }
    // Copies up to the nearer end: a 100-frame loop at frame 90 fills 30 frames as runs of 10 and
    // 20.
    const size_t run = std::min(outFrames - done, clipFrames - voice.frame);
    if (gain != 0) {
      const float* from = voice.samples.data() + voice.frame * channels;
      float* to = out.data() + done * channels;
      for (size_t i = 0; i < run * channels; ++i)
        to[i] += gain * from[i];
    }
    done += run;
    voice.frame += run;
  }
  // Catches a clip that ends exactly with the buffer, in this call rather than the next.
  if (!voice.loop && voice.frame >= clipFrames) voice.finished = true;
}
}  // namespace

void Mix(std::span<MixVoice> voices, float master, int channels, std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  if (channels <= 0) return;
  for (MixVoice& voice : voices)
    AddVoice(voice, master, static_cast<size_t>(channels), out);
  for (float& sample : out)
    sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace engine
