#pragma once
// The engine as the game sets it up, with the outcomes fixture content and a scene loaded,
// plus lookups that fail the test instead of returning null.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/engine.h"

namespace outcomestest {

class LevelRig {
 public:
  /// Builds the engine, stores `levelConditions` = `level` and loads `scene`.
  LevelRig(const std::string& scene, int level);

  engine::Engine& engine() { return *engine_; }
  engine::PrefsStore& prefs() { return engine_->prefs(); }

  /// Runs `n` frames of 1/60 s.
  void frames(int n);
  /// Runs frames until `seconds` of unscaled time have passed.
  void seconds(float seconds);

  /// The object at a scene path; a test that asks for a missing one fails.
  engine::GameObject& object(std::string_view path);
  /// Component T on the object at a scene path.
  template <class T>
  T& on(std::string_view path) {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + std::string(path));
    return *c;
  }
  /// True while an object exists at the path.
  bool exists(std::string_view path) const;
  /// Timeline events of `kind` whose text contains `needle`.
  int events(std::string_view kind, std::string_view needle) const;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace outcomestest
