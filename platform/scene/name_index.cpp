#include "platform/scene/name_index.h"

#include "platform/core/game_object.h"

namespace engine {

bool NameIndex::Settled(uint64_t stamp) {
  if (stamp == stamp_) return true;
  stamp_ = stamp;
  byName_.clear();
  built_ = false;
  byPath_.clear();
  return false;
}

GameObject* NameIndex::Unique(std::string_view name, const std::vector<GameObject*>& objects,
                              uint64_t stamp) {
  if (!Settled(stamp)) return Scan(name, objects);
  if (!built_) Build(objects);
  const auto found = byName_.find(name);
  if (found == byName_.end() || found->second.several) return nullptr;
  return found->second.object;
}

GameObject* NameIndex::ByPath(std::string_view path, uint64_t stamp,
                              const std::function<GameObject*(std::string_view)>& walk) {
  if (!Settled(stamp)) return walk(path);
  if (const auto found = byPath_.find(path); found != byPath_.end()) return found->second;
  GameObject* object = walk(path);
  byPath_.emplace(path, object);
  return object;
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
  for (GameObject* o : objects) {
    if (o->destroyRequested()) continue;
    Entry& entry = byName_[o->name()];
    entry.several = entry.object != nullptr;
    entry.object = o;
  }
  built_ = true;
}

}  // namespace engine
