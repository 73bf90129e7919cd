/*
 * Registers the weapon, weapon switcher and player component types with an engine, and adds no
 * module of its own.
 */
#include "platform/packages/firstperson/install.h"

#include "platform/packages/firstperson/fps_player.h"
#include "platform/packages/firstperson/fps_weapon.h"
#include "platform/packages/firstperson/fps_weapon_switcher.h"

namespace engine {

void installFirstPerson(Engine& engine) {
  engine.types().add<FpsWeapon>();
  engine.types().add<FpsWeaponSwitcher>();
  engine.types().add<FpsPlayer>();
}

}  // namespace engine
