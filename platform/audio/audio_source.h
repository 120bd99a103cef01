#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/objects/component.h"

namespace engine {

// Plays clips on its object. Play() runs `clip` (over and over if `loop`); PlayOneShot() adds a
// run of any clip that overlaps whatever else plays and ends by itself. Switching the source
// off, hiding its object or destroying it (as its scene unloads) stops everything it plays.
// Sound is timed in real time.
class AudioSource final : public Behaviour<AudioSource> {
 public:
  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<const AudioClip> clip, bool loop = false)
      : clip(std::move(clip)), loop(loop) {}

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  float volume = 1;   // 0–1; changes are heard from the end of the frame
  bool mute = false;  // silent, but still playing
  // Plays `clip` each time the source becomes enabled on an active object, as when its scene
  // starts or its object is shown.
  bool playOnAwake = false;

  // Plays `clip` from its start, restarting it if it was playing; one-shots carry on. Refused
  // with an error line when there is no clip or the source is off, hidden or not awake yet.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // Plays another run of `oneShot` at `volumeScale` times the source's volume, overlapping the
  // rest. Refused like Play.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

  // True while the clip or any one-shot plays; a clip that does not loop ends by itself.
  bool isPlaying() const;
  // Seconds into the clip started by Play (within the current loop); 0 when it does not play.
  double time() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool CanPlay(const AudioClip* clipToPlay) const;
};

}  // namespace engine
