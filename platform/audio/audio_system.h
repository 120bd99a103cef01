#pragma once

#include <vector>

namespace engine {

class AudioSource;

// Where mixed sound goes. Hosts with a sound device provide one; without, the engine is silent
// but still tracks which sources play and when their clips end.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
};

class AudioSystem {
 public:
  explicit AudioSystem(AudioBackend* backend) : backend_(backend) {}
  float masterVolume = 1;
  AudioBackend* backend() const { return backend_; }
  void Register(AudioSource& source) { sources_.push_back(&source); }
  void Unregister(const AudioSource& source);
  // Advances playback by real time; one-shots stop playing when their clip ends.
  void Update(float realDeltaTime);

 private:
  AudioBackend* backend_;
  std::vector<AudioSource*> sources_;
};

}  // namespace engine
