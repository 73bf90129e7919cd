// The window's finger off the UI: the press reaches what the front screen camera sees there.

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "game/finger.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/camera.h"

namespace runnertest {
namespace {

struct Presses : engine::Component {
  int count = 0;
  void onPointerPress() override { ++count; }
  static void describe(engine::TypeBuilder<Presses>& t) { t.name("Presses"); }
};

class FingerOffTheUi : public ::testing::Test {
 protected:
  // The crate stands 10 units along +z, in front of a camera at the origin that is not turned; its
  // box collider gives the press something to hit.
  FingerOffTheUi() {
    rig_.engine().types().add<Presses>();
    engine::GameObject& crate = rig_.world().createObject("crate");
    crate.transform().setPosition({0, 0, 10});
    crate.addComponent<engine::BoxCollider>();
    presses_ = &crate.addComponent<Presses>();
  }
  // `turn` is in degrees about the y axis: 0 faces the crate, 180 faces away from it.
  engine::Camera& camera(const char* name, float depth, float turn) {
    engine::GameObject& o = rig_.world().createObject(name);
    o.transform().setEulerAngles({0, turn, 0});
    auto& c = o.addComponent<engine::Camera>();
    c.depth = depth;
    return c;
  }
  void tapAt(engine::Vec2 at) {
    rig_.frames(1);
    play::Finger finger(rig_.engine());
    finger.down(at);
    finger.up(at);
  }
  testcommon::TestEngine rig_{testcommon::gameSetup()};
  Presses* presses_ = nullptr;
};

// (640, 360) is the middle of the 1280 x 720 screen, where the crate is seen; (40, 40) looks past
// it, so the count stays at 1.
TEST_F(FingerOffTheUi, APressOnAnObjectInViewPressesItAndOneBesideItPressesNothing) {
  camera("eye", 0, 0);
  tapAt({640, 360});
  EXPECT_EQ(presses_->count, 1);
  tapAt({40, 40});
  EXPECT_EQ(presses_->count, 1);
}

// The higher depth is drawn last and takes the touch: at 1 `away` comes after `towards` at 0, at
// -1 before it.
TEST_F(FingerOffTheUi, TheCameraDrawnLastIsTheViewTouched) {
  camera("towards", 0, 0);
  engine::Camera& away = camera("away", 1, 180);
  tapAt({640, 360});
  EXPECT_EQ(presses_->count, 0) << "the front camera looks away from the crate";
  away.depth = -1;
  tapAt({640, 360});
  EXPECT_EQ(presses_->count, 1);
}

}  // namespace
}  // namespace runnertest
