// The steering wheel at the edges a script cannot reach: exact values, NaN, frame rates,
// time scale 0, its event registration and its fixed centre.

#include <cmath>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "levelplay/controls/steercontroling.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace controlstest {
namespace {

using testcommon::GameRig;

using engine::EventTriggerType;
using engine::Vec2;
using engine::Vec3;

// Sends pointer events to a picture and checks the angle that levelplay::steercontroling makes of
// them. The wheel registers its handlers on the picture and takes its centre in the first frame,
// so a test must run a frame before it sends events. A drag changes the angle by how far the
// pointer has turned about that centre, with 0 degrees straight up, clockwise positive and y
// growing upwards. After a release, the frames that follow bring the angle back to 0.
class Wheel : public ::testing::Test {
 protected:
  Wheel() {
    rect_.anchor = Vec2(0, 0);
    rect_.anchoredPosition = Vec2(300, 200);  // the centre
    rect_.size = Vec2(200, 200);
    wheel_.UI_Element = &image_;
  }
  // The dispatch must return 1, so an event sent before the handlers exist fails here. A failed
  // ASSERT leaves only this helper, and the calling test goes on.
  void send(EventTriggerType type, float x, float y) {
    ASSERT_EQ(engine::dispatchPointer(picture_, type, engine::PointerEventData{Vec2(x, y)}), 1);
  }
  void down(float x, float y) { send(EventTriggerType::PointerDown, x, y); }
  void drag(float x, float y) { send(EventTriggerType::Drag, x, y); }
  void up(float x, float y) { send(EventTriggerType::PointerUp, x, y); }
  /// Grabs the wheel at the top and turns it to +150 (right) or -150 (left) degrees.
  void turnTo150(bool right) {
    // From the centre (300, 200) the grab points straight up. The drag ends at offset (50, -86.6)
    // or (-50, -86.6), 100 units from the centre and 150 degrees from up on either side.
    down(300, 300);
    drag(right ? 350 : 250, 113.39746f);
  }
  float shownAngle() const { return picture_.transform().localEulerAngles().z; }

