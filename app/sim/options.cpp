/*
 * Turns the arguments of kitchen-sim into a checked Options. Two tables drive it: kValueOptions
 * pairs an option with a function that parses and stores its value, and kFlags pairs a switch with
 * the bool it sets. ParseCommandLine looks an argument up in both, fills an Options of its own,
 * then checks which options may go together. The caller's Options is written after the last check,
 * so a command line that is refused leaves it as it was. This also means a table function may
 * store a bad value before it returns false: the parse ends there and the half-filled Options is
 * dropped.
 */
#include "app/sim/options.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "app/sim/numbers.h"
#include "cake/selection/cake_selection_names.h"
#include "pizza/selection/pizza_selection.h"
#include "pizza/shape/shape_selection.h"

namespace sim {
namespace {

// The ranges here are plain text that repeats the checks in kValueOptions, and most defaults
// repeat the initial values in Options. Nothing ties them together, so a change to a limit or a
// default has to be made here as well.
constexpr std::string_view kUsage =
    R"(usage: kitchen-sim [options]

Runs the game without a window at a fixed frame rate and reports what happens on standard
output: as JSON lines, or with --narrate as sentences.

What to run (at most one):
  --script FILE          run a script of commands; FILE "-" reads standard input
  --autoplay MODE        play by itself: pizza, cake or all
      --pizza N --shape N --cake N --rounds N   choices for autoplay; --pizza, --shape
                         and --cake take one per round (--pizza 6,0), the last repeating
  --frames N             launch and run N more frames
  --seconds S            launch and run S more seconds of game time
  --monkey EVENTS        launch and send EVENTS random touches, back keys and waits, checking
                         the saved preferences and the scene after each; --seed S picks them

Set-up:
  --prefs DIR            keep saved preferences in DIR (kept between runs); default: memory only
  --screenshot DIR       a PNG of each scene 1.6 s after it loads, named after it
  --film DIR             a PNG every 0.5 s of game time from launch to the end of the run,
      --film-every S     or every S seconds (more than 0, at most 3600)
  --assets DIR           the built assets (pictures and sound manifests); default: this build's
  --fps N                frames per second of game time, 1-1000 (default 60)
  --seed N               seed of the game's random numbers, 1 or more (default 1)
  --offline              the game sees no internet connection
  --parents-gate on|off  whether leaving the game or an ad waits for a grown-up (default on)
  --ad-fill 0|1          the simulated ads find an ad (1, default) or no inventory (0)
  --ad-latency S         seconds of game time before a simulated ad load answers (default 0.5)

Output (each a JSON object per line, "t" is game seconds since launch):
  --events               analytics events      {"t":12.350,"event":"NAME"}
  --scenes               applied scene loads   {"t":3.017,"scene":"NAME"}
  --log                  log lines             {"t":0.000,"level":"info","msg":"..."}
  --input                delivered touches     {"t":9.100,"input":"release","object":"NAME"}
  --print-prefs          after the run, each preference {"key":"...","value":N}, sorted by key
  --profile              after the run, per scene: frames, median, p99 and worst time of the
                         logic and of the draw list, and the load {"profile":{"scene":...}}
  --profile-frames       with --profile, also every frame's times, per scene in frame order
                         {"frames":{"scene":...,"t":[...],"logic_us":[...],...}}

Or instead of those, for a person to read:
  --narrate              one sentence per scene load, tap, drag and step of the game
                         "  26.2 s  3GroceryShop     the child drags Cheese onto Cart"

