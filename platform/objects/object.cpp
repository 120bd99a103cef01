#include "platform/objects/object.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// A slot whose generation reaches this is worn out and never handed out again, so a generation
// is never reused within a slot and an old stamp can never match a newer object. Slot 0 starts
// worn out: the default stamp points there.
constexpr uint32_t kWornOut = UINT32_MAX;

// Before the first object: slot 0 alone. The array is replaced as it grows; it is never freed
// at exit, since objects may still end during static destruction.
uint32_t initial_generations[1] = {kWornOut};

struct LifeTable {
  uint32_t size = 1;
  uint32_t capacity = 1;
  std::vector<uint32_t> free;  // slots to reuse, most recently freed last
};

LifeTable& Table() {
  static LifeTable* table = new LifeTable;  // never destroyed, for the same reason
  return *table;
}

}  // namespace

uint32_t* Object::generations_ = initial_generations;
uint64_t Object::watchedEnds_ = 0;

uint64_t Object::NextId() {
  // Ids only need to be unique; the counter is never reset, so ids of destroyed objects are not
  // reused by later ones.
  static uint64_t next = 1;
  return next++;
}

LifeStamp Object::TakeSlot() {
  LifeTable& table = Table();
  uint32_t slot;
  if (!table.free.empty()) {
    slot = table.free.back();
    table.free.pop_back();
  } else {
    if (table.size == table.capacity) {
      const uint32_t capacity = table.capacity < 1024 ? 1024 : table.capacity * 2;
      auto* grown = new uint32_t[capacity];
      std::memcpy(grown, generations_, table.size * sizeof(uint32_t));
      if (generations_ != initial_generations) delete[] generations_;
      generations_ = grown;
      table.capacity = capacity;
    }
    slot = table.size++;
    generations_[slot] = 0;
  }
  return {slot, generations_[slot]};
}

void Object::FreeSlot(uint32_t slot) {
  const uint32_t generation = ++generations_[slot];
  if (generation != kWornOut) Table().free.push_back(slot);
}

}  // namespace engine
