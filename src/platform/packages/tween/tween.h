#pragma once
// The tweening package for components: move, turn and scale one object over a time or at a
// speed, with an ease, a delay, a loop type and callbacks by method name.
//
//   engine::TweenArgs args;
//   args.set("z", -88).set("delay", 0.1f).set("speed", 3).set("islocal", true);
//   engine::tween::rotateTo(arm, args);

#include "platform/core/object.h"
#include "platform/packages/tween/ease.h"
#include "platform/packages/tween/loop_type.h"
#include "platform/packages/tween/tween_args.h"

namespace engine {

/// What became of a request.
enum class TweenStatus {
  Queued,     // kept: it starts after its delay
  Duplicate,  // identical to a tween of its kind already waiting or running on the object
  Refused,    // a bad argument (logged), or no tweening module
};

namespace tween {

/// Moves `obj` to the coordinates named in `args` (world, or local with "isLocal").
TweenStatus moveTo(GameObject& obj, const TweenArgs& args);
/// Turns `obj` to the Euler angles named in `args` (world, or local), the shorter way per axis.
TweenStatus rotateTo(GameObject& obj, const TweenArgs& args);
/// Turns `obj` by whole turns about its own axes ("x" 4 is 1440 degrees about its x axis).
TweenStatus rotateBy(GameObject& obj, const TweenArgs& args);
/// Scales `obj` to the local scale named in `args`.
TweenStatus scaleTo(GameObject& obj, const TweenArgs& args);
/// Ends every tween of `obj` where it stands, without calling back.
void stop(GameObject& obj);

}  // namespace tween
}  // namespace engine