  --help                 this text

Exit status: 0 success, 1 an expectation failed, 2 bad input (the message says which).
See docs/simulator.md for the script language.
)";

// Stores the value; false when it is not one the option takes.
using Apply = bool (*)(std::string_view value, Options& options);

// The functions capture nothing, which is what lets a lambda in the table become the plain
// function pointer of Apply. The meaning ends up in the message for a missing value and in the one
// for a refused value, so it has to read well after "needs".
struct ValueOption {
  std::string_view name;
  std::string meaning;  // "--fps needs <meaning>"
  Apply apply;
  // Takes a list separated by commas, one entry per round.
  bool perRound = false;
};

// Autoplay choices are indices into the game's menus, checked against them when the game plays.
bool Choice(std::string_view value, int min, int max, std::optional<int>& out) {
  // A refused value leaves `out` alone. The bounds are ints, so a number that passed them fits the
  // cast below.
  const auto parsed = ParseInteger(value, min, max);
  if (parsed) out = static_cast<int>(*parsed);
  return parsed.has_value();
}

// Cuts the list at its commas and keeps empty pieces: "6,,0" gives "6", "" and "0", and "6," gives
// "6" and "". An empty piece is not a number, so a stray comma makes the whole list bad instead of
// being skipped. The pieces are views into the caller's text and last no longer than it does.
std::vector<std::string_view> Entries(std::string_view list) {
  std::vector<std::string_view> entries;
  for (size_t start = 0;;) {
    const size_t comma = list.find(',', start);
    // With no comma left, npos as the length takes the rest of the text. For "6,0" the first turn
    // finds the comma at 1 and takes one character; the second starts at 2, finds none and takes
    // "0".
    entries.push_back(list.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return entries;
    start = comma + 1;
  }
}

// A choice per round, separated by commas; every entry is checked as a single choice would be,
// and nothing is kept unless all of them are good.
bool Choices(std::string_view value, int min, int max, std::vector<int>& out) {
  std::vector<int> choices;
  for (std::string_view entry : Entries(value)) {
    std::optional<int> choice;
    if (!Choice(entry, min, max, choice)) return false;
    choices.push_back(*choice);
  }
  out = std::move(choices);
  return true;
}

// The indices of a menu of `count` entries, as the message of a bad one says them.
std::string IndexRange(int count) {
  // The last index, not the count: 8 entries read "from 0 to 7". The options pass the same count -
  // 1 to Choices, whose upper bound is inclusive.
  return "a whole number from 0 to " + std::to_string(count - 1);
}

// Creates the autoplay choices on first use, so --pizza may stand before --autoplay. Since --pizza
// alone creates them too, their presence does not show that a mode was asked for; ParseCommandLine
// keeps autoplayGiven for that.
AutoplayOptions& Autoplay(Options& options) {
  if (!options.autoplay) options.autoplay.emplace();
  return *options.autoplay;
}

// The names are matched whole, dashes included. The range in a meaning is only words: the check is
// in the function beside it, and the two have to agree. The order of the entries does not matter
// as long as the names differ.
const ValueOption kValueOptions[] = {
    {"--prefs", "a directory",
     [](std::string_view v, Options& o) {
       // "--prefs=" arrives here as an empty value; it is stored and then refused, which ends the
       // parse. The other path options work the same way.
       o.prefsDirectory = std::filesystem::path(v);
       return !v.empty();
     }},
    {"--fps", "a whole number from 1 to 1000",
     [](std::string_view v, Options& o) {
       const auto fps = ParseInteger(v, 1, 1000);
       if (fps) o.framesPerSecond = static_cast<int>(*fps);
       return fps.has_value();
     }},
    // 0 would ask the engine for a seed from the device, which no run could repeat.
    {"--seed", "a whole number of 1 or more",
     [](std::string_view v, Options& o) {
       const auto seed = ParseUnsigned(v, 1);
       if (seed) o.seed = *seed;
       return seed.has_value();
     }},
    {"--assets", "a directory",
     [](std::string_view v, Options& o) {
       o.assetsDirectory = std::filesystem::path(v);
       return !v.empty();
     }},
    {"--screenshot", "a directory",
     [](std::string_view v, Options& o) {
       o.screenshotDirectory = std::filesystem::path(v);
       return !v.empty();
     }},
    {"--film", "a directory",
     [](std::string_view v, Options& o) {
       o.filmDirectory = std::filesystem::path(v);
       return !v.empty();
     }},
    {"--film-every", "a number of seconds more than 0 and at most 3600",
     [](std::string_view v, Options& o) {
       // ParseSeconds takes 0 up to a day, so the narrower range is checked here: 0 and 3601 both
       // parse and are then refused.
       o.filmEvery = ParseSeconds(v);
       return o.filmEvery && *o.filmEvery > 0 && *o.filmEvery <= 3600;
     }},
    {"--script", "a file name or -",
     [](std::string_view v, Options& o) {
       o.scriptFile = std::string(v);
       return !v.empty();
     }},
    {"--autoplay", "pizza, cake or all",
     [](std::string_view v, Options& o) {
       using Mode = AutoplayOptions::Mode;
       const std::pair<std::string_view, Mode> modes[] = {
           {"pizza", Mode::kPizza}, {"cake", Mode::kCake}, {"all", Mode::kAll}};
       for (const auto& [name, mode] : modes) {
         if (v == name) {
           // The mode alone is set, so choices already read from --pizza or --rounds stay in
           // place.
           Autoplay(o).mode = mode;
           return true;
         }
       }
       return false;
     }},
    // The pizzas and shapes of pizza mode and the cakes of the cake selection, as their menus
    // count them.
    {"--pizza", IndexRange(PizzaSelection::kPizzaCount),
     [](std::string_view v, Options& o) {
       return Choices(v, 0, PizzaSelection::kPizzaCount - 1, Autoplay(o).pizza);
     },
     true},
    {"--shape", IndexRange(ShapeSelection::kShapeCount),
     [](std::string_view v, Options& o) {
       return Choices(v, 0, ShapeSelection::kShapeCount - 1, Autoplay(o).shape);
     },
     true},
    {"--cake", IndexRange(cake_selection::kCakeCount),
     [](std::string_view v, Options& o) {
       return Choices(v, 0, cake_selection::kCakeCount - 1, Autoplay(o).cake);
     },
     true},
    {"--rounds", "a whole number of 1 or more",
     [](std::string_view v, Options& o) { return Choice(v, 1, INT_MAX, Autoplay(o).rounds); }},
    {"--frames", "a whole number from 0 to 86400000",
     [](std::string_view v, Options& o) {
       // The field is an optional, so the result can go straight in: a refused value leaves it
       // unset. Options with a default, such as --fps, assign only after a good parse to keep that
       // default.
       o.runFrames = ParseInteger(v, 0, kMaxFrames);
       return o.runFrames.has_value();
     }},
    {"--monkey", "a whole number of events of 1 or more",
     [](std::string_view v, Options& o) {
       // The upper bound is that of the type itself; a longer number already fails in from_chars
       // as out of range.
       o.monkeyEvents = ParseInteger(v, 1, INT64_MAX);
       return o.monkeyEvents.has_value();
     }},
    {"--parents-gate", "on or off",
     [](std::string_view v, Options& o) {
       if (v != "on" && v != "off") return false;
       // "off" stores false, which is not the same as leaving the option out: unset keeps the
       // game's own setting.
       o.parentsGate = v == "on";
       return true;
     }},
    {"--ad-fill", "0 or 1",
     [](std::string_view v, Options& o) {
       const auto fill = ParseInteger(v, 0, 1);
       if (fill) o.adFill = *fill == 1;
       return fill.has_value();
     }},
    {"--ad-latency", "a number of seconds from 0 to 86400",
     [](std::string_view v, Options& o) {
       const auto latency = ParseSeconds(v);
       if (latency) o.adLatency = *latency;
       return latency.has_value();
     }},
    {"--seconds", "a number of seconds from 0 to 86400",
     [](std::string_view v, Options& o) {
       o.runSeconds = ParseSeconds(v);
       return o.runSeconds.has_value();
     }},
};

// A switch that takes no value. The pointer to member says which bool of Options it sets, so one
// line in ParseCommandLine serves the whole table.
struct Flag {
  std::string_view name;
  bool Options::*member;
};

// --help is a flag like the others and does not end the parse, so an unknown option beside it is
// still reported.
constexpr Flag kFlags[] = {
    {"--offline", &Options::offline},    {"--events", &Options::printEvents},
    {"--scenes", &Options::printScenes}, {"--log", &Options::printLog},
    {"--input", &Options::printInput},   {"--print-prefs", &Options::printPrefs},
    {"--narrate", &Options::narrate},    {"--help", &Options::help},
    {"--profile", &Options::profile},    {"--profile-frames", &Options::profileFrames},
};

// Expects the bare name, with any "=value" already cut off. Null when the table has no such
// option.
const ValueOption* FindValueOption(std::string_view name) {
  for (const auto& option : kValueOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

const Flag* FindFlag(std::string_view name) {
  for (const auto& flag : kFlags) {
    if (flag.name == name) return &flag;
  }
  return nullptr;
}

}  // namespace

std::string_view UsageText() {
  return kUsage;
}

// With choices 6,0 round 0 gets 6, round 1 gets 0 and round 5 gets 0 again, as min(5, 1) is 1. The
// empty list has to be turned away first, because size() - 1 would wrap around. A negative round
// counts as round 0; cast to size_t it would become huge and pick the last entry.
std::optional<int> AutoplayOptions::ForRound(const std::vector<int>& choices, int round) {
  if (choices.empty()) return std::nullopt;
  const size_t last = choices.size() - 1;
  return choices[round < 0 ? 0 : std::min(static_cast<size_t>(round), last)];
}

// The first problem found ends the parse. Checks on combinations wait until all the arguments are
// read, so the order in which options are given makes no difference to them.
std::optional<Stop> ParseCommandLine(const std::vector<std::string>& args, Options* options) {
  Options parsed;
  // Holds the names from the tables, which outlive the call. "--seed=1 --seed 2" counts as a
  // repeat, since both forms look up the same entry.
  std::set<std::string_view> seen;
  bool autoplayGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> inlineValue;
    // Splits at the first '=', so "--prefs=a=b" is --prefs with the value "a=b". The value must be
    // taken before arg is shortened to the name.
    if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    if (const Flag* flag = FindFlag(arg)) {
      // An empty value counts as well: "--log=" is refused.
      if (inlineValue) return BadInput(std::string(arg) + " takes no value");
      if (!seen.insert(flag->name).second) {
        return BadInput(std::string(arg) + " is given more than once");
      }
      parsed.*(flag->member) = true;
      continue;
    }
    const ValueOption* option = FindValueOption(arg);
    if (!option) {
      // A lone "-" means standard input as the value of --script; standing by itself it is a stray
      // argument like any other word without a dash.
      if (!arg.starts_with("-") || arg == "-") {
        return BadInput("unexpected argument '" + args[i] + "' (see --help)");
      }
      return BadInput("unknown option " + std::string(arg) + " (see --help)");
    }
    if (!seen.insert(option->name).second) {
      return BadInput(std::string(arg) + " is given more than once");
    }
    std::string_view value;
    // The '=' form leaves the next argument alone, and it is the one way to give a value that
    // itself starts with "--". A single dash is accepted after a space, which "--script -" needs.
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
      // "--prefs --log" is a forgotten value, not a directory named "--log".
      value = args[++i];
    } else {
      return BadInput(std::string(arg) + " needs " + option->meaning);
    }
    if (!option->apply(value, parsed)) {
      if (option->perRound && value.find(',') != std::string_view::npos) {
        // Say which entry of the list is wrong.
        const auto entries = Entries(value);
        // Runs the entries one by one through the same function, into a throwaway Options, to find
        // the first it refuses: "6,x,0" is reported as 'x', entry 2.
        for (size_t entry = 0; entry < entries.size(); ++entry) {
          Options scratch;
          if (option->apply(entries[entry], scratch)) continue;
          return BadInput(std::string(arg) + " needs " + option->meaning + " in each entry, not '" +
                          std::string(entries[entry]) + "' (entry " + std::to_string(entry + 1) +
                          " of '" + std::string(value) + "')");
        }
      }
      return BadInput(std::string(arg) + " needs " + option->meaning + ", not '" +
                      std::string(value) + "'");
    }
    if (option->name == "--autoplay") autoplayGiven = true;
  }
  // With --help none of the combinations matter; without this test a plain --help would be told
  // there is nothing to do.
  if (!parsed.help) {
    if (parsed.autoplay && !autoplayGiven) {
      return BadInput("--pizza, --shape, --cake and --rounds need --autoplay");
    }
    // Counts what was given, not its size: "--frames 0" is something to run.
    const int modes = int(parsed.scriptFile.has_value()) + int(autoplayGiven) +
                      int(parsed.runFrames.has_value()) + int(parsed.runSeconds.has_value()) +
                      int(parsed.monkeyEvents.has_value());
    if (modes > 1) {
      return BadInput("give only one of --script, --autoplay, --frames, --seconds and --monkey");
    }
    // One kind of output per run: a JSON reader must not meet a sentence, nor a person a JSON line.
    if (parsed.narrate && (parsed.printEvents || parsed.printScenes || parsed.printLog ||
                           parsed.printInput || parsed.printPrefs)) {
      return BadInput(
          "--narrate tells the run in sentences; give it without --events, --scenes, --log, "
          "--input and --print-prefs");
    }
    if (parsed.filmEvery && !parsed.filmDirectory) {
      return BadInput("--film-every sets how often --film takes a picture; give both");
    }
    if (parsed.profileFrames && !parsed.profile) {
      return BadInput("--profile-frames adds to --profile; give both");
    }
    // --profile-frames needs no test of its own here, as the check above has made sure it comes
    // with --profile.
    if (parsed.narrate && parsed.profile) {
      return BadInput("--narrate tells the run in sentences and --profile in JSON lines; give one");
    }
    // --print-prefs is enough by itself, so "--prefs DIR --print-prefs" passes without a mode.
    if (modes == 0 && !parsed.printPrefs) {
      return BadInput(
          "nothing to do: give --script, --autoplay, --frames, --seconds or --monkey (see --help)");
    }
  }
  *options = std::move(parsed);
  return std::nullopt;
}

}  // namespace sim
