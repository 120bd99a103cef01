#include "cake/decoration/decoration.h"

#include <array>
#include <string>

#include "cake/decoration/decoration_names.h"
#include "core/feedback/pop.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/scene_data.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/particles/particle_effect.h"
#include "platform/tween/ease.h"
#include "platform/ui/text.h"

namespace decoration {

// What one category's apply operation changes. What the seven share is written once, in
// Decoration::Apply; this table says where they differ.
struct Category {
  const char* name;                                  // for error lines
  int grid;                                          // its grid's index in gridsList
  Decoration::Picture Decoration::*layer = nullptr;  // none for the bunting
  // Pointers to members keep the table constant: Apply binds them to its own object with this->*,
  // so no entry holds a live layer or list.
  Decoration::Pictures Decoration::*pictures;
  // Set by Apply and read by CheckForAllItemsApplied.
  bool Decoration::*applied;
  bool eachChild = false;   // every child of the bunting takes the picture
  bool nativeSize = false;  // resized to the picture's own size
  bool pops = false;
};

}  // namespace decoration

namespace {

using decoration::Category;
using D = Decoration;

// In tab order.
constexpr Category kStand{.name = "cakeStandSprites",
                          .grid = 0,
                          .layer = &D::cakeStand,
                          .pictures = &D::cakeStandSprites,
                          .applied = &D::standApplied};
constexpr Category kToppings{.name = "toppingsSprites",
                             .grid = 1,
                             .layer = &D::toppingLayer,
                             .pictures = &D::toppingsSprites,
                             .applied = &D::toppingsApplied};
constexpr Category kEyes{.name = "eyesSprites",
                         .grid = 2,
                         .layer = &D::eyesLayer,
                         .pictures = &D::eyesSprites,
                         .applied = &D::eyesApplied};
// With no layer given the member pointer stays null, so eachChild has to be true here: it steers
// Apply away from dereferencing it.
constexpr Category kBunties{.name = "buntiesSprites",
                            .grid = 3,
                            .pictures = &D::buntiesSprites,
                            .applied = &D::buntiesApplied,
                            .eachChild = true,
                            .nativeSize = true};
constexpr Category kCupCake{.name = "cupcakeSprites",
                            .grid = 4,
                            .layer = &D::cupcakeLayer,
                            .pictures = &D::cupcakeSprites,
                            .applied = &D::cupcakeApplied,
                            .pops = true};
constexpr Category kStick{.name = "stickSprites",
                          .grid = 5,
                          .layer = &D::stickLayer,
                          .pictures = &D::stickSprites,
                          .applied = &D::stickApplied,
                          .pops = true};
constexpr Category kUnicorn{.name = "unicronSprites",
                            .grid = 6,
                            .layer = &D::unicornLayer,
                            .pictures = &D::unicronSprites,
                            .applied = &D::unicornApplied,
                            .nativeSize = true,
                            .pops = true};

// CheckForAllItemsApplied walks this list, so a category left out would no longer hold back the
// submit button. The array has a fixed size, and a missing entry would be a null pointer that the
// walk dereferences.
constexpr std::array<const Category*, decoration::kCategoryCount> kCategories{
    &kStand, &kToppings, &kEyes, &kBunties, &kCupCake, &kStick, &kUnicorn};

// Steps of the review, in seconds.
constexpr float kCoverSeconds = 0.25f;
constexpr double kAfterMoveSeconds = 0.2;
constexpr double kAfterUncoverSeconds = 0.5;
constexpr float kJudgeEntersSeconds = 0.25f;
// Longer than the 0.25 seconds a judge takes to grow, so one judge is at full size before the next
// starts.
constexpr double kBetweenJudgesSeconds = 0.5;
constexpr double kBeforeScoresSeconds = 0.25;
constexpr double kBetweenScoresSeconds = 0.5;
constexpr double kBeforeVictorySeconds = 0.5;
// The waits add up to 4.7 seconds plus one second per judge, half for the entrance and half for
// the score. With three judges that would be 7.7 seconds from the tap to the loading panel.
constexpr double kCelebrationSeconds = 3;

// Null when there is no sound manager, so callers test the result and the scene runs on silently.
unicorn::SoundManagerUnicorn* Sounds() {
  return unicorn::SoundManagerUnicorn::instance.get();
}

void PlayEnterSound(engine::Engine& engine, size_t entry) {
  unicorn::SoundManagerUnicorn* sounds = Sounds();
  if (!sounds) return;
  sound::Play(scene_data::EntryAt(engine, sounds->list_enter_sounds, static_cast<int64_t>(entry),
                                  "list_enter_sounds"));
}

void ShowImage(engine::Image& image, const std::string& picture, bool nativeSize) {
  image.picture = picture;
  // Comes after the picture is assigned, because the size is taken from the picture the image
  // holds at that moment.
  if (nativeSize) image.SetNativeSize();
  image.SetEnabled(true);
}

}  // namespace

