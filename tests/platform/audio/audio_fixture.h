#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine.h"
#include "platform/log/log.h"

namespace audio_test {

// An engine at 60 frames per second whose sound goes to a recording backend, with two scenes:
// "A", empty and loaded, and "B", built by the given builder. Sounds started between frames
// start with the next frame.
struct AudioFixture {
  static constexpr double kFrame = 1.0 / 60;

  using Builder = std::function<void(AudioFixture&, engine::Engine&)>;
  explicit AudioFixture(Builder buildB = {}) : buildB_(std::move(buildB)) {
    log.AddSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::kError) errors.emplace_back(line);
    });
    engine.LoadScene("A");
    engine.Frame(kFrame);
  }

  // Runs `action` in the per-frame step of the next frame, as game code would.
  void DuringNextFrame(std::function<void()> action) {
    engine.CreateObject("Action").AddComponent<RunOnce>().action = std::move(action);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i)
      engine.Frame(kFrame);
  }
  engine::AudioSource& Source(std::string name, std::shared_ptr<const engine::AudioClip> clip,
                              bool loop = false, engine::GameObject* parent = nullptr) {
    return engine.CreateObject(std::move(name), parent)
        .AddComponent<engine::AudioSource>(std::move(clip), loop);
  }
  bool Logged(std::string_view fragment) const {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
      return line.find(fragment) != std::string::npos;
    });
  }

  struct RunOnce : engine::Behaviour<RunOnce> {
    std::function<void()> action;
    void Update() override {
      if (action) std::exchange(action, nullptr)();
    }
  };

  Builder buildB_;  // before `engine`, which is built with it
  engine::Log log;
  std::vector<std::string> errors;
  engine::RecordingAudioBackend backend;
  engine::MemorySoundCatalogue sounds;
  std::shared_ptr<const engine::AudioClip> pop = sounds.Add("pop", 0.5);
  std::shared_ptr<const engine::AudioClip> ding = sounds.Add("ding", 0.2);
  std::shared_ptr<const engine::AudioClip> music = sounds.Add("music", 0.5);
  engine::Engine engine{Scenes(), {.log = &log, .audio = &backend, .sounds = &sounds}};

 private:
  engine::BuildList Scenes() {
    engine::BuildList list;
    list.Add("A", [](engine::Engine&) {});
    list.Add("B", [this](engine::Engine& e) {
      if (buildB_) buildB_(*this, e);
    });
    return list;
  }
};

}  // namespace audio_test