  GameRig rig_;
  engine::GameObject& picture_ = rig_.create("wheel");
  engine::RectTransform& rect_ = picture_.addComponent<engine::RectTransform>();
  engine::Image& image_ = picture_.addComponent<engine::Image>();
  levelplay::steercontroling& wheel_ =
      rig_.create("steering").addComponent<levelplay::steercontroling>();
};

// The wheel has to append to the trigger the picture already has. The test's own entry stays at
// index 0, and one Drag event reaches both it and the wheel.
TEST_F(Wheel, RegistersItsThreeHandlersInOrderAfterEntriesAlreadyThere) {
  auto& trigger = picture_.addComponent<engine::EventTrigger>();
  int earlier = 0;
  trigger.add(EventTriggerType::Drag, [&](const engine::PointerEventData&) { ++earlier; });
  rig_.frames(1);
  ASSERT_EQ(picture_.getComponent<engine::EventTrigger>(), &trigger);
  ASSERT_EQ(trigger.triggers.size(), 4u);
  EXPECT_EQ(trigger.triggers[1].eventID, EventTriggerType::PointerDown);
  EXPECT_EQ(trigger.triggers[2].eventID, EventTriggerType::Drag);
  EXPECT_EQ(trigger.triggers[3].eventID, EventTriggerType::PointerUp);
  turnTo150(true);
  EXPECT_EQ(earlier, 1);
  EXPECT_EQ(wheel_.GetAngle(), 150);
}

TEST_F(Wheel, AfterADragAngleIsTheOldValueAndGetAngleTheNewOne) {
  rig_.frames(1);
  turnTo150(true);
  EXPECT_EQ(wheel_.angle, 0);
  EXPECT_EQ(wheel_.GetAngle(), 150);
  // 150 over a limit of 200, which the fixture leaves at its default.
  EXPECT_FLOAT_EQ(wheel_.GetClampedValue(), 0.75f);
  drag(400, 200);  // back to 90 degrees from up
  EXPECT_EQ(wheel_.angle, 150);
  EXPECT_EQ(wheel_.GetAngle(), 90);
  // The picture shows a positive angle turned clockwise.
  rig_.frames(1);
  // Clockwise is a negative z rotation, so 90 degrees shows as -90, read back as 270.
  EXPECT_NEAR(shownAngle(), 270, 1e-3f);
}

// At the centre the pointer has no direction, and normalising its zero offset would give NaN. Such
// a point counts as 0 degrees, so a later drag to the right measures 90.
TEST_F(Wheel, ThePointerExactlyOnTheCentreGivesAnAngleOfZero) {
  rig_.frames(1);
  down(300, 200);
  drag(300, 200);
  up(300, 200);
  EXPECT_EQ(wheel_.GetAngle(), 0);
  EXPECT_EQ(wheel_.angle, 0);
  down(300, 200);
  drag(400, 200);  // measured from 0, not from NaN
  EXPECT_EQ(wheel_.GetAngle(), 90);
  rig_.frames(1);
  EXPECT_FALSE(std::isnan(shownAngle()));
}

TEST_F(Wheel, ReleasedAt150ItLandsExactlyOnZeroAfterThreeQuartersOfASecond) {
  // 200 degrees a second: 45 frames at 60 fps, 30 at 40 fps, from either side.
  for (const auto& [dt, frames] : {std::pair{1.0f / 60, 45}, std::pair{0.025f, 30}}) {
    for (bool right : {true, false}) {
      SCOPED_TRACE(testing::Message() << "dt " << dt << (right ? " right" : " left"));
      rig_.frames(1, dt);
      turnTo150(right);
      ASSERT_EQ(wheel_.GetAngle(), right ? 150 : -150);
      up(right ? 350 : 250, 113.39746f);
      // Each frame but the last must take off exactly one step, 3.33 degrees at 60 fps or 5 at 40
      // fps. Comparing absolute values lets one check serve both sides.
      float last = wheel_.GetAngle();
      for (int i = 1; i < frames; ++i) {
        rig_.frames(1, dt);
        const float now = wheel_.GetAngle();
        EXPECT_NEAR(std::fabs(last) - std::fabs(now), 200 * dt, 1e-3f) << i;
        EXPECT_NE(now, 0) << i;
        last = now;
      }
      rig_.frames(1, dt);
      EXPECT_EQ(wheel_.GetAngle(), 0.0f);
      // Exact equality alone would accept -0, so the sign is checked too.
      EXPECT_FALSE(std::signbit(wheel_.GetAngle()));
      rig_.frames(3, dt);
      EXPECT_EQ(wheel_.GetAngle(), 0.0f);
    }
  }
}

// The first step leaves 45 - 40 = 5 degrees. The second is longer than that and has to stop at 0
// instead of swinging on to -35.
TEST_F(Wheel, ALastStepLongerThanTheRestSetsZero) {
  rig_.frames(1);
  down(300, 300);
  drag(320, 220);  // 45 degrees
  up(320, 220);
  rig_.frames(1, 0.2f);  // a 40-degree step
  EXPECT_EQ(wheel_.GetAngle(), 5);
  rig_.frames(1, 0.2f);
  EXPECT_EQ(wheel_.GetAngle(), 0);
}

TEST_F(Wheel, AReleasedWheelStandsStillWhileTimeStandsStill) {
  rig_.frames(1);
  turnTo150(true);
  up(350, 113.39746f);
  rig_.frames(3);
  const float held = wheel_.GetAngle();
  rig_.engine().time().setTimeScale(0);
  rig_.frames(30);
  EXPECT_EQ(wheel_.GetAngle(), held);
  rig_.engine().time().setTimeScale(1);
  rig_.frames(1);
  EXPECT_LT(wheel_.GetAngle(), held);
}

TEST_F(Wheel, AHeldWheelDoesNotReturn) {
  rig_.frames(1);
  turnTo150(true);
  rig_.frames(20);
  EXPECT_EQ(wheel_.GetAngle(), 150);
}

// On the new screen the picture's middle would be (960, 540). The two points are a quarter turn
// apart only as seen from the old centre (640, 360), so 90 shows that the first centre is still
// used.
TEST_F(Wheel, TheCentreIsNotTakenAgainWhenTheScreenChanges) {
  rect_.anchor = Vec2(0.5f, 0.5f);
  rect_.anchoredPosition = Vec2(0, 0);
  rig_.frames(1);  // centre (640, 360) on 1280 x 720
  rig_.engine().device().setScreenSize(1920, 1080);
  rig_.frames(1);
  down(640, 460);
  drag(740, 360);
  EXPECT_EQ(wheel_.GetAngle(), 90);
}

// Both the angle and the limit are 0 here, and 0 / 0 would be NaN; the clamped value has to be 0
// instead.
TEST_F(Wheel, ALimitOfZeroClampsToZeroWithoutDividingByIt) {
  wheel_.maximumSteeringAngle = 0;
  rig_.frames(1);
  turnTo150(true);
  EXPECT_EQ(wheel_.GetAngle(), 0);
  EXPECT_EQ(wheel_.GetClampedValue(), 0);
}

TEST_F(Wheel, ANegativeLimitClampsByItsSize) {
  wheel_.maximumSteeringAngle = -100;
  rig_.frames(1);
  turnTo150(true);
  EXPECT_EQ(wheel_.GetAngle(), 100);
  EXPECT_EQ(wheel_.GetClampedValue(), -1);  // the angle over the limit as the scene gives it
  // The drag goes on from the clamped 100, not from the 150 the pointer had reached: what went
  // past the limit is lost. The pointer turns from 150 back to 30, a change of -120, which gives
  // -20.
  drag(350, 286.60254f);                    // back to 30 degrees from up: 100 - 120
  EXPECT_NEAR(wheel_.GetAngle(), -20, 1e-3f);
}

// UI_Element is never set, so there is no picture to register on or turn; the frames still run and
// the rig counts no problem.
TEST(WheelWithoutPicture, RunsWithoutOne) {
  GameRig rig;
  auto& wheel = rig.create("steering").addComponent<levelplay::steercontroling>();
  rig.frames(3);
  EXPECT_EQ(wheel.GetAngle(), 0);
  EXPECT_EQ(rig.problems(), 0);
}

}  // namespace
}  // namespace controlstest
