#include "platform/audio/audio_source.h"

#include <string>

#include "platform/engine.h"
#include "platform/log/log.h"

namespace engine {

void AudioSource::Awake() {
  engine().audio().Register(*this);
}

void AudioSource::OnEnable() {
  // Depends on Awake having run first, since CanPlay refuses an unregistered source.
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  // The press that leaves a scene plays its click in the frame before the load: that click, and
  // whatever else is about to end, is heard to its end rather than cut a frame in.
  if (engine().leavingScene()) {
    engine().audio().LetEndingVoicesRingOut(*this);
  } else {
    Stop();
  }
}

void AudioSource::OnDestroy() {
  engine().audio().Unregister(*this);
}

bool AudioSource::CanPlay(const AudioClip* clipToPlay) const {
  const char* why = nullptr;
  if (!clipToPlay)
    why = "it has no clip";
  else if (!isActiveAndEnabled())
    why = "it is switched off or its object is hidden";
  else if (!engine().audio().IsRegistered(*this))
    why = "it is not awake yet (playOnAwake plays it as its scene starts)";
  if (!why) return true;
  engine().log().Error("audio source on '" + gameObject().name() + "' cannot play: " + why);
  return false;
}

void AudioSource::Play() {
  if (!CanPlay(clip.get())) return;
  AudioSystem& audio = engine().audio();
  // Start only adds a voice, so without this the previous run would go on under the new one.
  audio.StopMain(*this);
  audio.Start(*this, clip, loop, /*oneShot=*/false, 1, engine().time());
}

void AudioSource::Stop() {
  engine().audio().StopAll(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!CanPlay(oneShot.get())) return;
  engine().audio().Start(*this, std::move(oneShot), /*loop=*/false, /*oneShot=*/true, volumeScale,
                         engine().time());
}

bool AudioSource::isPlaying() const {
  return engine().audio().IsPlaying(*this);
}

double AudioSource::time() const {
  return engine().audio().PlayheadOf(*this);
}

}  // namespace engine
