#pragma once
// An engine as the game sets it up, with builders for the bodies and triggers the props meet.

#include <string>

#include "platform/core/engine.h"

namespace proptest {

class Rig {
 public:
  Rig();
  engine::Engine e;

  /// An object at a world position, optionally under a parent.
  engine::GameObject& object(const std::string& name, engine::Vec3 at = engine::Vec3(0),
                             engine::GameObject* parent = nullptr);
  /// A static box trigger of the given size.
  engine::GameObject& trigger(const std::string& name, engine::Vec3 at, engine::Vec3 size);
  /// A kinematic box body with a tag, moved by the test.
  engine::GameObject& mover(const std::string& name, const std::string& tag, engine::Vec3 at);
  /// Runs `n` frames of one physics step each (0.02 s).
  void steps(int n);
  /// Seconds of scaled time since start.
  double now() { return e.time().time(); }
};

/// A local Euler angle in degrees, in (-180, 180].
float signedAngle(float degrees);

}  // namespace proptest
