#pragma once
// The collider shapes a scene can place: box, sphere, capsule and static triangle mesh.

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics_fields.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  /// Edge lengths in local units.
  PositiveVec3 size{Vec3(1)};

  ShapeDesc shape() const override;
  static void describe(TypeBuilder<BoxCollider>& t);
};

class SphereCollider : public Collider {
 public:
  PositiveFloat radius{0.5f};

  ShapeDesc shape() const override;
  static void describe(TypeBuilder<SphereCollider>& t);
};

class CapsuleCollider : public Collider {
 public:
  PositiveFloat radius{0.5f};
  /// End to end along `direction`, caps included.
  PositiveFloat height{2.0f};
  Axis direction{1};

  ShapeDesc shape() const override;
  static void describe(TypeBuilder<CapsuleCollider>& t);
};

/// A static triangle mesh. On a moving body it moves with it but pushes without being pushed.
class MeshCollider : public Collider {
 public:
  /// Vertex positions in local units.
  std::vector<Vec3> vertices;
  /// Three vertex indices per triangle.
  TriangleList triangles;

  /// Call after changing `vertices` or `triangles` in code, so the shape is rebuilt.
  void meshChanged() { ++revision_; }
  ShapeDesc shape() const override;
  static void describe(TypeBuilder<MeshCollider>& t);

 private:
  std::uint32_t revision_ = 0;
};

}  // namespace engine
