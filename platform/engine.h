#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_services/ad_services.h"
#include "platform/analytics/analytics.h"
#include "platform/anim/animation_system.h"
#include "platform/audio/audio_system.h"
#include "platform/input/contacts.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/objects/game_object.h"
#include "platform/particles/particle_system.h"
#include "platform/prefs/preferences.h"
#include "platform/routine/scheduler.h"
#include "platform/scene/build_list.h"
#include "platform/scene/camera.h"
#include "platform/scene/draw_order.h"
#include "platform/scene/name_index.h"
#include "platform/services/application.h"
#include "platform/services/random.h"
#include "platform/time/time.h"
#include "platform/tween/tween_manager.h"

namespace engine {

class PictureCatalogue;

// What a host lends the engine. The host owns these and keeps them alive as long as the engine.
struct EngineServices {
  Log* log = nullptr;
  Preferences* preferences = nullptr;
  Analytics* analytics = nullptr;
  Application* application = nullptr;
  AudioBackend* audio = nullptr;               // null: silent
  const PictureCatalogue* pictures = nullptr;  // null: pictures have no natural size
  const SoundCatalogue* sounds = nullptr;      // null: no clips to look up by name
  uint64_t randomSeed = 0;                     // 0: seeded from the device
  AdServices ads;                              // empty: no ads are shown
};

// The engine: the scene graph of the loaded scene, the frame loop and the subsystems that the
// components reach through Component::engine(). One per host; nothing in it is global.
class Engine {
 public:
  Engine(BuildList buildList, EngineServices services);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Runs one frame of the given real duration (see docs/engine.md for the order of its steps).
  void Frame(double realSeconds);

  // --- Scenes ---
  // Requests a load that takes effect at the start of the next frame; a name or position that is
  // not in the build is refused with an error line and the current scene stays.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  const std::string& sceneName() const { return sceneName_; }
  int sceneBuildIndex() const { return sceneIndex_; }
  bool loadPending() const { return pendingScene_ >= 0; }
  // True while the objects of the scene being left are switched off and destroyed for a load.
  bool leavingScene() const { return leavingScene_; }
  const BuildList& buildList() const { return buildList_; }
  // Called by the host after each applied load, with the scene's name.
  void SetSceneLoadedListener(std::function<void(const std::string&)> listener) {
    sceneLoaded_ = std::move(listener);
  }

  // --- Objects ---
  // New object at the root of the scene, or under parent (keeping local values).
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Copies the object with its subtree and components under parent (default: the original's
  // parent); references inside the subtree point at the copies.
  GameObject& Duplicate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& Duplicate(const GameObject& original, GameObject* parent, Vec3 worldPosition);
  // Destroys at the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Keeps a root object (and its subtree) alive across scene loads.
  void KeepAcrossLoads(GameObject& object);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Finds an object by path from the root ("Canvas/Panel/PlayButton") or by a name that is
  // unique in the scene; null if none or ambiguous.
  GameObject* Find(std::string_view path) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // Visits every object of the scene and the kept ones, parents first.
  template <class F>
  void ForEachObject(F&& visit) const;

  // --- Subsystems ---
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return tweens_; }
  Input& input() { return input_; }
  Contacts& contacts() { return contacts_; }
  AnimationSystem& animation() { return animation_; }
  AudioSystem& audio() { return audio_; }
  ParticleSystem& particles() { return particles_; }
  Random& random() { return random_; }
  Log& log() const { return *services_.log; }
  Preferences& preferences() const { return *services_.preferences; }
  Analytics& analytics() const { return *services_.analytics; }
  Application& application() const { return *services_.application; }
  const PictureCatalogue* pictures() const { return services_.pictures; }
  const SoundCatalogue* sounds() const { return services_.sounds; }
  const AdServices& ads() const { return services_.ads; }

  // --- Screen and camera ---
  // The design screen in pixels; hosts letterbox the real window onto it.
  static constexpr Vec2 kScreenSize{1920, 1080};
  // The first active camera marked main, or the default view (origin, 10 units tall).
  CameraView mainCamera() const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const { return mainCamera().ScreenToWorld(screen); }
  Vec3 WorldToScreenPoint(Vec3 world) const { return mainCamera().WorldToScreen(world); }

