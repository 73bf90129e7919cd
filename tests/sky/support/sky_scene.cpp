/*
 * Loads a sky fixture scene and gives access to its VisSky and to registered fields. An
 * unregistered name both fails the test and throws, so fieldAddress returns no null.
 */
#include "sky/support/sky_scene.h"

namespace skytest {

testcommon::GameRig skyRig(const std::string& scene) {
  testcommon::GameRig rig(testcommon::fixture("sky"));
  rig.load(scene);
  return rig;
}

sceneeffects::VisSky& skyOf(testcommon::GameRig& rig) {
  return rig.on<sceneeffects::VisSky>("/Sky");
}

void* fieldAddress(engine::Component& c, std::string_view name) {
  if (const engine::FieldInfo* f = c.type().field(name)) return f->address(c);
  ADD_FAILURE() << c.type().name() << " registers no field " << name;
  throw testcommon::Missing(std::string(name));
}

}  // namespace skytest
