#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/sim/simulator.h"
#include "core/idle/hint_hand.h"
#include "core/idle/indicator.h"
#include "platform/backends/sdl/font_atlas.h"
#include "platform/backends/sdl/render_assets.h"
#include "platform/input/pointer_handler.h"
#include "platform/input/touch_area.h"
#include "platform/render/draw_list_builder.h"
#include "platform/scene/draw_order.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"
#include "tests/kit/game_host.h"
#include "tests/platform/scratch.h"

// What a child sees of every scene: no control lies under or over anything but the panel it sits
// on, no two labels run into each other, nothing a child reads or presses is cut by the screen's
// edge, and every text is large enough for a grown-up to read on a phone.
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kScreen{1920, 1080};
// The smallest text, in design pixels: about 2.4 mm on a phone.
constexpr float kSmallestFont = 40;

// A box on the design screen, pixels from the bottom left. Boxes that only touch, or cross by a
// pixel of rounding, do not overlap.
struct Box {
  Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
  void Include(Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  bool empty() const { return !(max.x - min.x > 1 && max.y - min.y > 1); }
  Vec2 centre() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  bool Overlaps(const Box& o) const {
    return min.x < o.max.x - 1 && o.min.x < max.x - 1 && min.y < o.max.y - 1 && o.min.y < max.y - 1;
  }
  bool Inside(const Box& o) const {
    return min.x >= o.min.x - 1 && min.y >= o.min.y - 1 && max.x <= o.max.x + 1 &&
           max.y <= o.max.y + 1;
  }
};
const Box kScreenBox{{0, 0}, kScreen};

// What a child sees and presses. A control has the box a finger hits (its touch box) and the box
// the eye sees (its picture, or the touch box when it draws none); a picture its rectangle; a
// label the ink of its text as the game's font lays it out.
enum class Kind { kControl, kPicture, kLabel };
struct Element {
  const GameObject* object;
  Kind kind;
  Box box;
  Box seen;              // what the eye sees of it; for pictures and labels, box
  std::string what;      // the picture's name or the label's text
  size_t drawn;          // place in the drawing order: later is on top
  const void* id;        // the object or component drawn, to follow it from one look to the next
  float fontPixels = 0;  // a label's font size on the design screen
  bool fill = false;     // a picture that fills, as a progress bar does
};

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* o = object.parent(); o; o = o->parent())
    path = o->name() + "/" + path;
  return path;
}

std::string Describe(const Element& e, const Box& box) {
  const char* kinds[] = {"control", "picture", "label"};
  std::string text = "'" + PathOf(*e.object) + "' (" + kinds[static_cast<int>(e.kind)];
  if (!e.what.empty()) text += " " + e.what;
  char at[96];
  std::snprintf(at, sizeof at, " at %.0f,%.0f to %.0f,%.0f", box.min.x - kScreen.x / 2,
                box.min.y - kScreen.y / 2, box.max.x - kScreen.x / 2, box.max.y - kScreen.y / 2);
  return text + at + ")";
}

// A hint points at what to do next, so it lies over it by design; it catches no touch.
bool IsHint(const GameObject& object) {
  if (object.GetComponent<HintHand>() || object.GetComponent<Indicator>() ||
      object.GetComponent<unicorn::IndicatorUnicorn>())
    return true;
  const auto* image = object.GetComponent<engine::Image>();
  return image && image->picture == "hand";
}

// On the content of a scroll view, which the view's window cuts as it scrolls.
bool Scrolls(const GameObject& object) {
  for (const GameObject* o = object.parent(); o; o = o->parent())
    if (o->GetComponent<engine::ScrollView>()) return true;
  return false;
}

