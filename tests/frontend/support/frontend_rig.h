#pragma once
// The game's engine on the shipped content or the front-end fixture, with one scene loaded
// under its build index.

#include <string>
#include <vector>

#include "common/test_engine.h"

namespace frontendtest {

/// The front-end fixture content folder.
std::string fixtureContent();

class FrontendRig : public testcommon::GameRig {
 public:
  /// Loads `scene` from `contentDir` under its first build index; no frame run.
  explicit FrontendRig(const std::string& scene,
                       const std::string& contentDir = testcommon::shippedContent());

  engine::Engine& e() { return engine(); }
  /// The object at `path`; fails the test (and throws) when there is none.
  engine::GameObject& obj(const std::string& path, Where where = Where::current()) {
    return object(path, where);
  }
};

/// The errors that refuse `scene` of `contentDir`; empty when it loads.
std::vector<engine::LoadError> loadErrors(
    const std::string& scene, const std::string& contentDir = testcommon::shippedContent());

}  // namespace frontendtest
