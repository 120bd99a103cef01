#pragma once

#include <unordered_map>
#include <unordered_set>

#include "platform/objects/ref.h"

namespace engine {

// Active while an object subtree is duplicated. Every reference copied meanwhile is remembered;
// once the whole subtree and its components exist, references that point into the original
// subtree are re-aimed at the matching copies. Scoped to one duplication on the main thread.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  static CloneContext* current();

  void Map(Object* original, Object* copy) { copies_[original] = copy; }
  void Track(RefBase* ref) { refs_.insert(ref); }
  void Forget(RefBase* ref) { refs_.erase(ref); }
  // Re-aims the tracked references; call once, after every copy has been mapped.
  void RetargetReferences();

 private:
  CloneContext* previous_;
  std::unordered_map<Object*, Object*> copies_;
  std::unordered_set<RefBase*> refs_;
};

}  // namespace engine
