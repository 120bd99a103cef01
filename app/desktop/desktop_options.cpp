/*
 * Turns the command line into a DesktopOptions, or into a one-line reason why it cannot.
 * ParseDesktopOptions walks the arguments once from left to right: switches set a flag, options
 * with a value take the next argument too, and the two number parsers check the numeric ones. The
 * first argument it cannot accept ends the walk, and fields set before it keep their new values.
 */
#include "app/desktop/desktop_options.h"

#include <charconv>

namespace desktop {

namespace {
// from_chars also succeeds on a leading number, so the end pointer must reach the end of the text:
// "12" passes, "12x" does not. Zero, negative and overflowing counts fail too, leaving *out alone.
bool ParseFrameCount(const std::string& text, int* out) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return false;
  *out = value;
  return true;
}

bool ParseSeconds(const std::string& text, double* out) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Written as !(value > 0) so that NaN, which from_chars can read, fails as well; the upper bound
  // turns away infinity, while 3600 itself passes.
  if (error != std::errc() || end != text.data() + text.size() || !(value > 0) || value > 3600)
    return false;
  *out = value;
  return true;
}
}  // namespace

std::string DesktopUsage() {
  return "usage: kitchen [--prefs DIR] [--assets DIR] [--frames N] [--screenshot FILE] "
         "[--offline] [--simulated-ads] [--log-to-terminal]\n"
         "               [--frame-times FILE] [--visit-every-scene SECONDS]\n"
         "  --prefs DIR        keep saved preferences, analytics and the log (kitchen.log) in DIR\n"
         "                     (default: the user's data directory, tiny-kitchen)\n"
         "  --assets DIR       read pictures and the font from DIR (default: this build's)\n"
         "  --frames N         quit after drawing N frames\n"
         "  --screenshot FILE  write the last frame drawn to FILE as a PNG, then quit\n"
         "                     (after --frames frames, default 1)\n"
         "  --offline          the game sees no internet connection\n"
         "  --simulated-ads    show simulated ads, for developers (this build reaches no ad\n"
         "                     network, so by default no ad is ever found)\n"
         "  --log-to-terminal  print the log on standard error too (it is always written to\n"
         "                     kitchen.log; the last run's is kept as kitchen.log.1)\n"
         "  --frame-times FILE write each drawn frame's time to FILE (JSON lines) at the end\n"
         "  --visit-every-scene SECONDS\n"
         "                     load every scene in build order, each for SECONDS, then quit\n";
}

bool ParseDesktopOptions(const std::vector<std::string>& args, DesktopOptions* options,
                         std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on, so a bad argument later still makes the call fail.
      options->help = true;
      continue;
    }
    if (arg == "--offline") {
      options->offline = true;
      continue;
    }
    if (arg == "--simulated-ads") {
      options->simulatedAds = true;
      continue;
    }
    if (arg == "--log-to-terminal") {
      options->logToTerminal = true;
      continue;
    }
    const bool takesValue = arg == "--frames" || arg == "--screenshot" || arg == "--prefs" ||
                            arg == "--assets" || arg == "--frame-times" ||
                            arg == "--visit-every-scene";
    if (!takesValue) {
      *error = "unknown option '" + arg + "'";
      return false;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      *error = arg + " needs a value";
      return false;
    }
    // Stepping i here keeps the loop from reading the value as an option; in "--prefs --offline"
    // the second word is the folder.
    const std::string& value = args[++i];
    if (arg == "--frames") {
      if (!ParseFrameCount(value, &options->frames)) {
        *error = "--frames needs a whole number of at least 1, not '" + value + "'";
        return false;
      }
    } else if (arg == "--screenshot") {
      options->screenshot = value;
    } else if (arg == "--visit-every-scene") {
      if (!ParseSeconds(value, &options->visitEveryScene)) {
        *error = "--visit-every-scene needs a number of seconds above 0, not '" + value + "'";
        return false;
      }
    } else if (arg == "--frame-times") {
      options->frameTimes = value;
    } else if (arg == "--prefs") {
      options->prefs = value;
    } else {
      // Only --assets is left here; a name added to takesValue without its own branch would land
      // here too.
      options->assets = value;
    }
  }
  // After the loop, so that the order of the two options does not matter. ParseFrameCount refuses
  // 0, so 0 here means --frames was not given.
  if (options->screenshot && options->frames == 0) options->frames = 1;
  return true;
}

}  // namespace desktop
