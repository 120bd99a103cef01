#include "app/web/web_audio_backend.h"

#include "app/web/page_imports.h"

namespace web {

void WebAudioBackend::StartVoice(engine::VoiceId voice,
                                 std::shared_ptr<const engine::AudioClip> clip, bool loop,
                                 float gain) {
  // Without a clip there is no name to send, and the name is all the page needs to find its own
  // decoded sound.
  if (!clip) return;
  tk_page_start_voice(static_cast<double>(voice), clip->name.data(),
                      static_cast<int>(clip->name.size()), loop ? 1 : 0, gain);
}

void WebAudioBackend::StopVoice(engine::VoiceId voice) {
  tk_page_stop_voice(static_cast<double>(voice));
}

// The page's one-shots end by themselves; one that still waits for the context to start (a
// click of the first touch, shorter than the start) plays once it has.
void WebAudioBackend::EndVoice(engine::VoiceId) {}

void WebAudioBackend::SetVoiceGain(engine::VoiceId voice, float gain) {
  tk_page_voice_gain(static_cast<double>(voice), gain);
}

void WebAudioBackend::SetMasterVolume(float volume) {
  tk_page_master_volume(volume);
}

}  // namespace web
