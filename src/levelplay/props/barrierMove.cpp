/*
 * Keeps a barrier swinging by chaining two tweens, each naming the other's starter as its
 * completion callback.
 */
#include "levelplay/props/barrierMove.h"

#include "platform/packages/tween/tween.h"

namespace levelplay {

void barrierMove::swing(float z, const char* oncomplete) {
  engine::GameObject* barrier = b.get();
  // With no barrier no tween starts, so no callback comes and the cycle ends here.
  if (!barrier) return;
  engine::TweenArgs args;
  args.set("z", z)
      .set("time", 2.0f)
      .set("delay", 0.0f)
      .set("isLocal", true)
      .set("easetype", engine::EaseType::Linear)
      .set("oncomplete", oncomplete)
      .set("oncompletetarget", engine::ObjectRef(&gameObject()));
  engine::tween::rotateTo(*barrier, args);
}

// Differs from Start only in case: this is the engine's hook, and it sets off the first swing.
void barrierMove::start() {
  Start();
}

void barrierMove::Start() {
  swing(270, "wapis");
}

void barrierMove::wapis() {
  swing(200, "Start");
}

// The strings passed to swing must match the method names registered here.
void barrierMove::describe(engine::TypeBuilder<barrierMove>& t) {
  t.name("barrierMove")
      .field("b", &barrierMove::b)
      .method("Start", &barrierMove::Start)
      .method("wapis", &barrierMove::wapis);
}

}  // namespace levelplay
