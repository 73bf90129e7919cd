#pragma once
// Self-running props: an enemy that chases a target, a spinner, a timed self-destroy.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/physics/nav_mesh_agent.h"

namespace levelplay {

class followEnemy : public engine::Component {
 public:
  engine::ObjectRef target;
  float rotateSpeed = 0;
  void start() override;
  void update() override;
  static void describe(engine::TypeBuilder<followEnemy>& t);

 private:
  engine::Ref<engine::NavMeshAgent> theAgent;
};

/// Turns its object about its local z axis at 90 degrees per second.
class RotateScript : public engine::Component {
 public:
  void update() override;
  static void describe(engine::TypeBuilder<RotateScript>& t);
};

class destroyAfter : public engine::Component {
 public:
  float destroyTime = 5;
  void update() override;
  static void describe(engine::TypeBuilder<destroyAfter>& t);

 private:
  float timer = 0;
};

/// Holds two lists that nothing reads.
class gameplaycontrl : public engine::Component {
 public:
  std::vector<engine::ObjectRef> levelno;
  std::vector<engine::ObjectRef> vans;
  static void describe(engine::TypeBuilder<gameplaycontrl>& t);
};

}  // namespace levelplay
