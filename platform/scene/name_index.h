#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// What answers to a name or a path, for lookups that the game and the simulator's players make
// many times a frame: comparing every object's name each time was a third of a round's
// instructions. Everything here is good for one state of the scene: the caller hands in a stamp
// that moves on whenever objects are made, destroyed (or asked to be), moved or renamed.
//
// Every answer is remembered until the stamp moves, so a lookup asked again is a hash and a probe
// whether it names an object or a path. Names not asked before are answered by a scan the first
// time after a change, since a scene that changes every frame would throw away whatever was
// built, and from the second on by an index of every name.
class NameIndex {
 public:
  // The answer for `key` (a name or a path) as of `stamp`: remembered, or worked out by `find`
  // (a callable taking the key and returning the object or null) and remembered.
  template <class Find>
  GameObject* Lookup(std::string_view key, uint64_t stamp, Find&& find) {
    Settle(stamp);
    const uint64_t hash = Hash(key);
    if (const Answer* known = Recall(key, hash)) return known->object;
    GameObject* object = find(key);
    Remember(key, hash, object);
    return object;
  }

  // The one object of `objects` (the scene's, parents first) with this name that is not
  // waiting to be destroyed; null if there is none or there are several. For `find` above.
  GameObject* Unique(std::string_view name, const std::vector<GameObject*>& objects);

 private:
  // One name of the index, and one remembered answer: open addressing over power-of-two tables,
  // at most half full, so a lookup is a hash of the key and a probe or two. A standard unordered
  // map spent most of a lookup in its general hash and a division to pick the bucket.
  struct Slot {
    uint64_t hash = 0;  // 0: empty
    std::string_view name;
    GameObject* object = nullptr;
    bool several = false;
  };
  struct Answer {
    uint64_t hash = 0;  // 0: empty
    std::string key;    // owned: the caller's text need not outlive the call
    GameObject* object = nullptr;
  };

  // Forgets everything when the scene has changed since the last lookup.
  void Settle(uint64_t stamp);
  const Answer* Recall(std::string_view key, uint64_t hash) const;
  void Remember(std::string_view key, uint64_t hash, GameObject* object);
  static GameObject* Scan(std::string_view name, const std::vector<GameObject*>& objects);
  static uint64_t Hash(std::string_view key);
  void Build(const std::vector<GameObject*>& objects);
  Slot& SlotFor(std::string_view name, uint64_t hash);

  uint64_t stamp_ = 0;  // the state of the scene what is kept here belongs to; 0: none
  // Names view the objects' own, which stay put for as long as the stamp does.
  std::vector<Slot> byName_;
  bool scanned_ = false;  // a name has been looked for by a scan since the stamp moved
  bool built_ = false;
  std::vector<Answer> answers_;  // empty, or a power of two long
  size_t answerCount_ = 0;
};

}  // namespace engine
