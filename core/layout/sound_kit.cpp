#include "core/layout/sound_kit.h"

namespace layout {

namespace {
constexpr const char* kMenuMusic = "music_menu";
constexpr const char* kKitchenMusic = "music_kitchen";
}  // namespace

SoundManager& AddSoundManager(SceneKit& kit) {
  GameObject& object = kit.engine().CreateObject("SoundManager");
  auto& m = object.AddComponent<SoundManager>();
  m.bg_1 = kit.Sound(object, kMenuMusic, true);
  m.bg_2 = kit.Sound(object, kKitchenMusic, true);
  m.bg_3 = kit.Sound(object, kMenuMusic, true);
  m.bg_4 = kit.Sound(object, kKitchenMusic, true);
  m.lamp_on_off = kit.Sound(object, "click");
  m.liq_pour = kit.Sound(object, "whoosh");
  m.doughMixing = kit.Sound(object, "whoosh", true);
  m.cart_sound = kit.Sound(object, "whoosh");
  m.bite_sound = kit.Sound(object, "pop");
  m.coinsAdded_sound = kit.Sound(object, "cash");
  m.coinsConsumed_sound = kit.Sound(object, "cash");
  m.oven_sound = kit.Sound(object, "whoosh", true);
  m.oven_completed_sound = kit.Sound(object, "ding");
  m.roll_dough_sound = kit.Sound(object, "whoosh", true);
  m.oil_pour_sound = kit.Sound(object, "drop");
  m.water_pour_sound = kit.Sound(object, "drop");
  m.salt_sound = kit.Sound(object, "sparkle");
  m.flour_sound = kit.Sound(object, "whoosh");
  m.tissue_sound = kit.Sound(object, "whoosh");
  m.list_click_sounds = kit.Sounds(object, {"click", "pop"});
  m.list_appreciation_sounds = kit.Sounds(object, {"ding", "sparkle"});
  m.list_apply_sounds = kit.Sounds(object, {"pop", "drop"});
  m.list_particle_sounds = kit.Sounds(object, {"sparkle"});
  m.list_enter_sounds = kit.Sounds(object, {"whoosh"});
  m.list_pickup_sounds = kit.Sounds(object, {"pop"});
  m.all_stoppable_sounds = {m.doughMixing, m.oven_sound, m.roll_dough_sound};
  return m;
}

unicorn::SoundManagerUnicorn& AddSoundManagerUnicorn(SceneKit& kit) {
  GameObject& object = kit.engine().CreateObject("SoundManagerUnicorn");
  auto& m = object.AddComponent<unicorn::SoundManagerUnicorn>();
  m.bgSound1 = kit.Sound(object, kMenuMusic, true);
  m.bgsound2 = kit.Sound(object, kKitchenMusic, true);
  m.bgsound3 = kit.Sound(object, kMenuMusic, true);
  m.ovenHeatingsound = kit.Sound(object, "whoosh", true);
  m.ovenENDsound = kit.Sound(object, "ding");
  m.burningSound = kit.Sound(object, "error_soft");
  m.pour_1Sound = kit.Sound(object, "drop");
  m.pour_2Sound = kit.Sound(object, "whoosh");
  m.pour_3Sound = kit.Sound(object, "sparkle");
  m.beaterSound = kit.Sound(object, "whoosh", true);
  m.phoneRingSound = kit.Sound(object, "ding", true);
  m.writingSound = kit.Sound(object, "click");
  m.victorySound = kit.Sound(object, "ding");
  m.list_click_sounds = kit.Sounds(object, {"click", "pop"});
  m.list_appreciation_sounds = kit.Sounds(object, {"ding", "sparkle"});
  m.list_apply_sounds = kit.Sounds(object, {"pop", "drop"});
  m.list_game_complete = kit.Sounds(object, {"ding"});
  m.list_particle_sounds = kit.Sounds(object, {"sparkle"});
  m.list_enter_sounds = kit.Sounds(object, {"whoosh"});
  m.list_pickup_sounds = kit.Sounds(object, {"pop"});
  m.wrong_drag_sound = kit.Sounds(object, {"error_soft"});
  m.all_stoppable_sounds = {m.ovenHeatingsound, m.beaterSound, m.phoneRingSound};
  return m;
}

GameObject& BeginScene(SceneKit& kit, std::string background, Mode mode) {
  kit.Camera();
  if (mode == Mode::kCake) {
    AddSoundManagerUnicorn(kit);
  } else {
    AddSoundManager(kit);
  }
  GameObject& canvas = kit.Canvas();
  kit.FullScreen(canvas, "Background", std::move(background));
  return canvas;
}

}  // namespace layout