void Decoration::Start() {
  engine().analytics().LogEvent("UnicornDecorationStart");
  const int cakeIndex = unicorn::GameManagerUnicorn::Instance().selectedCake;
  // An unknown cake keeps the base the scene was laid out with: the child can still decorate.
  if (const std::string* picture =
          scene_data::ValueAt(engine(), cakeImgSprites, cakeIndex, "cakeImgSprites")) {
    if (cakeImg) cakeImg->picture = *picture;
    if (creamLayer) creamLayer->picture = *picture;
  }
  if (Sounds()) sound::Play(Sounds()->bgsound2);
}

// Moves the chosen grid in after the others have gone out. Tapping the current tab again just
// clicks. The checks come before selGrid changes, so a failed choice leaves the old tab current
// and the same tab can be tried again.
void Decoration::SelectGrid(int n) {
  if (Sounds()) Sounds()->PlayClickSound();
  if (n == selGrid) return;
  engine::GameObject* chosen = scene_data::EntryAt(engine(), gridsList, n, "gridsList");
  if (!chosen) return;
  if (!gridInPos || !gridOutPos) {
    engine().log().Error("decoration: the grids have no in and out markers");
    return;
  }
  selGrid = n;
  engine::TweenManager& tweens = engine().tweens();
  for (const Object& grid : gridsList) {
    if (!grid) continue;
    // Drops a slide still under way, including a delayed slide in from an earlier tap. Without
    // this, quick taps on two tabs could bring both grids in.
    tweens.Kill(*grid);
    tweens.Move(*grid, gridOutPos->position(), kGridSlideSeconds).SetEase(engine::Ease::kInBack);
  }
  // The chosen grid was sent out by the loop too. The delay equals the slide time, so its way in
  // starts when the outward slides end and the two moves don't compete for its position.
  tweens.Move(*chosen, gridInPos->position(), kGridSlideSeconds)
      .SetEase(engine::Ease::kOutBack)
      .SetDelay(kGridSlideSeconds);
}

void Decoration::ApplyStand(int n) {
  Apply(kStand, n);
}
void Decoration::ApplyToppings(int n) {
  Apply(kToppings, n);
}
void Decoration::ApplyEyes(int n) {
  Apply(kEyes, n);
}
void Decoration::ApplyBunties(int n) {
  Apply(kBunties, n);
}
void Decoration::ApplyCupCake(int n) {
  Apply(kCupCake, n);
}
void Decoration::ApplyStick(int n) {
  Apply(kStick, n);
}
void Decoration::ApplyUnicorn(int n) {
  Apply(kUnicorn, n);
}

// The index n picks the picture and, through MarkTick, the item in the grid, so a category's
// picture list and its grid items must be in the same order.
void Decoration::Apply(const Category& category, int n) {
  // An item without a picture would set the flag for a layer that shows nothing.
  const std::string* picture =
      scene_data::ValueAt(engine(), this->*category.pictures, n, category.name);
  if (!picture) return;
  // Tested before the layer pointer is touched, since the bunting has none.
  if (category.eachChild) {
    if (!buntiesLayer) {
      engine().log().Error("decoration: no bunting layer");
      return;
    }
    for (size_t i = 0; i < buntiesLayer->childCount(); ++i) {
      if (auto* pennant = buntiesLayer->GetChild(i)->GetComponent<engine::Image>()) {
        ShowImage(*pennant, *picture, category.nativeSize);
      }
    }
  } else {
    engine::Image* layer = (this->*category.layer).get();
    if (!layer) {
      engine().log().Error(std::string("decoration: no layer for ") + category.name);
      return;
    }
    ShowImage(*layer, *picture, category.nativeSize);
    if (category.pops) {
      feedback::Pop(layer->gameObject(), {kPopScale, kPopScale, 1}, kPopSeconds, {1, 1, 1},
                    kPopSeconds);
    }
  }
  // Set after the picture is shown, so the early returns above leave it unchanged. It must precede
  // MarkTick, which ends by checking the flags: set later, the last missing category would not
  // bring up the submit button.
  this->*category.applied = true;
  MarkTick(category.grid, n);
}

