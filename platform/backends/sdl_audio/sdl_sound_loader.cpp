/*
 * Turns a sound manifest into a catalogue of clips held in memory, ready to be mixed without
 * further conversion. LoadSdlSounds reads and parses the manifest text, then hands each listed
 * file to LoadWav, which decodes it and converts it to the shared float format. Failures come back
 * through the error string, so a bad file costs only its own clip, while an unreadable manifest
 * gives an empty catalogue.
 */
#include "platform/backends/sdl_audio/sdl_sound_loader.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_manifest.h"
#include "platform/backends/sdl_audio/sdl_audio_format.h"
#include "platform/prefs/file_io.h"

namespace engine {

namespace {
std::shared_ptr<const PcmSamples> LoadWav(const std::filesystem::path& file, std::string* error) {
  SDL_AudioSpec spec;
  Uint8* wav = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &wav, &length)) {
    *error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                      kSdlAudioChannels, kSdlAudioRate);
  // Bytes the in-place conversion may need, multiplied in 64 bits because the product can exceed
  // 32. SDL's conversion lengths are ints, hence the INT_MAX limit below.
  const auto room =
      static_cast<uint64_t>(length) * static_cast<uint64_t>(std::max(cvt.len_mult, 1));
  if (built < 0 || room > INT_MAX) {
    *error = built < 0 ? SDL_GetError() : "too long to convert";
    SDL_FreeWAV(wav);
    return nullptr;
  }
  // SDL converts in place and needs room for the larger result.
  std::vector<Uint8> bytes(static_cast<size_t>(room));
  std::memcpy(bytes.data(), wav, length);
  SDL_FreeWAV(wav);
  cvt.buf = bytes.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    *error = SDL_GetError();
    return nullptr;
  }
  // SDL_ConvertAudio sets len_cvt, so when no conversion was needed the file's own length counts.
  const size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  constexpr size_t kFrameBytes = sizeof(float) * kSdlAudioChannels;
  auto pcm = std::make_shared<PcmSamples>();
  // Whole frames only: 20 bytes hold two 8-byte frames, giving 4 samples, and the last 4 bytes are
  // dropped.
  pcm->samples.resize(converted / kFrameBytes * kSdlAudioChannels);
  std::memcpy(pcm->samples.data(), bytes.data(), pcm->samples.size() * sizeof(float));
  return pcm;
}
}  // namespace

std::filesystem::path BuiltSoundManifest() {
  return TK_BUILT_SOUND_MANIFEST;
}

MemorySoundCatalogue LoadSdlSounds(const std::filesystem::path& manifest, Log& log) {
  MemorySoundCatalogue catalogue;
  std::string text, error;
  const ReadResult read = ReadWholeFile(manifest, &text, &error);
  if (read != ReadResult::kRead) {
    log.Error("no sounds: cannot read the sound manifest " + manifest.string() + ": " +
              (read == ReadResult::kMissing ? "it does not exist" : error));
    return catalogue;
  }
  const SoundManifest parsed = ParseSoundManifest(text);
  for (const std::string& line : parsed.errors)
    log.Error(line + " (" + manifest.string() + ")");
  const std::filesystem::path directory = manifest.parent_path();
  for (const SoundManifest::Clip& entry : parsed.clips) {
    auto pcm = LoadWav(directory / entry.file, &error);
    if (!pcm) {
      log.Error("sound '" + entry.name + "' left out: cannot load " +
                (directory / entry.file).string() + ": " + error);
      continue;
    }
    // Samples count both channels, so 88200 of them are 44100 frames, or one second. Worked out
    // here because pcm is moved away in the next statement.
    const double seconds =
        static_cast<double>(pcm->samples.size() / kSdlAudioChannels) / kSdlAudioRate;
    catalogue.Add(
        std::make_shared<const AudioClip>(AudioClip{entry.name, seconds, std::move(pcm)}));
  }
  return catalogue;
}

}  // namespace engine
