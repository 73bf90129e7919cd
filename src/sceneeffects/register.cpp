/*
 * Adds the scene effects' component classes to the engine's type registry, one add() call per
 * class. A new component needs both its header included here and its own line in registerTypes().
 */
#include "sceneeffects/register.h"

#include "sceneeffects/demo/CamMove.h"
#include "sceneeffects/demo/DemoScene.h"
#include "sceneeffects/demo/FPSWalk.h"
#include "sceneeffects/demo/PlanetMouseOrbit.h"
#include "sceneeffects/demo/PrefabChange.h"
#include "sceneeffects/demo/hideMouse.h"
#include "sceneeffects/demo/missiles.h"
#include "sceneeffects/motion/CameraShake.h"
#include "sceneeffects/motion/TerrainRand.h"
#include "sceneeffects/motion/rotators.h"
#include "sceneeffects/sky/CloudCam.h"
#include "sceneeffects/sky/VisSky.h"
#include "sceneeffects/sky/transparency.h"
#include "sceneeffects/sky/visibility.h"
#include "sceneeffects/snow/ParticleTrigger.h"
#include "sceneeffects/snow/SnowDeform.h"
#include "sceneeffects/snow/SnowFootprints.h"
#include "sceneeffects/snow/SnowGlobalControl.h"
#include "sceneeffects/storm/Lightning.h"
#include "sceneeffects/storm/ObjectRenderSorting.h"
#include "sceneeffects/storm/RealReflection.h"
#include "sceneeffects/storm/material_animation.h"

namespace sceneeffects {

void registerTypes(engine::TypeRegistry& types) {
  types.add<Lightning>();
  types.add<RealReflection>();
  types.add<Animatedsprite>();
  types.add<animatedtexture>();
  types.add<ObjectRenderSorting>();
  // These four share rotators.h; EoleTurn and EoleTurn1 are separate types because each has its
  // rate fixed in code.
  types.add<EoleTurn>();
  types.add<EoleTurn1>();
  types.add<Rotate>();
  types.add<RotatingZone>();
  // Noise, which CameraShake holds, is a plain class and not a component, so it has no entry.
  types.add<CameraShake>();
  types.add<TerrainRand>();
  types.add<CamMove>();
  types.add<FPSWalk>();
  types.add<hideMouse>();
  types.add<PlanetMouseOrbit>();
  types.add<PrefabChange>();
  types.add<Script_missile>();
  types.add<script_missile_Launcher>();
  types.add<DemoScene>();
  // VisSky and CloudCam work as a pair: VisSky renders the sampling camera, and CloudCam copies
  // out the pixels that VisSky then averages.
  types.add<VisSky>();
  types.add<CloudCam>();
  types.add<transparency>();
  types.add<visibility>();
  types.add<SnowGlobalControl>();
  types.add<ParticleTrigger>();
  types.add<SnowDeform>();
  types.add<SnowFootprints>();
  types.add<SnowFootprintsForRigidBody>();
}

}  // namespace sceneeffects
