/*
 * Forwards the component-facing calls to the current engine's TweenModule. The four request
 * functions differ only in the operation they pass to send, which turns a missing module or an
 * exception into Refused.
 */
#include "platform/packages/tween/tween.h"

#include <fmt/format.h>

#include "platform/core/engine.h"
#include "platform/packages/tween/tween_module.h"

namespace engine::tween {

namespace {

TweenStatus send(GameObject& obj, TweenOp op, const TweenArgs& args) {
  // Requests come from component code; nothing may escape into it.
  try {
    Engine& engine = Engine::current();
    TweenModule* module = engine.module<TweenModule>();
    if (!module) {
      engine.log().error(
          fmt::format("{} on {}: the tweening package is not installed", opName(op), obj.path()));
      return TweenStatus::Refused;
    }
    return module->request(obj, op, args);
  } catch (...) {
    // This path writes no log line, so a Refused without a message can mean that something threw.
    return TweenStatus::Refused;
  }
}

}  // namespace

TweenStatus moveTo(GameObject& obj, const TweenArgs& args) {
  return send(obj, TweenOp::MoveTo, args);
}

TweenStatus rotateTo(GameObject& obj, const TweenArgs& args) {
  return send(obj, TweenOp::RotateTo, args);
}

TweenStatus rotateBy(GameObject& obj, const TweenArgs& args) {
  return send(obj, TweenOp::RotateBy, args);
}

TweenStatus scaleTo(GameObject& obj, const TweenArgs& args) {
  return send(obj, TweenOp::ScaleTo, args);
}

void stop(GameObject& obj) {
  // Nothing here catches exceptions as send does, so the engine's existence is checked before it
  // is asked for; without an engine or module, stop does nothing.
  if (!Engine::exists()) return;
  if (TweenModule* module = Engine::current().module<TweenModule>()) module->stop(obj);
}

}  // namespace engine::tween
