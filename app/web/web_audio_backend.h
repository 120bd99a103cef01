#pragma once

#include "platform/audio/audio_system.h"

namespace web {

// Sound through the page's WebAudio context: the page holds every clip, decoded, by name. Until
// the first touch lets the page start its context, voices are silent but the engine's timing
// goes on; a one-shot asked for from that touch on waits for the context and plays whole.
class WebAudioBackend : public engine::AudioBackend {
 public:
  void StartVoice(engine::VoiceId voice, std::shared_ptr<const engine::AudioClip> clip, bool loop,
                  float gain) override;
  void StopVoice(engine::VoiceId voice) override;
  void EndVoice(engine::VoiceId voice) override;
  void SetVoiceGain(engine::VoiceId voice, float gain) override;
  void SetMasterVolume(float volume) override;
};

}  // namespace web
