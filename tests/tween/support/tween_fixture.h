#pragma once
// An engine with only the tweening package, and components that record callbacks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/packages/tween/install.h"
#include "platform/packages/tween/tween.h"
#include "platform/packages/tween/tween_module.h"

namespace tweentest {

/// Counts calls of "ping" and "reset" and remembers the game time of each.
class CallCounter : public engine::Component {
 public:
  int pings = 0;
  int resets = 0;
  std::vector<double> pingTimes;
  void ping();
  void reset();
  static void describe(engine::TypeBuilder<CallCounter>& t);
};

/// Registers no method at all.
class Silent : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<Silent>& t);
};

class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() { engine::installTween(engine); }

  engine::TweenModule& tweens() { return *engine.module<engine::TweenModule>(); }
  engine::GameObject& make(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine.world().createObject(name, parent);
  }
  /// Runs frames of `dt` until `seconds` of frame time have passed.
  void run(float seconds, float dt = 0.02f) {
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) engine.frame(dt);
  }
  /// Log lines at warning level or above that contain `needle`.
  int problems(const std::string& needle);
  /// Every log line at warning level or above.
  int problems() { return problems(""); }

  engine::Engine engine;
};

}  // namespace tweentest
