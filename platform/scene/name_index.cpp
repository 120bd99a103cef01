#include "platform/scene/name_index.h"

#include "platform/core/game_object.h"

namespace engine {

GameObject* NameIndex::Unique(std::string_view name, const std::vector<GameObject*>& objects,
                              uint64_t stamp) {
  if (stamp != stamp_) {
    // A scene that changes every frame and looks up one name in between is better served by
    // a plain scan than by building an index it throws away: build on the second lookup.
    if (scannedStamp_ != stamp) {
      scannedStamp_ = stamp;
      return Scan(name, objects);
    }
    Build(objects);
    stamp_ = stamp;
  }
  const auto found = byName_.find(name);
  if (found == byName_.end() || found->second.several) return nullptr;
  return found->second.object;
}

GameObject* NameIndex::Scan(std::string_view name, const std::vector<GameObject*>& objects) {
  GameObject* found = nullptr;
  for (GameObject* o : objects) {
    if (o->name() == name && !o->destroyRequested()) {
      if (found) return nullptr;
      found = o;
    }
  }
  return found;
}

void NameIndex::Build(const std::vector<GameObject*>& objects) {
  byName_.clear();
  for (GameObject* o : objects) {
    if (o->destroyRequested()) continue;
    Entry& entry = byName_[o->name()];
    entry.several = entry.object != nullptr;
    entry.object = o;
  }
}

}  // namespace engine
