#pragma once
// A gate arm that lifts while the player waits under it and lowers when something leaves.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

class gatearmtween : public engine::Component {
 public:
  engine::ObjectRef model;
  bool Collisionis = false;

  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void update() override;
  static void describe(engine::TypeBuilder<gatearmtween>& t);

 private:
  void turnArm(float z);
};

}  // namespace levelplay