// Reaches a tick by position in the tree: the grid's first child, that one's first child, the item
// at tickIndex, then the item's first child. Inserting an object ahead of one of these in the
// layout breaks the path.
void Decoration::MarkTick(int gridIndex, int tickIndex) {
  if (unicorn::SoundManagerUnicorn* sounds = Sounds()) {
    sounds->PlayClickSound();
    sounds->PlayApplySound();
    // With the upper bound left out, as the + 1 on the score range in Review expects, the draw is
    // 0, 1 or 2, so about one press in three is praised.
    if (engine().random().Range(0, 3) == 1) sounds->PlayAppreciationSound();
  }
  // The tick goes in the grid of the category applied, which need not be the grid on show: an
  // item can be pressed while its grid slides out, or before any tab has been tapped.
  engine::GameObject* grid = scene_data::EntryAt(engine(), gridsList, gridIndex, "gridsList");
  engine::GameObject* content = grid && grid->childCount() > 0 ? grid->GetChild(0) : nullptr;
  engine::GameObject* items = content && content->childCount() > 0 ? content->GetChild(0) : nullptr;
  if (!items) {
    if (grid)
      engine().log().Error("decoration: grid " + std::to_string(gridIndex) + " has no items");
  } else {
    // Clearing the whole row first leaves one tick at most, on the latest choice.
    for (size_t i = 0; i < items->childCount(); ++i) {
      engine::GameObject* item = items->GetChild(i);
      if (item->childCount() > 0) item->GetChild(0)->SetActive(false);
    }
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (tickIndex < 0 || static_cast<size_t>(tickIndex) >= items->childCount() ||
        items->GetChild(static_cast<size_t>(tickIndex))->childCount() == 0) {
      engine().log().Error("decoration: grid " + std::to_string(gridIndex) +
                           " has no tick for item " + std::to_string(tickIndex));
    } else {
      items->GetChild(static_cast<size_t>(tickIndex))->GetChild(0)->SetActive(true);
    }
  }
  // Reached even when the tick could not be shown: the picture is on the cake, so a missing tick
  // doesn't keep the child from finishing.
  CheckForAllItemsApplied();
}

void Decoration::CheckForAllItemsApplied() {
  for (const Category* category : kCategories) {
    // One unset flag is enough to stop, so with six of seven categories applied the button is left
    // as it was.
    if (!(this->*category->applied)) return;
  }
  scene_data::SetShown(submitButton.get(), true);
}

void Decoration::SubmitForReview() {
  // One review: a second tap while it runs would draw a second set of scores and move the cake
  // again.
  if (reviewing_) return;
  // Set before the routine starts, and Review doesn't clear it at the end, so later taps stay
  // ignored while the loading panel takes over.
  reviewing_ = true;
  StartRoutine(Review());
}

