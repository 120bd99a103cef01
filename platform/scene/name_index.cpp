/*
 * Finds scene objects by name or by path. Both lookups first compare the caller's stamp with the
 * stored one in Settled: a new stamp drops everything kept and the answer comes from a direct
 * search, while a repeated one lets the name table or the path map answer. The table is built by
 * the first name lookup that needs it.
 */
#include "platform/scene/name_index.h"

#include <cstring>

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
  const Slot& slot = SlotFor(name, Hash(name));
  return slot.several ? nullptr : slot.object;
}

GameObject* NameIndex::ByPath(std::string_view path, uint64_t stamp,
                              const std::function<GameObject*(std::string_view)>& walk) {
  if (!Settled(stamp)) return walk(path);
  if (const auto found = byPath_.find(path); found != byPath_.end()) return found->second;
  GameObject* object = walk(path);
  // A null answer is kept too, so a path that leads nowhere is not walked again under this stamp.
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

uint64_t NameIndex::Hash(std::string_view name) {
  // Eight bytes at a time, each mixed in with a multiply; names are short.
  const auto mix = [](uint64_t x) {
    x *= 0xbf58476d1ce4e5b9u;
    return x ^ (x >> 31);
  };
  uint64_t hash = 0x9e3779b97f4a7c15u ^ name.size();
  size_t at = 0;
  for (; at + 8 <= name.size(); at += 8) {
    uint64_t word;
    std::memcpy(&word, name.data() + at, 8);
    hash = mix(hash ^ word);
  }
  uint64_t tail = 0;
  if (at < name.size()) std::memcpy(&tail, name.data() + at, name.size() - at);
  hash = mix(mix(hash ^ tail));
  return hash | 1;  // never 0, which marks an empty slot
}

NameIndex::Slot& NameIndex::SlotFor(std::string_view name, uint64_t hash) {
  const size_t mask = byName_.size() - 1;
  // Ends because Build leaves at least half the slots empty. The mask wraps the probe: with 16
  // slots, 15 is followed by 0.
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot& slot = byName_[at];
    if (slot.hash == 0 || (slot.hash == hash && slot.name == name)) return slot;
  }
}

void NameIndex::Build(const std::vector<GameObject*>& objects) {
  size_t size = 16;
  while (size < objects.size() * 2)
    size *= 2;
  byName_.assign(size, Slot{});
  for (GameObject* o : objects) {
    if (o->destroyRequested()) continue;
    const uint64_t hash = Hash(o->name());
    Slot& slot = SlotFor(o->name(), hash);
    // Has to come before object is overwritten below: a second holder of the name finds it set,
    // and a third keeps the mark on.
    slot.several = slot.object != nullptr;
    slot.hash = hash;
    slot.name = o->name();
    slot.object = o;
  }
  built_ = true;
}

}  // namespace engine
