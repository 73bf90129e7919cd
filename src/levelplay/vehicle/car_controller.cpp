#include "levelplay/vehicle/car_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "platform/packages/touchcontrols/touch_controls.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"

namespace levelplay {

using engine::Vec3;

namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kMaxClimbSpeed = 10;  // metres per second the car rises or sinks to the ground
constexpr float kProbeUp = 1.0f;      // the ground is looked for from this far above the origin
constexpr float kHeightTolerance = 0.05f;  // metres the ride height may be off
constexpr float kUprightTolerance = 0.5f;  // degrees of tilt a contact may leave

float moveTowards(float value, float target, float step) {
  if (std::fabs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}

float signedDegrees(float degrees) {
  const float d = engine::wrapDegrees(degrees);
  return d >= 180 ? d - 360 : d;
}

}  // namespace

void CarController::start() {
  body_ = gameObject().getComponent<engine::Rigidbody>();
  if (!body_.get())
    engine::Engine::current().log().warning(
        fmt::format("{}: no Rigidbody on the car; it cannot drive", describeSelf()));
}

float CarController::wheelValue() const {
  for (const auto& w : wheels)
    if (const steercontroling* wheel = w.get(); wheel && wheel->isActiveAndEnabled())
      return std::clamp(wheel->GetClampedValue(), -1.0f, 1.0f);
  return 0;
}

float CarController::pedalSpeed(float dt) const {
  const engine::TouchControls& in = engine::touchControls();
  const bool forward = forwardHook_ || in.getButton(forwardButton);
  const bool reverse = reverseHook_ || in.getButton(reverseButton);
  const bool brake = brakeHook_ || in.getButton(brakeButton);
  float target = 0;
  float rate = rollingDeceleration;
  if (brake || (forward && reverse)) {
    rate = brakeDeceleration;
  } else if (forward) {
    target = maxSpeed;
    rate = speed_ < 0 ? brakeDeceleration : acceleration;
  } else if (reverse) {
    target = -maxReverseSpeed;
    rate = speed_ > 0 ? brakeDeceleration : acceleration;
  }
  return moveTowards(speed_, target, std::max(0.0f, rate) * dt);
}

float CarController::verticalSpeed(float dt, float current) {
  // Ride on whatever lies below (road, ramp, lift platform); fall where nothing does.
  auto* physics = engine::Engine::current().module<engine::PhysicsModule>();
  const Vec3 at = transform().position();
  engine::RaycastHit hit;
  const unsigned ownLayer = 1u << std::clamp(gameObject().layer(), 0, 31);
  grounded_ = physics && physics->raycast(at + Vec3(0, kProbeUp, 0), Vec3(0, -1, 0),
                                          kProbeUp + rideHeight + groundProbe, hit, ~ownLayer);
  if (!grounded_) return current - gravity * dt;
  // Hold the height within a small band, so a car crossing a seam or a ramp's lip does not bob.
  const float error = hit.point.y + rideHeight - at.y;
  if (std::fabs(error) <= kHeightTolerance) return 0;
  return std::clamp(error / dt, -kMaxClimbSpeed, kMaxClimbSpeed);
}

void CarController::keepUpright(engine::Rigidbody& body) const {
  // A knock may tip the body; a car on its wheels only turns about the vertical.
  const Vec3 e = transform().eulerAngles();
  if (std::fabs(signedDegrees(e.x)) > kUprightTolerance ||
      std::fabs(signedDegrees(e.z)) > kUprightTolerance)
    body.moveRotation(engine::quatFromEuler(Vec3(0, e.y, 0)));
}

void CarController::fixedUpdate() {
  engine::Rigidbody* body = body_.get();
  // A kinematic car is frozen (parked, or the level is over): it keeps no speed.
  if (!body || body->isKinematic()) {
    speed_ = 0;
    return;
  }
  const float dt = engine::Engine::current().time().fixedDeltaTime();
  Vec3 forward = transform().forward();
  forward.y = 0;
  if (const float len = glm::length(forward); len > 1e-6f) forward /= len;
  // Start from what the body does now, so a wall or a knock slows the car.
  speed_ = glm::dot(body->velocity(), forward);
  speed_ = pedalSpeed(dt);
  steer_ = wheelValue() * maxSteerAngle;
  const float yawRate =
      wheelBase > 0 ? speed_ * std::tan(steer_ * kDegToRad) / wheelBase * kRadToDeg : 0;
  const float vy = verticalSpeed(dt, body->velocity().y);
  body->setVelocity(forward * speed_ + Vec3(0, vy, 0));
  body->setAngularVelocity(Vec3(0, yawRate, 0));
  keepUpright(*body);
}

void CarController::describe(engine::TypeBuilder<CarController>& t) {
  using C = CarController;
  t.name("CarController")
      .field("wheels", &C::wheels)
      .field("forwardButton", &C::forwardButton)
      .field("reverseButton", &C::reverseButton)
      .field("brakeButton", &C::brakeButton)
      .field("maxSpeed", &C::maxSpeed)
      .field("maxReverseSpeed", &C::maxReverseSpeed)
      .field("acceleration", &C::acceleration)
      .field("brakeDeceleration", &C::brakeDeceleration)
      .field("rollingDeceleration", &C::rollingDeceleration)
      .field("maxSteerAngle", &C::maxSteerAngle)
      .field("wheelBase", &C::wheelBase)
      .field("rideHeight", &C::rideHeight)
      .field("groundProbe", &C::groundProbe)
      .field("gravity", &C::gravity)
      .state("speed", &C::speed_)
      .state("steer", &C::steer_)
      .state("grounded", &C::grounded_)
      .method("AcceleratePressed", &C::AcceleratePressed)
      .method("AccelerateReleased", &C::AccelerateReleased)
      .method("ReversePressed", &C::ReversePressed)
      .method("ReverseReleased", &C::ReverseReleased)
      .method("BrakePressed", &C::BrakePressed)
      .method("BrakeReleased", &C::BrakeReleased);
}

}  // namespace levelplay
