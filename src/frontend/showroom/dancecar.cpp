#include "frontend/showroom/dancecar.h"

#include "shared/tween_request.h"

namespace frontend {

namespace {

// Rest heights of the corners.
constexpr float kFrontRest = 0.49f;
constexpr float kBackRest = 0.507f;

}  // namespace

void dancecar::danceF() {
  drop(FL, -0.3f);
  drop(FR, -0.3f);
}

void dancecar::danceB() {
  drop(BL, -0.051f);
  drop(BR, -0.051f);
}

void dancecar::danceL() {
  drop(FL, -0.2f);
  drop(BL, -0.051f);
}

void dancecar::danceR() {
  drop(FR, -0.2f);
  drop(BR, -0.051f);
}

void dancecar::reset() {
  lift(FL, kFrontRest);
  lift(FR, kFrontRest);
  lift(BL, kBackRest);
  lift(BR, kBackRest);
}

// "speed" sets the duration from the distance at 4 units a second: "time" has no effect.
void dancecar::drop(const engine::ObjectRef& corner, float y) {
  tweens::moveTo(corner, engine::TweenArgs()
                             .set("y", y)
                             .set("time", 1)
                             .set("delay", 0)
                             .set("speed", 4)
                             .set("isLocal", true)
                             .set("easetype", engine::EaseType::Linear)
                             .set("oncomplete", "reset")
                             .set("oncompletetarget", &gameObject()));
}

void dancecar::lift(const engine::ObjectRef& corner, float y) {
  tweens::moveTo(corner, engine::TweenArgs()
                             .set("y", y)
                             .set("time", 1)
                             .set("delay", 0)
                             .set("speed", 4)
                             .set("isLocal", true)
                             .set("easetype", engine::EaseType::Linear));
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
