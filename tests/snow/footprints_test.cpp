// Footprints of a walker moved by a character controller and of one moved by a rigid body.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "common/test_engine.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "sceneeffects/snow/SnowFootprints.h"
#include "sceneeffects/snow/SnowGlobalControl.h"
#include "sceneeffects/snow/surface_alignment.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using sceneeffects::SnowFootprints;
using sceneeffects::SnowFootprintsForRigidBody;
using sceneeffects::SnowGlobalControl;

/// Walks its object's character controller at a set velocity, one move each physics step.
class Stride : public engine::Component {
 public:
  Vec3 velocity{0};
  // Scales the velocity, in units a second, by the step's time. An object without a controller
  // stays where it is.
  void fixedUpdate() override {
    if (auto* cc = gameObject().getComponent<engine::CharacterController>())
      cc->move(velocity * engine::Engine::current().time().deltaTime());
  }
  static void describe(engine::TypeBuilder<Stride>& t) { t.name("Stride"); }
};

// The dot product of two unit quaternions is the cosine of half the angle between them, and q and
// -q are the same rotation, hence the absolute value. The default tolerance of 1e-4 lets through
// about 1.6 degrees.
bool sameRotation(const Quat& a, const Quat& b, float tol = 1e-4f) {
  return std::abs(glm::dot(a, b)) > 1 - tol;
}

class Footprints : public ::testing::Test {
 protected:
  // The cover lives in the class-wide state, not in the scene, so it is set here after loading.
  // 0.6 is above the 0.45 that a print needs, which leaves speed, reach and delay to the tests.
  Footprints(const char* scene = "footprints") {
    rig_.load(scene);
    SnowGlobalControl::shared().varAcum = 0.6f;
  }

  SnowFootprints& walker() { return rig_.on<SnowFootprints>("/Walker"); }
  /// The walker's controller reports this velocity without moving.
  void reportVelocity(Vec3 v) {
    // The velocity is written through the registered field's address. The cast is unchecked, so it
    // must match the type the controller registers.
    auto& cc = rig_.on<engine::CharacterController>("/Walker");
    *static_cast<Vec3*>(cc.type().field("velocity")->address(cc)) = v;
  }
  void place(const char* path, Vec3 at) { rig_.object(path).transform().setPosition(at); }
  /// The prints alive, oldest first.
  std::vector<GameObject*> prints() {
    // Looks at root objects only, and by name, so prints of the walker and of the sled come out in
    // one list. A print already queued for destruction counts as gone.
    std::vector<GameObject*> out;
    for (GameObject* o : rig_.world().roots())
      if ((o->name() == "print_right" || o->name() == "print_left") && !o->destroyQueued())
        out.push_back(o);
    return out;
  }
  std::vector<std::string> printNames() {
    std::vector<std::string> out;
    for (const GameObject* o : prints()) out.push_back(o->name());
    return out;
  }

  testcommon::GameRig rig_{testcommon::fixture("snow")};
};

// rightLeft tells the side of the next print: true gives a right one, and each print flips it. It
// is false after one print and true again after four.
TEST_F(Footprints, TheFirstPrintIsRightThenTheyAlternate) {
  reportVelocity(Vec3(1, 0, 0));
  rig_.steps(1);
  EXPECT_EQ(printNames(), (std::vector<std::string>{"print_right"}));
  EXPECT_FALSE(walker().rightLeft);
  rig_.steps(3);
  EXPECT_EQ(printNames(),
            (std::vector<std::string>{"print_right", "print_left", "print_right", "print_left"}));
  EXPECT_TRUE(walker().rightLeft);
  EXPECT_EQ(walker().feet.get(), prints().back());
  // A step sound with each print, on the walker's own source.
  const std::vector<std::string> sounds = rig_.events("sound");
  ASSERT_EQ(sounds.size(), 4u);
  for (const std::string& s : sounds) {
    EXPECT_TRUE(s == "play step1 on /Walker" || s == "play step2 on /Walker") << s;
  }
  // The last step made a print, so lastPrint equals the current game time.
  EXPECT_FLOAT_EQ(walker().lastPrint, static_cast<float>(rig_.engine().time().time()));
}

