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
#include "platform/core/module.h"
#include "platform/core/object.h"

namespace engine {

class World {
 public:
  explicit World(Engine& engine);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Creates an active object (under `parent` when given); components added to it wake at once.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  /// Creates an object for the loader: its components wake when `wake` is called on its root.
  GameObject& createLoading(std::string name, std::string tag, GameObject* parent, bool activeSelf,
                            bool hidden = false);
  /// Creates an active root object that scene paths, finds and root lists do not show (a helper
  /// made by code, such as a camera rendering for one component); it goes with the scene unless
  /// kept across loads.
  GameObject& createHidden(std::string name);
  /// The object with this id, or null when destroyed.
  [[nodiscard]] GameObject* get(ObjectId id) const {
    if (id.index >= objects_.size()) return nullptr;
    const ObjectSlot& s = objects_[id.index];
    return s.generation == id.generation ? s.object.get() : nullptr;
  }
  /// The component with this id, or null when destroyed.
  [[nodiscard]] Component* get(ComponentId id) const {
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
  [[nodiscard]] GameObject* find(std::string_view name) const;
  /// First active object with this tag, in scene order.
  [[nodiscard]] GameObject* findWithTag(std::string_view tag) const;
  /// Every active object with this tag, in scene order.
  [[nodiscard]] std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  /// Object by path from the scene root ("/Canvas/HUD/pausebtn"); finds inactive ones too.
  [[nodiscard]] GameObject* findPath(std::string_view path) const;
  /// Root objects in scene order (hidden ones left out).
  [[nodiscard]] std::vector<GameObject*> roots() const;
  /// Ids of the root objects in scene order, hidden ones too: a walk that must not allocate.
  [[nodiscard]] const std::vector<ObjectId>& rootIds() const { return rootIds_; }
  /// First component of `type` (or derived) on an active, shown object, in creation order.
  [[nodiscard]] Component* findObjectOfType(const TypeInfo& type) const;
  /// Number of live objects.
  [[nodiscard]] std::size_t objectCount() const { return liveObjects_; }
  /// Bumped whenever a component is added to or removed from any object.
  [[nodiscard]] std::uint64_t componentChanges() const { return componentChanges_; }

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

  /// Tells `m` of object life from now on (its frame hooks live in the engine).
  void addModule(Module* m) { modules_.push_back(m); }
  /// The modules told of object life, in the order they were added.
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
  // The objects of one name or tag in creation order. A removed entry is blanked and the list
  // compacted once half of it is blank, so clearing a large scene is not quadratic.
  struct IndexList {
    struct Entry {
      std::uint64_t order;
      GameObject* object;  // null once removed
    };
    std::vector<Entry> entries;
    std::size_t blanks = 0;
  };
  using Index = std::unordered_map<std::string, IndexList, TransparentHash, std::equal_to<>>;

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
  void unindexType(Component& c);
  template <class Call>
  void runList(PhaseList& list, Call call);
  std::vector<ComponentId> pendingStart_;
  std::vector<ComponentId> startScratch_;
  std::vector<ObjectId> rootIds_;
  Index byName_;
  Index byTag_;
  // Components by exact registered type, in creation order; null where destroyed.
  struct TypeList {
    std::vector<Component*> items;
    std::size_t holes = 0;
  };
  std::unordered_map<const TypeInfo*, TypeList> byType_;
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
  std::uint64_t componentChanges_ = 0;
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
