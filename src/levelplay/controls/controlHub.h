#pragma once
// Bike controls fed by the scene's buttons and sliders, handed to the selected bike each frame.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

class controlHub : public engine::Component {
 public:
  std::vector<engine::ObjectRef> bikes;
  int carno = 0;
  engine::ObjectRef bike;
  float speedlean = 0;
  float accel = 0;
  float massShift = 0;
  float Vertical = 0;
  float VerticalMassShift = 0;
  bool reverse = false;
  bool rearBrakeOn = false;

  void update() override;
  void SetAccel(float f);
  void SetRev(float f);
  void verticalmassshiftFwd(float f);
  void verticalmassshiftRev(float f);
  void wheelie(float f);
  void lean();
  void rearbrakes();
  void rearbrakeOff();

  static void describe(engine::TypeBuilder<controlHub>& t);

 private:
  bool reverses = false;
  bool rearbrake = false;
  bool FwdLean = false;
  bool BackLean = false;
};

}  // namespace levelplay