TEST_F(Footprints, APrintLiesWhereTheRayMetTheGroundTurnedToTheWalkersYaw) {
  rig_.object("/Walker").transform().setEulerAngles(Vec3(0, 90, 0));
  reportVelocity(Vec3(1, 0, 0));
  rig_.steps(1);
  ASSERT_EQ(prints().size(), 1u);
  const engine::Transform& p = prints()[0]->transform();
  // The hit point (0, 0, 0) plus the offset.
  EXPECT_NEAR(glm::distance(p.position(), Vec3(0, 0.01f, 0)), 0, 1e-4f);
  EXPECT_NEAR(walker().ry, 90, 1e-3f);
  EXPECT_TRUE(sameRotation(walker().reflected, Quat(1, 0, 0, 0)));
  EXPECT_TRUE(sameRotation(p.rotation(), engine::quatFromEuler(Vec3(0, 90, 0))));
}

// The ground here is tilted 30 degrees about Z. The product applies the 40 degree yaw first and
// the tilt second, so the print's up stays on the surface normal whatever the yaw. In the other
// order the yaw would swing the tilt around the world's Y axis.
TEST_F(Footprints, OnASlopeThePrintIsAlignedWithTheSurfaceAndThenTurned) {
  place("/Walker", Vec3(-10, 1.5f, 0));
  rig_.object("/Walker").transform().setEulerAngles(Vec3(0, 40, 0));
  reportVelocity(Vec3(1, 0, 0));
  rig_.steps(1);
  ASSERT_EQ(prints().size(), 1u);
  const Quat slope = engine::quatFromEuler(Vec3(0, 0, 30));
  EXPECT_TRUE(sameRotation(walker().reflected, slope));
  const engine::Transform& p = prints()[0]->transform();
  EXPECT_TRUE(
      sameRotation(p.rotation(), slope * glm::angleAxis(glm::radians(40.0f), Vec3(0, 1, 0))));
  EXPECT_NEAR(glm::distance(p.up(), slope * Vec3(0, 1, 0)), 0, 1e-4f);
}

// Speed and cover would allow a print in all three cases, so only the ray can prevent it. In the
// second the walker is at height 1.02 over ground at 0, and a reach of 0.9 falls short.
TEST_F(Footprints, NoPrintUnlessTheRayMeetsTheGroundWithinReach) {
  reportVelocity(Vec3(1, 0, 0));
  struct Case {
    const char* what;
    Vec3 at;
    float groundDistance;
  };
  for (const Case& c : {Case{"over a rock not tagged Ground", Vec3(10, 1.52f, 0), 1.5f},
                        Case{"ground out of reach", Vec3(0, 1.02f, 0), 0.9f},
                        Case{"over nothing", Vec3(100, 1.02f, 0), 1.5f}}) {
    place("/Walker", c.at);
    walker().groundDistance = c.groundDistance;
    rig_.steps(3);
    EXPECT_TRUE(prints().empty()) << c.what;
    // A failed attempt changes neither the side nor the time of the last print.
    EXPECT_TRUE(walker().rightLeft) << c.what;
    EXPECT_EQ(walker().lastPrint, 0) << c.what;
    EXPECT_EQ(rig_.eventCount("sound"), 0) << c.what;
  }
}

TEST_F(Footprints, NoPrintAtASpeedOfExactlyMinSpeedOrACoverOfExactly0Point45) {
  struct Case {
    float speed, cover;
    bool prints;
  };
  // Both limits are strict. Each row keeps one value well above its limit and puts the other on it
  // or just past it: 0.5 gives no print, 0.5001 does.
  for (const Case& c : {Case{0.5f, 0.6f, false}, Case{0.5001f, 0.6f, true}, Case{1, 0.45f, false},
                        Case{1, 0.4501f, true}}) {
    // A new game for each row keeps prints of an earlier row out of the count. The cover and the
    // velocity must then be set again.
    rig_.restart();
    rig_.load("footprints");
    SnowGlobalControl::shared().varAcum = c.cover;
    reportVelocity(Vec3(c.speed, 0, 0));
    rig_.steps(2);
    EXPECT_EQ(!prints().empty(), c.prints) << c.speed << " " << c.cover;
    // The class-wide record shows what the step saw.
    EXPECT_FLOAT_EQ(SnowFootprints::shared().playerVelocity, c.speed);
    EXPECT_FLOAT_EQ(SnowFootprints::shared().acum, c.cover);
    EXPECT_EQ(SnowFootprints::shared().playerCharacter.get(),
              &rig_.on<engine::CharacterController>("/Walker"));
  }
}

