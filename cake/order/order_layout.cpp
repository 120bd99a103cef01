#include "cake/order/order_layout.h"

#include <memory>
#include <string>
#include <vector>

#include "cake/order/order.h"
#include "cake/order/order_names.h"
#include "core/flow/back_button_unicorn.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

using engine::AnimatedProperty;
using engine::Keyframe;
using layout::GameObject;
using layout::Vec2;
namespace names = order::names;

namespace {

// --- Geometry, in design pixels from the screen's centre -----------------------------------------

// The phone stands on the desk on the left, the notepad lies on the right, and the note with the
// order shows between them, over the wall.
constexpr Vec2 kPhoneAt{-600, -150};
constexpr Vec2 kNotepadAt{600, -170};
constexpr Vec2 kNoteAt{0, 70};
// The wall clock, whose hand turns from the first moment, before the phone rings.
constexpr Vec2 kClockAt{600, 250};

// The pen writes four lines on the notepad, each this long, from the top down.
constexpr int kLines = 4;
constexpr float kLineWidth = 220, kFirstLineY = 70, kLineGap = 46;
constexpr float kLineSeconds = 0.9f, kLineReturnSeconds = 0.1f;

// The order pictures the note draws from: one cake with candles, one with a heart, one with a
// star.
const std::vector<std::string> kOrderPictures{"order_note_candles", "order_note_heart",
                                              "order_note_star"};

std::shared_ptr<engine::AnimationClip> LoopingClip(float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = seconds;
  clip->loop = true;
  return clip;
}

engine::Animator& Animate(GameObject& object, const char* state,
                          std::shared_ptr<engine::AnimationClip> clip) {
  auto& animator = object.AddComponent<engine::Animator>();
  animator.AddState(state, std::move(clip));
  animator.defaultState = state;
  return animator;
}

// The ringing phone rocks quickly from side to side and swells a little with each ring.
void AddRinging(GameObject& ringing) {
  auto clip = LoopingClip(0.5f);
  clip->Curve("", AnimatedProperty::kRotationZ,
              {{0, 0}, {0.06f, 7}, {0.13f, -7}, {0.2f, 6}, {0.27f, -6}, {0.34f, 0}, {0.5f, 0}})
      .Curve("", AnimatedProperty::kScaleX, {{0, 1}, {0.17f, 1.06f}, {0.34f, 1}, {0.5f, 1}})
      .Curve("", AnimatedProperty::kScaleY, {{0, 1}, {0.17f, 1.06f}, {0.34f, 1}, {0.5f, 1}});
  Animate(ringing, "Ring", std::move(clip));
}

// The pen runs along each line in small waves, as handwriting does, and each line of writing
// grows behind its tip. The clip holds its last pose: four lines written.
std::shared_ptr<engine::AnimationClip> WritingClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = kLines * (kLineSeconds + kLineReturnSeconds);
  clip->loop = false;
  std::vector<Keyframe> x, y;
  for (int line = 0; line < kLines; ++line) {
    const float start = static_cast<float>(line) * (kLineSeconds + kLineReturnSeconds);
    const float lineY = kFirstLineY - kLineGap * static_cast<float>(line);
    constexpr int kWaves = 6;
    for (int step = 0; step <= kWaves * 2; ++step) {
      const float share = static_cast<float>(step) / (kWaves * 2);
      const float t = start + share * kLineSeconds;
      x.push_back({t, -kLineWidth / 2 + share * kLineWidth});
      y.push_back({t, lineY + (step % 2 == 0 ? 0.f : 12.f)});
    }
    const std::string scribble = "Scribble" + std::to_string(line);
    clip->Curve(scribble, AnimatedProperty::kScaleX,
                {{0, 0}, {start, 0}, {start + kLineSeconds, 1}});
  }
  clip->Curve("PenBody", AnimatedProperty::kPositionX, std::move(x))
      .Curve("PenBody", AnimatedProperty::kPositionY, std::move(y));
  return clip;
}

