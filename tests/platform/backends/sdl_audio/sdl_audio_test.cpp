/*
 * Checks the SDL sound loader and the SDL audio backend without needing real sound hardware. The
 * loader tests write a manifest and small WAV files into a scratch directory and look at the
 * catalogue and the logged errors. The backend tests choose SDL's audio driver through the
 * environment, which must be set before the backend is built. They then send the same series of
 * voice calls to a backend that may be open or silent.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/backends/sdl_audio/sdl_audio_backend.h"
#include "platform/backends/sdl_audio/sdl_audio_format.h"
#include "platform/backends/sdl_audio/sdl_sound_loader.h"
#include "tests/platform/scratch.h"

namespace {

using engine::test_support::CapturedLog;
using engine::test_support::ScratchDirectory;
using engine::test_support::WriteFile;

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  // Keeps the name as a pointer, so the string must outlive the object; the callers pass literals.
  // The old value is copied because setenv may invalidate what getenv returned.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = ::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  // A copy would restore the variable a second time, at a moment of its own.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty when the variable was not set, which is not the same as set to an empty string; the
  // destructor then unsets it.
  std::optional<std::string> old_;
};

// A mono 16-bit PCM WAV file.
std::string Wav(int rate, const std::vector<int16_t>& samples) {
  std::string out;
  // Writes the lowest byte first, as WAV requires, whatever the machine's own byte order.
  const auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
      out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out += "RIFF";
  // The RIFF size leaves out its own 8 byte header: 4 for 'WAVE', 24 for the format chunk and 8
  // for the data header make 36, plus the samples.
  put(36 + dataBytes, 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<uint32_t>(rate), 4);
  // Bytes per second: one channel of 2 bytes for each sample.
  put(static_cast<uint32_t>(rate * 2), 4);
  // Bytes per frame, then bits per sample.
  put(2, 2);
  put(16, 2);
  out += "data";
  put(dataBytes, 4);
  for (int16_t s : samples)
    put(static_cast<uint16_t>(s), 2);
  return out;
}

std::shared_ptr<const engine::AudioClip> AClip() {
  auto pcm = std::make_shared<engine::PcmSamples>();
  // 4410 frames of two samples each last 0.1 seconds at 44100 frames a second, the length given to
  // the clip.
  pcm->samples.assign(2 * 4410, 0.25f);
  return std::make_shared<const engine::AudioClip>(engine::AudioClip{"tone", 0.1, pcm});
}

TEST(SdlSoundLoader, ConvertsClipsToTheMixFormatAndLeavesOutWhatFails) {
  ScratchDirectory dir;
  // 2205 samples at 22050 a second last 0.1 seconds, and 16384 / 32768 is the 0.5 expected below.
  WriteFile(dir.path() / "half.wav", Wav(22050, std::vector<int16_t>(2205, 16384)));
  WriteFile(dir.path() / "broken.wav", "RIFF and nothing more");
  WriteFile(dir.path() / "manifest.txt",
            "# name file seconds\n"
            "half half.wav 0.1\n"
            "broken broken.wav 0.1\n"
            "missing missing.wav 0.1\n"
            "outside ../half.wav 0.1\n");
  CapturedLog log;
  const engine::MemorySoundCatalogue sounds =
      engine::LoadSdlSounds(dir.path() / "manifest.txt", log.log);

  ASSERT_EQ(sounds.size(), 1u);
  const auto half = sounds.Find("half");
  ASSERT_NE(half, nullptr);
  EXPECT_NEAR(half->duration, 0.1, 0.002);
  const auto* pcm = dynamic_cast<const engine::PcmSamples*>(half->data.get());
  ASSERT_NE(pcm, nullptr);
  // Interleaved samples must come in whole frames, one sample for each channel.
  EXPECT_EQ(pcm->samples.size() % engine::kSdlAudioChannels, 0u);
  // Taken from the middle, away from the ends, where rate conversion can bend the level.
  EXPECT_NEAR(pcm->samples[pcm->samples.size() / 2], 0.5f, 0.01f);
  ASSERT_EQ(log.errors.size(), 3u);
  EXPECT_NE(log.errors[0].find("line 5: '../half.wav' is not a file name"), std::string::npos);
  EXPECT_NE(log.errors[1].find("sound 'broken' left out"), std::string::npos);
  EXPECT_NE(log.errors[2].find("sound 'missing' left out"), std::string::npos);
}

TEST(SdlSoundLoader, MissingManifestMeansNoSoundsAndOneError) {
  ScratchDirectory dir;
  CapturedLog log;
  EXPECT_EQ(engine::LoadSdlSounds(dir.path() / "manifest.txt", log.log).size(), 0u);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("it does not exist"), std::string::npos);
}

// Whatever the machine has, the backend must come up or fall silent with one line, and then
// take every call.
void ExerciseVoices(engine::SdlAudioBackend& backend) {
  const auto clip = AClip();
  backend.SetMasterVolume(0.5f);
  backend.StartVoice(1, clip, /*loop=*/true, 1);
  backend.StartVoice(2, clip, /*loop=*/false, 0.5f);
  // This clip has a length but no samples, and the backend must accept it too.
  backend.StartVoice(3, std::make_shared<const engine::AudioClip>(engine::AudioClip{"timed", 1}),
                     false, 1);
  backend.SetVoiceGain(1, 0.25f);
  backend.StopVoice(2);
  // No voice 99 was ever started; stopping it or setting its gain must do no harm and log nothing.
  backend.StopVoice(99);
  backend.SetVoiceGain(99, 1);
}

TEST(SdlAudioBackend, OpensTheDummyDeviceOrFallsSilent) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  CapturedLog log;
  {
    // The inner block destroys the backend before the last check, so an error logged while closing
    // would be counted as well.
    engine::SdlAudioBackend backend(log.log);
    EXPECT_EQ(log.errors.size(), backend.open() ? 0u : 1u);
    ExerciseVoices(backend);
  }
  EXPECT_LE(log.errors.size(), 1u);
}

TEST(SdlAudioBackend, WithoutADeviceItSaysSoOnceAndStaysSilent) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "no_such_driver");
  CapturedLog log;
  engine::SdlAudioBackend backend(log.log);
  EXPECT_FALSE(backend.open());
  ExerciseVoices(backend);
  // Counted after the voice calls: a silent backend must not complain again for each of them.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0].rfind("sound is off: ", 0), 0u) << log.errors[0];
}

}  // namespace
