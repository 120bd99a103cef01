#include "platform/prefs/preferences_writer.h"

#include <algorithm>
#include <utility>

namespace engine {

PreferencesWriter::PreferencesWriter(Save save)
    : save_(std::move(save)), thread_([this] { Run(); }) {}

PreferencesWriter::~PreferencesWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();  // the writer saves what is pending before it stops
}

void PreferencesWriter::Submit(const PreferenceValues& values, std::string_view changedKey) {
  {
    std::lock_guard lock(mutex_);
    // Copy-assigning into the map the writer last handed back reuses its nodes: no allocation
    // in the frame once the keys are known.
    pending_ = values;
    if (std::find(pendingKeys_.begin(), pendingKeys_.end(), changedKey) == pendingKeys_.end())
      pendingKeys_.emplace_back(changedKey);
    hasPending_ = true;
  }
  wake_.notify_one();
}

void PreferencesWriter::Flush() {
  std::unique_lock lock(mutex_);
  saved_.wait(lock, [this] { return !hasPending_ && !saving_; });
}

std::vector<PreferencesWriter::Failure> PreferencesWriter::TakeFailures() {
  std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

void PreferencesWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return hasPending_ || stopping_; });
    if (!hasPending_) return;  // stopping, and everything is saved
    std::swap(savingValues_, pending_);
    std::swap(savingKeys_, pendingKeys_);
    pendingKeys_.clear();
    hasPending_ = false;
    saving_ = true;
    lock.unlock();
    std::string error;
    const bool ok = save_(savingValues_, &error);
    lock.lock();
    saving_ = false;
    if (!ok) failures_.push_back({std::move(error), savingKeys_});
    saved_.notify_all();
  }
}

}  // namespace engine
