#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class FadeScreen;
class LoadingScreen;

// Building blocks for laying out a scene in a few lines. UI positions are design pixels from the
// centre of the 1920x1080 screen.
namespace layout {

using engine::GameObject;
using engine::Vec2;

inline constexpr engine::Color kInk{0.23f, 0.16f, 0.10f, 1};

// How an oven's steam puffs up from its door while it bakes; each bakery gives its own numbers.
struct OvenSteamLook {
  float emissionRate;  // puffs per second
  engine::FloatRange lifetime, startSpeed;
  float spread;  // the width of the cone it rises in, degrees
  engine::FloatRange startSize;
  float startAlpha;
  // Puffs for one cycle this long, or for as long as it plays when 0.
  float onceFor = 0;
};  // the dark outline colour of the art
// The smallest touch target, in design pixels, of any control a child presses: about 12 mm on a
// phone.
inline constexpr float kMinimumTouchSize = 160;

// An empty object at a place of its parent: a place something goes to, a bound a component
// reads, or the root of a group of objects.
GameObject& Marker(GameObject& parent, std::string name, Vec2 at = {});

class SceneKit {
 public:
  explicit SceneKit(engine::Engine& engine) : engine_(engine) {}
  engine::Engine& engine() const { return engine_; }

  // The main camera and the scene's canvas; call once each, first.
  GameObject& Camera(engine::Color background = {0.98f, 0.93f, 0.82f, 1});
  GameObject& Canvas(std::string name = "Canvas", int sortingOrder = 0);

  // A picture at its natural size (or fallback when the catalogue does not know it).
  GameObject& Picture(GameObject& parent, std::string name, std::string picture, Vec2 at,
                      Vec2 fallbackSize);
  // A picture stretched over the whole design screen.
  GameObject& FullScreen(GameObject& parent, std::string name, std::string picture);
  GameObject& Label(GameObject& parent, std::string name, std::string text, Vec2 at, float fontSize,
                    engine::Color color = kInk, Vec2 box = {1200, 140});
  // A picture that clicks on release over it, its touch box at least kMinimumTouchSize.
  GameObject& Button(GameObject& parent, std::string name, std::string picture, Vec2 at,
                     Vec2 fallbackSize);
  // The same, its click bound to an operation of a component (with the operation's arguments,
  // if it takes any): engine::UiEvent::Bind.
  template <class C, class Operation, class... Fixed>
  GameObject& Button(GameObject& parent, std::string name, std::string picture, Vec2 at,
                     Vec2 fallbackSize, C& component, Operation operation, Fixed&&... fixed) {
    GameObject& object = Button(parent, std::move(name), std::move(picture), at, fallbackSize);
    object.GetComponent<engine::Button>()->onClick.Bind(component, operation,
                                                        std::forward<Fixed>(fixed)...);
    return object;
  }
  // A bar frame with a horizontally filled bar inside, empty; returns the bar's image.
  engine::Image& FillBar(GameObject& parent, std::string name, Vec2 at);

  // The standard exit: a hidden full-screen panel with a bar that loads sceneName when full. It
  // lies on the loading canvas, so the child watches the bar fill while the scene fades out.
  GameObject& LoadingPanel(std::string sceneName);
  // What moves on a loading screen while its bar fills, so that a child never watches a still
  // picture for long: a whisk stirring the backdrop's bowl (over "loading_panel"), and steam
  // rising from a point of the picture.
  void StirringWhisk(GameObject& panel);
  engine::ParticleEffect& RisingSteam(GameObject& parent, Vec2 at);
  // An oven's steam, still until the bake plays it.
  engine::ParticleEffect& OvenSteam(GameObject& parent, std::string name, Vec2 at,
                                    const OvenSteamLook& look);
  // The canvas over everything, the fade included, that loading screens and overlays lie on;
  // made on first use.
  GameObject& LoadingCanvas();
  // The full-screen fade on a canvas of its own above the scene, below the loading canvas.
  FadeScreen& Fade();

  // An audio source playing the named clip (silent when the host has no such clip).
  engine::Ref<engine::AudioSource> Sound(GameObject& parent, std::string clip, bool loop = false);
  std::vector<engine::Ref<engine::AudioSource>> Sounds(GameObject& parent,
                                                       std::initializer_list<const char*> clips);

 private:
  Vec2 SizeOf(std::string_view picture, Vec2 fallback) const;
  engine::Engine& engine_;
};

}  // namespace layout
