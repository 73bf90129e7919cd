#include "platform/core/transform.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/engine.h"

namespace engine {

namespace {
glm::mat4 localMatrix(const Vec3& p, const Quat& r, const Vec3& s) {
  return glm::translate(glm::mat4(1), p) * glm::mat4_cast(r) * glm::scale(glm::mat4(1), s);
}

glm::mat4 worldMatrix(const Transform& t) {
  const glm::mat4 local = localMatrix(t.localPosition(), t.localRotation(), t.localScale());
  const GameObject* p = t.parent();
  return p ? worldMatrix(p->transform()) * local : local;
}

void refuse(const Transform& t, const char* what) {
  Engine::current().log().error(
      fmt::format("{}: non-finite {} refused", t.gameObject().path(), what));
}
}  // namespace

void Transform::setLocalPosition(const Vec3& p) {
  if (!isFinite(p)) return refuse(*this, "position");
  localPosition_ = p;
}

void Transform::setLocalRotation(const Quat& q) {
  if (!(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w)))
    return refuse(*this, "rotation");
  localRotation_ = glm::normalize(q);
}

void Transform::setLocalScale(const Vec3& s) {
  if (!isFinite(s)) return refuse(*this, "scale");
  localScale_ = s;
}

GameObject* Transform::parent() const {
  return owner_->world().get(parent_);
}

Vec3 Transform::position() const {
  const GameObject* p = parent();
  return p ? p->transform().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& pos) {
  const GameObject* p = parent();
  setLocalPosition(p ? p->transform().inverseTransformPoint(pos) : pos);
}

Quat Transform::rotation() const {
  const GameObject* p = parent();
  return p ? p->transform().rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quat& q) {
  const GameObject* p = parent();
  setLocalRotation(p ? glm::inverse(p->transform().rotation()) * q : q);
}

Vec3 Transform::lossyScale() const {
  const GameObject* p = parent();
  return p ? p->transform().lossyScale() * localScale_ : localScale_;
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
  const Quat q = quatFromEuler(eulerDegrees);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::rotateAround(const Vec3& axis, float degrees, Space space) {
  const Quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::translate(const Vec3& delta, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::lookAt(const Vec3& worldPoint, const Vec3& worldUp) {
  const Vec3 dir = worldPoint - position();
  if (!(glm::length(dir) > 1e-6f)) return;
  setRotation(lookRotation(dir, worldUp));
}

Vec3 Transform::transformPoint(const Vec3& p) const {
  return Vec3(worldMatrix(*this) * glm::vec4(p, 1));
}

Vec3 Transform::inverseTransformPoint(const Vec3& p) const {
  return Vec3(glm::inverse(worldMatrix(*this)) * glm::vec4(p, 1));
}

void Transform::setParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  for (GameObject* a = newParent; a; a = a->transform().parent())
    if (a == owner_) {
      Engine::current().log().error(
          fmt::format("{}: cannot become a child of its own descendant", owner_->path()));
      return;
    }
  const Vec3 pos = position();
  const Quat rot = rotation();
  const Vec3 scale = lossyScale();
  World& world = owner_->world();
  world.detach(*owner_);
  world.attach(*owner_, newParent);
  if (worldPositionStays) {
    setPosition(pos);
    setRotation(rot);
    const Vec3 ps = newParent ? newParent->transform().lossyScale() : Vec3(1);
    setLocalScale(Vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                       ps.z != 0 ? scale.z / ps.z : scale.z));
  }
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
  return found == owner_ ? nullptr : found;
}

}  // namespace engine
