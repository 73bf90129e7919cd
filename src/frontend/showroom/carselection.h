#pragma once
// The motion-only showroom: two arrow buttons slide the five cars along the row with the
// camera. No locks, coins, stat bars, paint or scene loads.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace frontend {

class carselection : public engine::Component {
 public:
  // Scene links.
  std::vector<engine::ObjectRef> carmodel;
  engine::ObjectRef nextbtn;
  engine::ObjectRef prevbtn;
  engine::ObjectRef camera;

  // State.
  int i = 0;  // the shown car; never reset

  void CarAnimNext();
  void CarAnimPrev();

  static void describe(engine::TypeBuilder<carselection>& t);

 private:
  /// Slides car `leaving` back, car `arriving` to the front and the camera to `arriving`.
  void slide(int leaving, int arriving);
};

}  // namespace frontend
