#include "platform/scene/name_index.h"

#include <cstring>

#include "platform/objects/game_object.h"

namespace engine {

void NameIndex::Settle(uint64_t stamp) {
  if (stamp == stamp_) return;
  stamp_ = stamp;
  byName_.clear();
  scanned_ = built_ = false;
  if (answerCount_ == 0) return;
  // Emptied in place: the table and the keys' buffers serve the next state of the scene.
  for (Answer& answer : answers_) {
    answer.hash = 0;
    answer.key.clear();
  }
  answerCount_ = 0;
}

namespace {

// Both tables' probe: from the hash's home slot on, the first slot whose entry has this hash and
// `matches`, or else the first empty one, where such an entry would go. Neither table is ever
// over half full, so the walk ends.
template <class Table, class Matches>
size_t Probe(const Table& table, uint64_t hash, Matches matches) {
  const size_t mask = table.size() - 1;
  size_t at = hash & mask;
  while (table[at].hash != 0 && !(table[at].hash == hash && matches(table[at])))
    at = (at + 1) & mask;
  return at;
}

}  // namespace

const NameIndex::Answer* NameIndex::Recall(std::string_view key, uint64_t hash) const {
  if (answers_.empty()) return nullptr;
  const Answer& answer =
      answers_[Probe(answers_, hash, [key](const Answer& a) { return a.key == key; })];
  return answer.hash != 0 ? &answer : nullptr;
}

void NameIndex::Remember(std::string_view key, uint64_t hash, GameObject* object) {
  // Asked only for keys not in the table, so the probe ends on an empty slot.
  const auto freeSlot = [](const std::vector<Answer>& table, uint64_t h) {
    return Probe(table, h, [](const Answer&) { return false; });
  };
  if ((answerCount_ + 1) * 2 > answers_.size()) {
    std::vector<Answer> old;
    old.swap(answers_);
    answers_.resize(old.empty() ? 16 : old.size() * 2);
    for (Answer& answer : old) {
      if (answer.hash != 0) answers_[freeSlot(answers_, answer.hash)] = std::move(answer);
    }
  }
  Answer& answer = answers_[freeSlot(answers_, hash)];
  answer.hash = hash;
  answer.key.assign(key);
  answer.object = object;
  ++answerCount_;
}

GameObject* NameIndex::Unique(std::string_view name, const std::vector<GameObject*>& objects) {
  if (!scanned_) {
    scanned_ = true;
    return Scan(name, objects);
  }
  if (!built_) Build(objects);
  const Slot& slot = SlotFor(name, Hash(name));
  return slot.several ? nullptr : slot.object;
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

uint64_t NameIndex::Hash(std::string_view key) {
  // Eight bytes at a time, each mixed in with a multiply; names are short. The last one to eight
  // bytes are read with loads of fixed size (two overlapping ones of four, or three single
  // bytes), where a copy of the leftover length is a call; the length mixed in first keeps keys
  // that share those bytes apart.
  const auto mix = [](uint64_t x) {
    x *= 0xbf58476d1ce4e5b9u;
    return x ^ (x >> 31);
  };
  const char* at = key.data();
  size_t left = key.size();
  uint64_t hash = 0x9e3779b97f4a7c15u ^ left;
  for (; left > 8; at += 8, left -= 8) {
    uint64_t word;
    std::memcpy(&word, at, 8);
    hash = mix(hash ^ word);
  }
  uint64_t tail = 0;
  if (left >= 4) {
    uint32_t low, high;
    std::memcpy(&low, at, 4);
    std::memcpy(&high, at + left - 4, 4);
    tail = static_cast<uint64_t>(high) << 32 | low;
  } else if (left > 0) {
    const auto byte = [&](size_t i) { return static_cast<uint64_t>(static_cast<uint8_t>(at[i])); };
    tail = byte(0) | byte(left / 2) << 8 | byte(left - 1) << 16;
  }
  hash = mix(mix(hash ^ tail));
  return hash | 1;  // never 0, which marks an empty slot
}

NameIndex::Slot& NameIndex::SlotFor(std::string_view name, uint64_t hash) {
  return byName_[Probe(byName_, hash, [name](const Slot& slot) { return slot.name == name; })];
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
