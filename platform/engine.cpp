#include "platform/engine.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/objects/clone_context.h"
#include "platform/objects/internal/lifecycle.h"
#include "platform/time/frame_scope.h"

namespace engine {

namespace {
Random MakeRandom(uint64_t seed) {
  return seed ? Random(seed) : Random();
}
}  // namespace

Engine::Engine(BuildList buildList, EngineServices services)
    : buildList_(std::move(buildList)),
      services_(services),
      routines_(time_),
      tweens_(time_),
      audio_(services.audio),
      random_(MakeRandom(services.randomSeed)) {}

Engine::~Engine() {
  // Everything goes, kept objects included, with the same hooks as a scene unload.
  for (auto& root : roots_)
    Lifecycle::DestroySubtree(*root);
  roots_.clear();
  routines_.StopAll();
}

// --- Frame -------------------------------------------------------------------------------------

void Engine::Frame(double realSeconds) {
  const FrameScope scope;
  const double real = firstFrame_ ? 0.0 : std::max(0.0, realSeconds);
  firstFrame_ = false;
  time_.unscaledDeltaTime = static_cast<float>(real);
  time_.unscaledTime += real;
  time_.deltaTime = static_cast<float>(real * time_.timeScale);
  time_.time += real * time_.timeScale;

  ApplyPendingLoad();      // 1
  input_.Dispatch(*this);  // 2
  SnapshotComponents();
  StartPending();
  RunFixedSteps();  // 3
  StartPending();   // 4
  for (Component* c : frameComponents_) {
    if (c->callsUpdate_ && c->isActiveAndEnabled()) c->Update();
  }
  routines_.ResumeReady();             // 5
  tweens_.Update();                    // 6
  animation_.Update(time_.deltaTime);  // 7
  audio_.Update(time_.unscaledDeltaTime);
  particles_.Update(time_.deltaTime);
  FlushDestroys();  // 8
  if (services_.preferences) services_.preferences->Poll();
  ++time_.frameCount;
}

void Engine::SnapshotComponents() {
  // The list stands while the structure does: whatever adds, removes, shows, hides or reorders
  // objects or components moves the structure version on, and destruction waits for the end of
  // a frame and moves it on too, so a kept list never holds a component that has gone.
  if (snapshotVersion_ == structureVersion_) return;
  frameComponents_.clear();
  for (const auto& root : roots_)
    SnapshotActive(*root);
  unstarted_.clear();
  for (Component* c : frameComponents_) {
    if (!c->started_) unstarted_.push_back(c);
  }
  snapshotVersion_ = structureVersion_;
}

// An object is active in the hierarchy when it and every parent are active, so an inactive
// object's whole subtree is skipped here rather than each object asking up its parents: the
// walk is once per frame over every object, and was a sixth of a simulated round.
void Engine::SnapshotActive(GameObject& object) {
  if (!object.activeSelf_) return;
  // A started component with neither Update nor FixedUpdate of its own has nothing to do in
  // steps 3 and 4; most of a scene's components are such.
  for (const auto& c : object.components_) {
    if (!c->started_ || c->callsUpdate_ || c->callsFixedUpdate_)
      frameComponents_.push_back(c.get());
  }
  for (const auto& child : object.children_)
    SnapshotActive(*child);
}

void Engine::StartPending() {
  if (unstarted_.empty()) return;
  bool idle = false;
  // Index loop: a Start that adds objects changes the structure, not this list.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    if (!c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
      idle = idle || (!c->callsUpdate_ && !c->callsFixedUpdate_);
    }
  }
  std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
  // Started components with no hook of their own have nothing more to do in any frame.
  if (idle) {
    std::erase_if(frameComponents_, [](const Component* c) {
      return c->started_ && !c->callsUpdate_ && !c->callsFixedUpdate_;
    });
  }
}

