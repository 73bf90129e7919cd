#pragma once
// The level clock: elapsed time as minutes and seconds, and the live star rating.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/text.h"

namespace levelplay {

class timeManager : public engine::Component {
 public:
  engine::Ref<engine::Text> timer;
  int star = 3;
  float LevelTime = 0;
  float firstStarTime = 0;
  float SecondStarTime = 0;
  float ThirdStarTime = 0;
  bool pause = true;

  void start() override;
  void update() override;
  void timeoverfun();
  engine::Routine timeoverdely(float seconds);

  static void describe(engine::TypeBuilder<timeManager>& t);
};

}  // namespace levelplay
