#pragma once
// Tween requests on the objects that components hold as links.

#include "platform/core/ref.h"
#include "platform/packages/tween/tween.h"

namespace tweens {

/// Moves a linked object; Refused (and nothing done) when the link is unset or gone.
engine::TweenStatus moveTo(const engine::ObjectRef& target, const engine::TweenArgs& args);
/// Turns a linked object to an angle; Refused when the link is unset or gone.
engine::TweenStatus rotateTo(const engine::ObjectRef& target, const engine::TweenArgs& args);
/// Turns a linked object by whole turns; Refused when the link is unset or gone.
engine::TweenStatus rotateBy(const engine::ObjectRef& target, const engine::TweenArgs& args);
/// Scales a linked object; Refused when the link is unset or gone.
engine::TweenStatus scaleTo(const engine::ObjectRef& target, const engine::TweenArgs& args);

}  // namespace tweens
