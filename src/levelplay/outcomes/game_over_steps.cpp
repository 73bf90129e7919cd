/*
 * Holds the single steps from which the hazards and the win sequences build their endings, so each
 * caller chooses which to use and in what order.
 */
#include "levelplay/outcomes/game_over_steps.h"

#include "platform/audio/audio.h"
#include "platform/physics/rigidbody.h"
#include "shared/names.h"
#include "shared/scene_links.h"

namespace levelplay {

// Searches by name on every call and keeps nothing, so callers must test for null each time.
gamecntroler* findController() {
  return links::findOn<gamecntroler>(names::kGameController);
}

namespace gameoverterms {

void hudOff(gamecntroler& c) {
  c.ScaleChangetoZero();
}

void audioPaused() {
  engine::audio().setPaused(true);
}

void playerKinematic(gamecntroler& c) {
  if (auto* body = links::on<engine::Rigidbody>(c.Main_player))
    body->setKinematic(true);
  else
    engine::debugLog(c.describeSelf() + ": Main_player has no Rigidbody; not made kinematic");
}

// Afterwards water and traffic contacts that depend on gameoverchk stop counting, and parking no
// longer fills its bar.
void gatesCleared(gamecntroler& c) {
  c.gameoverchk = false;
  c.levelcompltchk = false;
  c.timeoverchk = false;
  c.pausechk = false;
}

void dialogOn(gamecntroler& c) {
  links::setActive(c.gameoverdialog, true);
}

void timeScaleZero() {
  // Scaled waits stand still from here on, so later steps need real time.
  engine::Engine::current().time().setTimeScale(0);
}

}  // namespace gameoverterms

}  // namespace levelplay
