#pragma once
// An engine as the game sets it up, with the level fixture content, and short ways to reach the
// level scene's objects.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levelplay/controller/gamecntroler.h"
#include "platform/core/engine.h"

namespace leveltest {

class LevelRig {
 public:
  /// Loads `scene` with "levelConditions" = `level` (absent when not given); no frame run.
  explicit LevelRig(std::optional<int> level = 1, const std::string& scene = "level");

  engine::Engine& e() { return *engine_; }
  /// Runs `n` frames of 1/60 s.
  void frames(int n);
  /// Runs frames until `seconds` of unscaled time have passed.
  void wait(float seconds);
  /// The object at `path`; fails the test (and throws) when there is none.
  engine::GameObject& obj(const std::string& path);
  /// Component T on the object at `path`; fails the test (and throws) when there is none.
  template <class T>
  T& on(const std::string& path) {
    T* c = obj(path).getComponent<T>();
    if (!c) fail(path + " has no such component");
    return *c;
  }
  levelplay::gamecntroler& controller() { return on<levelplay::gamecntroler>("/gamecontroller"); }
  /// Closes the briefing (HUD on).
  void startGame() { controller().startGame(); }
  bool active(const std::string& path) { return obj(path).activeInHierarchy(); }
  /// Debug-log lines written so far, in order.
  std::vector<std::string> logLines() const;
  /// True when some line contains `needle`.
  bool logged(const std::string& needle) const;

 private:
  [[noreturn]] void fail(const std::string& what);
  std::unique_ptr<engine::Engine> engine_;
};

/// Load errors of `scene` in the level fixture, as "path field: text" lines; empty when it loads.
std::vector<std::string> loadErrors(const std::string& scene);

}  // namespace leveltest
