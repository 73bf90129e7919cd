#pragma once
// Position, rotation and scale of an object relative to its parent, and the hierarchy links.
// The world pose is cached: a change marks the transform and its descendants, and the next
// read recomputes it once, exactly as walking the hierarchy would.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/fwd.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  /// The object this transform belongs to.
  GameObject& gameObject() const { return *owner_; }

  /// Local position relative to the parent.
  const Vec3& localPosition() const { return localPosition_; }
  /// Sets the local position; non-finite values are refused and logged.
  void setLocalPosition(const Vec3& p);
  /// Local rotation relative to the parent.
  const Quat& localRotation() const { return localRotation_; }
  /// Sets the local rotation.
  void setLocalRotation(const Quat& q);
  /// Local scale.
  const Vec3& localScale() const { return localScale_; }
  /// Sets the local scale.
  void setLocalScale(const Vec3& s);
  /// Local Euler angles in degrees, each in [0, 360).
  Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
  /// Sets the local rotation from Euler degrees.
  void setLocalEulerAngles(const Vec3& e) { setLocalRotation(quatFromEuler(e)); }

  /// World position.
  Vec3 position() const {
    if (stale_) refresh();
    return worldPosition_;
  }
  /// Sets the world position.
  void setPosition(const Vec3& p);
  /// World rotation.
  Quat rotation() const {
    if (stale_) refresh();
    return worldRotation_;
  }
  /// Sets the world rotation.
  void setRotation(const Quat& q);
  /// World Euler angles in degrees, each in [0, 360).
  Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  /// Sets the world rotation from Euler degrees.
  void setEulerAngles(const Vec3& e) { setRotation(quatFromEuler(e)); }
  /// Scale accumulated down the hierarchy (component-wise product).
  Vec3 lossyScale() const {
    if (stale_) refresh();
    return worldScale_;
  }
  /// Changes whenever the world pose may have changed since it was last read: a new position,
  /// rotation or scale here or on an ancestor, or a new parent. Equal readings mean the same pose.
  [[nodiscard]] std::uint64_t changeStamp() const {
    if (stale_) refresh();
    return stamp_;
  }

  /// Unit +Z of the object in world space.
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  /// Unit +X of the object in world space.
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  /// Unit +Y of the object in world space.
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  /// Turns by Euler degrees about the object's own axes or the world axes.
  void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  /// Turns by `degrees` about `axis` in the given space.
  void rotateAround(const Vec3& axis, float degrees, Space space = Space::Self);
  /// Moves by `delta` in the given space.
  void translate(const Vec3& delta, Space space = Space::Self);
  /// Turns +Z toward a world point; a point on the object's own position leaves the rotation.
  void lookAt(const Vec3& worldPoint, const Vec3& worldUp = Vec3(0, 1, 0));

  /// Local point to world space. Inline: vertex passes call it once per vertex.
  Vec3 transformPoint(const Vec3& p) const {
    if (stale_) refresh();
    return Vec3(worldMatrix_ * glm::vec4(p, 1));
  }
  /// World point to local space.
  Vec3 inverseTransformPoint(const Vec3& p) const;
  /// Local direction to world space (rotation only).
  Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }

  /// The parent object, or null at the root.
  [[nodiscard]] GameObject* parent() const;
  /// Reparents; keeps the world pose when `worldPositionStays`.
  void setParent(GameObject* parent, bool worldPositionStays = true);
  /// Number of direct children (objects queued for destruction still count).
  [[nodiscard]] std::size_t childCount() const { return children_.size(); }
  /// Direct child by index, or null when out of range.
  [[nodiscard]] GameObject* child(std::size_t i) const;
  /// Ids of the direct children in order.
  const std::vector<ObjectId>& children() const { return children_; }
  /// Descendant by relative path ("Clouds/cloud_01"); finds inactive objects too.
  [[nodiscard]] GameObject* find(std::string_view path) const;

 private:
  friend class World;
  /// This transform and its descendants must recompute their world pose.
  void moved();
  /// Recomputes the cached world pose from the parent's (refreshed first).
  void refresh() const;

  GameObject* owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  ObjectId parent_{};
  std::vector<ObjectId> children_;
  // The world pose as of the last refresh. A stale transform has only stale descendants, so
  // marking stops at the first one already stale.
  mutable glm::mat4 worldMatrix_{1};
  mutable glm::mat4 inverseMatrix_{1};
  mutable Vec3 worldPosition_{0};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1};
  std::uint64_t stamp_ = 1;  // bumped when a fresh pose goes stale
  mutable bool stale_ = true;
  mutable bool inverseStale_ = true;
};

}  // namespace engine
