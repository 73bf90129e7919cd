// The snow cover in the surfaces' alpha, the falling-snow emitters following the snowfall
// switch, and shelters.

#include <vector>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "sceneeffects/snow/ParticleTrigger.h"
#include "sceneeffects/snow/SnowGlobalControl.h"

namespace {

using engine::Vec3;
using sceneeffects::SnowGlobalControl;
using sceneeffects::SnowGlobalControlShared;

constexpr float kStep = 0.02f;

class SnowCover : public ::testing::Test {
 protected:
  explicit SnowCover(const char* scene = "cover") { rig_.load(scene); }

  SnowGlobalControl& control() { return rig_.on<SnowGlobalControl>("/SnowControl"); }
  static SnowGlobalControlShared& snow() { return SnowGlobalControl::shared(); }
  /// Alpha of the main colour the surface draws with.
  float alpha(const char* path) {
    return rig_.on<engine::Renderer>(path).drawnMaterial()->color().w;
  }
  void setAlpha(const char* path, float a) {
    engine::Material& m = *rig_.on<engine::Renderer>(path).material();
    engine::Color c = m.color();
    c.w = a;
    m.setColor(c);
  }
  bool emitting(const char* path = "/Flakes") {
    return rig_.on<engine::ParticleSystem>(path).emitting;
  }
  void place(const char* path, Vec3 at) { rig_.object(path).transform().setPosition(at); }

