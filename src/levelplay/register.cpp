/*
 * Adds the level's component types to the registry in a single pass, grouped roughly by outcomes,
 * pickups, props, controls and vehicle. It creates no components and keeps no state of its own.
 */
#include "levelplay/register.h"

#include "levelplay/controller/gamecntroler.h"
#include "levelplay/controller/timeManager.h"
#include "levelplay/controls/InputControl.h"
#include "levelplay/controls/bikeui.h"
#include "levelplay/controls/camposition.h"
#include "levelplay/controls/controlHub.h"
#include "levelplay/controls/steercontroling.h"
#include "levelplay/outcomes/BulletsDamage.h"
#include "levelplay/outcomes/barrelgameover.h"
#include "levelplay/outcomes/collisiondetectionscript.h"
#include "levelplay/outcomes/collisionscript.h"
#include "levelplay/outcomes/collisononwaterdectn.h"
#include "levelplay/outcomes/destruction.h"
#include "levelplay/outcomes/reversecollision.h"
#include "levelplay/outcomes/triggringcollision.h"
#include "levelplay/pickups/checkpoints.h"
#include "levelplay/pickups/coin_collect.h"
#include "levelplay/props/RotateScript.h"
#include "levelplay/props/barrelroll.h"
#include "levelplay/props/barrierMove.h"
#include "levelplay/props/destroyAfter.h"
#include "levelplay/props/falsecollider.h"
#include "levelplay/props/followEnemy.h"
#include "levelplay/props/gameplaycontrl.h"
#include "levelplay/props/gatearmtween.h"
#include "levelplay/props/landsliding.h"
#include "levelplay/props/lift.h"
#include "levelplay/props/lift_switch.h"
#include "levelplay/props/rocksactivater.h"
#include "levelplay/vehicle/car_controller.h"

namespace levelplay {

// A new component type needs both its include above and an add line here.
void registerTypes(engine::TypeRegistry& types) {
  types.add<gamecntroler>();
  types.add<timeManager>();
  types.add<collisiondetectionscript>();
  types.add<collisononwaterdectn>();
  types.add<barrelgameover>();
  types.add<BulletsDamage>();
  types.add<destruction>();
  types.add<triggringcollision>();
  types.add<collisionscript>();
  types.add<reversecollision>();
  types.add<coin_collect>();
  types.add<checkpoints>();
  types.add<gatearmtween>();
  // Its describe also registers the two methods that its tweens call back by name.
  types.add<barrierMove>();
  // Registered with lift_button as a named method beside its fields; falsecollider finds this type
  // by object name at run time.
  types.add<lift>();
  types.add<lift_switch>();
  types.add<falsecollider>();
  // These three come from their own headers. triggered_objects.h defines the same class names, so
  // including it here too would be a redefinition error.
  types.add<barrelroll>();
  types.add<rocksactivater>();
  types.add<landsliding>();
  // The same holds for these four and motion_props.h.
  types.add<followEnemy>();
  types.add<destroyAfter>();
  types.add<RotateScript>();
  types.add<gameplaycontrl>();
  // CarController takes its steering from the first active one in its wheels list, clamped to
  // -1..1.
  types.add<steercontroling>();
  types.add<controlHub>();
  types.add<camposition>();
  types.add<bikeui>();
  types.add<InputControl>();
  // Needs a Rigidbody on the same object; without one its start logs a warning and fixedUpdate
  // only holds the speed at 0.
  types.add<CarController>();
}

}  // namespace levelplay
