/*
 * Runs the pizza and the cake main menu, plus a level report sent once at start. Each menu starts
 * its music, and each button handler plays a click before it opens a page or leaves the scene. The
 * sound managers are shared instances that may be absent, so they are checked before use and the
 * menu then works silently. The pizza menu leaves through a loading panel and a fade, while the
 * cake menu loads the order scene directly.
 */
#include "frontend/main_menu/main_menu.h"

#include "core/flow/fade_screen.h"
#include "core/gate/parents_gate.h"
#include "core/pref_keys.h"
#include "core/scene_names.h"
#include "core/settings.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"

namespace {
void Click() {
  if (SoundManager::instance) SoundManager::instance->PlayClickSound();
}
void ClickUnicorn() {
  if (unicorn::SoundManagerUnicorn::instance) {
    unicorn::SoundManagerUnicorn::instance->PlayClickSound();
  }
}
}  // namespace

void MainMenu::Start() {
  engine().analytics().LogEvent("MainMenu");
  if (SoundManager::instance) sound::Play(SoundManager::instance->bg_1);
}

void MainMenu::ClickPlayButton() {
  Click();
  // Leave loads no scene itself: it only darkens the picture, and the change of scene is left to
  // the panel switched on here.
  if (Loading) Loading->SetActive(true);
  StartRoutine(Leave());
}

engine::Routine MainMenu::Leave() {
  if (auto* fade = engine().FindObjectOfType<FadeScreen>()) fade->FadeToBlack();
  co_await engine::Wait(1);
}

void MainMenu::RateUs() {
  Click();
  // This page is worked out from the running package's identifier, while the other two pages are
  // links given by the layout.
  gate::OpenPage(engine(), settings::StorePageOf(engine().application().PackageIdentifier()));
}

void MainMenu::MoreGames() {
  Click();
  gate::OpenPage(engine(), moreGames);
}

void MainMenu::PrivacyPolicy() {
  Click();
  gate::OpenPage(engine(), pp_link);
}

namespace unicorn {

void MainMenu::Start() {
  if (SoundManagerUnicorn::instance) sound::Play(SoundManagerUnicorn::instance->bgSound1);
}

void MainMenu::ClickOnPlay() {
  ClickUnicorn();
  engine().LoadScene(scene_names::kOrder);
}

void MainMenu::ClickMoreGames() {
  ClickUnicorn();
  gate::OpenPage(engine(), moreGames);
}

void MainMenu::ClickPrivacyPolicy() {
  ClickUnicorn();
  gate::OpenPage(engine(), PP_Link);
}

}  // namespace unicorn

void LevelCompleteAnalytics::Start() {
  engine().analytics().LogEvent("LevelComplete " +
                                std::to_string(engine().preferences().GetInt(prefs::kLevel)));
}