bool IsCanvas(const GameObject& object) {
  return object.GetComponent<engine::Canvas>() != nullptr;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// One element is the other's object or lies on it (a label on its button, a button on its
// panel's object).
bool Related(const Element& a, const Element& b) {
  return IsAncestorOrSelf(a.object, b.object) || IsAncestorOrSelf(b.object, a.object);
}

// Both are parts of one thing of the scene below its canvas, which its own layout puts together:
// the toppings and the spots to bite on a pizza, a bowl's rim over the handful in it, the pieces
// of a dialog's card.
bool PartsOfOneThing(const Element& a, const Element& b) {
  for (const GameObject* o = a.object->parent(); o && !IsCanvas(*o); o = o->parent())
    if (IsAncestorOrSelf(o, b.object)) return true;
  return false;
}

// Touch areas of one kind side by side on one thing are one target cut in parts (the spots of a
// pizza to bite): a press on either does the same.
const std::type_info* HandlerType(const GameObject& object) {
  for (const auto& component : object.components()) {
    const engine::Component& c = *component;
    if (dynamic_cast<const engine::PointerHandler*>(&c) && !dynamic_cast<const engine::Button*>(&c))
      return &typeid(c);
  }
  return nullptr;
}
bool SameTarget(const Element& a, const Element& b) {
  const std::type_info* type = HandlerType(*a.object);
  return type && a.object->parent() == b.object->parent() && type == HandlerType(*b.object);
}

// One of the buttons the settings button fans out along the top edge.
bool InMenuRow(const GameObject& object) {
  return object.parent() && object.parent()->name() == "MenuCanvas" &&
         object.name() != "SettingsButton" && object.GetComponent<engine::Button>();
}

// What shows now, without what lies under a full-screen picture (a dialog's shade, a loading
// screen, the fade while it is dark) and without the full-screen pictures themselves.
std::vector<Element> WhatShows(const engine::Engine& engine, const engine::FontAtlas& font) {
  const engine::CameraView camera = engine.mainCamera();
  std::vector<Element> all;
  size_t drawn = 0;
  size_t cover = 0;
  for (const GameObject* object : engine::ObjectsInDrawOrder(engine)) {
    ++drawn;
    const engine::Affine2 toScreen = engine::LocalToScreen(object->WorldMatrix(), camera);
    const auto quad = [&](Vec2 a, Vec2 b) {
      Box box;
      for (Vec2 c : {a, b, Vec2{a.x, b.y}, Vec2{b.x, a.y}})
        box.Include(toScreen.Apply(c));
      return box;
    };
    std::optional<Box> picture;
    if (const auto* image = object->GetComponent<engine::Image>();
        image && image->enabled() && image->color.a > 0) {
      const engine::Rect rect = engine::Rect::FromSizeAndPivot(image->size, image->pivot);
      picture = quad(rect.min, rect.max);
    }
    if (engine::HandlesTouches(*object)) {
      std::optional<Box> touch;
      if (const auto* area = object->GetComponent<engine::TouchArea>(); area && area->enabled()) {
        const engine::Box world = area->WorldBox();
        touch = Box{};
        touch->Include(engine.WorldToScreenPoint({world.min.x, world.min.y, 0}).xy());
        touch->Include(engine.WorldToScreenPoint({world.max.x, world.max.y, 0}).xy());
      } else if (const auto* graphic = object->GetComponent<engine::Graphic>();
                 graphic && graphic->raycastTarget && graphic->enabled()) {
        const engine::Graphic::Rect hit = graphic->HitRect();
        touch = quad(hit.min, hit.max);
      }
      if (touch && !(picture && kScreenBox.Inside(*picture)))
        all.push_back(
            {object, Kind::kControl, *touch, picture ? *picture : *touch, "", drawn, object});
    }
    if (IsHint(*object)) continue;
    for (const auto& component : object->components()) {
      if (!component->enabled()) continue;
      if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
        if (image->color.a <= 0) continue;
        const engine::Rect rect = engine::Rect::FromSizeAndPivot(image->size, image->pivot);
        const Box box = quad(rect.min, rect.max);
        if (kScreenBox.Inside(box)) {
          if (image->raycastTarget || image->color.a >= 0.9f) cover = drawn;
          continue;
        }
        Element e{object, Kind::kPicture, box, box, image->picture, drawn, image};
        e.fill = image->fillMethod != engine::Image::FillMethod::kNone;
        all.push_back(e);
      } else if (const auto* text = dynamic_cast<const engine::Text*>(component.get())) {
        if (text->text.empty() || text->color.a <= 0) continue;
        const engine::TextRun run{.text = text->text,
                                  .rect = engine::Rect::FromSizeAndPivot(text->size, text->pivot),
                                  .fontSize = text->fontSize,
                                  .alignment = text->alignment};
        std::vector<engine::FontAtlas::GlyphQuad> glyphs;
        font.LayOut(run, glyphs);
        Box box;
        for (const auto& glyph : glyphs)
          for (Vec2 c : {glyph.local.min, glyph.local.max})
            box.Include(toScreen.Apply(c));
        Element e{object, Kind::kLabel, box, box, "\"" + text->text + "\"", drawn, text};
        e.fontPixels = text->fontSize * std::hypot(toScreen.axisY.x, toScreen.axisY.y);
        all.push_back(e);
      }
    }
  }
  std::erase_if(all, [&](const Element& e) { return e.drawn < cover || e.box.empty(); });
  return all;
}