void Engine::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const float frameDelta = time_.deltaTime;
  while (Time::Reached(fixedAccumulator_, Time::kFixedStep)) {
    fixedAccumulator_ -= Time::kFixedStep;
    time_.inFixedStep = true;
    time_.deltaTime = static_cast<float>(Time::kFixedStep);
    time_.fixedTime += Time::kFixedStep;
    for (Component* c : frameComponents_) {
      if (c->callsFixedUpdate_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
    contacts_.Step();
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
}

// --- Scenes ------------------------------------------------------------------------------------

bool Engine::LoadScene(std::string_view name) {
  const auto index = buildList_.IndexOf(name);
  if (!index) {
    log().Error("scene '" + std::string(name) + "' is not in the build; staying in '" + sceneName_ +
                "'");
    return false;
  }
  pendingScene_ = *index;
  return true;
}

bool Engine::LoadScene(int buildIndex) {
  if (!buildList_.At(buildIndex)) {
    log().Error("build position " + std::to_string(buildIndex) + " is not in the build (" +
                std::to_string(buildList_.size()) + " scenes); staying in '" + sceneName_ + "'");
    return false;
  }
  pendingScene_ = buildIndex;
  return true;
}

void Engine::TearDownScene() {
  input_.LiftForLoad();
  std::vector<std::unique_ptr<GameObject>> leaving;
  std::vector<std::unique_ptr<GameObject>> kept;
  for (auto& root : roots_)
    (root->keptAcrossLoads_ ? kept : leaving).push_back(std::move(root));
  roots_ = std::move(kept);
  StructureChanged();
  // The leaving objects are off the scene list while their hooks run, so lookups made from
  // OnDisable/OnDestroy no longer find them.
  leavingScene_ = true;
  for (auto& root : leaving)
    Lifecycle::DestroySubtree(*root);
  leaving.clear();
  leavingScene_ = false;
  pendingDestroys_.clear();
  pendingComponentDestroys_.clear();
  input_.Reset();
}

void Engine::ApplyPendingLoad() {
  if (pendingScene_ < 0) return;
  const int index = pendingScene_;
  pendingScene_ = -1;
  TearDownScene();
  const BuildList::Entry& entry = *buildList_.At(index);
  sceneName_ = entry.name;
  sceneIndex_ = index;
  building_ = true;
  entry.build(*this);
  building_ = false;
  for (size_t i = 0; i < roots_.size(); ++i)
    Lifecycle::WakeSubtree(*roots_[i]);
  if (sceneLoaded_) sceneLoaded_(sceneName_);
}

// --- Objects -----------------------------------------------------------------------------------

GameObject& Engine::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject& adopted = *object;
  adopted.parent_ = parent;
  HierarchyChanged();
  if (parent) {
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  return adopted;
}

std::unique_ptr<GameObject> Engine::DetachRoot(GameObject& object) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() == &object) {
      auto owned = std::move(*it);
      roots_.erase(it);
      StructureChanged();
      return owned;
    }
  }
  return nullptr;
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  return Adopt(std::make_unique<GameObject>(*this, std::move(name)), parent);
}

namespace {
std::unique_ptr<GameObject> CopyTree(Engine& engine, const GameObject& original,
                                     CloneContext& context) {
  auto copy = std::make_unique<GameObject>(engine, original.name());
  copy->localPosition = original.localPosition;
  copy->localEulerAngles = original.localEulerAngles;
  copy->localScale = original.localScale;
  context.Map(const_cast<GameObject*>(&original), copy.get());
  return copy;
}
}  // namespace

