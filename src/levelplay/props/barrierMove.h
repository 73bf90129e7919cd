#pragma once
// A barrier that swings without end between two angles, driven by tween callbacks.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

class barrierMove : public engine::Component {
 public:
  engine::ObjectRef b;

  void start() override;
  /// The upswing; also called back by name when the downswing ends.
  void Start();
  /// The downswing, called back by name when the upswing ends.
  void wapis();
  static void describe(engine::TypeBuilder<barrierMove>& t);

 private:
  void swing(float z, const char* oncomplete);
};

}  // namespace levelplay
