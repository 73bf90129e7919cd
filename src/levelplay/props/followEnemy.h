#pragma once
// An enemy that walks toward its target and turns to face it.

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

}  // namespace levelplay
