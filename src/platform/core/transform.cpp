/*
 * Stores each object's local pose and derives its world pose on demand. Changes to the pose end in
 * the three local setters, which refuse non-finite values, ignore unchanged ones and call `moved`
 * to mark the subtree stale. `refresh` later recomputes a stale transform, ancestors first.
 * World-space operations convert their result to local space through the parent and then use the
 * same setters.
 */
#include "platform/core/transform.h"

#include <cstring>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/engine.h"

namespace engine {

namespace {
// Applied to a point from right to left: scale, then rotation, then translation.
glm::mat4 localMatrix(const Vec3& p, const Quat& r, const Vec3& s) {
  return glm::translate(glm::mat4(1), p) * glm::mat4_cast(r) * glm::scale(glm::mat4(1), s);
}

// Bit for bit: a value equal to the old one but for the sign of a zero still counts as new.
template <class T>
bool same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void refuse(const Transform& t, const char* what) {
  Engine::current().log().error(
      fmt::format("{}: non-finite {} refused", t.gameObject().path(), what));
}
}  // namespace

void Transform::setLocalPosition(const Vec3& p) {
  if (!isFinite(p)) return refuse(*this, "position");
  if (same(p, localPosition_)) return;
  localPosition_ = p;
  moved();
}

void Transform::setLocalRotation(const Quat& q) {
  if (!(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w)))
    return refuse(*this, "rotation");
  // Normalized before comparing, so the stored rotation stays unit length and a mere multiple of
  // it is not taken for a change.
  const Quat n = glm::normalize(q);
  if (same(n, localRotation_)) return;
  localRotation_ = n;
  moved();
}

void Transform::setLocalScale(const Vec3& s) {
  if (!isFinite(s)) return refuse(*this, "scale");
  if (same(s, localScale_)) return;
  localScale_ = s;
  moved();
}

void Transform::moved() {
  // Stopping here relies on a stale transform having only stale descendants. `refresh` keeps that
  // true by never leaving a fresh child under a stale parent. While stale, further changes do not
  // raise `stamp_` again.
  if (stale_) return;
  stale_ = true;
  ++stamp_;
  World& world = owner_->world();
  for (ObjectId id : children_)
    if (GameObject* c = world.get(id)) c->transform_.moved();
}

void Transform::refresh() const {
  // The same products, in the same order, as composing the hierarchy on every read.
  const glm::mat4 local = localMatrix(localPosition_, localRotation_, localScale_);
  if (const GameObject* p = parent()) {
    const Transform& pt = p->transform();
    if (pt.stale_) pt.refresh();
    worldMatrix_ = pt.worldMatrix_ * local;
    worldPosition_ = Vec3(pt.worldMatrix_ * glm::vec4(localPosition_, 1));
    worldRotation_ = pt.worldRotation_ * localRotation_;
    // Multiplied axis by axis, so skew from a rotated, unevenly scaled parent shows in the world
    // matrix but not in this scale.
    worldScale_ = pt.worldScale_ * localScale_;
  } else {
    worldMatrix_ = local;
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  stale_ = false;
  // The inverse is costly, so it is left until `inverseTransformPoint` needs it.
  inverseStale_ = true;
}

GameObject* Transform::parent() const {
  return owner_->world().get(parent_);
}

void Transform::setPosition(const Vec3& pos) {
  const GameObject* p = parent();
  // Under an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) is stored as (2, 0, 0).
  setLocalPosition(p ? p->transform().inverseTransformPoint(pos) : pos);
}

void Transform::setRotation(const Quat& q) {
  const GameObject* p = parent();
  // World rotation is parent times local, so the parent's inverse must stand on the left.
  setLocalRotation(p ? glm::inverse(p->transform().rotation()) * q : q);
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
  const Quat q = quatFromEuler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::rotateAround(const Vec3& axis, float degrees, Space space) {
  // A zero axis normalizes to NaN, which `setLocalRotation` then refuses, leaving the rotation as
  // it was.
  const Quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::translate(const Vec3& delta, Space space) {
  // A Self delta is rotated but not scaled, so its length is in world units.
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::lookAt(const Vec3& worldPoint, const Vec3& worldUp) {
  const Vec3 dir = worldPoint - position();
  // A target at this position gives no direction. The negated test also stops on NaN.
  if (!(glm::length(dir) > 1e-6f)) return;
  setRotation(lookRotation(dir, worldUp));
}

Vec3 Transform::inverseTransformPoint(const Vec3& p) const {
  if (stale_) refresh();
  if (inverseStale_) {
    inverseMatrix_ = glm::inverse(worldMatrix_);
    inverseStale_ = false;
  }
  return Vec3(inverseMatrix_ * glm::vec4(p, 1));
}

void Transform::setParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  // The walk starts at the new parent itself, so making an object its own parent is refused too.
  for (GameObject* a = newParent; a; a = a->transform().parent())
    if (a == owner_) {
      Engine::current().log().error(
          fmt::format("{}: cannot become a child of its own descendant", owner_->path()));
      return;
    }
  // Read before detaching, because afterwards the same local values would give a different world
  // pose.
  const Vec3 pos = position();
  const Quat rot = rotation();
  const Vec3 scale = lossyScale();
  World& world = owner_->world();
  world.detach(*owner_);
  world.attach(*owner_, newParent);
  moved();
  if (worldPositionStays) {
    setPosition(pos);
    setRotation(rot);
    // World scale 6 under a parent scaled 2 becomes local 3. An axis where the parent's scale is 0
    // keeps the world value, avoiding a division by zero.
    const Vec3 ps = newParent ? newParent->transform().lossyScale() : Vec3(1);
    setLocalScale(Vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                       ps.z != 0 ? scale.z / ps.z : scale.z));
  }
  // Without a parent the object counts as having an active one, so only its own flag matters.
  world.propagateActive(*owner_, !newParent || newParent->activeInHierarchy());
}

GameObject* Transform::child(std::size_t i) const {
  return i < children_.size() ? owner_->world().get(children_[i]) : nullptr;
}

GameObject* Transform::find(std::string_view path) const {
  const Transform* at = this;
  GameObject* found = owner_;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (seg.empty() || seg == ".") continue;
    // Takes the first visible child of that name and never backtracks: with two children "A",
    // "A/B" is sought only under the first.
    found = nullptr;
    for (ObjectId id : at->children_) {
      GameObject* c = owner_->world().get(id);
      if (c && !c->hidden() && c->name() == seg) {
        found = c;
        break;
      }
    }
    if (!found) return nullptr;
    at = &found->transform();
  }
  // An empty path or "." never leaves the start, and yields null rather than this object.
  return found == owner_ ? nullptr : found;
}

}  // namespace engine
