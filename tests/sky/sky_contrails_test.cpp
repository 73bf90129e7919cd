// Contrails: creators crossing the day sky, planes dropped every quarter second into a packed
// array, growing, fading and dying, everything frozen while contrails are off, and the loops
// kept inside the arrays made at wake-up whatever the counts become.

#include <vector>

#include <gtest/gtest.h>

#include "sky/support/sky_scene.h"

namespace skytest {
namespace {

using engine::ObjectRef;
using engine::Vec3;
using sceneeffects::VisSky;

// References into the sky's own fields, bound once by name. They show the current values after
// every frame, so a test that needs an earlier state must copy it, and the struct must not outlive
// the rig that owns the sky.
struct Contrails {
  std::vector<bool>& active;
  std::vector<float>& x;
  std::vector<float>& z;
  std::vector<float>& lifetime;
  std::vector<ObjectRef>& planes;
  int& live;

  explicit Contrails(VisSky& sky)
      : active(field<std::vector<bool>>(sky, "contrails_creator_active")),
        x(field<std::vector<float>>(sky, "contrails_creator_xpos")),
        z(field<std::vector<float>>(sky, "contrails_creator_zpos")),
        lifetime(field<std::vector<float>>(sky, "contrails_lifetime")),
        planes(field<std::vector<ObjectRef>>(sky, "contrails_object")),
        live(field<int>(sky, "contrail_planes_active")) {}

