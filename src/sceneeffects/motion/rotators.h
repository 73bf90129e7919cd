#pragma once
// Rotators that spin their object at a constant rate: about its own X (two fixed rates), by
// Euler rates about its own axes, and about the world vertical.

#include "platform/core/engine.h"

namespace sceneeffects {

/// 15 degrees per second about the object's own +X.
class EoleTurn : public engine::Component {
 public:
  void update() override;
  static void describe(engine::TypeBuilder<EoleTurn>& t);
};

/// 80 degrees per second about the object's own +X.
class EoleTurn1 : public engine::Component {
 public:
  void update() override;
  static void describe(engine::TypeBuilder<EoleTurn1>& t);
};

class Rotate : public engine::Component {
 public:
  engine::Vec3 speed{0, 0, 0};

  void start() override;
  void update() override;
  static void describe(engine::TypeBuilder<Rotate>& t);
};

class RotatingZone : public engine::Component {
 public:
  float rotationSpeed = 1;

  void update() override;
  static void describe(engine::TypeBuilder<RotatingZone>& t);
};

}  // namespace sceneeffects
