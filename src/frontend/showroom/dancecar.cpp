/*
 * Moves the four corners of a car on their local height. A dance method lowers two of them, and
 * each of those tweens calls `reset` on this object when it completes, which raises all four
 * again.
 */
#include "frontend/showroom/dancecar.h"

#include "shared/tween_request.h"

namespace frontend {

namespace {

// Rest heights of the corners.
constexpr float kFrontRest = 0.49f;
constexpr float kBackRest = 0.507f;

}  // namespace

engine::TweenArgs cornerRequest(float y, const engine::GameObject* oncompletetarget) {
  engine::TweenArgs args;
  args.set("y", y)
      .set("time", 1)
      .set("delay", 0)
      .set("speed", 4)
      .set("isLocal", true)
      .set("easetype", engine::EaseType::Linear);
  // The callback is found by the name "reset", so it must match the method registered in
  // `describe`.
  if (oncompletetarget) args.set("oncomplete", "reset").set("oncompletetarget", oncompletetarget);
  return args;
}

// From rest the front corners travel 0.79 units, about 0.2 s at speed 4. Both carry the callback,
// so `reset` can run twice; the second run asks for the same heights.
void dancecar::danceF() {
  tweens::moveTo(FL, cornerRequest(-0.3f, &gameObject()));
  tweens::moveTo(FR, cornerRequest(-0.3f, &gameObject()));
}

void dancecar::danceB() {
  tweens::moveTo(BL, cornerRequest(-0.051f, &gameObject()));
  tweens::moveTo(BR, cornerRequest(-0.051f, &gameObject()));
}

// The front corner has 0.69 units to go and the rear 0.558, so from rest the rear one is due first
// to call `reset`.
void dancecar::danceL() {
  tweens::moveTo(FL, cornerRequest(-0.2f, &gameObject()));
  tweens::moveTo(BL, cornerRequest(-0.051f, &gameObject()));
}

void dancecar::danceR() {
  tweens::moveTo(FR, cornerRequest(-0.2f, &gameObject()));
  tweens::moveTo(BR, cornerRequest(-0.051f, &gameObject()));
}

// These requests name no target and so carry no callback; with one, each return to rest would call
// `reset` again without end.
void dancecar::reset() {
  tweens::moveTo(FL, cornerRequest(kFrontRest));
  tweens::moveTo(FR, cornerRequest(kFrontRest));
  tweens::moveTo(BL, cornerRequest(kBackRest));
  tweens::moveTo(BR, cornerRequest(kBackRest));
}

void dancecar::describe(engine::TypeBuilder<dancecar>& t) {
  t.name("dancecar")
      .field("FL", &dancecar::FL)
      .required()
      .field("FR", &dancecar::FR)
      .required()
      .field("BR", &dancecar::BR)
      .required()
      .field("BL", &dancecar::BL)
      .required()
      .method("danceF", &dancecar::danceF)
      .method("danceB", &dancecar::danceB)
      .method("danceL", &dancecar::danceL)
      .method("danceR", &dancecar::danceR)
      .method("reset", &dancecar::reset);
}

}  // namespace frontend
