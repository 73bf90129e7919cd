// The player's car: pedals, steering in both directions, freezing, the binding hooks and
// riding on what lies below, on a car and ground built in code.

#include <cmath>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "levelplay/controls/steercontroling.h"
#include "levelplay/vehicle/car_controller.h"
#include "platform/packages/touchcontrols/touch_controls.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using levelplay::CarController;

class CarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ground(Vec3(0, -0.5f, 0), Vec3(200, 1, 200));
    auto& ui = rig_.create("wheel");
    auto& rect = ui.addComponent<engine::RectTransform>();
    rect.anchor = Vec2(0, 0);
    rect.anchoredPosition = Vec2(200, 180);
    rect.size = Vec2(240, 240);
    auto& image = ui.addComponent<engine::Image>();
    wheelObj_ = &ui;
    auto& wheel = rig_.create("steering").addComponent<levelplay::steercontroling>();
    wheel.UI_Element = &image;

    car_ = &rig_.create("car");
    car_->transform().setPosition(Vec3(0, 0.308f, 0));
    auto& body = car_->addComponent<engine::Rigidbody>();
    body.useGravity = false;
    body.angularDrag = 0;
    auto& shape = car_->addComponent<engine::BoxCollider>();
    shape.size.value = Vec3(1.8f, 1, 4.2f);
    shape.center = Vec3(0, 0.5f, 0);
    car_->setLayer(8);
    CarController& c = car_->addComponent<CarController>();
    c.wheels.push_back(&wheel);
    rig_.frames(2);
  }

  engine::GameObject& ground(Vec3 at, Vec3 size) {
    auto& g = rig_.create("ground", at);
    g.addComponent<engine::BoxCollider>().size.value = size;
    return g;
  }
  void pedal(const char* name, bool held) { engine::touchControls().setButton(name, held); }
  // Takes the wheel at the top and turns it a quarter round, clockwise or not.
  void turnWheel(bool clockwise) {
    engine::dispatchPointer(*wheelObj_, engine::EventTriggerType::PointerDown, {Vec2(201, 300)});
    engine::dispatchPointer(*wheelObj_, engine::EventTriggerType::Drag,
                            {clockwise ? Vec2(320, 180) : Vec2(80, 180)});
  }
  CarController& car() { return *car_->getComponent<CarController>(); }
  engine::Rigidbody& body() { return *car_->getComponent<engine::Rigidbody>(); }
  Vec3 position() { return car_->transform().position(); }
  float yaw() {
    const float y = car_->transform().eulerAngles().y;
    return y > 180 ? y - 360 : y;
  }

  testcommon::GameRig rig_;
  engine::GameObject* car_ = nullptr;
  engine::GameObject* wheelObj_ = nullptr;
};

TEST_F(CarTest, AcceleratorReachesTopSpeedAndTheCarRollsToAStopWhenLetGo) {
  pedal("Accelerate", true);
  rig_.seconds(2);
  EXPECT_FLOAT_EQ(car().speed(), car().maxSpeed);
  // 1.2 s of acceleration (7.2 m) and 0.8 s at 12 m/s, give or take a physics step.
  EXPECT_NEAR(position().z, 16.8f, 0.3f);
  EXPECT_NEAR(position().x, 0, 1e-3f);
  pedal("Accelerate", false);
  rig_.seconds(2.1f);
  EXPECT_EQ(car().speed(), 0);
}

TEST_F(CarTest, ReverseDrivesBackAndAPedalAgainstTheMotionBrakesFirst) {
  pedal("Reverse", true);
  rig_.seconds(1.5f);
  EXPECT_FLOAT_EQ(car().speed(), -car().maxReverseSpeed);
  EXPECT_LT(position().z, -5);
  pedal("Reverse", false);
  pedal("Accelerate", true);
  rig_.frames(6);  // 0.1 s at the brake rate: from -6 to 0 takes 0.2 s
  EXPECT_LT(car().speed(), 0);
  EXPECT_GT(car().speed(), -6);
  rig_.frames(12);
  EXPECT_GT(car().speed(), 0);
}

TEST_F(CarTest, BrakeStopsWithinAFewMetres) {
  pedal("Accelerate", true);
  rig_.seconds(2);
  pedal("Accelerate", false);
  const float z = position().z;
  pedal("Brake", true);
  rig_.seconds(0.5f);
  EXPECT_EQ(car().speed(), 0);
  EXPECT_NEAR(position().z - z, 2.4f, 0.3f);  // 12 m/s at 30 m/s²
}

TEST_F(CarTest, ClockwiseWheelTurnsRightGoingForwardAndSwingsTheNoseLeftInReverse) {
  turnWheel(true);
  EXPECT_GT(car().speed(), -1);  // nothing moves before a pedal
  pedal("Accelerate", true);
  rig_.seconds(1);
  EXPECT_GT(yaw(), 10);
  EXPECT_GT(position().x, 0.5f);
  pedal("Accelerate", false);
  pedal("Brake", true);
  rig_.seconds(0.5f);
  pedal("Brake", false);
  const float before = yaw();
  pedal("Reverse", true);
  rig_.seconds(1);
  EXPECT_LT(yaw(), before - 5);
}

TEST_F(CarTest, AnticlockwiseWheelTurnsLeft) {
  turnWheel(false);
  pedal("Accelerate", true);
  rig_.seconds(1);
  EXPECT_LT(yaw(), -10);
  EXPECT_LT(position().x, -0.5f);
}

TEST_F(CarTest, AKinematicCarIsFrozenWhateverThePedalsSay) {
  pedal("Accelerate", true);
  rig_.seconds(1);
  body().setKinematic(true);
  const Vec3 at = position();
  rig_.seconds(1);
  EXPECT_EQ(car().speed(), 0);
  EXPECT_NEAR(position().z, at.z, 1e-4f);
}

TEST_F(CarTest, BindingHooksActLikeThePedals) {
  car().AcceleratePressed();
  rig_.seconds(1);
  EXPECT_GT(car().speed(), 5);
  car().AccelerateReleased();
  car().BrakePressed();
  rig_.seconds(0.5f);
  EXPECT_EQ(car().speed(), 0);
  car().BrakeReleased();
  car().ReversePressed();
  rig_.seconds(0.5f);
  EXPECT_LT(car().speed(), 0);
  car().ReverseReleased();
}

TEST_F(CarTest, RidesUpOntoARaisedFloorAndFallsOffItsEdge) {
  // A floor 0.2 m up (under the car's clearance) from z = 6 to z = 20; the ground ends at
  // z = 100.
  ground(Vec3(0, 0.1f, 13), Vec3(10, 0.2f, 14));
  pedal("Accelerate", true);
  rig_.seconds(1.5f);
  EXPECT_NEAR(position().y, 0.508f, 0.051f);
  rig_.seconds(1.5f);
  EXPECT_NEAR(position().y, 0.308f, 0.051f);
  rig_.seconds(8);
  EXPECT_GT(position().z, 100);
  EXPECT_LT(position().y, -5);
}

}  // namespace
