#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_catalogue.h"  // EngineServices names the host's catalogue

namespace engine {

class AudioSource;
struct Time;

// Names one run of a clip, from its start until it is stopped. Never reused.
using VoiceId = uint64_t;

// Where sound goes. Hosts with a sound device provide one; without, the engine is silent but
// still tracks which sources play and when their clips end. The engine calls it on the main
// thread and tells it only this much; timing stays with the engine.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // A new voice plays the clip from its start. A looping voice plays until stopped; a one-shot
  // falls silent at its end and is stopped by the engine soon after.
  virtual void StartVoice(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop,
                          float gain) = 0;
  virtual void StopVoice(VoiceId voice) = 0;
  // The one-shot has run to its end by the engine's clock. A backend that had to start it late
  // (a browser's sound starts only after a touch) lets it finish; by default it is stopped.
  virtual void EndVoice(VoiceId voice) { StopVoice(voice); }
  virtual void SetVoiceGain(VoiceId voice, float gain) = 0;
  // Scales every voice; 0 silences them all.
  virtual void SetMasterVolume(float volume) = 0;
};

// The sources of the scene and the voices they play. Voices are timed in real time, so sound
// runs on while the game is slowed or paused.
class AudioSystem {
 public:
  explicit AudioSystem(AudioBackend* backend) : backend_(backend) {}
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  // Stops whatever still plays, so that a backend outliving the engine falls quiet.
  ~AudioSystem();

  float masterVolume() const { return masterVolume_; }
  // Clamped to 0–1. At 0 nothing is heard, yet sources still play and their clips still end.
  void SetMasterVolume(float volume);
  AudioBackend* backend() const { return backend_; }

  void Register(AudioSource& source) { sources_.push_back(&source); }
  // Also stops whatever the source still plays.
  void Unregister(const AudioSource& source);
  // For a source that leaves with its scene: its loops stop, and its clips that end within
  // kRingOutSeconds play on to their end, at the gain they had, belonging to no source.
  static constexpr double kRingOutSeconds = 1;
  void LetEndingVoicesRingOut(const AudioSource& source);
  // Once per frame, after the frame's game code: one-shots whose clip has run out stop, and
  // volume or mute changes reach the backend.
  void Update(float realDeltaTime);

 private:
  friend class AudioSource;

  struct Voice {
    VoiceId id;
    const AudioSource* source;  // null once its source has left and it rings out
    std::shared_ptr<const AudioClip> clip;
    bool loop;
    bool oneShot;  // from PlayOneShot, beside the source's main clip
    float volumeScale;
    int64_t startFrame;  // a voice does not age in the frame it started
    double elapsed = 0;
    float sentGain;
  };

  // Called by AudioSource. `now` tells in which frame the voice starts.
  bool IsRegistered(const AudioSource& source) const;
  void Start(const AudioSource& source, std::shared_ptr<const AudioClip> clip, bool loop,
             bool oneShot, float volumeScale, const Time& now);
  // Stops the source's main clip, or everything it plays.
  void StopMain(const AudioSource& source);
  void StopAll(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;
  double PlayheadOf(const AudioSource& source) const;

  float GainOf(const Voice& voice) const;
  template <class Pred>
  void StopWhere(Pred pred);

  AudioBackend* backend_;
  float masterVolume_ = 1;
  std::vector<AudioSource*> sources_;
  std::vector<Voice> voices_;
  VoiceId nextVoice_ = 1;
  int64_t frame_ = 0;  // Update calls so far: the engine's frame count while a frame runs
};

}  // namespace engine
