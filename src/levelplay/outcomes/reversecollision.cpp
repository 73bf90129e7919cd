/*
 * Completes the level when the car's rear collider has stayed in the spot long enough. Each stay
 * callback raises the slider while the controller's levelcompltchk is set, and a nearly full
 * slider calls win(). That stops play and shows the completion dialog 0.25 s later. Leaving the
 * spot empties the bar.
 */
#include "levelplay/outcomes/reversecollision.h"

#include <fmt/format.h>

#include "levelplay/outcomes/game_over_steps.h"
#include "platform/physics/collider.h"
#include "shared/names.h"
#include "shared/scene_links.h"

namespace levelplay {

using engine::Engine;

void reversecollision::start() {
  // Arms win(), which clears the flag again.
  leveladd = true;
  Engine::current().time().setTimeScale(1);
  if (engine::Slider* s = sliderBarcntrl.get()) s->setEnabled(false);
  links::setActive(Slidercontrol, true);
}

void reversecollision::onTriggerStay(engine::Collider& other) {
  const gamecntroler* controller = findController();
  // Read again on every callback because the gate can open while the car is already inside.
  // Without a controller it counts as closed.
  levelcompletis = controller && controller->levelcompltchk;
  const engine::GameObject& obj = other.gameObject();
  if (obj.compareTag(tags::kBackCollider) && levelcompletis) {
    engine::debugLog("collided");
    engine::Slider* slider = sliderBarcntrl.get();
    if (slider) slider->setEnabled(true);
    links::setActive(Slidercontrol, true);
    links::setActive(fillarea, true);
    // A slider with an empty range cannot fill, so it never leads to a win.
    if (slider && slider->minValue() < slider->maxValue()) {
      slider->setValue(slider->value() + increaseFillArea);
      engine::debugLog(fmt::format("filling area{}", slider->value()));
      // Both bounds are exclusive. Starting at 0 with steps of 0.5, 198 callbacks reach 99 and do
      // not count; the next gives 99.5 and wins, provided the slider's range goes that far.
      if (99 < slider->value() && slider->value() < 101 && leveladd) win();
    }
  } else if (obj.compareTag(tags::kFrontCollider)) {
    engine::debugLog("else collided");
    links::setActive(reversetext, true);
  }
}

void reversecollision::win() {
  gamecntroler* controller = findController();
  // Returning before leveladd is cleared lets a later callback try again.
  if (!controller) return;
  gameoverterms::hudOff(*controller);
  gameoverterms::audioPaused();
  links::setActive(Slidercontrol, false);
  gameoverterms::playerKinematic(*controller);
  startStep(&reversecollision::levelcompletdelly, 0.25f);
  // Further stay callbacks during the wait must not start a second completion.
  leveladd = false;
  // Also closes gameoverchk, so contacts that depend on it cannot turn the win into a loss.
  gameoverterms::gatesCleared(*controller);
}

engine::Routine reversecollision::levelcompletdelly(float seconds) {
  co_await engine::WaitSeconds{seconds};
  gamecntroler* controller = findController();
  if (!controller || controller->leavingLevel()) co_return;
  links::setActive(controller->levlecompletedialog, true);
  // Set before Endfuntion() runs, as in the other completion sequences.
  controller->levelscompletlist = true;
  controller->Endfuntion();
}

// The tag is not checked: whichever collider leaves resets the bar, so the filling has to start
// over from 0.
void reversecollision::onTriggerExit(engine::Collider&) {
  links::setActive(reversetext, false);
  if (engine::Slider* s = sliderBarcntrl.get()) s->setValue(0);
  links::setActive(fillarea, false);
}

void reversecollision::describe(engine::TypeBuilder<reversecollision>& t) {
  t.name("reversecollision")
      .field("reversetext", &reversecollision::reversetext)
      .field("Slidercontrol", &reversecollision::Slidercontrol)
      .field("sliderBarcntrl", &reversecollision::sliderBarcntrl)
      .required()
      .field("fillarea", &reversecollision::fillarea)
      .field("increaseFillArea", &reversecollision::increaseFillArea)
      .field("leveladd", &reversecollision::leveladd)
      .field("levelcompletis", &reversecollision::levelcompletis)
      .timedStep("levelcompletdelly", &reversecollision::levelcompletdelly);
}

}  // namespace levelplay
