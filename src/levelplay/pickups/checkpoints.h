#pragma once
// A chain of checkpoint triggers: only the next one is shown; the last shows the parking spot.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

class checkpoints : public engine::Component {
 public:
  std::vector<engine::ObjectRef> checkpts;
  engine::ObjectRef Parkingpts;
  engine::ObjectRef trigerinpnt;
  int i = 0;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<checkpoints>& t);

 private:
  int j = 0;
  float length = 0;
};

}  // namespace levelplay
