/*
 * Builds its JSON as text from the bottom up: DumpScene goes over the engine's roots, DumpObject
 * calls itself for each child, and every finished piece is set into its parent's text as raw JSON.
 * Component names go from the run-time type through the demangler before they are quoted. Nothing
 * here changes the scene.
 */
#include "app/sim/object_dump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/sim/json_lines.h"
#include "platform/engine.h"
#include "platform/prefs/json_string.h"

namespace sim {
namespace {

std::string Demangled(const char* mangled) {
  int status = 0;
  // The demangler returns a malloc'd buffer, so it must go back through free, not delete.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  // A name that cannot be demangled is returned as it came, so the result is never empty for want
  // of a demangler.
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// element(i) must return finished JSON; it is joined in without quoting.
std::string JsonArray(size_t count, const auto& element) {
  std::string out = "[";
  for (size_t i = 0; i < count; ++i) {
    if (i) out += ',';
    out += element(i);
  }
  return out + "]";
}

}  // namespace

std::string DumpObject(const engine::GameObject& object) {
  const engine::Vec3 p = object.position();
  const auto& components = object.components();
  return JsonObject()
      .String("name", object.name())
      .Bool("active", object.activeInHierarchy())
      .Bool("activeSelf", object.activeSelf())
      .Raw("position",
           "[" + FormatDecimal(p.x) + "," + FormatDecimal(p.y) + "," + FormatDecimal(p.z) + "]")
      .Raw("components",
           JsonArray(components.size(),
                     [&](size_t i) {
                       return engine::QuotedJsonString(ComponentTypeName(*components[i]));
                     }))
      .Raw("children", JsonArray(object.childCount(),
                                 [&](size_t i) { return DumpObject(*object.GetChild(i)); }))
      .str();
}

std::string DumpScene(const engine::Engine& engine) {
  return JsonArray(engine.roots().size(), [&](size_t i) { return DumpObject(*engine.roots()[i]); });
}

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::GameObject* p = object.parent(); p; p = p->parent()) {
    path = p->name() + "/" + path;
  }
  return path;
}

std::string ComponentTypeName(const engine::Component& component) {
  std::string name = Demangled(typeid(component).name());
  constexpr std::string_view kEngine = "engine::";
  // Only a leading prefix goes; other namespaces stay.
  if (name.starts_with(kEngine)) name.erase(0, kEngine.size());
  return name;
}

}  // namespace sim
