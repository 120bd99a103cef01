#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

// Which object answers to a name, for lookups of names that are unique in the scene. The game
// and the simulator's players look names up many times a frame, and comparing every object's
// name each time was a third of a round's instructions. The index is good for one state of the
// scene: the caller hands it a state stamp that moves on whenever objects are made, destroyed
// (or asked to be), moved or renamed.
class NameIndex {
 public:
  // The one object of `objects` (the scene's, parents first) with this name that is not
  // waiting to be destroyed; null if there is none or there are several.
  GameObject* Unique(std::string_view name, const std::vector<GameObject*>& objects,
                     uint64_t stamp);

 private:
  struct Entry {
    GameObject* object = nullptr;
    bool several = false;
  };

  static GameObject* Scan(std::string_view name, const std::vector<GameObject*>& objects);
  void Build(const std::vector<GameObject*>& objects);

  // Keys view the objects' own names, which stay put for as long as the stamp does.
  std::unordered_map<std::string_view, Entry> byName_;
  uint64_t stamp_ = 0;  // the state the index was built for; 0: none
  uint64_t scannedStamp_ = 0;
};

}  // namespace engine