TEST_F(Footprints, NoPrintUntilGameTimeIsPastTheLastPrintAndTheDelay) {
  walker().footDelay = 1;
  reportVelocity(Vec3(1, 0, 0));
  std::vector<double> at;
  for (int i = 0; i < 150; ++i) {
    // Sounds are counted instead of prints because a print decays during the run, while its sound
    // event stays in the record.
    const std::size_t before = rig_.events("sound").size();
    rig_.steps(1);
    if (rig_.events("sound").size() > before) at.push_back(rig_.engine().time().time());
  }
  // 150 steps of 0.02 s make 3 s. The prints fall just after 1 s and just after 2 s, and a third
  // would need a time past 3 s.
  ASSERT_EQ(at.size(), 2u);
  // lastPrint starts at 0, so the first print waits for the delay too.
  EXPECT_GT(at[0], 1.0);
  EXPECT_LT(at[0], 1.0 + 0.03);
  EXPECT_GT(at[1] - at[0], 1.0 - 1e-4);
  EXPECT_LT(at[1] - at[0], 1.0 + 0.03);
}

TEST_F(Footprints, APrintLivesDecayRateSeconds) {
  reportVelocity(Vec3(1, 0, 0));
  rig_.steps(1);
  ASSERT_EQ(prints().size(), 1u);
  const engine::ObjectRef first = prints()[0];
  reportVelocity(Vec3(0));  // no more prints
  // The two waits bracket the scene's decay rate of 2 s: the print is there after 1.9 s and gone
  // after 2.1 s.
  rig_.seconds(1.9f, 0.02f);
  EXPECT_TRUE(first);
  rig_.seconds(0.2f, 0.02f);
  EXPECT_FALSE(first);
}

TEST_F(Footprints, ADecayRateOfZeroRemovesThePrintAtTheEndOfTheFrame) {
  walker().decayRate = 0;
  reportVelocity(Vec3(1, 0, 0));
  rig_.steps(1);
  // It was made, sounded and counted, and went as the frame ended.
  EXPECT_EQ(rig_.eventCount("sound"), 1);
  EXPECT_GT(walker().lastPrint, 0);
  EXPECT_FALSE(walker().rightLeft);
  // The reference turns empty with its object, while the side and the time of the print are kept.
  EXPECT_FALSE(walker().feet);
  EXPECT_TRUE(prints().empty());
}

TEST_F(Footprints, WithNoStepSoundsThePrintIsStillPlaced) {
  walker().footSounds.clear();
  reportVelocity(Vec3(1, 0, 0));
  rig_.steps(2);
  EXPECT_EQ(printNames(), (std::vector<std::string>{"print_right", "print_left"}));
  EXPECT_EQ(rig_.eventCount("sound"), 0);
  EXPECT_EQ(rig_.problems(), 0);
}

TEST_F(Footprints, AWalkerMovedByItsControllerPublishesItsSpeedAndLeavesATrail) {
  // Clears the reported velocity, so that the speed published later can only come from the
  // controller's own moves.
  reportVelocity(Vec3(0));
  auto& stride = rig_.object("/Walker").addComponent<Stride>();
  stride.velocity = Vec3(0, 0, 2);
  walker().footDelay = 0.25f;
  rig_.seconds(2, 0.02f);
  EXPECT_NEAR(SnowFootprints::shared().playerVelocity, 2, 1e-3f);
  const std::vector<GameObject*> trail = prints();
  // With steps of 0.02 s, a delay of 0.25 s is first passed after 13 steps, or 0.26 s. Two seconds
  // hold 7.7 such intervals, hence 7 or 8 prints.
  ASSERT_GE(trail.size(), 7u);
  ASSERT_LE(trail.size(), 8u);
  for (std::size_t i = 1; i < trail.size(); ++i) {
    const float dz = trail[i]->transform().position().z - trail[i - 1]->transform().position().z;
    EXPECT_NEAR(dz, 0.52f, 0.03f) << i;  // 0.26 s apart at 2 m/s
    EXPECT_NE(trail[i]->name(), trail[i - 1]->name());
  }
}

