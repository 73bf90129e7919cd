/*
 * Collects bike controls from separate button calls and publishes them once per update. The
 * setters store requests in working fields such as accel and massShift; update then copies these
 * to the output fields and tilts the selected bike. Requests persist until another call changes
 * them, so each press needs its matching release.
 */
#include "levelplay/controls/controlHub.h"

#include <algorithm>

namespace levelplay {

namespace {
float clamp01(float f) {
  return std::clamp(f, 0.0f, 1.0f);
}
}  // namespace

void controlHub::update() {
  // A selection outside the list names no bike: nothing to drive this frame.
  if (carno < 0 || carno >= static_cast<int>(bikes.size())) return;
  // Reselected each frame, so a change of carno takes effect on the next update.
  bike = bikes[carno];
  reverse = reverses;
  Vertical = accel;
  VerticalMassShift = massShift;
  // An empty slot skips only the tilt; the outputs are still published.
  if (engine::GameObject* b = bike.get()) {
    if (FwdLean) b->transform().rotate(engine::Vec3(speedlean, 0, 0));
    if (BackLean) b->transform().rotate(engine::Vec3(-speedlean, 0, 0));
  }
  rearBrakeOn = rearbrake;
}

// Full input of 1 yields about 0.899, so ordinary throttle stays below what wheelie can request.
void controlHub::SetAccel(float f) {
  reverses = false;
  accel = clamp01(f) / 1.112f;
}

// Unlike SetAccel, the value is stored as given, with neither clamp nor scaling.
void controlHub::SetRev(float f) {
  reverses = true;
  accel = f;
}

void controlHub::verticalmassshiftFwd(float f) {
  FwdLean = true;
  massShift = clamp01(f);
}

// The caller passes a positive amount and the sign is applied here: 0.4 is stored as -0.4.
void controlHub::verticalmassshiftRev(float f) {
  BackLean = true;
  massShift = -clamp01(f);
}

// Leaves the reverse flag as the last SetAccel or SetRev call set it.
void controlHub::wheelie(float f) {
  accel = clamp01(f);
}

// Ends both lean directions at once; without this call the tilt would continue on every update.
void controlHub::lean() {
  massShift = 0;
  FwdLean = false;
  BackLean = false;
}

void controlHub::rearbrakes() {
  rearbrake = true;
}
void controlHub::rearbrakeOff() {
  rearbrake = false;
}

void controlHub::describe(engine::TypeBuilder<controlHub>& t) {
  using C = controlHub;
  t.name("controlHub")
      .field("bikes", &C::bikes)
      .field("carno", &C::carno)
      .field("bike", &C::bike)
      .field("speedlean", &C::speedlean)
      .field("accel", &C::accel)
      .field("massShift", &C::massShift)
      .field("Vertical", &C::Vertical)
      .field("VerticalMassShift", &C::VerticalMassShift)
      .field("reverse", &C::reverse)
      .field("rearBrakeOn", &C::rearBrakeOn)
      .state("reverses", &C::reverses)
      .state("rearbrake", &C::rearbrake)
      .state("FwdLean", &C::FwdLean)
      .state("BackLean", &C::BackLean)
      .method("SetAccel", &C::SetAccel)
      .method("SetRev", &C::SetRev)
      .method("verticalmassshiftFwd", &C::verticalmassshiftFwd)
      .method("verticalmassshiftRev", &C::verticalmassshiftRev)
      .method("wheelie", &C::wheelie)
      .method("lean", &C::lean)
      .method("rearbrakes", &C::rearbrakes)
      .method("rearbrakeOff", &C::rearbrakeOff);
}

}  // namespace levelplay
