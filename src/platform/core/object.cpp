/*
 * Keeps an object's name, tag and active flag in step with what its world derives from them, and
 * reaches components by type or by method name. Name and tag changes go through the world's
 * indexes, flag changes through its propagation, and new components are added by the world as
 * well.
 */
#include "platform/core/object.h"

#include "platform/core/engine.h"

namespace engine {

GameObject::GameObject(World& world, ObjectId id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)), transform_(*this) {}

void GameObject::setName(std::string name) {
  if (name == name_) return;
  // The old key is needed to find the entry, so removal comes before the assignment; hidden
  // objects have no entry.
  if (!hidden_) world_->indexRemove(world_->byName_, name_, this);
  name_ = std::move(name);
  if (!hidden_) world_->indexAdd(world_->byName_, name_, this);
}

void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  if (!hidden_) world_->indexRemove(world_->byTag_, tag_, this);
  tag_ = std::move(tag);
  if (!hidden_) world_->indexAdd(world_->byTag_, tag_, this);
}

void GameObject::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  // A root counts as having an active parent, so its own flag alone decides.
  const GameObject* p = transform_.parent();
  world_->propagateActive(*this, !p || p->activeInHierarchy_);
}

Component* GameObject::getComponent(const TypeInfo& type) const {
  for (Component* c : components_)
    if (c->type().isA(type)) return c;
  return nullptr;
}

Component& GameObject::addComponent(const TypeInfo& type) {
  return world_->addComponent(*this, type.create(), type);
}

CallStatus GameObject::sendMessage(std::string_view method, const CallArg& arg) {
  if (!activeInHierarchy_) return CallStatus::NoTarget;
  CallStatus result = CallStatus::NoSuchMethod;
  const ObjectId self = id_;
  World& world = *world_;
  // The count is taken before the first call, so components added by a called method do not get
  // this message.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i];
    const MethodInfo* m = c->type().method(method);
    if (!m) continue;
    const CallStatus s = callMethod(*c, *m, arg);
    // Ok sticks once reached, otherwise the first failure is kept: a failure followed by Ok gives
    // Ok.
    if (s == CallStatus::Ok || result == CallStatus::NoSuchMethod) result = s;
    // A method may destroy this object at once; nothing of it may be read after that.
    if (world.get(self) != this) break;
  }
  return result;
}

std::string GameObject::path() const {
  std::string p = "/" + name_;
  for (const GameObject* o = transform_.parent(); o; o = o->transform_.parent())
    p = "/" + o->name_ + p;
  return p;
}

void GameObject::keepAcrossLoads() {
  // Only roots survive; a kept child would lose its parent.
  if (transform_.parent()) transform_.setParent(nullptr, true);
  kept_ = true;
}

}  // namespace engine
