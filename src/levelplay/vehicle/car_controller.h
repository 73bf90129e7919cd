#pragma once
// Drives the player's car from the on-screen steering wheel and the pedals: a kinematic
// bicycle model whose speed and turn rate are handed to the car's rigid body every physics
// step, so contacts and triggers work and a frozen (kinematic) car stands still.

#include <string>
#include <vector>

#include "levelplay/controls/steercontroling.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace engine {
class Rigidbody;
}

namespace levelplay {

class CarController : public engine::Component {
 public:
  /// The steering wheels of the scene; the first one active in the hierarchy steers.
  std::vector<engine::Ref<steercontroling>> wheels;
  /// Touch-controls buttons of the three pedals.
  std::string forwardButton = "Accelerate";
  std::string reverseButton = "Reverse";
  std::string brakeButton = "Brake";
  float maxSpeed = 12;            // metres per second, forward
  float maxReverseSpeed = 6;      // metres per second, backward
  float acceleration = 10;        // metres per second squared under a pedal
  float brakeDeceleration = 30;   // under the brake, or a pedal against the motion
  float rollingDeceleration = 6;  // with no pedal held
  float maxSteerAngle = 35;       // road-wheel angle at full lock, degrees
  float wheelBase = 2.6f;         // metres between the axles
  /// Height of the car's origin above the ground it rides on.
  float rideHeight = 0.308f;
  /// How far below the ride height the ground is looked for before the car falls.
  float groundProbe = 1.5f;
  float gravity = 9.81f;

  void start() override;
  void fixedUpdate() override;

  // Pedal hooks for Button and EventTrigger bindings; they add to the touch-controls pedals.
  void AcceleratePressed() { forwardHook_ = true; }
  void AccelerateReleased() { forwardHook_ = false; }
  void ReversePressed() { reverseHook_ = true; }
  void ReverseReleased() { reverseHook_ = false; }
  void BrakePressed() { brakeHook_ = true; }
  void BrakeReleased() { brakeHook_ = false; }

  /// Signed speed along the car's forward axis, metres per second.
  float speed() const { return speed_; }
  /// Road-wheel angle of the last step, degrees, positive to the right.
  float steerAngle() const { return steer_; }

  static void describe(engine::TypeBuilder<CarController>& t);

 private:
  float wheelValue() const;
  float pedalSpeed(float dt) const;
  float verticalSpeed(float dt, float current);
  void keepUpright(engine::Rigidbody& body) const;

  engine::Ref<engine::Rigidbody> body_;
  bool forwardHook_ = false;
  bool reverseHook_ = false;
  bool brakeHook_ = false;
  float speed_ = 0;
  float steer_ = 0;
  bool grounded_ = false;
};

}  // namespace levelplay
