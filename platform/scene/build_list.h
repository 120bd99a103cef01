#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// The scenes of the build: a name and a builder for each, at fixed build positions.
class BuildList {
 public:
  using Builder = std::function<void(Engine&)>;
  struct Entry {
    std::string name;
    Builder build;
  };

  // Returns the new scene's build position.
  int Add(std::string name, Builder build) {
    entries_.push_back({std::move(name), std::move(build)});
    return static_cast<int>(entries_.size()) - 1;
  }
  std::optional<int> IndexOf(std::string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
  }
  const Entry* At(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return nullptr;
    return &entries_[static_cast<size_t>(index)];
  }
  size_t size() const { return entries_.size(); }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
