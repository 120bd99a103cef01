/*
 * Drives each started routine from wait to wait. Start ties a root routine to the RoutineState in
 * its Entry and runs it at once; ResumeReady later resumes the entries that Ready accepts, and
 * Sweep then drops the finished ones. Stopping only marks an entry and frees its coroutine frame,
 * and for a running entry Resume does the freeing. Entries live on the heap, so references to them
 * and the state pointer in the promise survive growth of entries_.
 */
#include "platform/routine/scheduler.h"

#include <algorithm>

#include "platform/time/time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  StopAll();
}

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  auto entry = std::make_unique<Entry>(Entry{nextId_++, &owner, std::move(routine), {}});
  entry->state.time = &time_;
  entry->state.leaf = entry->root.handle();
  // Must be set before Resume: a wait that finds no state records nothing.
  entry->root.handle().promise().state = &entry->state;
  Entry& started = *entry;
  entries_.push_back(std::move(entry));
  Resume(started);
  if (started.finished) return {};
  return {started.id};
}

void RoutineScheduler::Resume(Entry& entry) {
  entry.running = true;
  // Cleared before resuming, because the routine writes its next wait during resume().
  entry.state.wait = {};
  entry.state.leaf.resume();
  entry.running = false;
  if (entry.root.done() && !entry.finished) {
    entry.finished = true;
    // Copied out first: the promise that holds the error lives in the frame that Reset destroys.
    auto error = entry.root.handle().promise().error;
    entry.root.Reset();
    if (error) std::rethrow_exception(error);
  } else if (entry.finished) {
    // Stopped while it ran: it has now reached a wait, so its frame can go.
    entry.root.Reset();
  }
}

// A routine may stop itself, and a frame must not be destroyed while it executes, so a running
// entry is only marked here.
void RoutineScheduler::Cancel(Entry& entry) {
  entry.finished = true;
  if (!entry.running) entry.root.Reset();
}

// Nothing is erased here, since a routine may call this while ResumeReady is walking entries_.
void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& entry : entries_) {
    if (entry->id == handle.id && !entry->finished) Cancel(*entry);
  }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  for (auto& entry : entries_) {
    if (entry->owner == &owner && !entry->finished) Cancel(*entry);
  }
}

void RoutineScheduler::StopAll() {
  for (auto& entry : entries_) {
    if (!entry->finished) Cancel(*entry);
  }
}

bool RoutineScheduler::Ready(const Entry& entry) const {
  const RoutineWait& wait = entry.state.wait;
  // The frame test makes every wait last at least one frame: Wait(0) begun on frame 10 is not
  // ready before frame 11.
  if (entry.finished || entry.running || time_.frameCount <= wait.suspendedOnFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::kGameTime:
      return Time::Reached(time_.time, wait.until);
    case RoutineWait::Kind::kRealTime:
      return Time::Reached(time_.unscaledTime, wait.until);
    case RoutineWait::Kind::kCondition:
      // An empty condition counts as met; calling an empty std::function would throw.
      return !wait.condition || wait.condition();
    case RoutineWait::Kind::kNextFrame:
    case RoutineWait::Kind::kNone:
      return true;
  }
  return true;
}

void RoutineScheduler::ResumeReady() {
  // Routines started during this pass are appended and have just run their first stretch; they
  // are not ready again this frame, so an index loop over the growing list is safe.
  for (size_t i = 0; i < entries_.size(); ++i) {
    // Refers to the Entry, not to its slot in the vector, which may move if the routine starts
    // another one.
    Entry& entry = *entries_[i];
    if (Ready(entry)) Resume(entry);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  std::erase_if(entries_, [](const auto& e) { return e->finished && !e->running; });
}

size_t RoutineScheduler::activeCount() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == handle.id && !e->finished; });
}

}  // namespace engine
