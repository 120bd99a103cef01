/*
 * Turns the text of a script into a list of Commands and stops at the first line it cannot read.
 * ParseScript cuts the source into lines; ParseLine splits a line into words, finds its entry in
 * the Grammars table and checks the number and kind of its arguments. That table also supplies the
 * usage shown in messages. The caller's list is replaced once the whole script is good, so no part
 * of a broken script gets through.
 */
#include "app/sim/script.h"

#include <climits>
#include <span>

#include "app/sim/numbers.h"

namespace sim {
namespace {

// How an argument is checked. ParseNumber holds the ranges and Expected their wording, so a new
// kind needs a case in both.
enum class Kind { kText, kSeconds, kCount, kBit, kInt, kBackKey };

struct Parameter {
  std::string_view name;  // for the usage line: PATH, SECONDS, ...
  Kind kind = Kind::kText;
  // Optional parameters have to come last, because arguments are matched to parameters by
  // position.
  bool optional = false;
};

struct Grammar {
  std::string_view words;  // "expect pref"
  Verb verb;
  std::vector<Parameter> parameters;
};

// Built at the first call and kept, so the pointers FindGrammar hands out stay valid.
const std::vector<Grammar>& Grammars() {
  static const std::vector<Grammar> grammars = {
      {"launch", Verb::kLaunch, {}},
      {"load", Verb::kLoad, {{"NAME"}}},
      {"wait", Verb::kWait, {{"SECONDS", Kind::kSeconds}}},
      {"frames", Verb::kFrames, {{"N", Kind::kCount}}},
      {"tap", Verb::kTap, {{"PATH"}}},
      {"press", Verb::kPress, {{"PATH"}}},
      {"move", Verb::kMove, {{"PATH"}}},
      {"release", Verb::kRelease, {}},
      {"drag", Verb::kDrag, {{"PATH"}, {"PATH"}, {"SECONDS", Kind::kSeconds, true}}},
      {"click", Verb::kClick, {{"PATH"}}},
      {"answer", Verb::kAnswer, {{"PATH"}}},
      {"key", Verb::kKey, {{"back", Kind::kBackKey}}},
      {"expect scene", Verb::kExpectScene, {{"NAME"}}},
      {"expect active", Verb::kExpectActive, {{"PATH"}, {"0|1", Kind::kBit}}},
      {"expect pref", Verb::kExpectPref, {{"KEY"}, {"N", Kind::kInt}}},
      {"expect event", Verb::kExpectEvent, {{"NAME"}}},
      {"expect picture", Verb::kExpectPicture, {{"PATH"}, {"NAME"}}},
      {"expect heard", Verb::kExpectHeard, {{"PATH"}, {"0|1", Kind::kBit}}},
      {"expect pages", Verb::kExpectPages, {{"N", Kind::kCount}}},
      {"expect log", Verb::kExpectLog, {{"TEXT"}}},
      {"dump", Verb::kDump, {{"PATH", Kind::kText, true}}},
      {"screenshot", Verb::kScreenshot, {{"FILE"}}},
  };
  return grammars;
}

// For drag this gives "drag PATH PATH [SECONDS]".
std::string Usage(const Grammar& g) {
  std::string usage(g.words);
  for (const Parameter& p : g.parameters) {
    usage += ' ';
    usage += p.optional ? "[" + std::string(p.name) + "]" : std::string(p.name);
  }
  return usage;
}

// Matches the longest command words at the start of the line ("expect pref" before "expect").
const Grammar* FindGrammar(const std::vector<std::string>& words, size_t* wordCount) {
  // Reads words[0] without a test, so the caller must not pass an empty line.
  for (const Grammar& g : Grammars()) {
    const size_t space = g.words.find(' ');
    const bool twoWords = space != std::string_view::npos;
    if (twoWords) {
      if (words.size() >= 2 && words[0] == g.words.substr(0, space) &&
          words[1] == g.words.substr(space + 1)) {
        *wordCount = 2;
        return &g;
      }
    } else if (words[0] == g.words) {
      *wordCount = 1;
      return &g;
    }
  }
  return nullptr;
}

// Empty means the argument is refused. Text and keys have no number and give 0.0 so that they
// pass. A double holds the whole int range and the largest frame count exactly, so the casts lose
// nothing.
std::optional<double> ParseNumber(Kind kind, std::string_view text) {
  switch (kind) {
    case Kind::kSeconds:
      return ParseSeconds(text);
    case Kind::kCount:
      if (auto n = ParseInteger(text, 0, kMaxFrames)) return static_cast<double>(*n);
      return std::nullopt;
    case Kind::kBit:
      if (auto n = ParseInteger(text, 0, 1)) return static_cast<double>(*n);
      return std::nullopt;
    case Kind::kInt:
      if (auto n = ParseInteger(text, INT_MIN, INT_MAX)) return static_cast<double>(*n);
      return std::nullopt;
    case Kind::kText:
    case Kind::kBackKey:
      return 0.0;
  }
  return std::nullopt;
}

std::string_view Expected(Kind kind) {
  switch (kind) {
    case Kind::kSeconds:
      return "a number of seconds from 0 to 86400";
    case Kind::kCount:
      return "a whole number from 0 to 86400000";
    case Kind::kBit:
      return "0 or 1";
    case Kind::kInt:
      return "a whole number";
    case Kind::kBackKey:
      return "back (the only key there is)";
    case Kind::kText:
      break;
  }
  return "text";
}

std::string Trim(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = line.find_last_not_of(" \t");
  return std::string(line.substr(first, last - first + 1));
}

std::optional<Stop> ParseLine(int number, std::string_view raw, std::vector<Command>* commands) {
  const std::string text = Trim(raw);
  const auto fail = [&](const std::string& why) {
    return BadInput("line " + std::to_string(number) + ": " + text + ": " + why);
  };
  std::string error;
  const auto words = SplitWords(text, &error);
  if (!words) return fail(error);
  // Blank lines and lines with just a comment end here, which also makes the words[0] below valid.
  if (words->empty()) return std::nullopt;

  size_t used = 0;
  const Grammar* grammar = FindGrammar(*words, &used);
  if (!grammar) {
    if ((*words)[0] == "expect") {
      return fail(
          "unknown expectation; expect takes scene, active, pref, event, pages, picture, heard or "
          "log");
    }
    return fail("unknown command '" + (*words)[0] + "'");
  }
  // What follows the command words: for "expect pref KEY 3" used is 2, which leaves KEY and 3.
  const std::span<const std::string> given(words->begin() + static_cast<long>(used), words->end());
  size_t required = 0;
  for (const Parameter& p : grammar->parameters)
    required += p.optional ? 0 : 1;
  // Drag has two required parameters out of three, so it takes two or three arguments.
  if (given.size() < required || given.size() > grammar->parameters.size()) {
    return fail("wrong number of arguments; usage: " + Usage(*grammar));
  }

  Command command{number, text, grammar->verb, {}};
  for (size_t i = 0; i < given.size(); ++i) {
    const Parameter& p = grammar->parameters[i];
    // ParseNumber lets any key through, so the word itself is checked here.
    if (p.kind == Kind::kBackKey && given[i] != "back") {
      return fail("unknown key '" + given[i] + "'; the only key is back");
    }
    const auto value = ParseNumber(p.kind, given[i]);
    if (!value) {
      return fail(std::string(p.name) + " must be " + std::string(Expected(p.kind)) + ", not '" +
                  given[i] + "'");
    }
    // Keeps the word as written beside its number; for text the number is 0 and means nothing.
    command.args.push_back({given[i], *value});
  }
  commands->push_back(std::move(command));
  return std::nullopt;
}

}  // namespace

// Quotes keep spaces inside a word and may open in the middle of one: a"b c"d is the single word
// ab cd. A # starts a comment at the beginning of a word, while a#b stays whole.
std::optional<std::vector<std::string>> SplitWords(std::string_view line, std::string* error) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Inside quotes a backslash escapes a quote or another backslash; before other characters,
      // and outside quotes, it is an ordinary character.
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(std::move(word));
      // A string that was moved from has no promised content, so it is cleared before the next
      // word.
      word.clear();
      inWord = false;
    } else if (c == '#' && !inWord) {
      break;
    } else if (c == '"') {
      // Setting inWord here makes "" count as an empty word instead of vanishing.
      quoted = inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) {
    *error = "a quote is not closed";
    return std::nullopt;
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::optional<Stop> ParseScript(std::string_view source, std::vector<Command>* commands) {
  std::vector<Command> parsed;
  int number = 0;
  // A newline at the very end does not begin another line, as start then equals the size.
  for (size_t start = 0; start < source.size();) {
    size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(start, end - start);
    // Scripts saved on Windows end their lines with \r\n.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Blank lines are counted too, so the number in a message matches the line in the file.
    ++number;
    if (auto stop = ParseLine(number, line, &parsed)) return stop;
    start = end + 1;
  }
  *commands = std::move(parsed);
  return std::nullopt;
}

}  // namespace sim
