/*
 * Writes each backend call down as a line of text and mirrors the voices and master volume it
 * implies. Calls that do not match a known voice are still logged, with a suffix, so the log keeps
 * every call in order.
 */
#include "platform/audio/recording_audio_backend.h"

#include <cstdio>

namespace engine {

namespace {
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}
}  // namespace

void RecordingAudioBackend::StartVoice(VoiceId voice, std::shared_ptr<const AudioClip> clip,
                                       bool loop, float gain) {
  // The name is read here because the clip is moved away below.
  std::string line = "start " + std::to_string(voice) + " " + (clip ? clip->name : "(no clip)");
  if (loop) line += " loop";
  if (gain != 1) line += " gain " + Number(gain);
  // emplace does not overwrite: a repeated id keeps the first voice's clip, loop and gain.
  if (!voices_.emplace(voice, Voice{std::move(clip), loop, gain}).second) line += " (again)";
  events_.push_back(std::move(line));
}

void RecordingAudioBackend::StopVoice(VoiceId voice) {
  const bool known = voices_.erase(voice) > 0;
  events_.push_back("stop " + std::to_string(voice) + (known ? "" : " (unknown)"));
}

void RecordingAudioBackend::SetVoiceGain(VoiceId voice, float gain) {
  const auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.gain = gain;
  events_.push_back("gain " + std::to_string(voice) + " " + Number(gain) +
                    (it == voices_.end() ? " (unknown)" : ""));
}

void RecordingAudioBackend::SetMasterVolume(float volume) {
  masterVolume_ = volume;
  events_.push_back("master " + Number(volume));
}

}  // namespace engine
