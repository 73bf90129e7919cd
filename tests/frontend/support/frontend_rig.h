#pragma once
// An engine as the game sets it up, on the shipped content or the front-end fixture, with a
// scene loaded and short ways to reach its objects.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace frontendtest {

/// The shipped content folder.
std::string shippedContent();
/// The front-end fixture content folder.
std::string fixtureContent();

class FrontendRig {
 public:
  /// Loads `scene` from `contentDir` under its first build index; no frame run.
  explicit FrontendRig(const std::string& scene, const std::string& contentDir = shippedContent());

  engine::Engine& e() { return *engine_; }
  /// Runs `n` frames of 1/60 s.
  void frames(int n);
  /// The object at `path`; fails the test (and throws) when there is none.
  engine::GameObject& obj(const std::string& path);
  /// Component T on the object at `path`; fails the test (and throws) when there is none.
  template <class T>
  T& on(const std::string& path) {
    T* c = obj(path).getComponent<T>();
    if (!c) fail(path + " has no such component");
    return *c;
  }

 private:
  [[noreturn]] void fail(const std::string& what);
  std::unique_ptr<engine::Engine> engine_;
};

/// The errors that refuse `scene` of `contentDir`; empty when it loads.
std::vector<engine::LoadError> loadErrors(const std::string& scene,
                                          const std::string& contentDir = shippedContent());

}  // namespace frontendtest