  // The live planes fill the first slots, each a live copy under the rig.
  void expectPacked(const engine::GameObject& rig) const {
    // A failed ASSERT leaves only this function, not the test that called it. The slot is checked
    // for null before it is dereferenced.
    for (int i = 0; i < live; ++i) {
      ASSERT_TRUE(planes[i]) << "slot " << i << " of " << live;
      ASSERT_EQ(planes[i]->transform().parent(), &rig);
      ASSERT_FALSE(planes[i]->destroyQueued()) << "slot " << i;
    }
  }
};

TEST(SkyContrails, CreatorsStartByDayAndDropAPlaneEveryQuarterSecond) {
  testcommon::GameRig rig = skyRig("sky_contrails");
  VisSky& sky = skyOf(rig);
  // With the clock stopped the scene keeps its starting hour, so night cannot fall during the run.
  sky.time_speed = 0;
  Contrails c(sky);
  rig.frames(10);
  int flying = 0;
  // Even a single creator with one chance in two per frame stays idle for ten frames only about
  // once in 1024 runs.
  for (std::size_t i = 0; i < c.active.size(); ++i) flying += c.active[i];
  ASSERT_GT(flying, 0) << "one chance in two a frame";
  rig.seconds(1);
  EXPECT_GT(c.live, 0);
  c.expectPacked(rig.object("/Sky"));
  for (int i = 0; i < c.live; ++i) {
    const engine::Transform& t = c.planes[i]->transform();
    // A plane starts with 120 to 200 and loses 5 a second. The oldest possible plane here has
    // lived 10 frames plus 1 s, about 1.17 s, so 1.2 s leaves a small margin: 120 - 6 = 114.
    EXPECT_GE(c.lifetime[i], 120 - 5 * 1.2f);
    EXPECT_LE(c.lifetime[i], 200);
    EXPECT_GE(t.localScale().x, 5);
    EXPECT_EQ(t.localScale().x, t.localScale().z) << "uniform";
    EXPECT_GE(t.position().y, 800);
    EXPECT_LE(t.position().y, 1200);
  }
  for (std::size_t i = 0; i < c.active.size(); ++i) {
    // The position of an idle creator means nothing yet, so only flying ones are held to the
    // 15000-wide field centred on the rig.
    if (!c.active[i]) continue;
    EXPECT_GT(c.x[i], -7500);
    EXPECT_LT(c.x[i], 7500);
    EXPECT_GT(c.z[i], -7500);
    EXPECT_LT(c.z[i], 7500);
  }
}

TEST(SkyContrails, NoCreatorStartsAtNight) {
  testcommon::GameRig rig = skyRig("sky_contrails");
  VisSky& sky = skyOf(rig);
  sky.time_speed = 0;
  sky.time_hour = 19;
  Contrails c(sky);
  rig.seconds(2);
  for (std::size_t i = 0; i < c.active.size(); ++i) EXPECT_FALSE(c.active[i]) << i;
  EXPECT_EQ(c.live, 0);
}

TEST(SkyContrails, WhileOffNothingStartsMovesGrowsAgesOrDies) {
  testcommon::GameRig rig = skyRig("sky_contrails");
  VisSky& sky = skyOf(rig);
  sky.time_speed = 0;
  sky.contrails_active = false;
  Contrails c(sky);
  rig.seconds(1);
  for (std::size_t i = 0; i < c.active.size(); ++i) EXPECT_FALSE(c.active[i]) << "none starts";

  sky.contrails_active = true;
  rig.seconds(2);
  ASSERT_GT(c.live, 0);
  sky.contrails_active = false;
  // These are copies on purpose: the members of c follow the sky, and comparing them with
  // themselves would prove nothing.
  const std::vector<bool> active = c.active;
  const std::vector<float> x = c.x, lifetime = c.lifetime;
  const int live = c.live;
  std::vector<float> scales;
  for (int i = 0; i < live; ++i) scales.push_back(c.planes[i]->transform().localScale().x);
  rig.seconds(3);
  // Exact equality, floats included: frozen means not written at all, not merely changed by
  // little.
  EXPECT_EQ(c.active, active);
  EXPECT_EQ(c.x, x);
  EXPECT_EQ(c.lifetime, lifetime);
  EXPECT_EQ(c.live, live);
  for (int i = 0; i < live; ++i) EXPECT_EQ(c.planes[i]->transform().localScale().x, scales[i]);

  sky.contrails_active = true;
  rig.frames(1);
  // Slot 0 still holds the same plane: the shortest life is 120 / 5 = 24 s, so none can have died
  // and been replaced this early.
  EXPECT_LT(c.lifetime[0], lifetime[0]) << "on again, the planes age";
}

TEST(SkyContrails, DeadPlanesAreReplacedByTheLastLiveOneAndAllDieWithin40Seconds) {
  testcommon::GameRig rig = skyRig("sky_contrails");
  VisSky& sky = skyOf(rig);
  sky.time_speed = 0;
  Contrails c(sky);
  rig.seconds(3);
  ASSERT_GT(c.live, 2);
  // A limit of 0 stops new planes but leaves the live ones ageing, so from here the count can only
  // fall.
  sky.MAX_CONTRAIL_PLANES = 0;  // no more planes from now on
  const engine::GameObject& root = rig.object("/Sky");
  int previous = c.live;
  // The longest life is 200 / 5 = 40 s; 41 s at 60 frames a second leaves one second to spare.
  for (int frame = 0; frame < 41 * 60 && c.live > 0; ++frame) {
    rig.frames(1);
    // The packing is checked after every frame because a hole could only show right after a death,
    // when the last live plane must move into the freed slot.
    c.expectPacked(root);
    ASSERT_LE(c.live, previous);
    previous = c.live;
  }
  EXPECT_EQ(c.live, 0);
  // Destruction is queued, so a plane that died in the last frame of the loop needs one more frame
  // to leave the children.
  rig.frames(1);
  int left = 0;
  // Only direct children of /Sky are looked at, so the template, which sits under /Sky/Clouds, is
  // not counted.
  for (engine::ObjectId id : root.transform().children())
    left += rig.world().get(id)->name() == "contrail";
  EXPECT_EQ(left, 0) << "every dead plane was destroyed";
}

TEST(SkyContrails, CountsRaisedAtRunTimeStayInsideTheArraysMadeAtWakeUp) {
  testcommon::GameRig rig = skyRig("sky_contrails");  // 3 creators, 50 planes
  VisSky& sky = skyOf(rig);
  sky.time_speed = 0;
  sky.MAX_CONTRAIL_CREATORS = 500;
  sky.MAX_CONTRAIL_PLANES = 100000;
  sky.MAX_CLOUDS = 100000;
  Contrails c(sky);
  // At four planes a second apiece, 3 creators can offer up to 120 planes in 10 s for 50 slots. No
  // plane dies within that time, so the array fills and must then refuse the rest.
  rig.seconds(10);
  EXPECT_EQ(c.active.size(), 3u);
  EXPECT_EQ(c.planes.size(), 50u);
  EXPECT_EQ(c.live, 50) << "full, and no plane past the last slot";
  c.expectPacked(rig.object("/Sky"));
  EXPECT_EQ(rig.problems(), 0);
}

}  // namespace
}  // namespace skytest
