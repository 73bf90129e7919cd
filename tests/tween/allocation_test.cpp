// The advance loop allocates nothing, whatever its tweens are doing.

#include <gtest/gtest.h>

#include "tween/support/allocation_counter.h"
#include "tween/support/tween_fixture.h"

namespace tweentest {
namespace {

using engine::TweenArgs;
using engine::Vec3;
namespace tween = engine::tween;

class AllocationTest : public TweenFixture {};

// Fifty objects get five requests each, 250 in all, and the count then covers thirty advances, or
// 0.6 s of tween time.
TEST_F(AllocationTest, AdvancingAllocatesNothing) {
  engine::GameObject& rig = make("rig");
  rig.transform().setLocalPosition(Vec3(5, 0, 0));
  for (int i = 0; i < 50; ++i) {
    // Odd-numbered objects hang under a rig at x = 5, so their local and world positions differ.
    engine::GameObject& o = make("o" + std::to_string(i), i % 2 ? &rig : nullptr);
    o.addComponent<CallCounter>();
    // Runs from 0.05 to 0.11 s, so starts and ends fall on different advances.
    const float t = 0.05f + 0.01f * static_cast<float>(i % 7);
    tween::moveTo(o, TweenArgs().set("x", i).set("time", t).set("oncomplete", "reset"));
    tween::moveTo(
        o, TweenArgs().set("y", 2).set("delay", t).set("isLocal", true).set("onstart", "reset"));
    tween::rotateTo(o, TweenArgs().set("z", 300).set("speed", 400).set("looptype", "pingPong"));
    tween::rotateBy(o, TweenArgs()
                           .set("y", 1)
                           .set("time", t)
                           .set("looptype", "loop")
                           .set("oncomplete", "nosuchmethod"));
    // Lasts 0.15 to 0.33 s, so these tweens end inside the measured stretch.
    tween::scaleTo(o, TweenArgs().set("x", 2).set("time", 3 * t).set("easetype", "easeInBounce"));
  }
  // Whatever the requests and this first frame allocate falls before the count is taken.
  engine.frame(0.02f);
  auto& module = tweens();
  const std::size_t before = allocationCount();
  for (int i = 0; i < 30; ++i) module.advanceTweens(0.02f);
  EXPECT_EQ(allocationCount() - before, 0u);
  // The walk did begin, replace and end tweens on the way.
  EXPECT_LT(module.size(), 250u);
  EXPECT_GT(module.size(), 0u);
}

}  // namespace
}  // namespace tweentest
