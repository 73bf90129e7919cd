/*
 * Ends the level as a loss after a deadly contact, or when another component calls gameover(), as
 * destruction does. Both routes end in gameovedely(), which carries out the whole sequence after
 * its wait, so play goes on until then.
 */
#include "levelplay/outcomes/collisiondetectionscript.h"

#include "levelplay/outcomes/game_over_steps.h"
#include "platform/physics/physics_types.h"
#include "shared/names.h"

namespace levelplay {

using namespace gameoverterms;

void collisiondetectionscript::onCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject) return;
  gamecntroler* controller = findController();
  if (!controller) return;
  gamveoverchkis = controller->gameoverchk;
  const engine::GameObject& other = *collision.gameObject;
  // A traffic car counts only while gameoverchk is set. The other three tags count regardless of
  // it.
  const bool counts = other.compareTag(tags::kGameOver) || other.compareTag(tags::kGround) ||
                      other.compareTag(tags::kEnemy) ||
                      (other.compareTag(tags::kTrafficCar) && gamveoverchkis);
  if (!counts) return;
  engine::Engine::current().device().vibrate();
  startStep(&collisiondetectionscript::gameovedely, 0.5f);
}

void collisiondetectionscript::gameover() {
  // This route skips the tag and gate tests and does not vibrate.
  startStep(&collisiondetectionscript::gameovedely, 1.0f);
}

engine::Routine collisiondetectionscript::gameovedely(float seconds) {
  co_await engine::WaitSeconds{seconds};
  gamecntroler* controller = findController();
  // A level that is already being left keeps its HUD, audio and time scale untouched.
  if (!controller || controller->leavingLevel()) co_return;
  hudOff(*controller);
  audioPaused();
  gatesCleared(*controller);
  dialogOn(*controller);
  timeScaleZero();
}

void collisiondetectionscript::describe(engine::TypeBuilder<collisiondetectionscript>& t) {
  t.name("collisiondetectionscript")
      .state("gamveoverchkis", &collisiondetectionscript::gamveoverchkis)
      .method("gameover", &collisiondetectionscript::gameover)
      .timedStep("gameovedely", &collisiondetectionscript::gameovedely);
}

}  // namespace levelplay
