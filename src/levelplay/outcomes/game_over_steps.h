#pragma once
// The terms the hazards share: HUD off, audio paused, player kinematic, gates cleared, dialog on.

#include "levelplay/controller/gamecntroler.h"

namespace levelplay {

/// The level controller on the active object named "gamecontroller", or null.
gamecntroler* findController();

/// The terms of a game-over sequence, each done on the controller it is given.
namespace gameoverterms {
void hudOff(gamecntroler& c);
void audioPaused();
void playerKinematic(gamecntroler& c);
void gatesCleared(gamecntroler& c);
void dialogOn(gamecntroler& c);
void timeScaleZero();
}  // namespace gameoverterms

}  // namespace levelplay