// Both walkers are in the scene, but the one with the controller stands still. The prints and
// sounds are therefore the sled's, and the other class's record must stay at zero speed.
TEST_F(Footprints, TheRigidBodyWalkerHasItsOwnClassWideFields) {
  rig_.on<engine::Rigidbody>("/Sled").setVelocity(Vec3(2, 0, 0));
  rig_.steps(2);
  const auto& rb = SnowFootprintsForRigidBody::shared();
  EXPECT_FLOAT_EQ(rb.playerVelocity, 2);
  EXPECT_FLOAT_EQ(rb.acum, 0.6f);
  EXPECT_EQ(rb.playerRigidbody.get(), &rig_.on<engine::Rigidbody>("/Sled"));
  EXPECT_EQ(SnowFootprints::shared().playerVelocity, 0);  // the standing walker's
  auto& sled = rig_.on<SnowFootprintsForRigidBody>("/Sled");
  EXPECT_EQ(printNames(), (std::vector<std::string>{"print_right", "print_left"}));
  EXPECT_TRUE(sled.rightLeft);
  EXPECT_EQ(rig_.events("sound"),
            (std::vector<std::string>{"play runner on /Sled", "play runner on /Sled"}));
  // The ray starts inside the sled's own sphere and meets the ground below it.
  EXPECT_NEAR(prints()[0]->transform().position().y, 0, 1e-4f);
}

class Defaults : public Footprints {
 protected:
  Defaults() : Footprints("defaults") {}
};

// Both walkers move at speed 5 and the cover is 0.6, so neither is what holds the prints back. The
// object count also catches anything spawned under another name.
TEST_F(Defaults, DoNothing) {
  reportVelocity(Vec3(5, 0, 0));
  rig_.on<engine::Rigidbody>("/Sled").setVelocity(Vec3(5, 0, 0));
  rig_.steps(50);
  EXPECT_TRUE(prints().empty());
  EXPECT_EQ(rig_.eventCount("sound"), 0);
  for (const Vec3& v : rig_.on<engine::MeshFilter>("/Snow").drawnMesh()->vertices())
    EXPECT_EQ(v.y, 0);
  EXPECT_EQ(rig_.world().objectCount(), 4u);
  EXPECT_EQ(rig_.problems(), 0);
}

// The print's surface alignment.
TEST(AlignToSurface, TurnsUpOntoTheNormalAndHalfATurnAboutXStraightDown) {
  struct Case {
    Vec3 normal;
    Quat expected;
  };
  // Half a turn in radians, so -half / 2 is a quarter turn back about Z, which takes up (0, 1, 0)
  // onto (1, 0, 0).
  const float half = glm::pi<float>();
  // The normals need not have unit length, and a zero normal gives no turn. The one a hair off
  // straight down must give the same half turn about X as the exact one.
  for (const Case& c : {
           Case{Vec3(0, 1, 0), Quat(1, 0, 0, 0)},
           Case{Vec3(0, 3, 0), Quat(1, 0, 0, 0)},
           Case{Vec3(0, -1, 0), glm::angleAxis(half, Vec3(1, 0, 0))},
           Case{Vec3(0, -2, 0), glm::angleAxis(half, Vec3(1, 0, 0))},
           Case{Vec3(1e-7f, -1, 0), glm::angleAxis(half, Vec3(1, 0, 0))},
           Case{Vec3(1, 0, 0), glm::angleAxis(-half / 2, Vec3(0, 0, 1))},
           Case{Vec3(0, 0, 0), Quat(1, 0, 0, 0)},
       }) {
    const Quat q = sceneeffects::alignToSurface(c.normal);
    // Dividing a zero vector by its length would give NaN, so the parts are checked before the
    // rotations are compared.
    EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) &&
                std::isfinite(q.z));
    EXPECT_TRUE(sameRotation(q, c.expected))
        << c.normal.x << " " << c.normal.y << " " << c.normal.z;
  }
  // Straight down keeps world X and turns Z over.
  const Quat down = sceneeffects::alignToSurface(Vec3(0, -1, 0));
  // Half a turn about Z would also take up to down, but would reverse X. The axes tell the two
  // apart, and to a much finer tolerance than sameRotation.
  EXPECT_NEAR(glm::distance(down * Vec3(1, 0, 0), Vec3(1, 0, 0)), 0, 1e-6f);
  EXPECT_NEAR(glm::distance(down * Vec3(0, 0, 1), Vec3(0, 0, -1)), 0, 1e-6f);
}

}  // namespace
