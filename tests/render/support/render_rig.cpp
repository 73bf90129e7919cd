/*
 * Sets up the toys' game on the render fixtures and asks the content store why a scene would be
 * refused.
 */
#include "render/support/render_rig.h"

namespace rendertest {

testcommon::GameRig renderRig() {
  return testcommon::GameRig(testcommon::gameWithToysSetup(testcommon::fixture("render")));
}

std::vector<engine::LoadError> refusal(engine::Engine& e, const std::string& scene) {
  std::vector<engine::LoadError> errors;
  if (e.scenes().content().scene(scene, errors)) return {};
  return errors;
}

}  // namespace rendertest
