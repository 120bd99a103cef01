/*
 * Makes the building blocks of a scene in code: canvases, pictures, labels, buttons, sounds,
 * steam, and the fade and loading screens. Picture is the base for most of what is drawn:
 * FullScreen, Button and FillBar call it and then change the image it made. Positions are local to
 * the parent. The order of creation matters where pictures overlap, as in the loading panel.
 */
#include "core/layout/scene_kit.h"

#include <memory>
#include "core/flow/fade_screen.h"
#include "core/flow/loading_screen.h"

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/audio/sound_catalogue.h"
#include "platform/particles/particle_effect.h"
#include "platform/render/picture_catalogue.h"
#include "platform/scene/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace layout {

namespace {
// The fade covers the scene, its dialogs and its particle bursts; a loading screen shows over
// the fade, since leaving a scene fades it out behind the bar that the child watches.
constexpr int kFadeSortingOrder = 100;
// Higher than the fade's 100, and shared by everything put on the loading canvas, the parents'
// gate included.
constexpr int kLoadingSortingOrder = 200;
constexpr const char* kLoadingCanvas = "LoadingCanvas";
}  // namespace

// An object with a place but nothing to draw.
GameObject& Marker(GameObject& parent, std::string name, Vec2 at) {
  GameObject& marker = parent.engine().CreateObject(std::move(name), &parent);
  marker.localPosition = {at.x, at.y, 0};
  return marker;
}

GameObject& SceneKit::Camera(engine::Color background) {
  GameObject& camera = engine_.CreateObject("Main Camera");
  camera.localPosition = {0, 0, -10};
  camera.AddComponent<engine::Camera>().background = background;
  return camera;
}

GameObject& SceneKit::Canvas(std::string name, int sortingOrder) {
  GameObject& canvas = engine_.CreateObject(std::move(name));
  canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  return canvas;
}

// The fallback serves both when the engine has no picture catalogue and when the catalogue has no
// size for this picture.
Vec2 SceneKit::SizeOf(std::string_view picture, Vec2 fallback) const {
  const engine::PictureCatalogue* catalogue = engine_.pictures();
  if (!catalogue) return fallback;
  return catalogue->NaturalSize(picture).value_or(fallback);
}

// Pictures start out ignoring touches, so that decoration does not block the buttons beneath it;
// callers that need touches turn raycastTarget on again. The picture name is not moved into the
// image, since SizeOf still needs it.
GameObject& SceneKit::Picture(GameObject& parent, std::string name, std::string picture, Vec2 at,
                              Vec2 fallbackSize) {
  GameObject& object = engine_.CreateObject(std::move(name), &parent);
  object.localPosition = {at.x, at.y, 0};
  auto& image = object.AddComponent<engine::Image>(picture);
  image.size = SizeOf(picture, fallbackSize);
  image.raycastTarget = false;
  return object;
}

GameObject& SceneKit::FullScreen(GameObject& parent, std::string name, std::string picture) {
  GameObject& object = Picture(parent, std::move(name), std::move(picture), {0, 0},
                               {engine::Canvas::kDesignWidth, engine::Canvas::kDesignHeight});
  // Picture prefers the natural size, so the design size has to be set again here; otherwise a
  // smaller picture would not cover the screen.
  object.GetComponent<engine::Image>()->size = {engine::Canvas::kDesignWidth,
                                                engine::Canvas::kDesignHeight};
  return object;
}

// The box is the size of the text's area, set apart from the font size.
GameObject& SceneKit::Label(GameObject& parent, std::string name, std::string text, Vec2 at,
                            float fontSize, engine::Color color, Vec2 box) {
  GameObject& object = engine_.CreateObject(std::move(name), &parent);
  object.localPosition = {at.x, at.y, 0};
  auto& label = object.AddComponent<engine::Text>(std::move(text));
  label.fontSize = fontSize;
  label.color = color;
  label.size = box;
  return object;
}

// No operation is bound here: the caller binds onClick on the returned object.
GameObject& SceneKit::Button(GameObject& parent, std::string name, std::string picture, Vec2 at,
                             Vec2 fallbackSize) {
  GameObject& object = Picture(parent, std::move(name), std::move(picture), at, fallbackSize);
  object.GetComponent<engine::Image>()->raycastTarget = true;
  object.AddComponent<engine::Button>();
  // Small pictures still make targets a small finger can hit.
  object.GetComponent<engine::Image>()->minimumHitSize = {kMinimumTouchSize, kMinimumTouchSize};
  return object;
}

// Returns the image of the inner fill, not the frame, because its fillAmount is what shows
// progress. It starts empty at 0.
engine::Image& SceneKit::FillBar(GameObject& parent, std::string name, Vec2 at) {
  GameObject& frame = Picture(parent, std::move(name), "bar_frame", at, {900, 90});
  GameObject& bar = Picture(frame, "Fill", "bar_fill", {0, 0}, {880, 70});
  auto& image = *bar.GetComponent<engine::Image>();
  image.fillMethod = engine::Image::FillMethod::kHorizontal;
  image.fillAmount = 0;
  return image;
}

// Found by name before it is created, so the loading panel and the parents' gate share one canvas
// whichever is built first.
GameObject& SceneKit::LoadingCanvas() {
  if (GameObject* existing = engine_.Find(kLoadingCanvas)) return *existing;
  return Canvas(kLoadingCanvas, kLoadingSortingOrder);
}

