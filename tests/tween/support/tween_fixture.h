#pragma once
// An engine with only the tweening package, and components that record callbacks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_engine.h"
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
  engine::TweenModule& tweens() { return *engine.module<engine::TweenModule>(); }
  engine::GameObject& make(const std::string& name, engine::GameObject* parent = nullptr) {
    return rig_.create(name, parent);
  }
  /// Runs frames of `dt` until `seconds` of frame time have passed.
  void run(float seconds, float dt = 0.02f) { rig_.seconds(seconds, dt); }

  testcommon::TestEngine rig_{{.install = engine::installTween}};
  engine::Engine& engine = rig_.engine();
};

}  // namespace tweentest
