#pragma once
// An engine as the game sets it up, with the bodies the props meet.

#include <string>

#include "common/physics_rig.h"

namespace proptest {

class Rig : public testcommon::PhysicsRig {
 public:
  Rig();

  /// A kinematic box body with a tag, moved by the test.
  engine::GameObject& mover(const std::string& name, const std::string& tag, engine::Vec3 at);
  /// Seconds of scaled time since start.
  double now() { return engine().time().time(); }
};

/// A local Euler angle in degrees, in (-180, 180].
float signedAngle(float degrees);

}  // namespace proptest
