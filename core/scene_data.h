#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/objects/ref.h"

namespace scene_data {

// Scene data may be missing or wrong: these read it without trusting it.

// The entry of a list filled on the scene, or null with an error line when the index lies
// outside the list or the entry is missing: scene data and saved values never index past an end.
template <class T>
T* EntryAt(engine::Engine& engine, const std::vector<engine::Ref<T>>& list, int64_t index,
           std::string_view listName) {
  if (index < 0 || static_cast<uint64_t>(index) >= list.size()) {
    engine.log().Error(std::string(listName) + ": no entry " + std::to_string(index) + " among " +
                       std::to_string(list.size()));
    return nullptr;
  }
  T* entry = list[static_cast<size_t>(index)].get();
  if (!entry) {
    engine.log().Error(std::string(listName) + ": entry " + std::to_string(index) + " is missing");
  }
  return entry;
}

// The value at the index of a list filled on the scene (a picture per shape, say), or null with an
// error line when the index lies outside the list.
template <class T>
const T* ValueAt(engine::Engine& engine, const std::vector<T>& list, int64_t index,
                 std::string_view listName) {
  if (index < 0 || static_cast<uint64_t>(index) >= list.size()) {
    engine.log().Error(std::string(listName) + ": no entry " + std::to_string(index) + " among " +
                       std::to_string(list.size()));
    return nullptr;
  }
  return &list[static_cast<size_t>(index)];
}

// Gives the object's picture the named one, at its natural size; nothing when the object, its
// picture or the name is missing.
void ShowPicture(engine::GameObject* object, const std::string* picture);

// Shows or hides an object that may be missing from the scene.
inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace scene_data
