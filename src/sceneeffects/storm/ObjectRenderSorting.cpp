/*
 * Writes a render queue number into shared materials once, on awake: the object's own or, with
 * applyToChildren, those of its direct children instead. Other objects that use the same material
 * get the new queue too.
 */
#include "sceneeffects/storm/ObjectRenderSorting.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace sceneeffects {

using engine::Engine;

void ObjectRenderSorting::awake() {
  SetRenderQueue();
}

void ObjectRenderSorting::SetRenderQueue() {
  auto* renderer = gameObject().getComponent<engine::Renderer>();
  // Empty without a renderer and also when the renderer has no material; with applyToChildren off,
  // both cases end in the log message.
  const engine::MaterialRef shared = renderer ? renderer->sharedMaterial() : engine::MaterialRef();
  if (shared && !applyToChildren) {
    shared->setRenderQueue(queue);
  } else if (!applyToChildren) {
    Engine::current().log().info(describeSelf() +
                                 ": no renderer found on this object; applyToChildren applies "
                                 "the render queue to its children instead");
  } else {
    // Children without a renderer or a material have no queue to set.
    for (engine::ObjectId id : transform().children()) {
      // An id may no longer resolve to an object, hence the null test. Deeper descendants are not
      // visited.
      engine::GameObject* child = gameObject().world().get(id);
      auto* childRenderer = child ? child->getComponent<engine::Renderer>() : nullptr;
      if (!childRenderer) continue;
      if (const engine::MaterialRef m = childRenderer->sharedMaterial()) m->setRenderQueue(queue);
    }
  }
}

void ObjectRenderSorting::describe(engine::TypeBuilder<ObjectRenderSorting>& t) {
  t.name("ObjectRenderSorting")
      .field("queue", &ObjectRenderSorting::queue)
      .field("applyToChildren", &ObjectRenderSorting::applyToChildren)
      .method("SetRenderQueue", &ObjectRenderSorting::SetRenderQueue);
}

}  // namespace sceneeffects
