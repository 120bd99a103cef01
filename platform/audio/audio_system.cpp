/*
 * Keeps the list of playing voices, times them and tells the backend, if there is one, what to
 * start, stop and adjust. Start adds a voice; Update advances the voices, drops those that have
 * ended and sends changed gains. Update must run once per frame, since frame_ counts its calls and
 * is compared with the frameCount stored by Start. A null source marks a voice left to ring out,
 * which per-source calls no longer match.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/time/time.h"

namespace engine {

namespace {
// NaN counts as silence rather than slipping through the clamp.
float Clamp01(float value) {
  return value > 0 ? std::min(value, 1.0f) : 0.0f;
}
}  // namespace

AudioSystem::~AudioSystem() {
  StopWhere([](const Voice&) { return true; });
}

void AudioSystem::SetMasterVolume(float volume) {
  const float clamped = Clamp01(volume);
  if (clamped == masterVolume_) return;
  masterVolume_ = clamped;
  if (backend_) backend_->SetMasterVolume(clamped);
}

void AudioSystem::LetEndingVoicesRingOut(const AudioSource& source) {
  // Detaching comes first so that StopAll, which matches by source, passes over these voices; they
  // still age and end in Update. A loop has no end to wait for, so it is stopped.
  for (Voice& v : voices_) {
    if (v.source == &source && !v.loop && v.clip->duration - v.elapsed <= kRingOutSeconds)
      v.source = nullptr;
  }
  StopAll(source);
}

void AudioSystem::Unregister(const AudioSource& source) {
  // Voices must go before the source does, because GainOf reads through their raw pointer in
  // Update.
  StopAll(source);
  std::erase(sources_, &source);
}

bool AudioSystem::IsRegistered(const AudioSource& source) const {
  return std::find(sources_.begin(), sources_.end(), &source) != sources_.end();
}

void AudioSystem::Start(const AudioSource& source, std::shared_ptr<const AudioClip> clip, bool loop,
                        bool oneShot, float volumeScale, const Time& now) {
  Voice voice{.id = nextVoice_++,
              .source = &source,
              .clip = std::move(clip),
              .loop = loop,
              .oneShot = oneShot,
              .volumeScale = volumeScale,
              .startFrame = now.frameCount,
              .sentGain = 0};
  voice.sentGain = GainOf(voice);
  if (backend_) backend_->StartVoice(voice.id, voice.clip, voice.loop, voice.sentGain);
  voices_.push_back(std::move(voice));
}

template <class Pred>
void AudioSystem::StopWhere(Pred pred) {
  std::erase_if(voices_, [&](const Voice& v) {
    if (!pred(v)) return false;
    if (backend_) backend_->StopVoice(v.id);
    return true;
  });
}

void AudioSystem::StopMain(const AudioSource& source) {
  StopWhere([&](const Voice& v) { return v.source == &source && !v.oneShot; });
}

void AudioSystem::StopAll(const AudioSource& source) {
  StopWhere([&](const Voice& v) { return v.source == &source; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.source == &source; });
}

double AudioSystem::PlayheadOf(const AudioSource& source) const {
  for (const Voice& v : voices_) {
    if (v.source != &source || v.oneShot) continue;
    const double length = v.clip->duration;
    // A loop's elapsed time keeps growing across passes: 5 s into a 2 s clip gives 1. With a zero
    // length fmod would return NaN.
    return v.loop && length > 0 ? std::fmod(v.elapsed, length) : v.elapsed;
  }
  return 0;
}

float AudioSystem::GainOf(const Voice& voice) const {
  // A detached voice keeps the last gain sent, as its source may be gone.
  if (!voice.source) return voice.sentGain;
  const AudioSource& s = *voice.source;
  // Each factor is clamped before multiplying, so volume 2 at scale 0.5 gives 0.5, not 1.
  return s.mute ? 0.0f : Clamp01(s.volume) * Clamp01(voice.volumeScale);
}

void AudioSystem::Update(float realDeltaTime) {
  // A voice started earlier in this frame began at this frame's time, so this frame's duration
  // is not part of its playback.
  for (Voice& v : voices_) {
    if (v.startFrame != frame_) v.elapsed += realDeltaTime;
  }
  // Ended voices leave before the gain pass, so the backend is sent no gain for them.
  std::erase_if(voices_, [&](const Voice& v) {
    if (v.loop || !Time::Reached(v.elapsed, v.clip->duration)) return false;
    if (backend_) backend_->EndVoice(v.id);
    return true;
  });
  for (Voice& v : voices_) {
    const float gain = GainOf(v);
    if (gain == v.sentGain) continue;
    v.sentGain = gain;
    if (backend_) backend_->SetVoiceGain(v.id, gain);
  }
  ++frame_;
}

}  // namespace engine
