#pragma once
// Vector and rotation conventions: left-handed, Y up, Z forward, X right, degrees at interfaces.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

/// Rotation from Euler degrees applied z first, then x, then y (R = Ry * Rx * Rz).
Quat quatFromEuler(const Vec3& degrees);

/// Euler degrees of a rotation, each in [0, 360).
Vec3 eulerFromQuat(const Quat& q);

/// Rotation turning +Z to `forward` with +Y as near `up` as possible; identity for a zero forward.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

/// The shortest rotation turning direction `from` onto direction `to`; half a turn about an axis
/// at right angles when they are opposite; identity when either is zero.
Quat fromToRotation(const Vec3& from, const Vec3& to);

/// Spherical interpolation with t clamped to [0, 1].
Quat slerpClamped(const Quat& a, const Quat& b, float t);

/// An angle in degrees wrapped to [0, 360).
float wrapDegrees(float degrees);

/// True when every component is finite.
bool isFinite(const Vec3& v);

}  // namespace engine
