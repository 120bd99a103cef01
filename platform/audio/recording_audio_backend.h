#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"

namespace engine {

// A backend that plays nothing and remembers what it was told, as lines such as
// "start 1 pop", "start 2 music loop gain 0.5", "gain 2 0.25", "stop 1", "master 0".
// Stops and gain changes of voices it does not have end in " (unknown)", a start of a voice it
// already has in " (again)": both are faults of the caller.
class RecordingAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    bool loop;
    float gain;
  };

  void StartVoice(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop,
                  float gain) override;
  void StopVoice(VoiceId voice) override;
  void SetVoiceGain(VoiceId voice, float gain) override;
  void SetMasterVolume(float volume) override;

  const std::vector<std::string>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  // Voices started and not yet stopped.
  const std::map<VoiceId, Voice>& voices() const { return voices_; }
  float masterVolume() const { return masterVolume_; }

 private:
  std::vector<std::string> events_;
  std::map<VoiceId, Voice> voices_;
  float masterVolume_ = 1;
};

}  // namespace engine
