/*
 * Looks an id up in the current engine's world at each use, so object handles hold ids rather than
 * pointers.
 */
#include "platform/core/ref.h"

#include "platform/core/engine.h"

namespace engine {

GameObject* resolveObject(ObjectId id) {
  return Engine::current().world().get(id);
}

Component* resolveComponent(ComponentId id) {
  return Engine::current().world().get(id);
}

ObjectRef::ObjectRef(const GameObject* obj) : id_(obj ? obj->id() : ObjectId{}) {}

GameObject& ObjectRef::deref() const {
  GameObject* o = get();
  if (!o)
    throw NullReference(id_.isNull() ? "object reference is not set" : "object was destroyed");
  return *o;
}

}  // namespace engine
