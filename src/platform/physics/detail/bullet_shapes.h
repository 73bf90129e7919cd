#pragma once
// Bullet shapes built from a collider's description and its object's scale.

#include <memory>
#include <string>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/collider.h"

namespace engine {

class MeshCollider;

/// A Bullet shape with the mesh data it points into (declared so the shape dies first).
struct BuiltShape {
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> meshData;
  std::unique_ptr<btCollisionShape> shape;
};

/// Builds the shape for `desc` at `scale`; a mesh needs `mesh`. On bad data, says why in
/// `error` and returns a tiny box so the collider still has a place in the world.
BuiltShape buildShape(const ShapeDesc& desc, const Vec3& scale, const MeshCollider* mesh,
                      std::string& error);

/// True when a world point lies inside a convex primitive (box, sphere, capsule) at `pose`.
bool shapeContains(const btCollisionShape& shape, const btTransform& pose, const btVector3& point);

}  // namespace engine
