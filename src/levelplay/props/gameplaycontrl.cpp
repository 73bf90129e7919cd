/*
 * Registers two object lists under their field names and adds no behaviour to them.
 */
#include "levelplay/props/gameplaycontrl.h"

namespace levelplay {

void gameplaycontrl::describe(engine::TypeBuilder<gameplaycontrl>& t) {
  t.name("gameplaycontrl")
      .field("levelno", &gameplaycontrl::levelno)
      .field("vans", &gameplaycontrl::vans);
}

}  // namespace levelplay