GameObject& BuildPen(layout::SceneKit& kit, GameObject& canvas) {
  kit.Picture(canvas, "Notepad", "order_notepad", kNotepadAt, {420, 340});
  GameObject& pen = kit.engine().CreateObject(names::kPen, &canvas);
  pen.localPosition = {kNotepadAt.x, kNotepadAt.y, 0};
  for (int line = 0; line < kLines; ++line) {
    const float lineY = kFirstLineY - kLineGap * static_cast<float>(line);
    GameObject& scribble = kit.Picture(pen, "Scribble" + std::to_string(line), "order_scribble",
                                       {-kLineWidth / 2, lineY}, {kLineWidth, 30});
    scribble.GetComponent<engine::Image>()->pivot = {0, 0.5f};
    scribble.localScale = {0, 1, 1};  // written by the pen
  }
  // The pen's tip is at the bottom left of its picture: it is what touches the paper.
  GameObject& body =
      kit.Picture(pen, "PenBody", "order_pen", {-kLineWidth / 2, kFirstLineY}, {150, 260});
  body.GetComponent<engine::Image>()->pivot = {0.08f, 0.04f};
  Animate(pen, names::kWritingState, WritingClip()).SetEnabled(false);
  return pen;
}

// The note pops in when it is shown: its clip starts over each time.
void AddPopIn(GameObject& note) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = 0.45f;
  clip->loop = false;
  const std::vector<Keyframe> scale{{0, 0}, {0.3f, 1.12f}, {0.45f, 1}};
  clip->Curve("", AnimatedProperty::kScaleX, scale)
      .Curve("", AnimatedProperty::kScaleY, scale)
      .Curve("", AnimatedProperty::kRotationZ, {{0, -12}, {0.3f, 3}, {0.45f, 0}});
  Animate(note, "PopIn", std::move(clip));
  note.localScale = {0, 0, 1};  // until the clip's first frame
}

// The clock's hand turns round steadily from the moment the scene opens.
void BuildClock(layout::SceneKit& kit, GameObject& canvas) {
  GameObject& clock = kit.Picture(canvas, "Clock", "order_clock", kClockAt, {200, 200});
  GameObject& hand = kit.Picture(clock, "ClockHand", "order_clock_hand", {0, 0}, {24, 80});
  hand.GetComponent<engine::Image>()->pivot = {0.5f, 0.1f};
  auto clip = LoopingClip(6);
  clip->Curve("", AnimatedProperty::kRotationZ, {{0, 0}, {6, -360}});
  Animate(hand, "Turn", std::move(clip));
}

}  // namespace

void BuildOrderScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "order_bg", layout::Mode::kCake);
  auto& scene = engine.CreateObject("Order").AddComponent<Order>();

  BuildClock(kit, canvas);
  kit.Picture(canvas, names::kPhone, "order_phone", kPhoneAt, {300, 300});
  // The ringing phone stands over the quiet one; its glow hides the quiet one as it rocks.
  GameObject& ringing =
      kit.Picture(canvas, names::kRinging, "order_phone_ringing", kPhoneAt, {520, 520});
  AddRinging(ringing);
  ringing.SetActive(false);
  scene.vib = ringing;

  scene.pen = BuildPen(kit, canvas);

  GameObject& note = kit.Picture(canvas, names::kNote, kOrderPictures.front(), kNoteAt, {600, 680});
  kit.Label(note, "Title", "New order!", {0, 200}, 64, layout::kInk, {460, 90});
  AddPopIn(note);
  note.SetActive(false);
  scene.order = note;
  scene.orderSprite = kOrderPictures;

  // A child who does not want to wait for the call can skip to the cakes.
  GameObject& back = kit.Button(canvas, names::kBack, "btn_back", {-850, 450}, {180, 180});
  back.GetComponent<engine::Button>()->onClick.Bind(back.AddComponent<unicorn::BackButtonUnicorn>(),
                                                    &unicorn::BackButtonUnicorn::ButtonClicked);
  layout::AddInGameMenuUnicorn(kit);
  kit.Fade();
}
