#include "core/layout/sound_kit.h"

#include <initializer_list>

#include "platform/particles/particle_effect.h"
#include "platform/ui/canvas.h"

namespace layout {

namespace {
constexpr const char* kMenuMusic = "music_menu";
constexpr const char* kKitchenMusic = "music_kitchen";

// Above the scene's pictures and dialogs, below the fade that covers everything.
constexpr int kEffectsSortingOrder = 50;

// How a burst of stars flies, in design pixels.
struct Burst {
  int count;
  float direction, spread;  // degrees
  engine::FloatRange speed;
  float fall;  // downward pull, pixels per second squared
  engine::FloatRange lifetime, size;
};
// Where one burst goes off, from the screen centre, and its tint.
struct Placement {
  const char* name;
  Vec2 at;
  engine::Color tint;
};

constexpr Burst kConfetti{70, 270, 150, {250, 650}, 500, {1.6f, 2.4f}, {26, 44}};
constexpr Burst kFirework{50, 90, 360, {220, 420}, 260, {1, 1.4f}, {24, 40}};
constexpr Burst kCoins{24, 90, 60, {550, 850}, 1500, {1, 1}, {40, 56}};

sound::Effects Bursts(GameObject& canvas, const Burst& burst,
                      std::initializer_list<Placement> placements) {
  sound::Effects out;
  for (const Placement& place : placements) {
    GameObject& object = canvas.engine().CreateObject(place.name, &canvas);
    object.localPosition = {place.at.x, place.at.y, 0};
    auto& effect = object.AddComponent<engine::ParticleEffect>();
    // Only when a scene step calls for it. The component has already woken and started its
    // first burst, which no frame has emitted yet.
    effect.playOnAwake = false;
    effect.Stop();
    effect.loop = false;
    effect.duration = 0.1f;
    effect.emissionRate = 0;
    effect.burstCount = burst.count;
    effect.direction = burst.direction;
    effect.spread = burst.spread;
    effect.startSpeed = burst.speed;
    effect.gravity = {0, -burst.fall};
    effect.lifetime = burst.lifetime;
    effect.startSize = burst.size;
    effect.rotationSpeed = {-360, 360};
    effect.startColor = place.tint;
    effect.endAlpha = 0.2f;
    effect.picture = "star";
    out.push_back(effect);
  }
  return out;
}

// The particle groups of either manager, on a canvas of their own under the manager's object so
// that they show over the scene: confetti rains from the top, fireworks go off on either side
// (the cake-mode menu stops the first two), coins spring up from the middle.
template <class Manager>
void AddEffects(SceneKit& kit, GameObject& managerObject, Manager& m) {
  GameObject& canvas = kit.engine().CreateObject("Effects", &managerObject);
  canvas.AddComponent<engine::Canvas>().sortingOrder = kEffectsSortingOrder;
  const engine::Color plain = engine::Color::White();
  m.confeti = Bursts(canvas, kConfetti, {{"Confetti", {0, 560}, plain}});
  m.fireworks = Bursts(canvas, kFirework,
                       {{"FireworkLeft", {-520, 220}, {1, 0.6f, 0.8f, 1}},
                        {"FireworkRight", {520, 220}, {0.6f, 0.85f, 1, 1}}});
  m.coins_cash = Bursts(canvas, kCoins, {{"Coins", {0, -100}, plain}});
}

// The music sources lie under one "Music" object of the manager, so that a script or a test
// can tell the music from the effects.
GameObject& MusicOf(SceneKit& kit, GameObject& manager) {
  return kit.engine().CreateObject("Music", &manager);
}

// The groups both managers have, with the same clips.
template <class Manager>
void AddCommonGroups(SceneKit& kit, GameObject& object, Manager& m) {
  m.list_click_sounds = kit.Sounds(object, {"click", "pop"});
  m.list_appreciation_sounds = kit.Sounds(object, {"ding", "sparkle"});
  m.list_apply_sounds = kit.Sounds(object, {"pop", "drop"});
  m.list_particle_sounds = kit.Sounds(object, {"sparkle"});
  m.list_enter_sounds = kit.Sounds(object, {"whoosh"});
  m.list_pickup_sounds = kit.Sounds(object, {"pop"});
}
}  // namespace

SoundManager& AddSoundManager(SceneKit& kit) {
  GameObject& object = kit.engine().CreateObject("SoundManager");
  auto& m = object.AddComponent<SoundManager>();
  GameObject& music = MusicOf(kit, object);
  m.bg_1 = kit.Sound(music, kMenuMusic, true);
  m.bg_2 = kit.Sound(music, kKitchenMusic, true);
  m.bg_3 = kit.Sound(music, kMenuMusic, true);
  m.bg_4 = kit.Sound(music, kKitchenMusic, true);
  m.food_eating_1 = kit.Sound(object, "pop");
  m.food_eating_2 = kit.Sound(object, "pop");
  m.med_eating = kit.Sound(object, "pop");
  m.lamp_on_off = kit.Sound(object, "click");
  m.liq_pour = kit.Sound(object, "whoosh");
  m.juice_sound = kit.Sound(object, "drop");
  m.congrats_sound = kit.Sound(object, "sparkle");
  m.doughMixing = kit.Sound(object, "whoosh", true);
  m.cart_sound = kit.Sound(object, "whoosh", true);
  m.bite_sound = kit.Sound(object, "pop");
  m.coinsAdded_sound = kit.Sound(object, "cash");
  m.coinsConsumed_sound = kit.Sound(object, "cash");
  m.ove_door_sound = kit.Sound(object, "click");
  m.oven_sound = kit.Sound(object, "whoosh", true);
  m.oven_completed_sound = kit.Sound(object, "ding");
  m.roll_dough_sound = kit.Sound(object, "whoosh", true);
  m.oil_pour_sound = kit.Sound(object, "drop");
  m.water_pour_sound = kit.Sound(object, "drop");
  m.salt_sound = kit.Sound(object, "sparkle");
  m.flour_sound = kit.Sound(object, "whoosh");
  m.tissue_sound = kit.Sound(object, "whoosh");
  AddCommonGroups(kit, object, m);
  m.all_stoppable_sounds = {m.doughMixing, m.oven_sound, m.roll_dough_sound};
  AddEffects(kit, object, m);
  return m;
}

unicorn::SoundManagerUnicorn& AddSoundManagerUnicorn(SceneKit& kit) {
  GameObject& object = kit.engine().CreateObject("SoundManagerUnicorn");
  auto& m = object.AddComponent<unicorn::SoundManagerUnicorn>();
  GameObject& music = MusicOf(kit, object);
  m.bgSound1 = kit.Sound(music, kMenuMusic, true);
  m.bgsound2 = kit.Sound(music, kKitchenMusic, true);
  m.bgsound3 = kit.Sound(music, kMenuMusic, true);
  m.ovenHeatingsound = kit.Sound(object, "whoosh", true);
  m.ovenENDsound = kit.Sound(object, "ding");
  m.burningSound = kit.Sound(object, "error_soft");
  // The pours start and stop their sound with their stream: loops, heard for the whole pour.
  m.pour_1Sound = kit.Sound(object, "drop", true);
  m.pour_2Sound = kit.Sound(object, "whoosh", true);
  m.pour_3Sound = kit.Sound(object, "sparkle", true);
  m.beaterSound = kit.Sound(object, "whoosh", true);
  m.phoneRingSound = kit.Sound(object, "ding", true);
  m.writingSound = kit.Sound(object, "click");
  m.victorySound = kit.Sound(object, "ding");
  AddCommonGroups(kit, object, m);
  m.list_game_complete = kit.Sounds(object, {"ding"});
  m.wrong_drag_sound = kit.Sounds(object, {"error_soft"});
  m.all_stoppable_sounds = {m.ovenHeatingsound, m.beaterSound, m.phoneRingSound};
  AddEffects(kit, object, m);
  return m;
}

}  // namespace layout
