#pragma once
// The bouncing-wheels display: four buttons lower a pair of the car's corners, and each such
// move, as it ends, sends all four corners back to their rest heights.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace frontend {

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

 private:
  /// A dance move of one corner to local height `y`, which calls `reset` back as it ends.
  void drop(const engine::ObjectRef& corner, float y);
  /// A return move of one corner to its rest height `y`.
  static void lift(const engine::ObjectRef& corner, float y);
};

}  // namespace frontend
