#pragma once
// A body moved by the physics world (dynamic) or by its transform (kinematic).

#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_info.h"
#include "platform/physics/physics_fields.h"
#include "platform/physics/physics_types.h"

namespace engine {

class Rigidbody : public Component {
 public:
  /// Kilograms.
  PositiveFloat mass{1.0f};
  /// Linear damping per second (0: none).
  float drag = 0;
  /// Angular damping per second.
  float angularDrag = 0.05f;
  /// World gravity pulls the body.
  bool useGravity = true;

  /// True while the transform moves the body and forces are ignored.
  bool isKinematic() const { return kinematic_; }
  /// Switches between kinematic and dynamic; contacts carry on where they still count.
  void setKinematic(bool kinematic) { kinematic_ = kinematic; }

  /// Linear velocity in metres per second (as of the last step, plus changes since).
  Vec3 velocity() const { return velocity_; }
  /// Sets the linear velocity; non-finite values are refused and logged.
  void setVelocity(Vec3 v);
  /// Angular velocity in degrees per second about each world axis.
  Vec3 angularVelocity() const { return angularVelocity_; }
  /// Sets the angular velocity in degrees per second; non-finite values are refused.
  void setAngularVelocity(Vec3 degreesPerSecond);

  /// Adds a force in world axes.
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// Adds a force in the body's own axes.
  void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// Adds a torque in world axes (newton metres; degrees for the velocity modes).
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// Adds a torque in the body's own axes.
  void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  /// Moves a kinematic body to a world position during the next step (dynamic: teleports).
  void movePosition(Vec3 position);
  /// Turns a kinematic body to a world rotation during the next step (dynamic: teleports).
  void moveRotation(Quat rotation);

  /// True while the world has put the body to sleep.
  bool isSleeping() const { return sleeping_; }
  /// Wakes the body at the next step.
  void wakeUp() { wake_ = pending_ = true; }

  void onEnable() override;
  void onDisable() override;
  static void describe(TypeBuilder<Rigidbody>& t);

 private:
  friend class PhysicsWorld;
  bool finiteOrLog(const Vec3& v, const char* what) const;

  bool kinematic_ = false;
  bool pending_ = false;  // a force, torque, move or wake-up waits for the next step
  Vec3 velocity_{0};
  Vec3 angularVelocity_{0};  // degrees per second
  // Accumulated since the last step, in world axes.
  Vec3 force_{0};
  Vec3 torque_{0};
  Vec3 angularImpulse_{0};  // applied through the world's inertia at the step
  std::optional<Vec3> movePosition_;
  std::optional<Quat> moveRotation_;
  bool sleeping_ = false;
  bool wake_ = false;
};

}  // namespace engine
