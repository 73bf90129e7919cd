#pragma once
// Parking completion: the fill bar rises while the car's rear stays in the spot.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/slider.h"

namespace levelplay {

class reversecollision : public engine::Component {
 public:
  engine::ObjectRef reversetext;
  engine::ObjectRef Slidercontrol;
  engine::Ref<engine::Slider> sliderBarcntrl;
  engine::ObjectRef fillarea;
  float increaseFillArea = 0.5f;
  bool leveladd = false;
  bool levelcompletis = false;

  void start() override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  engine::Routine levelcompletdelly(float seconds);

  static void describe(engine::TypeBuilder<reversecollision>& t);

 private:
  void win();
};

}  // namespace levelplay
