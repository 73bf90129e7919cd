// The pulsing ad button: two one-second scale tweens on x and y that call each other back by
// name, one of them "Start", for as long as the button lives.

#include <gtest/gtest.h>

#include "frontend/ads/watchad.h"
#include "frontend/support/frontend_rig.h"
#include "platform/packages/tween/tween_module.h"

namespace frontendtest {
namespace {

constexpr float kSmall = 0.3913079f;
constexpr float kLarge = 0.5359897f;

TEST(PulsingAdButton, ScaleReachesEachSizeEverySecondOnXAndYOnly) {
  FrontendRig rig("ad_button", fixtureContent());
  engine::GameObject& button = rig.obj("/Canvas/watchvideo");
  const auto scale = [&] { return button.transform().localScale(); };
  rig.frames(1);  // start sends the first tween, which counts from the next frame
  rig.seconds(0.5f);
  EXPECT_NEAR(scale().x, (1 + kSmall) / 2, 1e-4);
  rig.seconds(0.5f);
  EXPECT_NEAR(scale().x, kSmall, 1e-5);
  EXPECT_NEAR(scale().y, kSmall, 1e-5);
  rig.seconds(1);
  EXPECT_NEAR(scale().x, kLarge, 1e-5);
  EXPECT_NEAR(scale().y, kLarge, 1e-5);
  for (int cycle = 0; cycle < 3; ++cycle) {
    rig.seconds(1);
    EXPECT_NEAR(scale().x, kSmall, 1e-4) << cycle;
    EXPECT_NEAR(scale().y, kSmall, 1e-4) << cycle;
    rig.seconds(1);
    EXPECT_NEAR(scale().x, kLarge, 1e-4) << cycle;
    EXPECT_NEAR(scale().y, kLarge, 1e-4) << cycle;
  }
  EXPECT_EQ(scale().z, 3);
  EXPECT_EQ(rig.problems(), 0);
}

TEST(PulsingAdButton, TheCallbacksReachTheComponentsObjectNotTheButton) {
  FrontendRig rig("ad_button", fixtureContent());
  engine::GameObject& other = rig.obj("/Canvas/other");
  rig.frames(1);
  rig.seconds(2);
  EXPECT_NEAR(other.transform().localScale().x, kLarge, 1e-4);
  rig.seconds(1);
  EXPECT_NEAR(other.transform().localScale().x, kSmall, 1e-4);
  EXPECT_EQ(other.transform().localScale().z, 0.5f);
}

TEST(PulsingAdButton, TheLevelsWatchVideoButtonPulsesItself) {
  FrontendRig rig("level");
  engine::GameObject& button = rig.obj("/Canvas/adbuttons/watchvideo");
  EXPECT_EQ(rig.on<frontend::watchad>("/Canvas/adbuttons/watchvideo").adbtn.get(), &button);
  button.setActive(true);
  rig.frames(1);
  EXPECT_EQ(rig.engine().module<engine::TweenModule>()->countOf(button), 1u);
}

}  // namespace
}  // namespace frontendtest
