/*
 * Turns a parsed content tree into live objects in passes: every object and component is created
 * first, then fields are set, then roots are placed and woken. Fields wait for the second pass so
 * that one can refer to an object anywhere in the tree, whose id is by then in `built`.
 */
#include "platform/core/scene_builder.h"

#include "platform/core/def_resolver.h"
#include "platform/core/engine.h"

namespace engine {

std::vector<GameObject*> buildContent(Engine& engine, const ContentDef& def, GameObject* parent,
                                      ContentStore* content, const RootPose* pose) {
  World& world = engine.world();
  std::vector<ObjectId> built(def.nodes.size());
  std::vector<GameObject*> objects(def.nodes.size());
  // The components in node order, so that setting their fields need not go through the objects.
  std::vector<Component*> created;
  created.reserve(def.components.size());
  for (std::size_t i = 0; i < def.nodes.size(); ++i) {
    const ObjectDef& n = def.nodes[i];
    // Nodes are stored parents first, so the parent's slot is already filled here.
    GameObject* p = n.parent >= 0 ? objects[n.parent] : parent;
    GameObject& obj = world.createLoading(n.name, n.tag, p, n.active);
    obj.setLayer(n.layer);
    Transform& t = obj.transform();
    t.setLocalPosition(n.position);
    t.setLocalEulerAngles(n.rotation);
    t.setLocalScale(n.scale);
    if (n.keep && !p) obj.keepAcrossLoads();
    for (const ComponentDef& c : def.componentsOf(static_cast<int>(i)))
      created.push_back(&world.addComponent(obj, c.type->create(), *c.type));
    objects[i] = &obj;
    built[i] = obj.id();
  }
  DefResolver resolver(def, engine.types(), content, world, built);
  std::size_t next = 0;
  for (std::size_t i = 0; i < def.nodes.size(); ++i) {
    const ObjectDef& n = def.nodes[i];
    resolver.setNode(static_cast<int>(i));
    for (const ComponentDef& cd : def.componentsOf(static_cast<int>(i))) {
      // `next` runs across nodes without resetting; this loop must visit components exactly as the
      // creating loop did, or values land on the wrong component.
      Component& c = *created[next++];
      for (const FieldDef& f : def.fieldsOf(cd)) {
        std::string err;
        // A value the codec rejects is logged, and the remaining fields are still set.
        if (!f.info->codec->fromJson(f.info->address(c), f.value, resolver, err))
          engine.log().error(*n.file + ": " + def.pathOf(static_cast<int>(i)) + ": " + f.key +
                             ": " + err);
      }
    }
  }
  std::vector<GameObject*> roots;
  for (std::size_t i = 0; i < def.nodes.size(); ++i)
    if (def.nodes[i].parent < 0) roots.push_back(objects[i]);
  // Overrides the position and rotation the content gave its roots, before waking them.
  if (pose) {
    for (GameObject* r : roots) {
      r->transform().setPosition(pose->position);
      r->transform().setRotation(pose->rotation);
    }
  }
  for (GameObject* r : roots) world.wake(*r);
  return roots;
}

}  // namespace engine
