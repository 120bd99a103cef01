#include "core/menu/in_game_menu_layout.h"

#include <functional>

#include "core/gate/parents_gate_layout.h"
#include "core/layout/press_answer.h"
#include "core/menu/ui_manager.h"
#include "core/menu/ui_manager_unicorn.h"
#include "core/settings.h"

namespace layout {
namespace {

// Over the scene and its pop-ups, under the fade (100) and the loading screens.
constexpr int kMenuSortingOrder = 50;
constexpr Vec2 kMenuButtonSize{160, 160};
constexpr float kDialogStartScale = 0.3f;

// Ties a button to the manager's operation.
template <class Manager>
using Binding = std::function<void(Manager&, engine::Button&)>;

template <class Manager>
struct FanButton {
  const char* name;
  const char* picture;
  Binding<Manager> bind;
  // The operation clicks by itself; the others (opening a dialog, replay) get the mode's click,
  // so that every press is heard.
  bool clicks = true;
};

template <class Manager, auto Operation>
void Calls(Manager& menu, engine::Button& button) {
  button.onClick.Bind(menu, Operation);
}

// A pop-up card: a title on its band, a line of text, the action's button and a close button.
struct DialogText {
  const char* name;
  const char* title;
  const char* message;
};

GameObject& Dialog(SceneKit& kit, GameObject& layer, const DialogText& text) {
  GameObject& card = kit.Picture(layer, text.name, "dialog_panel", {0, 0}, {900, 560});
  card.localScale = {kDialogStartScale, kDialogStartScale, 1};
  kit.Label(card, "Title", text.title, {0, 214}, 64, kInk, {820, 100});
  kit.Label(card, "Message", text.message, {0, 50}, 46, kInk, {820, 140});
  card.SetActive(false);
  return card;
}

// How a mode's menu differs: its fanned buttons, how its dialogs close and how rating starts.
template <class Manager>
struct MenuBindings {
  Mode mode;
  std::vector<FanButton<Manager>> fan;
  Binding<Manager> closeDialog;
  Binding<Manager> rate;
};

engine::Button& ButtonOf(GameObject& object) {
  return *object.GetComponent<engine::Button>();
}

// A dialog's buttons match the menu's, whatever size their pictures are drawn at.
GameObject& DialogButton(SceneKit& kit, GameObject& dialog, std::string name, std::string picture,
                         Vec2 at) {
  GameObject& button = kit.Button(dialog, std::move(name), std::move(picture), at, kMenuButtonSize);
  button.GetComponent<engine::Image>()->size = kMenuButtonSize;
  return button;
}

// Closing a dialog makes no sound of its own.
GameObject& CloseButton(SceneKit& kit, GameObject& dialog, Vec2 at, Mode mode) {
  GameObject& button = DialogButton(kit, dialog, "Close", "btn_close", at);
  AnswerEachPress(button, mode);
  return button;
}

template <class Manager>
void AddDialogs(SceneKit& kit, GameObject& canvas, Manager& menu,
                const MenuBindings<Manager>& bindings) {
  GameObject& layer = kit.FullScreen(canvas, "MenuDialogues", "dialog_shade");
  layer.GetComponent<engine::Image>()->raycastTarget = true;  // the scene waits behind it
  menu.dialogues = layer;

  GameObject& exit =
      Dialog(kit, layer, {"MenuExitDialogue", "Leave the kitchen?", "Your cooking is saved."});
  Calls<Manager, &Manager::ExitGame>(
      menu, ButtonOf(DialogButton(kit, exit, "Yes", "btn_exit", {-160, -150})));
  bindings.closeDialog(menu, ButtonOf(CloseButton(kit, exit, {160, -150}, bindings.mode)));
  menu.exit_dialogue = exit;

  GameObject& rating = Dialog(
      kit, layer, {"MenuRateUsDialogue", "Do you like Tiny Kitchen?", "Grown-ups: rate us!"});
  bindings.rate(menu, ButtonOf(DialogButton(kit, rating, "Rate", "btn_rate", {-160, -150})));
  bindings.closeDialog(menu, ButtonOf(CloseButton(kit, rating, {160, -150}, bindings.mode)));
  menu.rate_us_dialogue = rating;

  GameObject& video =
      Dialog(kit, layer, {"MenuWatchVideoDialogue", "Watch a video?", "Grown-ups: a short video."});
  bindings.closeDialog(menu, ButtonOf(CloseButton(kit, video, {0, -150}, bindings.mode)));
  menu.watch_video_ad = video;

  layer.SetActive(false);
}

template <class Manager>
Manager& AddMenu(SceneKit& kit, MenuSpot spot, const MenuBindings<Manager>& bindings) {
  GameObject& canvas = kit.Canvas("MenuCanvas", kMenuSortingOrder);
  auto& menu = canvas.AddComponent<Manager>();
  menu.music_on_sp = "btn_music_on";
  menu.music_off_sp = "btn_music_off";
  menu.sound_on_sp = "btn_sound_on";
  menu.sound_off_sp = "btn_sound_off";
  menu.privacyPolicyUrl = std::string(settings::kPrivacyPolicyUrl);
  menu.moreGamesUrl = std::string(settings::kDeveloperPageUrl);

  GameObject& gather = kit.engine().CreateObject("DefaultBtnPos", &canvas);
  gather.localPosition = {spot.settingsAt.x, spot.settingsAt.y, 0};
  menu.default_btn_pos = gather;

  // The shade of a dialog covers the scene but not the menu's row: the menu stays at hand (its
  // exit button opens over any dialog).
  AddDialogs(kit, canvas, menu, bindings);
  // Every page the menu opens waits for a grown-up.
  AddParentsGate(kit);
  // The fanned buttons wait hidden behind the settings button, so they are made first.
  const auto& fan = bindings.fan;
  for (size_t i = 0; i < fan.size(); ++i) {
    GameObject& button =
        kit.Button(canvas, fan[i].name, fan[i].picture, spot.settingsAt, kMenuButtonSize);
    button.GetComponent<engine::Image>()->size = kMenuButtonSize;  // one row of equal buttons
    button.SetActive(false);
    menu.btns.push_back(button);
    GameObject& place = kit.engine().CreateObject(std::string(fan[i].name) + "Position", &canvas);
    place.localPosition = {spot.settingsAt.x + spot.step * static_cast<float>(i + 1),
                           spot.settingsAt.y, 0};
    menu.btn_positions.push_back(place);
  }
  menu.music_btn = *canvas.FindChild("MusicButton");
  menu.sound_btn = *canvas.FindChild("SoundButton");
  // Opening the menu makes no sound of its own; the settings button clicks as every button does.
  AnswerEachPress(kit.Button(canvas, "SettingsButton", "btn_settings", spot.settingsAt,
                             kMenuButtonSize, menu, &Manager::Oepn_Menu_Items),
                  bindings.mode);
  // Bound once the dialogs exist, as some buttons open one of them.
  for (size_t i = 0; i < fan.size(); ++i) {
    fan[i].bind(menu, ButtonOf(*menu.btns[i]));
    if (!fan[i].clicks) AnswerEachPress(*menu.btns[i], bindings.mode);
  }
  return menu;
}

}  // namespace

UiManager& AddInGameMenu(SceneKit& kit, MenuSpot spot) {
  using M = UiManager;
  M& menu =
      AddMenu<M>(kit, spot,
                 {Mode::kPizza,
                  {
                      {"MusicButton", "btn_music_on", Calls<M, &M::Click_Music_ON_OFF>},
                      {"SoundButton", "btn_sound_on", Calls<M, &M::Sound_ON_OFF>},
                      {"MenuHomeButton", "btn_home", Calls<M, &M::Click_Home_Btn>},
                      {"MenuRateButton", "btn_rate", Calls<M, &M::Open_Rate_Us_Dialogue>, false},
                      {"MenuPrivacyButton", "btn_privacy", Calls<M, &M::ClickPrivacyPolicy>},
                      {"MenuExitButton", "btn_exit", Calls<M, &M::Open_Exit_Dialogue>, false},
                  },
                  Calls<M, &M::Hide_All_Dialogues>,
                  Calls<M, &M::RateGame>});
  menu.android_rate_us = settings::StorePageOf(kit.engine().application().PackageIdentifier());
  return menu;
}

unicorn::UiManagerUnicorn& AddInGameMenuUnicorn(SceneKit& kit, MenuSpot spot) {
  using M = unicorn::UiManagerUnicorn;
  const auto opensRating = [](M& menu, engine::Button& button) {
    button.onClick.Bind(menu, &M::OPEN_DIALOGUE, *menu.rate_us_dialogue);
  };
  return AddMenu<M>(kit, spot,
                    {Mode::kCake,
                     {
                         {"MusicButton", "btn_music_on", Calls<M, &M::Click_Music_ON_OFF>},
                         {"SoundButton", "btn_sound_on", Calls<M, &M::Sound_ON_OFF>},
                         {"MenuHomeButton", "btn_home", Calls<M, &M::Click_Home_Btn>},
                         {"MenuBackButton", "btn_back", Calls<M, &M::Click_Back_Btn>},
                         {"MenuReplayButton", "btn_replay", Calls<M, &M::ReplayBtn>, false},
                         {"MenuRateButton", "btn_rate", opensRating, false},
                         {"MenuPrivacyButton", "btn_privacy", Calls<M, &M::ClickPrivacyPolicy>},
                         {"MenuExitButton", "btn_exit", Calls<M, &M::Open_Exit_Dialogue>, false},
                     },
                     Calls<M, &M::CLOSE_DIALOGUE>,
                     Calls<M, &M::RateGame>});
}

}  // namespace layout
