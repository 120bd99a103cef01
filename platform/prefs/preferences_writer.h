#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/prefs/preferences.h"

namespace engine {

// Saves a store's values off the frame thread. A frame hands over the values as they are and goes
// on at once; a thread of the writer's own saves them. Values handed over while a save runs
// replace one another, so a burst of changes costs one save of the latest values, and whatever
// the moment, the file holds a set of values the store once had (the save itself is the atomic
// replace). Flush waits until everything handed over is saved; the destructor flushes too, the
// last resort when a host did not.
class PreferencesWriter {
 public:
  // Saves one set of values; false with *error set when it could not.
  using Save = std::function<bool(const PreferenceValues& values, std::string* error)>;
  // A save that did not get through: why, and the keys changed in what it was saving.
  struct Failure {
    std::string error;
    std::vector<std::string> keys;
  };

  explicit PreferencesWriter(Save save);
  PreferencesWriter(const PreferencesWriter&) = delete;
  PreferencesWriter& operator=(const PreferencesWriter&) = delete;
  ~PreferencesWriter();

  // Copies the values (reusing the last copy's memory) and wakes the writer; never waits on it.
  void Submit(const PreferenceValues& values, std::string_view changedKey);
  void Flush();
  // The failures since the last call, oldest first, for the store to report on its own thread.
  std::vector<Failure> TakeFailures();

 private:
  void Run();

  Save save_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable saved_;
  PreferenceValues pending_;
  std::vector<std::string> pendingKeys_;
  bool hasPending_ = false;
  bool saving_ = false;
  bool stopping_ = false;
  std::vector<Failure> failures_;
  // Only the writer's thread touches these between its swaps with the pending ones.
  PreferenceValues savingValues_;
  std::vector<std::string> savingKeys_;
  // Last, so that it starts once everything it uses exists.
  std::thread thread_;
};

}  // namespace engine