  // --- Caches of what the scene's structure decides ---
  // Moves on whenever objects are made, destroyed (or asked to be), moved in the hierarchy,
  // shown or hidden, or components are added or removed; what is worked out from the structure
  // alone stays good while it stands still.
  uint64_t structureVersion() const { return structureVersion_; }
  DrawOrderCache& drawOrder() const { return drawOrder_; }

 private:
  friend class GameObject;
  friend class Lifecycle;

  // What each change moves on. hierarchyVersion_: an object's active flag or parent, so that
  // objects can keep their activeInHierarchy until then (it starts above their "never asked" 0).
  // structureVersion_: everything structureVersion() lists. lookupVersion_: what a lookup by name
  // or path finds, and the list of all objects: objects made, destroyed (or asked to be), moved in
  // the hierarchy, reordered or renamed, but not shown, hidden or given components, which scenes
  // do many times a frame.
  uint64_t hierarchyVersion_ = 1;
  uint64_t structureVersion_ = 1;
  uint64_t lookupVersion_ = 1;
  void HierarchyChanged() {
    ++hierarchyVersion_;
    ++structureVersion_;
    ++lookupVersion_;
  }
  void ActivityChanged() {
    ++hierarchyVersion_;
    ++structureVersion_;
  }
  void StructureChanged() {
    ++structureVersion_;
    ++lookupVersion_;
  }
  void ComponentsChanged() { ++structureVersion_; }
  void NameChanged() { ++lookupVersion_; }

  void ApplyPendingLoad();
  void TearDownScene();
  void StartPending();
  void RunFixedSteps();
  void FlushDestroys();
  void SnapshotComponents();
  void SnapshotActive(GameObject& object);
  void DestroyNow(GameObject& object);
  std::unique_ptr<GameObject> DetachRoot(GameObject& object);
  GameObject& Adopt(std::unique_ptr<GameObject> object, GameObject* parent);

  BuildList buildList_;
  EngineServices services_;
  Time time_;
  RoutineScheduler routines_;
  TweenManager tweens_;
  Input input_;
  Contacts contacts_;
  AnimationSystem animation_;
  AudioSystem audio_;
  ParticleSystem particles_;
  Random random_;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::string sceneName_;
  int sceneIndex_ = -1;
  int pendingScene_ = -1;
  bool building_ = false;  // lifecycle hooks wait until the scene is fully built
  bool leavingScene_ = false;
  bool firstFrame_ = true;
  double fixedAccumulator_ = 0;
  std::vector<Ref<GameObject>> pendingDestroys_;
  std::vector<Ref<Component>> pendingComponentDestroys_;
  // The components that steps 3 and 4 visit, as of structure version snapshotVersion_.
  std::vector<Component*> frameComponents_;
  std::vector<Component*> unstarted_;  // those of them that have not started, in the same order
  uint64_t snapshotVersion_ = 0;
  std::function<void(const std::string&)> sceneLoaded_;
  mutable Ref<Camera> mainCamera_;
  mutable DrawOrderCache drawOrder_;
  // Every object of the scene and the kept ones, parents first, as of lookup version
  // objectsVersion_; a name lookup reads it instead of walking the tree.
  const std::vector<GameObject*>& AllObjects() const;
  GameObject* WalkPath(std::string_view path) const;
  mutable std::vector<GameObject*> objects_;
  mutable uint64_t objectsVersion_ = 0;
  mutable NameIndex names_;
};

template <class F>
void Engine::ForEachObject(F&& visit) const {
  for (size_t i = 0; i < roots_.size(); ++i)
    roots_[i]->ForEachInSubtree(visit);
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachObject([&](GameObject& o) {
    if (found || o.destroyRequested() || (!includeInactive && !o.activeInHierarchy())) return;
    found = o.GetComponent<T>();
  });
  return found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEachObject([&](GameObject& o) {
    if (o.destroyRequested() || (!includeInactive && !o.activeInHierarchy())) return;
    for (T* c : o.GetComponents<T>())
      out.push_back(c);
  });
  return out;
}

}  // namespace engine
