// The rotators, CameraShake with its noise sources, and TerrainRand's settings.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "common/test_engine.h"
#include "platform/services/perlin.h"
#include "sceneeffects/motion/CameraShake.h"
#include "sceneeffects/motion/Noise.h"
#include "sceneeffects/motion/TerrainRand.h"
#include "sceneeffects/motion/rotators.h"

namespace motiontest {
namespace {

using engine::Quat;
using engine::Vec3;
using sceneeffects::CameraShake;
using sceneeffects::Noise;

// At 0.02 s a frame, 50 frames make one second, so a rate in degrees per second reads straight off
// a 50-frame run.
constexpr float kDt = 0.02f;

/// The angle in degrees between two rotations.
float degreesBetween(const Quat& a, const Quat& b) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped. The cap at 1 keeps rounding from handing acos a value outside its domain, which would
  // give NaN.
  const float d = std::min(1.0f, std::fabs(glm::dot(a, b)));
  // The dot product of two unit quaternions is the cosine of half the angle between them, hence
  // the factor 2.
  return glm::degrees(2 * std::acos(d));
}

Quat about(const Vec3& axis, float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

// The constructor only loads the scene; the tests run the frames themselves, so a pose read before
// the first frames call is the start pose.
class Rotors : public ::testing::Test {
 protected:
  Rotors() { rig_.load("rotors"); }
  Quat rotation(const char* path) { return rig_.object(path).transform().rotation(); }
  Vec3 position(const char* path) { return rig_.object(path).transform().position(); }
  testcommon::GameRig rig_{testcommon::fixture("motion")};
};

TEST_F(Rotors, RotatingZoneTurnsAboutTheWorldVerticalWhileEoleTurnTurnsAboutItsOwnX) {
  const Quat zone = rotation("/Zone"), blade = rotation("/Blade"), fast = rotation("/FastBlade");
  const Quat slow = rotation("/SlowZone");
  rig_.frames(50, kDt);  // one second
  // Tilted, the zone still turns about world up: the turn stands on the left.
  EXPECT_LT(degreesBetween(rotation("/Zone"), about(Vec3(0, 1, 0), 90) * zone), 0.05f);
  EXPECT_LT(degreesBetween(rotation("/SlowZone"), about(Vec3(0, 1, 0), 1) * slow), 0.01f);
  // The blades turn about their own X axes, whatever way they face: the turn stands on the right.
  EXPECT_LT(degreesBetween(rotation("/Blade"), blade * about(Vec3(1, 0, 0), 15)), 0.05f);
  EXPECT_LT(degreesBetween(rotation("/FastBlade"), fast * about(Vec3(1, 0, 0), 80)), 0.05f);
  // Their own X axes stay where they were; the zone's vertical axis is what stays for it.
  EXPECT_LT(glm::length(rig_.object("/Blade").transform().right() - blade * Vec3(1, 0, 0)), 1e-4f);
  // Guards the zone check: with the zone's own up axis on the world vertical, turning on the left
  // and on the right would give the same result and the test could not tell them apart.
  EXPECT_GT(glm::length(rig_.object("/Zone").transform().up() - zone * Vec3(0, 1, 0)), 0.1f);
  EXPECT_EQ(position("/Zone"), Vec3(0)) << "nothing else of the object is touched";
}

TEST_F(Rotors, RotateAtZeroDoesNothingAtStartOrLater) {
  const Quat idle = rotation("/Idle");
  rig_.frames(1, kDt);
  EXPECT_EQ(rotation("/Idle"), idle);
  rig_.frames(100, kDt);
  EXPECT_EQ(rotation("/Idle"), idle);
}

TEST_F(Rotors, RotateStartsCopiesOutOfPhaseThenTurnsAtItsRateAboutItsOwnAxes) {
  rig_.frames(1, kDt);
  // At start a random share of one second's turn, then the first frame's turn.
  const float a = rig_.object("/Spinner").transform().eulerAngles().y;
  const float b = rig_.object("/Spinner2").transform().eulerAngles().y;
  // At 90 degrees per second the first frame adds 1.8, so with a start share of 0 to 90 the yaw
  // lies between 1.8 and 91.8.
  for (float yaw : {a, b}) {
    EXPECT_GE(yaw, 90 * kDt - 1e-3f);
    EXPECT_LE(yaw, 90 + 90 * kDt + 1e-3f);
  }
  EXPECT_GT(std::fabs(a - b), 1) << "two copies do not start in step";
  // Read after the first frame, so the random start turn is already part of it; 25 more frames are
  // half a second, 22.5 degrees at 45 per second.
  const Quat tumbler = rotation("/Tumbler");
  rig_.frames(25, kDt);
  EXPECT_NEAR(rig_.object("/Spinner").transform().eulerAngles().y, std::fmod(a + 45, 360.0f),
              1e-2f);
  EXPECT_LT(degreesBetween(rotation("/Tumbler"), tumbler * about(Vec3(1, 0, 0), 22.5f)), 0.05f);
}

TEST_F(Rotors, TimeScaleZeroStopsEveryRotatorAndFreezesTheNoise) {
  rig_.frames(30, kDt);
  rig_.engine().time().setTimeScale(0);
  rig_.frames(1, kDt);  // the new scale shows in the next frame
  const std::vector<const char*> paths = {"/Zone",    "/SlowZone", "/Blade",       "/FastBlade",
                                          "/Spinner", "/Tumbler",  "/Crane/Camera"};
  std::vector<Quat> turns;
  for (const char* p : paths) turns.push_back(rotation(p));
  const Vec3 shaken = position("/Crane/Camera");
  auto& shake = rig_.on<CameraShake>("/Crane/Camera");
  const engine::Vec2 seed = shake.noiseBigX->seed;
  // Moved away by hand, it is put back on the same spot.
  rig_.object("/Crane/Camera").transform().setPosition(Vec3(50));
  // With no time passing, the turns and the noise step are zero, so exact equality is asked for
  // below instead of a tolerance.
  rig_.frames(40, kDt);
  for (std::size_t i = 0; i < paths.size(); ++i)
    EXPECT_EQ(rotation(paths[i]), turns[i]) << paths[i];
  EXPECT_EQ(position("/Crane/Camera"), shaken);
  EXPECT_EQ(shake.noiseBigX->seed, seed);
}

TEST_F(Rotors, CameraShakeWithBothRadiiZeroStaysAtItsStart) {
  rig_.frames(200, kDt);
  EXPECT_EQ(position("/Calm"), Vec3(5, 6, 7));
}

TEST_F(Rotors, CameraShakeSwaysAroundItsStartInTheWorldXYPlaneAndAMovingParentDoesNotCarryIt) {
  rig_.frames(1, kDt);
  auto& shake = rig_.on<CameraShake>("/Crane/Camera");
  EXPECT_EQ(shake.initPos, Vec3(1, 12, -3)) << "its world position at start";
  EXPECT_EQ(shake.myTransform.get(), &rig_.object("/Crane/Camera"));
  engine::GameObject& crane = rig_.object("/Crane");
  float lowX = 1e9f, highX = -1e9f, lowY = 1e9f, highY = -1e9f;
  // 3000 frames are one minute. The big layer's noise point moves 0.5 * 60 = 30 units along each
  // axis meanwhile, enough to show a wide sway, while the crane ends almost 150 units away.
  for (int i = 0; i < 3000; ++i) {
    crane.transform().setPosition(Vec3(0.05f * i, 10, 0));  // the parent drives away
    rig_.frames(1, kDt);
    const Vec3 p = position("/Crane/Camera");
    EXPECT_EQ(p.z, -3);
    lowX = std::min(lowX, p.x - 1);
    highX = std::max(highX, p.x - 1);
    lowY = std::min(lowY, p.y - 12);
    highY = std::max(highY, p.y - 12);
  }
  for (float v : {lowX, lowY}) EXPECT_GE(v, -3.5f);
  for (float v : {highX, highY}) EXPECT_LE(v, 3.5f);
  // A wide sway, not a tremble in place.
  EXPECT_GT(highX - lowX, 2);
  EXPECT_GT(highY - lowY, 2);
  EXPECT_EQ(rig_.object("/Crane/Camera").transform().rotation(), Quat(1, 0, 0, 0));
}

TEST_F(Rotors, CameraShakeAddsBothLayersOfItsFourSourcesEachFrame) {
  rig_.frames(5, kDt);
  auto& shake = rig_.on<CameraShake>("/Crane/Camera");
  EXPECT_EQ(shake.noiseBigX->speed, 0.5f);
  EXPECT_EQ(shake.noiseBigY->speed, 0.5f);
  EXPECT_EQ(shake.noiseSmallX->speed, 2);
  EXPECT_EQ(shake.noiseSmallY->speed, 2);
  // Speeds are read at start only; radii every frame.
  shake.bigSpeed = 40;
  shake.bigRadius = 1;
  shake.smallRadius = 0.25f;
  // Copies of the sources, taken before the frame, predict it: stepping them by hand below leaves
  // the live ones alone.
  Noise bx = *shake.noiseBigX, by = *shake.noiseBigY, sx = *shake.noiseSmallX,
        sy = *shake.noiseSmallY;
  rig_.frames(1, kDt);
  // Update uses the time step of the frame just run, so the copies take the very step the live
  // sources took and the positions can match exactly.
  const Vec3 expected = shake.initPos + Vec3(bx.Update() * 1 + sx.Update() * 0.25f,
                                             by.Update() * 1 + sy.Update() * 0.25f, 0);
  EXPECT_EQ(position("/Crane/Camera"), expected);
  // At speed 0.5 a frame moves the seed by 0.01. Had the new bigSpeed of 40 been read, the step
  // would be 0.8 and the seeds would differ.
  EXPECT_EQ(shake.noiseBigX->seed, bx.seed);
  EXPECT_EQ(shake.noiseBigX->speed, 0.5f);
}

TEST(Noise, StartsAtARandomPointAndDriftsDiagonallyThroughPerlinNoise) {
  testcommon::GameRig rig;
  // Noise is stepped by hand here, but its step comes from the engine's frame time, so one frame
  // has to run first to make that kDt.
  rig.frames(1, kDt);
  Noise a(3), b(3);
  for (const Noise* n : {&a, &b}) {
    EXPECT_GE(n->seed.x, 0);
    EXPECT_LE(n->seed.x, 1);
    EXPECT_GE(n->seed.y, 0);
    EXPECT_LE(n->seed.y, 1);
  }
  EXPECT_NE(a.seed, b.seed);
  float last = a.Update();
  for (int i = 0; i < 500; ++i) {
    const engine::Vec2 before = a.seed;
    const float v = a.Update();
    EXPECT_NEAR(a.seed.x - before.x, 3 * kDt, 1e-5f);
    EXPECT_NEAR(a.seed.y - before.y, 3 * kDt, 1e-5f);
    // The seed moves first and is sampled afterwards; 2n - 1 maps a noise value of 0.5 to 0 and 1
    // to 1.
    EXPECT_EQ(v, 2 * engine::perlinNoise(a.seed.x, a.seed.y) - 1);
    EXPECT_GE(v, -1);
    EXPECT_LE(v, 1);
    EXPECT_LT(std::fabs(v - last), 0.3f) << "smooth from frame to frame";
    last = v;
  }
}

TEST_F(Rotors, TerrainRandOnlyHoldsItsSettings) {
  auto& field = rig_.on<sceneeffects::TerrainRand>("/Field");
  EXPECT_EQ(field.count, 250);
  EXPECT_EQ(field.randomRotationY, 360);
  EXPECT_EQ(field.randomRotationX, 0);
  EXPECT_TRUE(field.prefab.name.empty());
  rig_.frames(10, kDt);
  EXPECT_EQ(rig_.object("/Field").transform().childCount(), 0u);
  EXPECT_EQ(rig_.problems(), 0);
}

}  // namespace
}  // namespace motiontest
