#pragma once
// Owns the objects and components of the running game; indexed lookups by name and tag.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/fwd.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {

/// Engine systems (physics, tweens, UI, ...) that hook into the frame and object life.
class Module {
 public:
  virtual ~Module() = default;
  /// Phase 2: this frame's input.
  virtual void sampleInput() {}
  /// Phase 4, each physics step after the components' steps: world step and contacts.
  virtual void physicsStep(float /*dt*/) {}
  /// Phase 7: tweens advance by the scaled delta.
  virtual void advanceTweens(float /*dt*/) {}
  /// Phase 9: rendering, before the control pass.
  virtual void render() {}
  /// Phase 9: before and after the components' control pass.
  virtual void beginControlPass() {}
  virtual void endControlPass() {}
  /// An object left the active hierarchy (deactivated or about to be destroyed).
  virtual void objectDeactivated(GameObject& /*obj*/) {}
  /// An object entered the active hierarchy.
  virtual void objectActivated(GameObject& /*obj*/) {}
  /// A component is about to be destroyed.
  virtual void componentDestroyed(Component& /*c*/) {}
  /// Phase 10, after destroys and any scene replacement.
  virtual void endFrame() {}
};

class World {
 public:
  explicit World(Engine& engine);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Creates an active object (under `parent` when given); components added to it wake at once.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  /// Creates an object for the loader: its components wake when `wake` is called on its root.
  GameObject& createLoading(std::string name, GameObject* parent, bool activeSelf);
  /// The object with this id, or null when destroyed.
  GameObject* get(ObjectId id) const {
    if (id.index >= objects_.size()) return nullptr;
    const ObjectSlot& s = objects_[id.index];
    return s.generation == id.generation ? s.object.get() : nullptr;
  }
  /// The component with this id, or null when destroyed.
  Component* get(ComponentId id) const {
    if (id.index >= components_.size()) return nullptr;
    const ComponentSlot& s = components_[id.index];
    return s.generation == id.generation ? s.component.get() : nullptr;
  }

  /// Adds a component to an object; it wakes at once when the object is active and woken.
  Component& addComponent(GameObject& obj, std::unique_ptr<Component> c, const TypeInfo& type);

  /// Destroys at the end of this frame, or after `delay` scaled seconds.
  void destroy(GameObject& obj, float delay = 0);
  /// Destroys one component at the end of this frame.
  void destroy(Component& c);
  /// Destroys now, with its children, routines and pending calls.
  void destroyImmediate(GameObject& obj);

  /// First active object with this name, in scene order.
  GameObject* find(std::string_view name) const;
  /// First active object with this tag, in scene order.
  GameObject* findWithTag(std::string_view tag) const;
  /// Every active object with this tag, in scene order.
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  /// Object by path from the scene root ("/Canvas/HUD/pausebtn"); finds inactive ones too.
  GameObject* findPath(std::string_view path) const;
  /// Root objects in scene order.
  std::vector<GameObject*> roots() const;
  /// Number of live objects.
  std::size_t objectCount() const { return liveObjects_; }

  /// Wakes the components of a freshly built tree (awake, then on-enable where active).
  void wake(GameObject& root);
  /// Destroys every root object that is not kept across loads.
  void clearScene();

  // Frame phases, called by the engine.
  /// Starts the waiting components; with `onlyPhases`, only those that override one of them.
  void runPendingStarts(std::uint32_t onlyPhases = ~0u);
  void runPhase(PhaseBits phase);
  void flushDestroys(double gameTime);
  /// Calls `fn` on every component of the object guarded like an engine callback.
  template <class Fn>
  void dispatch(GameObject& obj, Fn&& fn);
  /// Runs one engine callback, logging (never propagating) an exception.
  template <class Fn>
  void guarded(Component& c, Fn&& fn);

  /// Hooks of the modules, in the order they were added.
  void addModule(Module* m) { modules_.push_back(m); }
  const std::vector<Module*>& modules() const { return modules_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  struct ObjectSlot {
    std::uint32_t generation = 1;
    std::unique_ptr<GameObject> object;
  };
  struct ComponentSlot {
    std::uint32_t generation = 1;
    std::unique_ptr<Component> component;
  };
  struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Index =
      std::unordered_map<std::string, std::vector<GameObject*>, TransparentHash, std::equal_to<>>;

  void indexAdd(Index& index, const std::string& key, GameObject* obj);
  void indexRemove(Index& index, const std::string& key, GameObject* obj);
  void propagateActive(GameObject& obj, bool parentActive);
  void wakeComponent(Component& c);
  void attach(GameObject& obj, GameObject* parent);
  void detach(GameObject& obj);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void releaseObject(GameObject& obj);
  /// True when the object or an ancestor waits for its destroy at the end of the frame.
  bool destroyPending(const GameObject& obj) const;
  void logException(Component& c, const char* what);
  static GameObject* firstActive(const Index& index, std::string_view key);

  Engine& engine_;
  std::vector<ObjectSlot> objects_;
  std::vector<std::uint32_t> freeObjects_;
  std::vector<ComponentSlot> components_;
  std::vector<std::uint32_t> freeComponents_;
  // Per phase, the components whose type overrides it, in creation order; null where destroyed.
  // A frame walks only these, not every component once per phase.
  struct PhaseList {
    std::vector<Component*> items;
    std::size_t holes = 0;
  };
  PhaseList phaseLists_[kPhaseCount];
  void unlist(Component& c);
  template <class Call>
  void runList(PhaseList& list, Call call);
  std::vector<ComponentId> pendingStart_;
  std::vector<ComponentId> startScratch_;
  std::vector<ObjectId> rootIds_;
  Index byName_;
  Index byTag_;
  std::vector<ObjectId> destroyQueue_;
  std::vector<ComponentId> componentDestroyQueue_;
  struct TimedDestroy {
    ObjectId id;
    double due;
    double delay;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Module*> modules_;
  std::uint64_t nextOrder_ = 1;
  std::size_t liveObjects_ = 0;
};

template <class Fn>
void World::guarded(Component& c, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    logException(c, e.what());
  } catch (...) {
    logException(c, "unknown exception");
  }
}

template <class Fn>
void World::dispatch(GameObject& obj, Fn&& fn) {
  // By index over the count at entry: a callback may add components (not called now).
  const ObjectId id = obj.id();
  const std::size_t n = obj.components().size();
  for (std::size_t i = 0; i < n && i < obj.components().size(); ++i) {
    Component* c = obj.components()[i];
    if (!c->enabled() || !obj.activeInHierarchy()) continue;
    guarded(*c, [&] { fn(*c); });
    // A callback may destroy the object at once; then nothing of it may be read.
    if (get(id) != &obj) return;
  }
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (ObjectId id : transform_.children()) {
    if (GameObject* ch = world_->get(id))
      if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

}  // namespace engine
