#pragma once
// The bouncing-wheels display: four buttons lower a pair of the car's corners, and each such
// move, as it ends, sends all four corners back to their rest heights.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/packages/tween/tween_args.h"

namespace frontend {

/// A corner's move to local height `y` at 4 units a second ("time" has no effect beside
/// "speed"): "y", "time" 1, "delay" 0, "speed" 4, "isLocal" true, "easetype" linear, then,
/// when `oncompletetarget` is given, "oncomplete" "reset" and "oncompletetarget".
engine::TweenArgs cornerRequest(float y, const engine::GameObject* oncompletetarget = nullptr);

class dancecar : public engine::Component {
 public:
  // Scene links: the corner objects, moved on their local height.
  engine::ObjectRef FL;
  engine::ObjectRef FR;
  engine::ObjectRef BR;
  engine::ObjectRef BL;

  void danceF();
  void danceB();
  void danceL();
  void danceR();
  void reset();

  static void describe(engine::TypeBuilder<dancecar>& t);
};

}  // namespace frontend
