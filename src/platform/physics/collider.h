#pragma once
// Base of every collider: a trigger flag, a local centre, and the body it belongs to.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_info.h"

namespace engine {

class Rigidbody;

/// The primitive a collider stands for, in its object's local units before scaling.
struct ShapeDesc {
  enum class Kind : std::uint8_t { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 size{1};                    ///< box: full edge lengths
  float radius = 0.5f;             ///< sphere, capsule
  float height = 2;                ///< capsule: end to end, caps included
  int axis = 1;                    ///< capsule: 0 = X, 1 = Y, 2 = Z
  std::uint32_t meshRevision = 0;  ///< mesh: bumped when its data changes in code
  std::uint32_t meshVertices = 0;  ///< mesh: vertex count
  std::uint32_t meshIndices = 0;   ///< mesh: index count
  friend bool operator==(const ShapeDesc&, const ShapeDesc&) = default;
};

class Collider : public Component {
 public:
  /// Overlaps are reported as trigger events and nothing is pushed.
  bool isTrigger = false;
  /// Centre of the shape in the object's local space.
  Vec3 center{0};

  /// The rigid body this collider belongs to: the nearest enabled one on its object or above.
  Rigidbody* attachedRigidbody() const;
  /// The primitive this collider stands for.
  virtual ShapeDesc shape() const = 0;

  void onEnable() override;
  void onDisable() override;
  static void describe(TypeBuilder<Collider>& t);
};

}  // namespace engine
