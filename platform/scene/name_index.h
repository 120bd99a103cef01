#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

// What answers to a name or a path, for lookups that the game and the simulator's players make
// many times a frame: comparing every object's name each time was a third of a round's
// instructions. Everything here is good for one state of the scene: the caller hands in a stamp
// that moves on whenever objects are made, destroyed (or asked to be), moved or renamed.
//
// The first lookup after a change is answered the plain way and nothing is kept, since a scene
// that changes every frame would throw away whatever was built; from the second on the index is
// built and paths are remembered.
class NameIndex {
 public:
  // The one object of `objects` (the scene's, parents first) with this name that is not
  // waiting to be destroyed; null if there is none or there are several.
  GameObject* Unique(std::string_view name, const std::vector<GameObject*>& objects,
                     uint64_t stamp);
  // What `walk` finds for this path, remembered for the stamp.
  GameObject* ByPath(std::string_view path, uint64_t stamp,
                     const std::function<GameObject*(std::string_view)>& walk);

 private:
  // One name of the index: open addressing over a power-of-two table, at most half full, so a
  // lookup is a hash of the name and a probe or two. A standard unordered map spent most of a
  // lookup in its general hash and a division to pick the bucket.
  struct Slot {
    uint64_t hash = 0;  // 0: empty
    std::string_view name;
    GameObject* object = nullptr;
    bool several = false;
  };
  struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
  };

  // Whether the scene has been looked into since it last changed; moves the stamp on.
  bool Settled(uint64_t stamp);
  static GameObject* Scan(std::string_view name, const std::vector<GameObject*>& objects);
  static uint64_t Hash(std::string_view name);
  void Build(const std::vector<GameObject*>& objects);
  Slot& SlotFor(std::string_view name, uint64_t hash);

  uint64_t stamp_ = 0;  // the state of the scene what is kept here belongs to; 0: none
  // Names view the objects' own, which stay put for as long as the stamp does.
  std::vector<Slot> byName_;
  bool built_ = false;
  std::unordered_map<std::string, GameObject*, PathHash, std::equal_to<>> byPath_;
};

}  // namespace engine
