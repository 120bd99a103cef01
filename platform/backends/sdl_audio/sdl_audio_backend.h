#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/audio/mixer.h"
#include "platform/log/log.h"

namespace engine {

// Plays the engine's voices on the default sound device through SDL, mixing them on the
// device's own thread. Clips must come from LoadSdlSounds; others play silently. When the
// device cannot be opened it says so once and every call does nothing: the game runs silent
// and the engine still times each clip.
class SdlAudioBackend final : public AudioBackend {
 public:
  explicit SdlAudioBackend(Log& log);
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
  // Closes the device, waiting for a mix in progress to finish.
  ~SdlAudioBackend() override;

  bool open() const { return device_ != 0; }

  void StartVoice(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop,
                  float gain) override;
  void StopVoice(VoiceId voice) override;
  void SetVoiceGain(VoiceId voice, float gain) override;
  void SetMasterVolume(float volume) override;

 private:
  static void FillDeviceBuffer(void* self, uint8_t* stream, int bytes);

  uint32_t device_ = 0;
  bool audioStarted_ = false;  // SDL's audio subsystem, which this backend started
  // Shared with the device's thread. The main thread adds and removes voices, so clips are
  // released there and the device's thread never frees memory.
  std::mutex mutex_;
  std::vector<MixVoice> voices_;
  float master_ = 1;
};

}  // namespace engine