  testcommon::GameRig rig_{testcommon::fixture("snow")};
};

TEST_F(SnowCover, SnowingRaisesEverySurfaceFromItsOwnAlphaAndTheEmittersEmit) {
  setAlpha("/SurfaceB", 0.6f);
  rig_.steps(1);
  const float t = kStep * 1 * 0.0005f;
  EXPECT_FLOAT_EQ(alpha("/SurfaceA"), 0.3f + t);
  EXPECT_FLOAT_EQ(alpha("/SurfaceB"), 0.6f + t);
  // The cover reported is the one computed for the last surface in lookup order.
  EXPECT_FLOAT_EQ(snow().varAcum, 0.6f + t);
  EXPECT_EQ(snow().snowDir, 1);
  EXPECT_TRUE(snow().extSnowFall);
  EXPECT_FLOAT_EQ(snow().extTransitionSpeed, 1);
  EXPECT_TRUE(emitting());
  // Each surface has its own copy; the material they share is left as it was.
  EXPECT_FLOAT_EQ(rig_.on<engine::Renderer>("/SurfaceA").sharedMaterial()->color().w, 0.3f);
  // Red, green and blue stay.
  const engine::Color c = rig_.on<engine::Renderer>("/SurfaceA").drawnMaterial()->color();
  EXPECT_EQ(c.x, 1);
  EXPECT_EQ(c.y, 1);
  EXPECT_EQ(c.z, 1);
}

TEST_F(SnowCover, TheDirectionFollowsSnowfallAndMelt) {
  struct Case {
    bool snowFall, melt;
    int snowDir;
    bool emits;
  };
  for (const Case& c : {Case{true, false, 1, true}, Case{true, true, 1, true},
                        Case{false, true, -1, false}, Case{false, false, 0, false}}) {
    control().snowFall = c.snowFall;
    control().melt = c.melt;
    const float before = alpha("/SurfaceA");
    rig_.steps(1);
    EXPECT_EQ(snow().snowDir, c.snowDir) << c.snowFall << c.melt;
    EXPECT_EQ(emitting(), c.emits) << c.snowFall << c.melt;
    EXPECT_FLOAT_EQ(alpha("/SurfaceA"), before + c.snowDir * kStep * 0.0005f);
  }
}

TEST_F(SnowCover, TheCoverChangesBy0Point0005ASecondAtTransitionSpeedOne) {
  rig_.seconds(10);
  EXPECT_NEAR(alpha("/SurfaceA"), 0.3f + 10 * 0.0005f, 1e-5f);
  control().transitionSpeed = 100;
  rig_.seconds(2);
  EXPECT_NEAR(alpha("/SurfaceA"), 0.3f + 10 * 0.0005f + 2 * 100 * 0.0005f, 1e-4f);
}

// With no snow surfaces nothing computes a cover: it keeps its value, snowfall never switches
// itself off below it, and the emitters still follow the switch.
class NoSurfaces : public SnowCover {
 protected:
  NoSurfaces() : SnowCover("nosurfaces") {}
};

TEST_F(NoSurfaces, TheCoverKeepsItsValueAndTheEmittersFollowSnowfall) {
  rig_.steps(50);
  EXPECT_EQ(snow().varAcum, 0);  // as at process start
  EXPECT_TRUE(control().snowFall);
  EXPECT_TRUE(emitting());
  snow().varAcum = 0.7f;
  rig_.steps(50);
  EXPECT_EQ(snow().varAcum, 0.7f);
  EXPECT_TRUE(control().snowFall);
  control().snowFall = false;
  rig_.steps(1);
  EXPECT_FALSE(emitting());
  EXPECT_EQ(snow().snowDir, 0);
  control().snowFall = true;
  rig_.steps(1);
  EXPECT_TRUE(emitting());
  EXPECT_EQ(snow().varAcum, 0.7f);
}

TEST_F(SnowCover, ACoverAtOrAboveOffLevelSwitchesSnowfallOffInTheNextStep) {
  for (float offLevel : {0.3f + kStep * 0.0005f, 0.2f}) {
    rig_.restart();
    rig_.load("cover");
    control().offLevel = offLevel;
    rig_.steps(1);  // the cover is computed at or above offLevel
    ASSERT_GE(snow().varAcum, offLevel);
    EXPECT_TRUE(control().snowFall);
    EXPECT_TRUE(emitting());
    rig_.steps(1);
    EXPECT_FALSE(control().snowFall) << offLevel;
    EXPECT_EQ(snow().snowDir, 0);
    EXPECT_FALSE(emitting());
    EXPECT_TRUE(snow().extSnowFall);  // the copy was taken before the switch
    rig_.steps(1);
    EXPECT_FALSE(snow().extSnowFall);
  }
}

TEST_F(SnowCover, SnowfallNeverSwitchesItselfBackOn) {
  control().offLevel = 0.3f;
  control().melt = true;
  rig_.steps(200);  // the cover melts far below offLevel
  EXPECT_LT(snow().varAcum, 0.3f);
  EXPECT_FALSE(control().snowFall);
  EXPECT_EQ(snow().snowDir, -1);
}

TEST_F(SnowCover, AtTransitionSpeedOneAThinSurfaceKeepsItsAlphaForEver) {
  rig_.load("thin");
  for (int i = 0; i < 20; ++i) {
    rig_.steps(100);
    EXPECT_EQ(alpha("/Thin"), 0.05f);
    EXPECT_EQ(snow().varAcum, 0.05f + kStep * 1 * 0.0005f);
  }
}

TEST_F(SnowCover, OnlyAlphasStrictlyBetweenOneTenthAndOneAreWritten) {
  control().transitionSpeed = 1000;  // 0.01 a step
  control().offLevel = 2;            // snowfall stays on
  // Twenty steps of SurfaceB, the last surface, from `start`: every alpha it shows lies
  // strictly between 0.1 and 1, and it has stopped.
  const auto run = [&](float start) {
    setAlpha("/SurfaceB", start);
    std::vector<float> seen;
    for (int i = 0; i < 20; ++i) {
      rig_.steps(1);
      seen.push_back(alpha("/SurfaceB"));
    }
    for (float a : seen) {
      EXPECT_GT(a, 0.1f);
      EXPECT_LT(a, 1.0f);
    }
    EXPECT_EQ(seen.back(), seen[seen.size() - 2]);
    return seen.back();
  };
  // Rising: it stops at its last value below 1 while the cover reports 1 or more.
  EXPECT_GT(run(0.95f), 0.98f);
  EXPECT_GE(snow().varAcum, 1.0f);
  // Melting: it stops at its last value above 0.1 while the cover reports 0.1 or less.
  control().snowFall = false;
  control().melt = true;
  EXPECT_LT(run(0.15f), 0.12f);
  EXPECT_LE(snow().varAcum, 0.1f);
}

TEST_F(SnowCover, TimeScaleZeroChangesNothing) {
  rig_.steps(5);
  rig_.engine().time().setTimeScale(0);
  rig_.frames(1);
  const float a = alpha("/SurfaceA");
  const SnowGlobalControlShared before = snow();
  control().offLevel = 0;  // would switch snowfall off in any step
  rig_.seconds(5);
  EXPECT_EQ(alpha("/SurfaceA"), a);
  EXPECT_EQ(snow().varAcum, before.varAcum);
  EXPECT_EQ(snow().snowDir, before.snowDir);
  EXPECT_EQ(snow().extSnowFall, before.extSnowFall);
  EXPECT_TRUE(control().snowFall);
  EXPECT_TRUE(emitting());
}

TEST_F(SnowCover, ObjectsThatGainTheTagTakePartAtOnce) {
  rig_.steps(1);
  const float b = alpha("/SurfaceB");
  rig_.object("/SurfaceB").setTag("Untagged");
  rig_.steps(3);
  EXPECT_EQ(alpha("/SurfaceB"), b);
  rig_.object("/SurfaceB").setTag("SnowSurfaces");
  rig_.steps(1);
  EXPECT_GT(alpha("/SurfaceB"), b);
}

TEST_F(SnowCover, TheClassWideStateOutlivesTheScene) {
  rig_.steps(10);
  const SnowGlobalControlShared before = snow();
  rig_.load("footprints");  // no snow control: nothing publishes
  rig_.steps(5);
  EXPECT_EQ(snow().varAcum, before.varAcum);
  EXPECT_EQ(snow().snowDir, before.snowDir);
}

// Shelters.
TEST_F(SnowCover, ThePlayerInAShelterStopsSnowfallAndLeavingStartsIt) {
  rig_.steps(1);
  place("/Player", Vec3(10, 1.1, 0));
  rig_.steps(1);  // entered after the step's handlers
  EXPECT_FALSE(control().snowFall);
  EXPECT_EQ(snow().snowDir, 1);  // reaches the state in the next step
  rig_.steps(1);
  EXPECT_EQ(snow().snowDir, 0);
  EXPECT_FALSE(emitting());
  place("/Player", Vec3(0, 1.1, 0));
  rig_.steps(1);
  EXPECT_TRUE(control().snowFall);
  rig_.steps(1);
  EXPECT_EQ(snow().snowDir, 1);
  EXPECT_TRUE(emitting());
}

TEST_F(SnowCover, LeavingAShelterEnteredWhileSnowfallWasOffTurnsItOn) {
  control().snowFall = false;
  rig_.steps(1);
  place("/Player", Vec3(10, 1.1, 0));
  rig_.steps(2);
  EXPECT_FALSE(control().snowFall);
  place("/Player", Vec3(0, 1.1, 0));
  rig_.steps(1);
  EXPECT_TRUE(control().snowFall);
}

TEST_F(SnowCover, LeavingAShelterAtOffLevelSwitchesSnowfallOffAgainInTheNextStep) {
  place("/Player", Vec3(10, 1.1, 0));
  rig_.steps(2);
  ASSERT_FALSE(control().snowFall);
  control().offLevel = 0.2f;  // below the cover
  place("/Player", Vec3(0, 1.1, 0));
  rig_.steps(1);
  EXPECT_TRUE(control().snowFall);
  rig_.steps(1);
  EXPECT_FALSE(control().snowFall);
  EXPECT_EQ(snow().snowDir, 0);
}

TEST_F(SnowCover, AnObjectNotTaggedPlayerChangesNothing) {
  for (bool snowFall : {true, false}) {
    control().snowFall = snowFall;
    rig_.steps(1);
    place("/Visitor", Vec3(10, 1.1, 0));
    rig_.steps(2);
    EXPECT_EQ(control().snowFall, snowFall);
    place("/Visitor", Vec3(0, 1.1, 5));
    rig_.steps(2);
    EXPECT_EQ(control().snowFall, snowFall);
  }
  EXPECT_EQ(rig_.problems(), 0);
}

// Scene data that breaks what the component expects is passed over.
class BrokenScene : public SnowCover {
 protected:
  BrokenScene() : SnowCover("broken") {}
};

TEST_F(BrokenScene, TaggedObjectsWithoutRendererOrEmitterAreSkipped) {
  rig_.steps(1);
  EXPECT_FLOAT_EQ(alpha("/Surface"), 0.3f + 0.01f);
  EXPECT_FLOAT_EQ(snow().varAcum, 0.31f);
  EXPECT_TRUE(emitting("/Flakes"));
  EXPECT_EQ(rig_.problems(), 0);
}

TEST_F(BrokenScene, AShelterWhoseSnowControlHasNoSnowGlobalControlDoesNothing) {
  for (Vec3 shelter : {Vec3(10, 1.1, 0), Vec3(-10, 1.1, 0)}) {
    place("/Player", shelter);
    rig_.steps(2);
    EXPECT_TRUE(control().snowFall);
    place("/Player", Vec3(0, 1.1, 0));
    control().snowFall = false;
    rig_.steps(1);
    EXPECT_FALSE(control().snowFall);
    control().snowFall = true;
  }
  // One warning for each shelter, naming it.
  EXPECT_EQ(rig_.problems("/WrongShelter"), 1);
  EXPECT_EQ(rig_.problems("snowControl /Ground has no SnowGlobalControl"), 1);
  EXPECT_EQ(rig_.problems("/LooseShelter"), 1);
  EXPECT_EQ(rig_.problems(), 2);
}

}  // namespace
