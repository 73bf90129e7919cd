#pragma once
// Makes an ad button pulse for as long as it lives: two scale tweens that name each other as
// their completion callbacks, one of them "Start", the once-at-start routine.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace frontend {

class watchad : public engine::Component {
 public:
  engine::ObjectRef adbtn;

  void start() override;
  /// Shrinks the button; also called back by name when it has grown.
  void Start();
  /// Grows the button, called back by name when it has shrunk.
  void wapis();
  static void describe(engine::TypeBuilder<watchad>& t);

 private:
  void scaleTo(float scale, const char* oncomplete);
};

}  // namespace frontend
