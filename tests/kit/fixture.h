#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/memory_analytics_sink.h"
#include "platform/headless/headless_host.h"
#include "platform/input/touch_area.h"
#include "platform/ui/image.h"

namespace kit {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// A test's scene in a few lines:
//   kit::Fixture f;                                  // empty scene "Fixture", 60 frames/s
//   auto& box = f.Object("Box").At(1, 2).Touch(1, 1).Add<Counter>();
//   f.Press(box.gameObject()); f.Frames(2); f.Release(); f.Frame();
// Objects made after construction wake at once, as objects created while the game runs do.
class Fixture : public engine::HeadlessHost {
 public:
  using Builder = std::function<void(engine::Engine&)>;
  struct Options {
    int fps = 60;
    Builder build;                         // run while the scene "Fixture" is built
    std::vector<std::string> extraScenes;  // empty scenes of these names, after "Fixture"
    const engine::PictureCatalogue* pictures = nullptr;  // natural sizes of pictures, if any
    std::optional<engine::AdServices> ads;  // a test's ad services, else the simulated ones
  };
  Fixture() : Fixture(Options{}) {}
  explicit Fixture(Options options);

  // Chained set-up of one object.
  class ObjectBuilder {
   public:
    ObjectBuilder(Fixture& fixture, GameObject& object) : fixture_(fixture), object_(object) {}
    ObjectBuilder& At(float x, float y) {
      object_.localPosition = {x, y, 0};
      return *this;
    }
    ObjectBuilder& Scale(float s) {
      object_.localScale = {s, s, 1};
      return *this;
    }
    ObjectBuilder& Touch(float w, float h) {
      object_.AddComponent<engine::TouchArea>(Vec2{w, h});
      return *this;
    }
    ObjectBuilder& Picture(std::string picture, Vec2 size) {
      auto& image = object_.AddComponent<engine::Image>();
      image.picture = std::move(picture);
      image.size = size;
      return *this;
    }
    template <class T, class... Args>
    T& Add(Args&&... args) {
      return object_.AddComponent<T>(std::forward<Args>(args)...);
    }
    GameObject& object() const { return object_; }
    operator GameObject&() const { return object_; }  // NOLINT(google-explicit-constructor)

   private:
    Fixture& fixture_;
    GameObject& object_;
  };

  ObjectBuilder Object(std::string name, GameObject* parent = nullptr) {
    return {*this, engine().CreateObject(std::move(name), parent)};
  }

  // Log lines seen so far, "info: ..." / "error: ...".
  const std::vector<std::string>& logLines() const { return *lines_; }
  bool Logged(std::string_view fragment) const;
  const engine::MemoryAnalyticsSink& events() const { return *events_; }

 private:
  std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<engine::MemoryAnalyticsSink> events_ =
      std::make_shared<engine::MemoryAnalyticsSink>();
};

// Records every lifecycle call, "Name:Hook", into a shared list.
class Probe : public engine::Behaviour<Probe>, public engine::PointerHandler {
 public:
  explicit Probe(std::string label, std::shared_ptr<std::vector<std::string>> calls)
      : label_(std::move(label)), calls_(std::move(calls)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnTriggerEnter(GameObject& o) override { Note("Enter " + o.name()); }
  void OnTriggerStay(GameObject& o) override { Note("Stay " + o.name()); }
  void OnTriggerExit(GameObject& o) override { Note("Exit " + o.name()); }
  void OnPointerDown(const engine::PointerEvent&) override { Note("Down"); }
  void OnPointerDrag(const engine::PointerEvent&) override { ++drags; }
  void OnPointerUp(const engine::PointerEvent&) override { Note("Up"); }

  int updates = 0, fixedUpdates = 0, drags = 0;

 private:
  void Note(const std::string& hook) { calls_->push_back(label_ + ":" + hook); }
  std::string label_;
  std::shared_ptr<std::vector<std::string>> calls_;
};

}  // namespace kit
