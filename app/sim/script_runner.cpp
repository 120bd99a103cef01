/*
 * Plays parsed script commands against a Session and turns the first failure into a Stop. Run
 * hands each command to Execute, which turns away commands that come before launch and passes the
 * rest to the handler for their verb. Handlers look objects up through Resolve, act through the
 * host's pointer and frames, and compare what the engine or the session then reports. An empty
 * optional means success; Refuse reports a command that cannot be carried out, Mismatch a result
 * other than the expected one. Commands share the session, and launched_, which Launch sets once.
 */
#include "app/sim/script_runner.h"

#include <algorithm>

#include "app/sim/grown_up.h"
#include "app/sim/object_dump.h"
#include "platform/audio/audio_source.h"
#include "platform/prefs/json_string.h"
#include "platform/prefs/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sim {
namespace {

std::string Quoted(std::string_view text) {
  return engine::QuotedJsonString(text);
}

std::string Prefix(const Command& command) {
  return command.line > 0 ? "line " + std::to_string(command.line) + ": " + command.text + ": "
                          : command.text + ": ";
}

Stop Refuse(const Command& command, const std::string& why) {
  return BadInput(Prefix(command) + why);
}

// Carries its own exit code, so a game that behaved differently can be told from a command that
// could not be carried out.
Stop Mismatch(const Command& command, const std::string& expected, const std::string& actual) {
  return {kExitExpectationFailed, Prefix(command) + "expected " + expected + ", actual " + actual};
}

// Whether anything that the object or its children play reaches the ear: playing, not muted, at
// some volume, with the master volume up.
bool Heard(engine::Engine& e, engine::GameObject& object) {
  // The master volume silences every source at once, so there is no need to walk the objects.
  if (e.audio().masterVolume() <= 0) return false;
  bool heard = false;
  object.ForEachInSubtree([&](engine::GameObject& o) {
    const auto* source = o.GetComponent<engine::AudioSource>();
    // One source that passes all four tests is enough. The flag is only ever set, so a silent
    // source visited later does not undo it.
    if (source && source->isPlaying() && !source->mute && source->volume > 0) heard = true;
  });
  return heard;
}

// What a key says on its face: its own text, or the text of a label on it.
bool Reads(engine::GameObject& key, std::string_view face) {
  // The whole text must be equal: a key that reads "10" does not answer for "1".
  const auto says = [face](const engine::GameObject& o) {
    const auto* text = o.GetComponent<engine::Text>();
    return text && text->text == face;
  };
  if (says(key)) return true;
  // Only direct children are looked at; a label nested deeper does not count as the key's face.
  for (size_t i = 0; i < key.childCount(); ++i) {
    if (says(*key.GetChild(i))) return true;
  }
  return false;
}

// The shown key that reads `face` nearest the label, as the eye finds it: among what lies with
// the label, then ever wider.
engine::GameObject* KeyNear(engine::GameObject& label, std::string_view face) {
  // Nearness is measured in the object tree, not in screen distance: first everything under the
  // label's parent, then under its grandparent, and so on up to the root. A label without a parent
  // finds no key.
  for (engine::GameObject* scope = label.parent(); scope; scope = scope->parent()) {
    engine::GameObject* found = nullptr;
    scope->ForEachInSubtree([&](engine::GameObject& o) {
      const auto* button = o.GetComponent<engine::Button>();
      // The walk cannot be left early, so !found keeps the first match. Disabled and hidden keys
      // are passed over, which lets a usable key further out be found instead.
      if (!found && button && button->interactable && o.activeInHierarchy() && Reads(o, face)) {
        found = &o;
      }
    });
    if (found) return found;
  }
  return nullptr;
}

// Launch is what starts the game, and preferences are read from the host, so these two work before
// any scene is loaded.
bool NeedsGame(Verb verb) {
  return verb != Verb::kLaunch && verb != Verb::kExpectPref;
}

}  // namespace

bool NeedsRenderer(const std::vector<Command>& commands) {
  return std::any_of(commands.begin(), commands.end(),
                     [](const Command& c) { return c.verb == Verb::kScreenshot; });
}