// A panel is a board seen whole that carries what a child reads or presses: a progress bar, or a
// picture wholly on the screen with a label or a control on it (its own, or lying wholly on it).
// A picture larger than the screen (a shelf that scrolls) is scenery.
bool IsPanel(const Element& picture, const std::vector<const Element*>& shown) {
  if (picture.fill) return true;
  if (!picture.box.Inside(kScreenBox)) return false;
  return std::any_of(shown.begin(), shown.end(), [&](const Element* e) {
    if (e->kind == Kind::kPicture || e->object == picture.object) return false;
    return IsAncestorOrSelf(picture.object, e->object) ||
           (e->drawn > picture.drawn && e->seen.Inside(picture.box));
  });
}

// Looks at the screen again and again and keeps every fault it finds once, with the scene and the
// moment it first showed. Only what stands still between two looks is judged: a piece in flight,
// in a child's hand or popping in passes over others on its way.
class LayoutWatch {
 public:
  explicit LayoutWatch(const engine::FontAtlas& font) : font_(font) {}

  void Look(const engine::Engine& engine) {
    if (engine.sceneName() != scene_) {
      scene_ = engine.sceneName();
      before_.clear();
    }
    const std::vector<Element> now = WhatShows(engine, font_);
    std::map<const void*, Box> seen;
    std::vector<const Element*> still;
    for (const Element& e : now) {
      seen[e.id] = e.box;
      const auto before = before_.find(e.id);
      if (before == before_.end() || !e.box.Overlaps(kScreenBox)) continue;
      const Box& was = before->second;
      const Vec2 moved = e.box.centre() - was.centre();
      const Vec2 grown = e.box.size() - was.size();
      if (std::abs(moved.x) > 2 || std::abs(moved.y) > 2 ||
          std::abs(grown.x) > 0.15f * was.size().x || std::abs(grown.y) > 0.15f * was.size().y)
        continue;
      still.push_back(&e);
    }
    before_ = std::move(seen);
    // The menu's row fans out over the scene's top edge by design and gathers in again after a
    // few seconds: it is judged only over a shade, against the dialog it opens there.
    const GameObject* menu = engine.Find("MenuCanvas");
    size_t row = SIZE_MAX;
    for (const Element& e : now)
      if (InMenuRow(*e.object)) row = std::min(row, e.drawn);
    if (std::any_of(now.begin(), now.end(), [&](const Element& e) {
          return e.drawn < row && !IsAncestorOrSelf(menu, e.object);
        }))
      std::erase_if(still, [](const Element* e) { return InMenuRow(*e->object); });
    Judge(still, engine);
  }

  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void Judge(const std::vector<const Element*>& still, const engine::Engine& engine) {
    std::vector<const Element*> panels;
    for (const Element* e : still) {
      if (e->kind == Kind::kPicture) {
        if (IsPanel(*e, still)) panels.push_back(e);
        continue;
      }
      if (!e->seen.Inside(kScreenBox) && !Scrolls(*e->object))
        Fault(Describe(*e, e->seen) + " is cut by the screen's edge", engine);
      if (e->kind == Kind::kLabel && e->fontPixels < kSmallestFont - 0.5f)
        Fault(Describe(*e, e->box) + " is written " + std::to_string(e->fontPixels) + " px high",
              engine);
    }
    for (size_t i = 0; i < still.size(); ++i) {
      const Element& a = *still[i];
      if (a.kind == Kind::kPicture) continue;
      for (size_t j = i + 1; j < still.size(); ++j) {
        const Element& b = *still[j];
        if (b.kind == Kind::kPicture || !a.box.Overlaps(b.box) || Related(a, b)) continue;
        if (a.kind == Kind::kControl && b.kind == Kind::kControl && SameTarget(a, b)) continue;
        // A label wholly on a control and drawn over it is its caption.
        const Element& over = a.drawn > b.drawn ? a : b;
        const Element& under = a.drawn > b.drawn ? b : a;
        if (over.kind == Kind::kLabel && under.kind == Kind::kControl &&
            over.box.Inside(under.seen))
          continue;
        Fault(Describe(a, a.box) + " and " + Describe(b, b.box) + " overlap", engine);
      }
      for (const Element* p : panels) {
        if (!a.seen.Overlaps(p->box) || Related(a, *p) || PartsOfOneThing(a, *p)) continue;
        // Lying wholly on a panel drawn under it, or under a small panel drawn on it (a prompt
        // on the counter it names).
        if (a.drawn > p->drawn && a.seen.Inside(p->box)) continue;
        if (p->drawn > a.drawn && p->box.Inside(a.seen)) continue;
        Fault(Describe(a, a.seen) + " and " + Describe(*p, p->box) + " overlap", engine);
      }
    }
  }

