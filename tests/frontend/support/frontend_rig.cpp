/*
 * Opens a scene by name under its build index, either keeping it loaded for a test or returning
 * just its load errors.
 */
#include "frontend/support/frontend_rig.h"

#include <algorithm>

namespace frontendtest {

namespace {

// The first match wins, so a scene listed at 2 and 3 gives 2; an unlisted one gives -1.
int buildIndex(engine::Engine& e, const std::string& scene) {
  const auto& build = e.scenes().buildList();
  const auto it = std::find(build.begin(), build.end(), scene);
  return it == build.end() ? -1 : static_cast<int>(it - build.begin());
}

}  // namespace

std::string fixtureContent() {
  return testcommon::fixture("frontend");
}

FrontendRig::FrontendRig(const std::string& scene, const std::string& contentDir)
    : GameRig(contentDir) {
  load(scene, buildIndex(engine(), scene));
}

std::vector<engine::LoadError> loadErrors(const std::string& scene, const std::string& contentDir) {
  testcommon::GameRig rig(contentDir);
  return rig.loadProblems(scene, buildIndex(rig.engine(), scene));
}

}  // namespace frontendtest
