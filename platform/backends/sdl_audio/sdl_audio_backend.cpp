/*
 * Plays clips through an SDL audio device. The engine's calls edit the list of voices, while SDL
 * calls FillDeviceBuffer on its audio thread to mix them into each buffer; mutex_ guards voices_
 * and master_ between the two. If the device is not open, the voice and volume calls do nothing
 * and the game runs silently.
 */
#include "platform/backends/sdl_audio/sdl_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <span>
#include <string>

#include "platform/backends/sdl_audio/sdl_audio_format.h"

namespace engine {

SdlAudioBackend::SdlAudioBackend(Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Error(std::string("sound is off: SDL audio did not start: ") + SDL_GetError());
    return;
  }
  audioStarted_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = kSdlAudioRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kSdlAudioChannels;
  wanted.samples = 1024;  // about 23 ms: taps still sound at once
  wanted.callback = &SdlAudioBackend::FillDeviceBuffer;
  wanted.userdata = this;
  SDL_AudioSpec obtained;
  // No changes allowed: SDL converts from our format to whatever the hardware takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    log.Error(std::string("sound is off: the sound device could not be opened: ") + SDL_GetError());
    return;
  }
  // SDL opens devices paused; the callback begins to run only after this call.
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
  // Closing comes first because it ends the callbacks, which use this object's voices and mutex.
  // The subsystem has its own flag, as it can be running without a device.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::FillDeviceBuffer(void* self, uint8_t* stream, int bytes) {
  auto& backend = *static_cast<SdlAudioBackend*>(self);
  // SDL hands over a buffer aligned for the format it was opened with.
  const std::span<float> out(reinterpret_cast<float*>(stream),
                             static_cast<size_t>(bytes) / sizeof(float));
  std::lock_guard lock(backend.mutex_);
  Mix(backend.voices_, backend.master_, kSdlAudioChannels, out);
}

void SdlAudioBackend::StartVoice(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop,
                                 float gain) {
  if (!open() || !clip) return;
  // Clip data of any other type is ignored, and no voice starts.
  const auto* pcm = dynamic_cast<const PcmSamples*>(clip->data.get());
  if (!pcm) return;
  MixVoice mix;
  mix.id = voice;
  mix.samples = pcm->samples;
  // The voice holds a share of the clip, so the sample data outlives the caller's own reference.
  mix.clip = std::move(clip);
  mix.gain = gain;
  mix.loop = loop;
  // The voice is prepared before locking, to keep the audio thread's wait short.
  std::lock_guard lock(mutex_);
  // One-shots the engine has not stopped yet are silent already.
  std::erase_if(voices_, [](const MixVoice& v) { return v.finished; });
  voices_.push_back(std::move(mix));
}

void SdlAudioBackend::StopVoice(VoiceId voice) {
  if (!open()) return;
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [voice](const MixVoice& v) { return v.id == voice; });
}

void SdlAudioBackend::SetVoiceGain(VoiceId voice, float gain) {
  if (!open()) return;
  std::lock_guard lock(mutex_);
  // The voice may already be gone, since StartVoice sweeps out finished ones; an unknown id
  // changes nothing.
  const auto it = std::find_if(voices_.begin(), voices_.end(),
                               [voice](const MixVoice& v) { return v.id == voice; });
  if (it != voices_.end()) it->gain = gain;
}

void SdlAudioBackend::SetMasterVolume(float volume) {
  if (!open()) return;
  std::lock_guard lock(mutex_);
  master_ = volume;
}

}  // namespace engine
