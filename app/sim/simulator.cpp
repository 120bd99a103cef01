/*
 * Turns a command line into one simulator run and its exit status. Run parses the options, gathers
 * commands, opens a Session, attaches the optional observers, then drives the session by autoplay,
 * by monkey events or by a script. A problem travels as a Stop: during set-up it is reported at
 * once, while one from the drive is held until preferences are flushed and the requested summaries
 * are written. Exceptions from Run are caught in RunSimulator and become the internal-error
 * status.
 */
#include "app/sim/simulator.h"

#include <exception>
#include <iterator>
#include <sstream>

#include "app/sim/autoplay/autoplay.h"
#include "app/sim/film.h"
#include "app/sim/frame_profile.h"
#include "app/sim/monkey/monkey.h"
#include "app/sim/options.h"
#include "app/sim/scene_screenshots.h"
#include "app/sim/script.h"
#include "app/sim/session.h"
#include "platform/prefs/file_io.h"
#include "scenes/game_scenes.h"

namespace sim {
namespace {

// Messages echo script text and object names; whatever they hold, the message stays one line.
std::string OneLine(std::string message) {
  for (char& c : message) {
    // The cast matters where char is signed: byte 0xC3 of a UTF-8 letter would be -61, compare
    // below 0x20 and be blanked.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return message;
}

int Report(const Stop& stop, std::ostream& err) {
  err << "kitchen-sim: " << OneLine(stop.message) << '\n';
  err.flush();
  return stop.status;
}

// Returns nullopt on success, with the script in *text. After a failure on standard input, *text
// may hold the part read so far.
std::optional<Stop> ReadScript(const std::string& file, std::istream& in, std::string* text) {
  if (file == "-") {
    // An endless stream would otherwise be read until memory runs out.
    text->clear();
    char chunk[4096];
    // The last read usually falls short and fails the stream, yet still delivers bytes, which
    // gcount() reveals: 5000 bytes arrive as 4096 and then 904. The next read delivers none and
    // ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
      text->append(chunk, static_cast<size_t>(in.gcount()));
      // Checked after each chunk, so memory use passes the limit by at most one chunk. A script of
      // exactly the limit is accepted.
      if (text->size() > engine::kMaxReadBytes) {
        return BadInput("the script on standard input is longer than " +
                        std::to_string(engine::kMaxReadBytes >> 20) + " MiB");
      }
    }
    // Reaching the end sets eofbit and failbit but not badbit, so only a real read error is
    // refused here. Empty input succeeds with an empty text.
    if (in.bad()) return BadInput("cannot read the script from standard input");
    return std::nullopt;
  }
  std::string problem;
  switch (engine::ReadWholeFile(file, text, &problem)) {
    case engine::ReadResult::kRead:
      return std::nullopt;
    case engine::ReadResult::kMissing:
      return BadInput("cannot read script " + file + ": it does not exist");
    case engine::ReadResult::kFailed:
    case engine::ReadResult::kRefused:
    case engine::ReadResult::kTooLarge:
      break;
  }
  return BadInput("cannot read script " + file + ": " + problem);
}

// --frames and --seconds are the script "launch" followed by "frames N" or "wait S".
std::vector<Command> CommandsForRun(const Options& options) {
  std::vector<Command> commands{{0, "launch", Verb::kLaunch, {}}};
  // A frame count wins if both lengths are set. For 120 frames the result is launch, then a frames
  // command whose argument is the text "120" with the number 120.0.
  if (options.runFrames) {
    const auto n = static_cast<double>(*options.runFrames);
    commands.push_back({0, "--frames", Verb::kFrames, {{std::to_string(*options.runFrames), n}}});
  } else if (options.runSeconds) {
    commands.push_back({0, "--seconds", Verb::kWait, {{"", *options.runSeconds}}});
  }
  return commands;
}

void PrintPreferences(Session& session, LineWriter& out) {
  for (const auto& [key, value] : session.host().preferences().All()) {
    out.Write(JsonObject().String("key", key).Integer("value", value));
  }
}

// The run's exit status. Output that could not be written (a full disk, a closed pipe) fails
// the run, whatever else happened: what it printed is what a caller relies on.
int Finish(const std::optional<Stop>& stop, Streams streams) {
  // Flushed before the stream is tested, because a failed write may show only once the buffer is
  // pushed out. If there is also a Stop, its message and status are the ones reported.
  streams.out.flush();
  if (stop) return Report(*stop, streams.err);
  if (!streams.out) return Report(BadInput("cannot write to standard output"), streams.err);
  return kExitOk;
}

int Run(const std::vector<std::string>& args, engine::BuildList builds, Streams streams,
        Plugins plugins) {
  Options options;
  if (auto stop = ParseCommandLine(args, &options)) return Report(*stop, streams.err);
  LineWriter out(streams.out);
  // Answered before any script is read or session opened. It still ends in Finish, so help that
  // cannot be written fails the run.
  if (options.help) {
    streams.out << UsageText();
    return Finish(std::nullopt, streams);
  }

  // Stays empty when the options give neither a script nor a run length.
  std::vector<Command> commands;
  if (options.scriptFile) {
    // Asked only for a script on standard input. The function is optional, and calling an empty
    // std::function would throw, hence the test before the call.
    if (*options.scriptFile == "-" && plugins.inputProblem) {
      if (auto problem = plugins.inputProblem()) {
        return Report(BadInput("cannot read the script from standard input: " + *problem),
                      streams.err);
      }
    }
    std::string text;
    if (auto stop = ReadScript(*options.scriptFile, streams.in, &text)) {
      return Report(*stop, streams.err);
    }
    if (auto stop = ParseScript(text, &commands)) return Report(*stop, streams.err);
  } else if (options.runFrames || options.runSeconds) {
    commands = CommandsForRun(options);
  }
  // Refused before the session opens, so a run that would need pictures does not start and then
  // fail halfway.
  if ((NeedsRenderer(commands) || options.screenshotDirectory || options.filmDirectory) &&
      !plugins.screenshot) {
    return Report(BadInput("screenshot needs the renderer"), streams.err);
  }

  Stop openFailure;
  auto session = Session::Open(options, std::move(builds), out, streams.err, &openFailure);
  if (!session) return Report(openFailure, streams.err);
  std::shared_ptr<SceneScreenshots> shots;
  if (options.screenshotDirectory) {
    Stop cannotShoot;
    shots = SceneScreenshots::Start(*session, plugins.screenshot, *options.screenshotDirectory,
                                    &cannotShoot);
    if (!shots) return Report(cannotShoot, streams.err);
  }
  // The texts of the expect-log commands are collected up front, so the session is told what to
  // watch for before the first command runs. Each such command must carry at least one argument,
  // since args[0] is read unchecked.
  std::vector<std::string> watched;
  for (const Command& command : commands) {
    if (command.verb == Verb::kExpectLog) watched.push_back(command.args[0].text);
  }
  session->WatchLogFor(std::move(watched));
  std::shared_ptr<Film> film;
  if (options.filmDirectory) {
    Stop cannotFilm;
    film = Film::Start(*session, plugins.screenshot, *options.filmDirectory,
                       options.filmEvery.value_or(Film::kDefaultEvery), &cannotFilm);
    if (!film) return Report(cannotFilm, streams.err);
  }
  std::shared_ptr<FrameProfile> profile;
  if (options.profile) profile = FrameProfile::Start(*session);
  std::optional<Stop> stop;
  // Autoplay takes precedence over monkey events, and both over the script. The commands gathered
  // above are run only in the last branch.
  if (options.autoplay) {
    stop = RunAutoplay(*session, *options.autoplay);
    if (!stop && shots) shots->FinishCurrentScene();
  } else if (options.monkeyEvents) {
    stop = RunMonkey(*session, {.events = *options.monkeyEvents, .seed = options.seed}, out);
  } else {
    // The last use of plugins.screenshot, so it can be moved. The screenshots and the film above
    // were given it first; moving it earlier would leave this runner without it.
    ScriptRunner runner(*session, out, std::move(plugins.screenshot));
    stop = runner.Run(commands);
  }
  // On disk before the run ends, and any failed save told while the run's clock still reads.
  session->host().preferences().Flush();
  // The first failure is kept: a Stop from the drive hides one from the screenshots, which in turn
  // hides one from the film.
  if (!stop && shots && shots->failure()) stop = shots->failure();
  if (!stop && film && film->failure()) stop = film->failure();
  // Also after a failure: what the run saved is part of what went wrong.
  if (options.printPrefs) PrintPreferences(*session, out);
  if (profile) profile->Write(out, options.profileFrames);
  // Comes after the last write to the output, so that its check covers the preferences and the
  // profile too.
  return Finish(stop, streams);
}

}  // namespace

int RunSimulator(const std::vector<std::string>& args, Streams streams, Plugins plugins) {
  return RunSimulator(args, scenes::GameBuildList(), streams, std::move(plugins));
}

int RunSimulator(const std::vector<std::string>& args, engine::BuildList builds, Streams streams,
                 Plugins plugins) {
  // An exception skips whatever was left of Run, including the preference flush and the printed
  // summaries if they had not been reached.
  try {
    return Run(args, std::move(builds), streams, std::move(plugins));
  } catch (const std::exception& e) {
    return Report({kExitInternalError, std::string("internal error: ") + e.what()}, streams.err);
  } catch (...) {
    return Report({kExitInternalError, "internal error"}, streams.err);
  }
}

}  // namespace sim
