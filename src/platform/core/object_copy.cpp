/*
 * Duplicates a live tree in passes: list the originals, create unwoken objects and components
 * while noting old and new ids, then copy fields with those ids remapped, place the root and wake
 * it. The list of original and copy pairs carries the work from pass to pass. Waking comes last,
 * so components wake with their fields already filled.
 */
#include "platform/core/object_copy.h"

#include <vector>

#include "platform/core/copy_remap.h"
#include "platform/core/engine.h"

namespace engine {

namespace {

struct Copied {
  const GameObject* original;
  int parent;  // index in the list; -1 for the root
  GameObject* copy = nullptr;
};

// The original tree as it is now, parents first: copies made below it (a copy into the tree
// itself) are not walked again.
void listTree(World& world, const GameObject& obj, int parent, std::vector<Copied>& out) {
  // Taken before the push, so it is this object's own place: a root with children A and B, where A
  // has child C, is listed with parents root -1, A 0, C 1, B 0.
  const int index = static_cast<int>(out.size());
  out.push_back({&obj, parent});
  for (ObjectId id : obj.transform().children())
    if (GameObject* child = world.get(id)) listTree(world, *child, index, out);
}

// Objects first, unwoken, so that every reference in the tree has its copy before fields move.
void copyObjects(World& world, std::vector<Copied>& tree, GameObject* parent, CopyRemap& remap) {
  for (Copied& node : tree) {
    const GameObject& original = *node.original;
    // Parents come earlier in the list, so their copy is already set here.
    GameObject* under = node.parent < 0 ? parent : tree[node.parent].copy;
    GameObject& copy =
        world.createLoading(original.name(), original.tag(), under, original.activeSelf(),
                            original.hidden());
    copy.setLayer(original.layer());
    const Transform& from = original.transform();
    Transform& to = copy.transform();
    to.setLocalPosition(from.localPosition());
    to.setLocalRotation(from.localRotation());
    to.setLocalScale(from.localScale());
    remap.add(original.id(), copy.id());
    for (Component* c : original.components()) {
      Component& made = world.addComponent(copy, c->type().create(), c->type());
      remap.add(c->id(), made.id());
    }
    node.copy = &copy;
  }
}

GameObject& copyWith(const GameObject& original, GameObject* parent, const Vec3* position,
                     const Quat* rotation) {
  World& world = original.world();
  std::vector<Copied> copied;
  listTree(world, original, -1, copied);
  CopyRemap remap;
  copyObjects(world, copied, parent, remap);
  for (const Copied& pair : copied) {
    const auto& from = pair.original->components();
    const auto& to = pair.copy->components();
    // Components pair up by position, since the copies were added in the original's order; the
    // bounds stop at the shorter list.
    for (std::size_t k = 0; k < from.size() && k < to.size(); ++k) {
      Component& src = *from[k];
      Component& dst = *to[k];
      dst.setEnabled(src.enabled());
      for (const FieldInfo* f : src.type().allFields())
        if (f->sceneSettable) f->codec->copy(f->address(dst), f->address(src), remap);
      world.guarded(dst, [&] { dst.onCopied(src); });
    }
  }
  GameObject& root = *copied.front().copy;
  if (position) {
    root.transform().setPosition(*position);
    root.transform().setRotation(*rotation);
  } else if (!parent) {
    // The copied local pose is not enough for a new root: local x 2 under an unrotated, unscaled
    // parent at x 10 must become 12.
    root.transform().setPosition(original.transform().position());
    root.transform().setRotation(original.transform().rotation());
  }
  world.wake(root);
  return root;
}

}  // namespace

GameObject& copyObject(const GameObject& original, GameObject* parent) {
  return copyWith(original, parent, nullptr, nullptr);
}

GameObject& copyObject(const GameObject& original, const Vec3& position, const Quat& rotation,
                       GameObject* parent) {
  return copyWith(original, parent, &position, &rotation);
}

}  // namespace engine
