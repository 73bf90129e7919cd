/*
 * Runs an endless pulse on the linked button: each tween's completion callback starts the other.
 */
#include "frontend/ads/watchad.h"

#include "shared/tween_request.h"

namespace frontend {

// The target's x and y go to `scale` in one linear tween; `oncomplete` must match a method name
// registered in describe, or the pulse stops.
void watchad::scaleTo(float scale, const char* oncomplete) {
  engine::TweenArgs args;
  args.set("x", scale)
      .set("y", scale)
      .set("time", 1.0f)
      .set("delay", 0.0f)
      .set("isLocal", true)
      .set("easetype", engine::EaseType::Linear)
      .set("oncomplete", oncomplete)
      .set("oncompletetarget", engine::ObjectRef(&gameObject()));
  tweens::scaleTo(adbtn, args);
}

void watchad::start() {
  Start();
}

void watchad::Start() {
  scaleTo(0.3913079f, "wapis");
}

void watchad::wapis() {
  scaleTo(0.5359897f, "Start");
}

void watchad::describe(engine::TypeBuilder<watchad>& t) {
  t.name("watchad")
      .field("adbtn", &watchad::adbtn)
      .required()
      .method("Start", &watchad::Start)
      .method("wapis", &watchad::wapis);
}

}  // namespace frontend
