#pragma once
// A scene object: name, tag, layer, active flag, transform and components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/call.h"
#include "platform/core/fwd.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"

namespace engine {

class GameObject {
 public:
  GameObject(World& world, ObjectId id, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  /// This object's generation-checked id.
  ObjectId id() const { return id_; }
  /// The world that owns the object.
  World& world() const { return *world_; }

  /// The object's name.
  const std::string& name() const { return name_; }
  /// Renames the object (the name index follows).
  void setName(std::string name);
  /// The object's tag ("Untagged" by default).
  const std::string& tag() const { return tag_; }
  /// Retags the object (the tag index follows).
  void setTag(std::string tag);
  /// True when the tag equals `t`.
  [[nodiscard]] bool compareTag(std::string_view t) const { return tag_ == t; }
  /// The layer number, 0 to 31.
  int layer() const { return layer_; }
  /// Sets the layer number.
  void setLayer(int layer) { layer_ = layer; }

  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// Own flag and every ancestor's.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activates or deactivates the object; deactivation ends its routines.
  void setActive(bool active);

  /// The object's transform.
  Transform& transform() { return transform_; }
  /// The object's transform.
  const Transform& transform() const { return transform_; }

  /// Components in the order they were added.
  const std::vector<Component*>& components() const { return components_; }
  /// The contact callbacks (ContactBits) that some component of this object overrides.
  std::uint32_t contactCallbacks() const { return contactCallbacks_; }
  /// First component of type T (or derived from it), or null.
  template <class T>
  [[nodiscard]] T* getComponent() const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  /// First component whose registered type is `type` or derives from it, or null.
  [[nodiscard]] Component* getComponent(const TypeInfo& type) const;
  /// First component of type T on this object or a descendant (active ones unless told).
  template <class T>
  [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const;
  /// Adds a component of type T; it wakes at once when the object is active.
  template <class T>
  T& addComponent();
  /// Adds a component by registered type; it wakes at once when the object is active.
  Component& addComponent(const TypeInfo& type);

  /// Calls a method by name on every component that registers it; returns Ok if any ran.
  CallStatus sendMessage(std::string_view method, const CallArg& arg = {});

  /// Path from the scene root, "/Canvas/HUD/pausebtn".
  [[nodiscard]] std::string path() const;
  /// Keeps the object (a root) when the scene is replaced.
  void keepAcrossLoads();
  /// True when kept across scene loads.
  bool keptAcrossLoads() const { return kept_; }
  /// True once destruction has been requested.
  bool destroyQueued() const { return destroyQueued_; }
  /// True for a helper object made by code that scene paths, finds and root lists do not show.
  bool hidden() const { return hidden_; }

 private:
  friend class World;
  friend class Transform;
  World* world_;
  ObjectId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool kept_ = false;
  bool destroyQueued_ = false;
  bool hidden_ = false;
  bool loading_ = false;     // built by the loader, not yet woken
  std::uint64_t order_ = 0;  // creation sequence: scene order for lookups
  Transform transform_;
  std::vector<Component*> components_;
  std::uint32_t contactCallbacks_ = 0;  // union over components_, kept by the world
};

}  // namespace engine