std::optional<Stop> ScriptRunner::Run(const std::vector<Command>& commands) {
  for (size_t i = 0; i < commands.size(); ++i) {
    // A failure is returned before the quit is looked at, so a command that fails in the same
    // frame the game quits still fails the run.
    if (auto stop = Execute(commands[i])) return stop;
    // The game quitting ends the run as it ends the desktop program: what follows is not run.
    if (launched_ && session_.host().application().quitRequested()) {
      // The command at i has already run. With 5 commands and a quit during index 2, 5 - 2 - 1 = 2
      // are left.
      const size_t left = commands.size() - i - 1;
      out_.Write(JsonObject()
                     .Time(session_.engine().time().time)
                     .String("quit", "the game quit; " + std::to_string(left) +
                                         (left == 1 ? " command" : " commands") + " not run"));
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Find has the first say. Only when it finds nothing are objects with that bare name counted, to
// tell an ambiguous name from an unknown one. Returns null with *stop filled in, or the object
// with *stop untouched.
engine::GameObject* ScriptRunner::Resolve(const Command& command, const std::string& path,
                                          Stop* stop) {
  engine::Engine& e = session_.engine();
  if (engine::GameObject* found = e.Find(path)) return found;
  std::vector<const engine::GameObject*> named;
  e.ForEachObject([&](engine::GameObject& o) {
    // Objects about to be destroyed are left out, so they do not make a name look ambiguous.
    if (o.name() == path && !o.destroyRequested()) named.push_back(&o);
  });
  if (named.size() > 1) {
    *stop = Refuse(command, Quoted(path) + " names " + std::to_string(named.size()) +
                                " objects in scene " + Quoted(e.sceneName()) +
                                "; give its path from the root, e.g. " + PathOf(*named.front()));
  } else {
    *stop = Refuse(command, "no object " + Quoted(path) + " in scene " + Quoted(e.sceneName()));
  }
  return nullptr;
}

std::optional<Stop> ScriptRunner::Wait(const Command& command, double seconds) {
  engine::HeadlessHost& host = session_.host();
  const engine::Time& time = session_.engine().time();
  // The goal is in game time, and time is a reference, so the loop sees the clock move with each
  // frame. At 2.0 with 1.5 seconds to wait, until is 3.5; at a lower time scale the same wait
  // takes more frames.
  const double until = time.time + seconds;
  while (!engine::Time::Reached(time.time, until)) {
    // A paused game (time scale 0) would never get there.
    if (time.timeScale <= 0) {
      return Mismatch(command, "game time to pass",
                      "it stopped at " + FormatSeconds(time.time) + " (time scale 0)");
    }
    host.Frame();
  }
  return std::nullopt;
}

std::optional<Stop> ScriptRunner::Click(const Command& command, engine::GameObject& target) {
  // Unlike tap, which touches the point whatever lies there, click insists that the named object
  // itself takes the press: something covering it, or it being hidden, fails the script.
  engine::HeadlessHost& host = session_.host();
  // The press may destroy the target during the frames below, so its life is tracked here and its
  // path is taken while it still exists.
  const engine::Ref<engine::GameObject> aimed(target);
  const std::string aimedPath = PathOf(target);
  host.Press(target);
  host.Frame();
  // Copied before the release, because lastPress returns a reference to a record that the next
  // press overwrites.
  const Session::Press press = session_.lastPress();
  host.Release();
  host.Frame();
  // A target that destroyed itself on the press is known by the path it had.
  const bool tookIt = aimed ? press.target == aimed.get()
                            : !press.targetPath.empty() && press.targetPath == aimedPath;
  // The finger is already lifted here, so a failed click does not leave it down for a later
  // command.
  if (!tookIt) {
    return Mismatch(command, "the press to be taken by " + Quoted(aimedPath),
                    press.targetPath.empty() ? "it hit nothing"
                                             : "it was taken by " + Quoted(press.targetPath));
  }
  return std::nullopt;
}

// Execute has already made sure that no finger is down, which matters because Click presses
// without asking.
std::optional<Stop> ScriptRunner::Answer(const Command& command) {
  const std::string& path = command.args[0].text;
  Stop stop;
  engine::GameObject* label = Resolve(command, path, &stop);
  if (!label) return stop;
  const auto* text = label->GetComponent<engine::Text>();
  if (!text) return Refuse(command, Quoted(path) + " is not a label");
  if (!label->activeInHierarchy()) {
    return Mismatch(command, "a question on " + Quoted(path), "the label is hidden");
  }
  const std::optional<int> answer = WorkOut(text->text);
  if (!answer) {
    return Mismatch(command, "a sum or a product written in words", Quoted(text->text));
  }
  std::vector<std::string> faces;
  // An answer of 42 gives the faces "4", "2" and "OK", pressed in that order.
  for (const char digit : std::to_string(*answer))
    faces.emplace_back(1, digit);
  faces.emplace_back("OK");
  // Every key is found before the first is pressed: a keypad without one is not half typed on.
  std::vector<engine::Ref<engine::GameObject>> keys;
  for (const std::string& face : faces) {
    engine::GameObject* key = KeyNear(*label, face);
    if (!key) {
      return Mismatch(command, "a key that reads " + Quoted(face) + " near " + Quoted(path),
                      "none is shown");
    }
    // Kept as a Ref because each click runs frames in which the game may remove keys. An answer of
    // 11 puts the same key in twice, and it is clicked twice.
    keys.emplace_back(*key);
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!keys[i]) {
      return Mismatch(command, "the key that reads " + Quoted(faces[i]) + " to stay",
                      "it went before it was pressed");
    }
    // Click also checks that the key itself took the press, so a covered key ends the answer here.
    if (auto failed = Click(command, *keys[i])) return failed;
  }
  return std::nullopt;
}

std::optional<Stop> ScriptRunner::Load(const Command& command, const std::string& name) {
  engine::Engine& e = session_.engine();
  // Checked before loading, so that a misspelt name is refused with a list of the scenes there
  // are.
  if (!e.buildList().IndexOf(name)) {
    std::string scenes;
    for (const auto& entry : e.buildList().entries()) {
      scenes += (scenes.empty() ? "" : ", ") + Quoted(entry.name);
    }
    return Refuse(command, "no scene " + Quoted(name) + " in the build (it has " + scenes + ")");
  }
  e.LoadScene(name);
  session_.host().Frame();  // the load applies at the start of this frame
  return std::nullopt;
}

std::optional<Stop> ScriptRunner::Launch(const Command& command) {
  if (launched_) return Refuse(command, "the game is already running; use load NAME");
  engine::Engine& e = session_.engine();
  if (e.buildList().size() == 0) return Refuse(command, "the build has no scenes");
  e.LoadScene(0);
  // From here on Execute lets the other commands through and Run watches for a quit, including one
  // made in the first frame.
  launched_ = true;
  session_.host().Frame();
  return std::nullopt;
}

std::optional<Stop> ScriptRunner::Touch(const Command& command) {
  engine::HeadlessHost& host = session_.host();
  const auto& args = command.args;
  const bool fingerDown = session_.engine().input().pointerHeld();
  // Move and release need a finger that is already down; the other touches put one down
  // themselves. The two checks below keep the script to one finger.
  const bool putsFingerDown = command.verb != Verb::kMove && command.verb != Verb::kRelease;
  if (putsFingerDown && fingerDown) {
    return Refuse(command, "a finger is already down; release it first");
  }
  if (!putsFingerDown && !fingerDown) return Refuse(command, "no finger is down; press first");
  // Handled before the lookup because a release names no object, so args[0] must not be read.
  if (command.verb == Verb::kRelease) {
    host.Release();
    host.Frame();
    return std::nullopt;
  }
  Stop stop;
  engine::GameObject* first = Resolve(command, args[0].text, &stop);
  if (!first) return stop;
  switch (command.verb) {
    case Verb::kTap:
      host.Tap(*first);
      break;
    case Verb::kClick:
      return Click(command, *first);
    // Press and move are followed by one frame, so the next command sees what the game made of
    // them. The finger stays down until a release.
    case Verb::kPress:
      host.Press(*first);
      host.Frame();
      break;
    case Verb::kMove:
      host.Move(*first);
      host.Frame();
      break;
    case Verb::kDrag: {
      // Both ends are resolved before the drag starts, so a wrong second path leaves no finger
      // down.
      engine::GameObject* second = Resolve(command, args[1].text, &stop);
      if (!second) return stop;
      host.Drag(*first, *second, args.size() > 2 ? args[2].number : 0.5);
      break;
    }
    default:
      return Refuse(command, "is not a touch");
  }
  return std::nullopt;
}

// Looks at the present state once and runs no frame, so a script that expects something later has
// to wait first.
std::optional<Stop> ScriptRunner::Expect(const Command& command) {
  engine::Engine& e = session_.engine();
  const auto& args = command.args;
  switch (command.verb) {
    case Verb::kExpectScene:
      if (e.sceneName() == args[0].text) return std::nullopt;
      return Mismatch(command, "scene " + Quoted(args[0].text), "scene " + Quoted(e.sceneName()));
    case Verb::kExpectActive: {
      Stop stop;
      engine::GameObject* object = Resolve(command, args[0].text, &stop);
      if (!object) return stop;
      const bool want = args[1].number != 0, have = object->activeInHierarchy();
      if (have == want) return std::nullopt;
      return Mismatch(command, want ? "1" : "0", have ? "1" : "0");
    }
    case Verb::kExpectPref: {
      const int want = static_cast<int>(args[1].number);
      const auto have = session_.host().preferences().Find(args[0].text);
      // An unset preference equals no number, not even 0, and is reported as "not set".
      if (have == want) return std::nullopt;
      return Mismatch(command, std::to_string(want), have ? std::to_string(*have) : "not set");
    }
    case Verb::kExpectEvent: {
      // An event counts if it came at any time since launch. The number in the message includes
      // repeats, while the session keeps each name once.
      if (session_.EventSeen(args[0].text)) return std::nullopt;
      return Mismatch(command, "event " + Quoted(args[0].text),
                      "not logged (" + std::to_string(session_.eventCount()) + " events so far)");
    }
    case Verb::kExpectPicture: {
      Stop stop;
      engine::GameObject* object = Resolve(command, args[0].text, &stop);
      if (!object) return stop;
      const auto* image = object->GetComponent<engine::Image>();
      if (!image) return Mismatch(command, "picture " + Quoted(args[1].text), "no picture");
      if (image->picture == args[1].text) return std::nullopt;
      return Mismatch(command, "picture " + Quoted(args[1].text),
                      "picture " + Quoted(image->picture));
    }
    case Verb::kExpectHeard: {
      Stop stop;
      engine::GameObject* object = Resolve(command, args[0].text, &stop);
      if (!object) return stop;
      const bool want = args[1].number != 0, have = Heard(e, *object);
      if (have == want) return std::nullopt;
      return Mismatch(command, want ? "1" : "0", have ? "1" : "0");
    }
    case Verb::kExpectPages: {
      const auto want = static_cast<size_t>(args[0].number);
      const size_t have = session_.host().application().openedUrls().size();
      // The count must match exactly: too many pages fail just as too few do.
      if (have == want) return std::nullopt;
      const auto pages = [](size_t n) { return std::to_string(n) + (n == 1 ? " page" : " pages"); };
      return Mismatch(command, pages(want), pages(have));
    }
    case Verb::kExpectLog: {
      const std::string& want = args[0].text;
      // LoggedSoFar answers false for a text that was not registered with WatchLogFor, so whoever
      // runs the script has to register its texts before the lines are logged.
      if (session_.LoggedSoFar(want)) return std::nullopt;
      return Mismatch(command, "a log line with " + Quoted(want),
                      "none (" + std::to_string(session_.logLineCount()) + " lines so far)");
    }
    default:
      return Refuse(command, "is not an expectation");
  }
}

std::optional<Stop> ScriptRunner::Dump(const Command& command) {
  engine::Engine& e = session_.engine();
  std::string tree;
  if (command.args.empty()) {
    tree = DumpScene(e);
  } else {
    Stop stop;
    engine::GameObject* object = Resolve(command, command.args[0].text, &stop);
    if (!object) return stop;
    // The brackets make the single object a list of one.
    tree = "[" + DumpObject(*object) + "]";
  }
  // The tree is already JSON, so it goes in raw; as a string it would be quoted and escaped.
  out_.Write(JsonObject().Time(e.time().time).Raw("dump", tree));
  return std::nullopt;
}

std::optional<Stop> ScriptRunner::Execute(const Command& command) {
  if (NeedsGame(command.verb) && !launched_) {
    return Refuse(command, "the game is not running yet; start the script with launch");
  }
  engine::HeadlessHost& host = session_.host();
  switch (command.verb) {
    case Verb::kLaunch:
      return Launch(command);
    case Verb::kLoad:
      return Load(command, command.args[0].text);
    case Verb::kWait:
      return Wait(command, command.args[0].number);
    case Verb::kFrames:
      host.Frames(static_cast<int>(command.args[0].number));
      return std::nullopt;
    case Verb::kKey:
      // The arguments are not read: this command always sends the back key, then runs a frame for
      // the game to respond.
      session_.engine().input().BackKey();
      host.Frame();
      return std::nullopt;
    case Verb::kTap:
    case Verb::kPress:
    case Verb::kMove:
    case Verb::kRelease:
    case Verb::kDrag:
    case Verb::kClick:
      return Touch(command);
    case Verb::kAnswer:
      if (session_.engine().input().pointerHeld()) {
        return Refuse(command, "a finger is already down; release it first");
      }
      return Answer(command);
    case Verb::kExpectScene:
    case Verb::kExpectActive:
    case Verb::kExpectPref:
    case Verb::kExpectEvent:
    case Verb::kExpectPicture:
    case Verb::kExpectHeard:
    case Verb::kExpectPages:
    case Verb::kExpectLog:
      return Expect(command);
    case Verb::kDump:
      return Dump(command);
    case Verb::kScreenshot:
      // An empty std::function tests false, and calling it would throw.
      if (!screenshot_) return BadInput("screenshot needs the renderer");
      if (auto problem = screenshot_(session_.engine(), command.args[0].text)) {
        return Refuse(command, *problem);
      }
      return std::nullopt;
  }
  // The switch has no default, so compilers that check enum switches can point out a new verb
  // without a case. This return covers values outside the enum.
  return Refuse(command, "is not a command");
}

}  // namespace sim
