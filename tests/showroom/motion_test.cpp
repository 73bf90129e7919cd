// Timings of the showroom's motion, frame by frame: the wheels of both cars turn their whole
// turns and stop 3.7 s after the press while the slides end 5.1 s after it, and the dancing
// car's corners drop at 4 units a second.

#include <cmath>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "frontend/showroom/dancecar.h"
#include "frontend/showroom/selectcar.h"
#include "platform/packages/tween/tween_module.h"

namespace showroomtest {
namespace {

using testcommon::GameRig;

// Degrees turned about the object's own x axis between two local rotations, signed.
double turnAboutX(const engine::Quat& from, const engine::Quat& to) {
  const engine::Quat d = glm::inverse(from) * to;
  double deg = 2 * std::atan2(static_cast<double>(d.x), static_cast<double>(d.w)) * 180 / M_PI;
  if (deg > 180) deg -= 360;
  if (deg <= -180) deg += 360;
  return deg;
}

struct WheelTrack {
  explicit WheelTrack(engine::GameObject& w) : wheel(&w), last(w.transform().localRotation()) {}
  engine::GameObject* wheel;
  engine::Quat last;
  double turned = 0;
  int lastMoved = 0;  // frames after the press
};

TEST(ShowroomMotion, WheelsTurnTheirTurnsAndStopBeforeTheSlidesEnd) {
  GameRig rig(testcommon::shippedContent());
  rig.prefs().setInt("ONCE", 100);
  rig.load("showroom", 1);
  rig.frames(1);
  auto& tweens = *rig.engine().module<engine::TweenModule>();
  WheelTrack tracks[] = {
      WheelTrack(rig.object("/cars/car1/wheel_fl")), WheelTrack(rig.object("/cars/car1/wheel_fr")),
      WheelTrack(rig.object("/cars/car2/wheel_fl")), WheelTrack(rig.object("/cars/car2/wheel_fr")),
      WheelTrack(rig.object("/cars/car1/wheel_rl")), WheelTrack(rig.object("/cars/car2/wheel_rr"))};
  engine::GameObject& arriving = rig.object("/cars/car2");
  rig.on<frontend::selectcar>("/showroom").next();
  int slideEnded = 0;
  for (int f = 1; f <= 400; ++f) {
    rig.frames(1);
    for (auto& t : tracks) {
      const engine::Quat now = t.wheel->transform().localRotation();
      const double d = turnAboutX(t.last, now);
      t.turned += d;
      if (std::abs(d) > 1e-4) t.lastMoved = f;
      t.last = now;
    }
    if (slideEnded == 0 && tweens.countOf(arriving) == 0) slideEnded = f;
  }
  // The leaving car's spun wheels: two turns back; the arriving car's: four turns forward.
  EXPECT_NEAR(tracks[0].turned, -720, 0.5);
  EXPECT_NEAR(tracks[1].turned, -720, 0.5);
  EXPECT_NEAR(tracks[2].turned, 1440, 0.5);
  EXPECT_NEAR(tracks[3].turned, 1440, 0.5);
  // Elements 2 and 3 are not spun.
  EXPECT_EQ(tracks[4].lastMoved, 0);
  EXPECT_EQ(tracks[5].lastMoved, 0);
  // 0.1 s of the slide's delay, 0.1 s of the spin's own, 3.5 s of spin: 3.7 s at 60 frames a
  // second; the slides take 0.1 s and 5 s.
  for (int w = 0; w < 4; ++w) {
    EXPECT_EQ(tracks[w].lastMoved, 222) << w;
    EXPECT_EQ(tweens.countOf(*tracks[w].wheel), 0u) << w;
  }
  EXPECT_EQ(slideEnded, 306);
  EXPECT_NEAR(arriving.transform().position().x, 78.86f, 1e-4);
  EXPECT_NEAR(rig.object("/camera").transform().position().z, 295.95f, 1e-3);
}

// Frames of `dt` until the corner's local height reaches `y`.
int framesUntil(GameRig& rig, engine::GameObject& corner, float y, float dt) {
  for (int f = 1; f <= 10000; ++f) {
    rig.frames(1, dt);
    if (std::abs(corner.transform().localPosition().y - y) < 1e-6f) return f;
  }
  return -1;
}

TEST(DanceMotion, TheDropsLastTheirDistanceAtFourUnitsASecond) {
  GameRig rig(testcommon::shippedContent());
  rig.load("dancecar");
  constexpr float dt = 0.0005f;
  rig.frames(1, dt);
  auto& dance = rig.on<frontend::dancecar>("/dancecar");
  engine::GameObject& fl = rig.object("/car/FL");
  engine::GameObject& fr = rig.object("/car/FR");
  engine::GameObject& bl = rig.object("/car/BL");
  engine::GameObject& br = rig.object("/car/BR");

  dance.danceF();
  EXPECT_EQ(framesUntil(rig, fl, -0.3f, dt), 395);  // 0.79 in 0.1975 s
  EXPECT_FLOAT_EQ(fr.transform().localPosition().y, -0.3f);
  // Both returns head back to rest; the back corners, at rest, stay.
  EXPECT_EQ(framesUntil(rig, fl, 0.49f, dt), 395);
  EXPECT_FLOAT_EQ(fr.transform().localPosition().y, 0.49f);
  EXPECT_FLOAT_EQ(bl.transform().localPosition().y, 0.507f);
  EXPECT_FLOAT_EQ(br.transform().localPosition().y, 0.507f);

  dance.danceB();
  EXPECT_EQ(framesUntil(rig, bl, -0.051f, dt), 279);  // 0.558 in 0.1395 s
  EXPECT_FLOAT_EQ(br.transform().localPosition().y, -0.051f);
  EXPECT_FLOAT_EQ(fl.transform().localPosition().y, 0.49f);
  EXPECT_EQ(framesUntil(rig, br, 0.507f, dt), 279);
}

TEST(DanceMotion, APressDuringAReturnStartsFromWhereTheCornersAre) {
  GameRig rig(testcommon::shippedContent());
  rig.load("dancecar");
  rig.frames(1);
  auto& dance = rig.on<frontend::dancecar>("/dancecar");
  engine::GameObject& fl = rig.object("/car/FL");
  dance.danceF();
  rig.frames(12);  // the drop is over, the return under way
  rig.frames(6);
  const float mid = fl.transform().localPosition().y;
  ASSERT_GT(mid, -0.3f);
  ASSERT_LT(mid, 0.49f);
  dance.danceL();
  // In the next frame the return takes its last step up and the drop, starting from there,
  // its first step down; from then on the corner only drops.
  rig.frames(1);
  EXPECT_NEAR(fl.transform().localPosition().y, mid, 1e-4);
  rig.frames(1);
  EXPECT_NEAR(fl.transform().localPosition().y, mid - 4.0f / 60, 1e-4);
  // Its end calls reset again, and the corner returns to rest.
  EXPECT_GT(framesUntil(rig, fl, -0.2f, GameRig::kFrame), 0);
  EXPECT_GT(framesUntil(rig, fl, 0.49f, GameRig::kFrame), 0);
}

}  // namespace
}  // namespace showroomtest