GameObject& Engine::Duplicate(const GameObject& original, GameObject* parent) {
  CloneContext context;
  // Objects first, then components, so that every reference copied from a component can find
  // the copy of what it points at.
  struct Job {
    const GameObject* original;
    GameObject* copy;
  };
  std::vector<Job> jobs;
  std::unique_ptr<GameObject> top = CopyTree(*this, original, context);
  jobs.push_back({&original, top.get()});
  for (size_t i = 0; i < jobs.size(); ++i) {
    const Job job = jobs[i];
    job.copy->activeSelf_ = job.original->activeSelf_;
    HierarchyChanged();
    for (const auto& child : job.original->children_) {
      auto childCopy = CopyTree(*this, *child, context);
      childCopy->parent_ = job.copy;
      HierarchyChanged();
      jobs.push_back({child.get(), childCopy.get()});
      job.copy->children_.push_back(std::move(childCopy));
    }
  }
  for (const Job& job : jobs) {
    for (const auto& component : job.original->components_) {
      std::unique_ptr<Component> clone = component->Clone();
      context.Map(component.get(), clone.get());
      clone->owner_ = job.copy;
      job.copy->components_.push_back(std::move(clone));
    }
  }
  context.RetargetReferences();
  GameObject& placed = Adopt(std::move(top), parent ? parent : original.parent_);
  if (!building_) Lifecycle::WakeSubtree(placed);
  return placed;
}

GameObject& Engine::Duplicate(const GameObject& original, GameObject* parent, Vec3 worldPosition) {
  GameObject& copy = Duplicate(original, parent);
  copy.SetPosition(worldPosition);
  return copy;
}

void Engine::Destroy(GameObject& object) {
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  StructureChanged();
  pendingDestroys_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
  pendingComponentDestroys_.emplace_back(&component);
}

void Engine::DestroyNow(GameObject& object) {
  Lifecycle::DestroySubtree(object);
  std::unique_ptr<GameObject> owned =
      object.parent_ ? object.parent_->DetachChild(object) : DetachRoot(object);
  owned.reset();
}

void Engine::FlushDestroys() {
  // A destroy hook may request more; keep going until none are left.
  while (!pendingDestroys_.empty() || !pendingComponentDestroys_.empty()) {
    auto components = std::move(pendingComponentDestroys_);
    pendingComponentDestroys_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      GameObject& owner = c->gameObject();
      routines_.StopAllOf(*c);
      Lifecycle::Deactivate(*c);
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
      std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
      StructureChanged();
    }
    auto objects = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    for (auto& ref : objects) {
      if (GameObject* o = ref.get()) DestroyNow(*o);
    }
  }
}

void Engine::KeepAcrossLoads(GameObject& object) {
  if (object.parent_) {
    log().Error("only root objects can be kept across scene loads; '" + object.name() + "' is not");
    return;
  }
  object.keptAcrossLoads_ = true;
}

GameObject* Engine::Find(std::string_view path) const {
  return names_.Lookup(path, lookupVersion_, [this](std::string_view key) {
    return key.find('/') != std::string_view::npos ? WalkPath(key)
                                                   : names_.Unique(key, AllObjects());
  });
}

GameObject* Engine::WalkPath(std::string_view path) const {
  const GameObject* at = nullptr;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    const GameObject* next = nullptr;
    if (!at) {
      for (const auto& root : roots_) {
        if (root->name() == part && !root->destroyRequested_) next = root.get();
        if (next) break;
      }
    } else {
      next = at->FindChild(part);
    }
    if (!next) return nullptr;
    at = next;
    start = end + 1;
  }
  return const_cast<GameObject*>(at);
}

const std::vector<GameObject*>& Engine::AllObjects() const {
  if (objectsVersion_ != lookupVersion_) {
    objects_.clear();
    ForEachObject([&](GameObject& o) { objects_.push_back(&o); });
    objectsVersion_ = lookupVersion_;
  }
  return objects_;
}

CameraView Engine::mainCamera() const {
  // Looked up again only when the cached camera is gone or no longer qualifies.
  Camera* camera = mainCamera_.get();
  if (!camera || !camera->isMain || !camera->isActiveAndEnabled()) {
    camera = nullptr;
    for (Camera* candidate : FindObjectsOfType<Camera>()) {
      if (candidate->isMain && candidate->enabled()) {
        camera = candidate;
        break;
      }
    }
    mainCamera_ = camera;
  }
  CameraView view;
  view.screen = kScreenSize;
  if (camera) {
    view.position = camera->gameObject().position();
    view.orthographicSize = camera->orthographicSize;
    view.background = camera->background;
  }
  return view;
}

}  // namespace engine