// The panel is built whole and then hidden. The whisk is made before the bar, so the bar is the
// later child.
GameObject& SceneKit::LoadingPanel(std::string sceneName) {
  GameObject& panel = FullScreen(LoadingCanvas(), "LoadingScreen", "loading_panel");
  // The panel catches touches so that nothing under it can be pressed while it loads.
  panel.GetComponent<engine::Image>()->raycastTarget = true;
  auto& loading = panel.AddComponent<::LoadingScreen>();
  loading.SceneName = std::move(sceneName);
  StirringWhisk(panel);
  loading.FillBar = FillBar(panel, "LoadingBar", {0, -380});
  panel.SetActive(false);
  return panel;
}

void SceneKit::StirringWhisk(GameObject& panel) {
  // The whisk turns about the top of its handle, which stands above the bowl's right rim, so that
  // its head sweeps through the batter; the bowl's front is drawn after it.
  constexpr Vec2 kHandleTop{398, 464};
  // The whisk swings from -34 - 9 = -43 degrees to -34 + 9 = -25 and back in 1.2 s.
  constexpr float kTilt = -34, kSweep = 9, kStirSeconds = 1.2f;
  GameObject& whisk = Picture(panel, "Whisk", "loading_whisk", kHandleTop, {300, 700});
  auto& image = *whisk.GetComponent<engine::Image>();
  // Puts the turning point 10 units below the top edge of a picture 700 high, at about 0.986 of
  // its height. kHandleTop is therefore where the handle's top stays, not the picture's centre.
  image.pivot = {0.5f, 1 - 10.0f / 700};
  whisk.localEulerAngles = {0, 0, kTilt};
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = kStirSeconds;
  clip->loop = true;
  // The last key equals the first, so the loop restarts without a jump.
  clip->Curve(
      "", engine::AnimatedProperty::kRotationZ,
      {{0, kTilt - kSweep}, {kStirSeconds / 2, kTilt + kSweep}, {kStirSeconds, kTilt - kSweep}});
  auto& motion = whisk.AddComponent<engine::Animator>();
  motion.AddState("Stir", clip);
  motion.defaultState = "Stir";
  Picture(panel, "BowlFront", "loading_bowl_front", {0, -145}, {620, 290});
}

// At 5 puffs a second, each living 2 to 2.6 s, about 10 to 13 are in the air at once. They fade to
// nothing, so none vanishes abruptly.
engine::ParticleEffect& SceneKit::RisingSteam(GameObject& parent, Vec2 at) {
  GameObject& object = engine_.CreateObject("Steam", &parent);
  object.localPosition = {at.x, at.y, 0};
  auto& steam = object.AddComponent<engine::ParticleEffect>();
  steam.picture = "eating_steam";
  steam.emissionRate = 5;
  steam.lifetime = {2, 2.6f};
  steam.startSpeed = {50, 80};
  steam.direction = 90;
  steam.spread = 50;
  steam.startSize = {60, 100};
  steam.startAlpha = 0.55f;
  steam.endAlpha = 0;
  return steam;
}

engine::ParticleEffect& SceneKit::OvenSteam(GameObject& parent, std::string name, Vec2 at,
                                            const OvenSteamLook& look) {
  GameObject& object = engine_.CreateObject(std::move(name), &parent);
  object.localPosition = {at.x, at.y, 0};
  auto& steam = object.AddComponent<engine::ParticleEffect>();
  // Built stopped, so the steam waits until a caller starts it.
  steam.playOnAwake = false;
  steam.Stop();
  // A positive onceFor makes a single run of that many seconds; zero or less leaves the effect's
  // own loop and duration as they are.
  if (look.onceFor > 0) {
    steam.loop = false;
    steam.duration = look.onceFor;
  }
  steam.emissionRate = look.emissionRate;
  steam.lifetime = look.lifetime;
  steam.startSpeed = look.startSpeed;
  steam.direction = 90;
  steam.spread = look.spread;
  steam.startSize = look.startSize;
  // The range spans zero, so some puffs turn one way and some the other.
  steam.rotationSpeed = {-40, 40};
  steam.startAlpha = look.startAlpha;
  steam.endAlpha = 0;
  steam.picture = "baking_smoke";
  return steam;
}

// Makes a new canvas at each call, unlike LoadingCanvas, which looks for an existing one.
FadeScreen& SceneKit::Fade() {
  GameObject& canvas = Canvas("FadeCanvas", kFadeSortingOrder);
  GameObject& cover = FullScreen(canvas, "FadeScreen", "fade_black");
  return cover.AddComponent<FadeScreen>();
}

engine::Ref<engine::AudioSource> SceneKit::Sound(GameObject& parent, std::string clip, bool loop) {
  // The clip's name also names the object; it is passed without a move because the lookup below
  // still reads it.
  GameObject& object = engine_.CreateObject(clip, &parent);
  std::shared_ptr<const engine::AudioClip> found;
  // Without a sound catalogue the clip stays null, and the source is created all the same, so the
  // caller still gets a reference.
  if (const engine::SoundCatalogue* catalogue = engine_.sounds()) found = catalogue->Find(clip);
  return object.AddComponent<engine::AudioSource>(std::move(found), loop);
}

// The result keeps the order of the names, so an index into the list is an index into the sources.
std::vector<engine::Ref<engine::AudioSource>> SceneKit::Sounds(
    GameObject& parent, std::initializer_list<const char*> clips) {
  std::vector<engine::Ref<engine::AudioSource>> out;
  for (const char* clip : clips)
    out.push_back(Sound(parent, clip));
  return out;
}

}  // namespace layout
