/*
 * Resolves a linked object at the moment of the request and passes the arguments unchanged to the
 * engine's tween of the same name, returning that tween's own status. The link is checked first
 * because the engine functions take a reference, which a null pointer cannot supply; a caller can
 * therefore get Refused without any tween call having been made.
 */
#include "shared/tween_request.h"

namespace tweens {

engine::TweenStatus moveTo(const engine::ObjectRef& target, const engine::TweenArgs& args) {
  engine::GameObject* o = target.get();
  return o ? engine::tween::moveTo(*o, args) : engine::TweenStatus::Refused;
}

engine::TweenStatus rotateTo(const engine::ObjectRef& target, const engine::TweenArgs& args) {
  engine::GameObject* o = target.get();
  return o ? engine::tween::rotateTo(*o, args) : engine::TweenStatus::Refused;
}

engine::TweenStatus rotateBy(const engine::ObjectRef& target, const engine::TweenArgs& args) {
  engine::GameObject* o = target.get();
  return o ? engine::tween::rotateBy(*o, args) : engine::TweenStatus::Refused;
}

engine::TweenStatus scaleTo(const engine::ObjectRef& target, const engine::TweenArgs& args) {
  engine::GameObject* o = target.get();
  return o ? engine::tween::scaleTo(*o, args) : engine::TweenStatus::Refused;
}

}  // namespace tweens
