#pragma once

#include <memory>
#include <vector>

#include "platform/routine/routine.h"

namespace engine {

class Component;
struct Time;

// Runs the routines of every component. Routines resume at one point of the frame (after the
// per-frame calls); a routine stopped while it runs finishes its current stretch and is dropped
// at its next wait.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine until its first wait; an empty handle if it finished already.
  RoutineHandle Start(const Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component& owner);
  void StopAll();
  // Resumes every routine whose wait has run out.
  void ResumeReady();
  size_t activeCount() const;
  bool IsRunning(RoutineHandle handle) const;

 private:
  struct Entry {
    uint64_t id;
    const Component* owner;
    Routine root;
    RoutineState state;
    bool running = false;
    bool finished = false;
  };
  bool Ready(const Entry& entry) const;
  void Resume(Entry& entry);
  void Cancel(Entry& entry);
  void Sweep();

  const Time& time_;
  uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
