#include "sceneeffects/register.h"

#include "sceneeffects/snow/ParticleTrigger.h"
#include "sceneeffects/snow/SnowDeform.h"
#include "sceneeffects/snow/SnowFootprints.h"
#include "sceneeffects/snow/SnowGlobalControl.h"

namespace sceneeffects {

void registerTypes(engine::TypeRegistry& types) {
  types.add<SnowGlobalControl>();
  types.add<ParticleTrigger>();
  types.add<SnowDeform>();
  types.add<SnowFootprints>();
  types.add<SnowFootprintsForRigidBody>();
}

}  // namespace sceneeffects