  void Fault(const std::string& what, const engine::Engine& engine) {
    const std::string key = scene_ + ": " + what;
    if (!known_.insert(key).second) return;
    char at[32];
    std::snprintf(at, sizeof at, " (first at %.2f s)", engine.time().time);
    faults_.push_back(key + at);
  }

  const engine::FontAtlas& font_;
  std::string scene_;
  std::map<const void*, Box> before_;
  std::set<std::string> known_;
  std::vector<std::string> faults_;
};

std::unique_ptr<engine::FontAtlas> GameFont() {
  std::string error;
  auto font = engine::FontAtlas::Load(engine::BuiltRenderAssets().font, &error);
  EXPECT_NE(font, nullptr) << error;
  return font;
}

// Runs kitchen-sim on the game's scenes in-process and looks at the screen every quarter second
// of game time, through its film: every moment of the run, whatever drives it.
std::vector<std::string> FaultsOfRun(std::vector<std::string> args, const std::string& script) {
  const auto font = GameFont();
  if (!font) return {"no font"};
  LayoutWatch watch(*font);
  engine::test_support::ScratchDirectory film;
  args.insert(args.end(), {"--film", film.path().string(), "--film-every", "0.25"});
  if (!script.empty()) args.insert(args.end(), {"--script", "-"});
  std::istringstream in(script);
  std::ostringstream out, err;
  sim::Plugins plugins;
  plugins.screenshot = [&watch](engine::Engine& engine, const std::filesystem::path&) {
    watch.Look(engine);
    return std::optional<std::string>();
  };
  const int status = sim::RunSimulator(args, {in, out, err}, std::move(plugins));
  std::vector<std::string> faults = watch.faults();
  if (status != 0)
    faults.push_back("the run ended with " + std::to_string(status) + ": " + err.str());
  return faults;
}

// Every scene of the build as it opens and waits for the child, with its panels up.
TEST(ScreenLayout, NothingCoversAControlOrALabelInAnySceneAsItOpens) {
  std::string script = "launch\nwait 10\n";
  const engine::BuildList list = scenes::GameBuildList();
  for (size_t index = 0; index < list.size(); ++index)
    script += "load " + list.At(static_cast<int>(index))->name + "\nwait 10\n";
  for (const std::string& fault : FaultsOfRun({}, script))
    ADD_FAILURE() << fault;
}

// Every step of play of both modes, for every pizza and every cake, as the autoplaying child
// meets it: the bowls of every pizza's toppings on their panel, the oven's bar, the slices, the
// judges' scores, and the skip buttons of a second visit.
TEST(ScreenLayout, NothingCoversAControlOrALabelInAnyStepOfPlay) {
  for (const std::string& fault :
       FaultsOfRun({"--autoplay", "all", "--rounds", "8", "--pizza", "0,1,2,3,4,5,6,7", "--shape",
                    "0,1,2,3,4", "--cake", "0,1,2,3,4,5"},
                   ""))
    ADD_FAILURE() << fault;
}