// A coroutine paced by fixed waits rather than by tween completion, so a changed tween length
// needs its wait checked too. Missing objects are skipped or logged and the sequence still reaches
// its end.
engine::Routine Decoration::Review() {
  engine::TweenManager& tweens = engine().tweens();
  if (Sounds()) Sounds()->PlayClickSound();
  if (fadingLayer) tweens.Fade(*fadingLayer, 1, kCoverSeconds);
  // Matches the fade, so the cake changes place once the cover is fully opaque.
  co_await engine::Wait(kCoverSeconds);

  scene_data::SetShown(reviewObject.get(), true);
  if (cake && cakePos) {
    // The parent changes first because localScale is relative to it: the marker's scale gives the
    // same size on the cake once both share a parent.
    cake->SetParent(cakePos->parent());
    cake->SetAsLastSibling();
    cake->SetPosition(cakePos->position());
    cake->localScale = cakePos->localScale;
  } else {
    engine().log().Error("decoration: no cake or no review spot for it");
  }
  co_await engine::Wait(kAfterMoveSeconds);

  if (fadingLayer) tweens.Fade(*fadingLayer, 0, kCoverSeconds);
  co_await engine::Wait(kAfterUncoverSeconds);

  for (int i = 0; i < decoration::kJudgeCount; ++i) {
    if (engine::GameObject* judge = scene_data::EntryAt(engine(), judges, i, "judges")) {
      judge->SetActive(true);
      tweens.Scale(*judge, {1, 1, 1}, kJudgeEntersSeconds);
    }
    // Sound and wait stay outside the check, so a missing judge leaves a gap without changing the
    // rhythm.
    PlayEnterSound(engine(), 0);
    co_await engine::Wait(kBetweenJudgesSeconds);
  }
  co_await engine::Wait(kBeforeScoresSeconds);

  for (int i = 0; i < decoration::kJudgeCount; ++i) {
    // The + 1 makes the highest score reachable. Each judge draws separately, and the decorations
    // chosen play no part.
    const int score =
        engine().random().Range(decoration::kLowestScore, decoration::kHighestScore + 1);
    if (engine::GameObject* judge = scene_data::EntryAt(engine(), judges, i, "judges")) {
      ShowScore(*judge, score);
    }
    PlayEnterSound(engine(), 1);
    co_await engine::Wait(kBetweenScoresSeconds);
  }
  co_await engine::Wait(kBeforeVictorySeconds);

  // Saved before the three-second celebration, so leaving during it doesn't lose the cake.
  SaveCakeAsMade();
  if (unicorn::SoundManagerUnicorn* sounds = Sounds()) {
    sound::Play(sounds->victorySound);
    sounds->PlayConfeti_Par();
  }
  co_await engine::Wait(kCelebrationSeconds);

  engine().analytics().LogEvent("UnicornDecorationEnd");
  if (LoadingPanel) {
    LoadingPanel->SetActive(true);
  } else {
    engine().log().Error("decoration: no loading panel to leave through");
  }
}

// The number sits three first-children down from the judge, and the effect is the judge's second
// child. The two are looked up separately, so a judge lacking one still shows the other.
void Decoration::ShowScore(engine::GameObject& judge, int score) {
  engine::GameObject* holder = judge.childCount() > 0 ? judge.GetChild(0) : nullptr;
  engine::GameObject* bubble = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
  engine::GameObject* label = bubble && bubble->childCount() > 0 ? bubble->GetChild(0) : nullptr;
  engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
  if (!text) {
    engine().log().Error("decoration: judge " + judge.name() + " has no score text");
  } else {
    text->text = std::to_string(score);
    // Shown after the text is set, so the bubble never appears with an old number.
    bubble->SetActive(true);
  }
  engine::GameObject* sparkle = judge.childCount() > 1 ? judge.GetChild(1) : nullptr;
  if (auto* effect = sparkle ? sparkle->GetComponent<engine::ParticleEffect>() : nullptr) {
    effect->Play();
  } else {
    engine().log().Error("decoration: judge " + judge.name() + " has no particle effect");
  }
}

void Decoration::SaveCakeAsMade() {
  // The scene holds one base picture per cake, so an index beyond them names no cake: writing
  // its key would mark a cake that the selection does not have.
  const int cakeIndex = unicorn::GameManagerUnicorn::Instance().selectedCake;
  // Start tolerates an unknown cake, but saving does not. With six base pictures, 0 to 5 pass,
  // while -1 and 6 are logged and nothing is written.
  if (cakeIndex < 0 || static_cast<size_t>(cakeIndex) >= cakeImgSprites.size()) {
    engine().log().Error("decoration: no cake " + std::to_string(cakeIndex) + " among " +
                         std::to_string(cakeImgSprites.size()) + " to mark as made");
    return;
  }
  engine().preferences().SetInt(prefs::LevelNumber(cakeIndex), 1);
}
