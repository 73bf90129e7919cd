/*
 * Steps through a row of five cars with two buttons. Each step in range starts three tweens, for
 * the leaving car, the arriving car and the camera, and shows or hides an arrow at the ends of the
 * row.
 */
#include "frontend/showroom/carselection.h"

#include "frontend/showroom/car_row.h"
#include "frontend/showroom/scene_arrays.h"
#include "shared/tween_request.h"

namespace frontend {

void carselection::CarAnimNext() {
  const int k = i;
  i = k + 1;
  if (k < 0 || k > 3) return;
  if (k == 0) prevbtn->setActive(true);
  slide(k, k + 1);
  // The step from index 3 arrives at 4, the last car, so there is nothing further to go to.
  if (k == 3) nextbtn->setActive(false);
}

void carselection::CarAnimPrev() {
  const int k = i;
  if (k >= 1 && k <= 4) {
    slide(k, k - 1);
    if (k == 1) prevbtn->setActive(false);
    if (k == 4) nextbtn->setActive(true);
  }
  i = k - 1;
}

// `arriving` must be 0 to 4, as it indexes kCameraZ unchecked; the callers pass 1 to 4 going
// forward and 0 to 3 going back. A car absent from `carmodel` is logged and skipped, and the
// camera still glides.
void carselection::slide(int leaving, int arriving) {
  if (const auto* car = entryOf(*this, carmodel, leaving, "carmodel"))
    tweens::moveTo(*car, slideRequest(kLeavingX));
  if (const auto* car = entryOf(*this, carmodel, arriving, "carmodel"))
    tweens::moveTo(*car, slideRequest(kArrivingX));
  tweens::moveTo(camera, glideRequest(kCameraZ[arriving]));
}

void carselection::describe(engine::TypeBuilder<carselection>& t) {
  t.name("carselection")
      .field("carmodel", &carselection::carmodel)
      .required()
      .field("nextbtn", &carselection::nextbtn)
      .required()
      .field("prevbtn", &carselection::prevbtn)
      .required()
      .field("camera", &carselection::camera)
      .required()
      .state("i", &carselection::i)
      .method("CarAnimNext", &carselection::CarAnimNext)
      .method("CarAnimPrev", &carselection::CarAnimPrev);
}

}  // namespace frontend
