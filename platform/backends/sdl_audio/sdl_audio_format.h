#pragma once

namespace engine {

// The one format SdlAudioBackend mixes in: clips are converted to it as they load, and the
// device is opened with it (SDL converts further if the hardware wants something else).
// Samples are 32-bit floats, interleaved.
inline constexpr int kSdlAudioRate = 44100;
inline constexpr int kSdlAudioChannels = 2;

}  // namespace engine
