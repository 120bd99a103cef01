#include "app/sim/narration.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace sim {

namespace {

bool IsUpper(char c) {
  return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool IsLower(char c) {
  return std::islower(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsAlnum(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Build positions put a number in front of some scene names ("1MainMenu", "1_MainMenu").
std::string_view WithoutLeadingNumber(std::string_view words) {
  size_t at = 0;
  while (at < words.size() && IsDigit(words[at]))
    ++at;
  if (at == 0) return words;
  while (at < words.size() && words[at] == ' ')
    ++at;
  return words.substr(at);
}

// Names come from scene data and the game; whatever they hold, a line stays one line.
std::string OnOneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return line;
}

// "ShoppingScene_End" is "shopping scene end", "LevelStart0" is "level start 0".
std::string Words(std::string_view identifier) {
  std::string words;
  char previous = ' ';
  for (const char c : identifier) {
    if (!IsAlnum(c) && static_cast<unsigned char>(c) < 0x80) {
      previous = ' ';
      continue;
    }
    // A word starts after a break, at a capital after a small letter or a digit, and where
    // letters and digits meet: "LevelStart0" is "level start 0".
    const bool newWord = previous == ' ' ||
                         (IsUpper(c) && (IsLower(previous) || IsDigit(previous))) ||
                         (IsDigit(c) != IsDigit(previous));
    if (newWord && !words.empty()) words += ' ';
    words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    previous = c;
  }
  return words;
}

}  // namespace

void Narration::Tell(double t, std::string_view what) {
  char time[32];
  std::snprintf(time, sizeof time, "%6.1f s  ", t);
  std::string scene = OnOneLine(scene_);
  // The scene names of the game fit the column; a longer one pushes the sentence along.
  scene.resize(std::max<size_t>(scene.size() + 1, 17), ' ');
  out_.Write(time + scene + OnOneLine(what));
}

void Narration::SceneLoaded(double t, std::string_view scene) {
  // A load drops the finger (the engine lets go of the press): tell what it had done so far.
  if (pressed_) TellGesture(t, std::nullopt);
  scene_ = scene;
  Tell(t, "the screen opens");
}

void Narration::Event(double t, std::string_view name) {
  const std::string words = Words(name);
  // An event named after the scene it is logged in only says the scene opened, which its own
  // line already told.
  if (words.empty() || words == WithoutLeadingNumber(Words(scene_))) return;
  Tell(t, "the game notes: " + words);
}

void Narration::Press(std::string_view object) {
  pressed_ = std::string(object);
  moved_ = false;
}

void Narration::Release(double t, std::string_view endedOver) {
  if (pressed_) TellGesture(t, endedOver);
}

void Narration::TellGesture(double t, std::optional<std::string_view> endedOver) {
  const std::string object = *pressed_;
  pressed_.reset();
  std::string what;
  if (!moved_) {
    what = endedOver ? "the child taps " : "the child presses ";
    what += object.empty() ? "an empty spot" : object;
  } else {
    // A finger slid over nothing moves nothing: it is a swipe, not a drag of something.
    what = object.empty() ? "the child swipes from an empty spot" : "the child drags " + object;
    if (endedOver)
      what += endedOver->empty() ? " to an empty spot" : " onto " + std::string(*endedOver);
  }
  Tell(t, what);
}

}  // namespace sim