// What a child opens by hand and autoplay passes by: the decoration with every category
// applied and its submit button breathing, the in-game menu's dialogs and the parents' gate,
// and the gate and the no-internet dialog before the grown-ups' video.
TEST(ScreenLayout, NothingCoversAControlOrALabelInWhatAChildOpensByHand) {
  std::string decorated = "launch\nload CakeDecoration\nwait 2\n";
  for (int category = 0; category < 7; ++category) {
    const std::string c = std::to_string(category), item = std::to_string(category % 4);
    decorated += "tap Tab" + c + "\nwait 1\ntap Grid" + c + "Item" + item + "\nwait 1\n";
  }
  decorated += "wait 4\n";
  // The menu's two dialogs and its gate, opened in a scene of either mode.
  const auto menu = [](const char* scene, const char* last) {
    return std::string("launch\nload ") + scene +
           "\nwait 2\ntap SettingsButton\nwait 1\ntap MenuExitButton\nwait 2\n"
           "tap MenuCanvas/MenuDialogues/MenuExitDialogue/Close\nwait 1\n"
           "tap SettingsButton\nwait 1\ntap " +
           last + "\nwait 2\n";
  };
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string script;
  };
  const Case cases[] = {
      {"decorated", {}, decorated},
      {"pizza menu's dialogs", {}, menu("8Toppings", "MenuRateButton")},
      {"cake menu's dialogs and gate", {}, menu("CakeBaking", "MenuPrivacyButton")},
      {"the gate before the video, and no internet for it",
       {"--offline"},
       "launch\nwait 2\nload 2PizzaSelection\nwait 2\ntap WatchVideoButton\nwait 1.5\n"
       "answer ParentsGateQuestion\nwait 3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& fault : FaultsOfRun(c.args, c.script))
      ADD_FAILURE() << fault;
  }
}

// The settings button has one place, the top-right corner, in every scene that has one, so that
// a parent finds it without looking.
TEST(ScreenLayout, TheSettingsButtonHasOneCornerInEveryScene) {
  const engine::BuildList list = scenes::GameBuildList();
  std::optional<Vec2> corner;
  int scenes = 0;
  for (size_t index = 0; index < list.size(); ++index) {
    kit::GameHost game(scenes::GameBuildList());
    game.Load(static_cast<int>(index));
    const GameObject* settings = game.Find("MenuCanvas/SettingsButton");
    if (!settings) continue;
    ++scenes;
    const Vec2 at = game.host().ScreenPointOf(*settings);
    if (!corner) corner = at;
    EXPECT_NEAR(at.x, corner->x, 0.5f) << list.At(static_cast<int>(index))->name;
    EXPECT_NEAR(at.y, corner->y, 0.5f) << list.At(static_cast<int>(index))->name;
  }
  ASSERT_TRUE(corner);
  EXPECT_GT(corner->x, kScreen.x * 0.75f) << "right";
  EXPECT_GT(corner->y, kScreen.y * 0.75f) << "top";
  EXPECT_GT(scenes, 10);
}

// Every text of every scene, shown or still hidden (a dialog's message, a badge that pops up),
// is at least the smallest size a grown-up reads on a phone: the captions a parent must read
// (the grown-ups' video, the prices, the till) and the children's words alike.
TEST(ScreenLayout, EveryTextIsLargeEnoughForAGrownUpToRead) {
  const engine::BuildList list = scenes::GameBuildList();
  for (size_t index = 0; index < list.size(); ++index) {
    kit::GameHost game(scenes::GameBuildList());
    game.Load(static_cast<int>(index));
    game.engine().ForEachObject([&](const GameObject& object) {
      if (const auto* text = object.GetComponent<engine::Text>()) {
        EXPECT_GE(text->fontSize, kSmallestFont) << list.At(static_cast<int>(index))->name << ": '"
                                                 << PathOf(object) << "' \"" << text->text << "\"";
      }
    });
  }
}

}  // namespace
