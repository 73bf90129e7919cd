// Ray casts: point, normal, distance and the collider hit; what rays skip.

#include <cmath>

#include <gtest/gtest.h>

#include "common/physics_rig.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::RaycastHit;
using engine::Vec3;
using testcommon::PhysicsRig;

// Places colliders in a physics rig, casts rays at them, mostly straight down, and compares the
// reported point, normal, distance and collider with values worked out from the box sizes.
// GoogleTest builds a new fixture for each test, so no scene carries over. Within one test every
// cast shares the same `hit`, so its fields have to be checked before the next successful cast
// replaces them. Tests that move or rescale objects after building the scene run a simulation step
// before casting again.
const Vec3 kDown(0, -1, 0);

class Raycasts : public ::testing::Test {
 protected:
  PhysicsRig rig;
  RaycastHit hit;
};

TEST_F(Raycasts, DownOntoATiltedBoxGivesItsTiltedNormalAndTag) {
  GameObject& slab = rig.box("slab", Vec3(0), Vec3(4, 1, 4));
  slab.transform().setEulerAngles(Vec3(0, 0, 30));
  slab.setTag("Ground");
  ASSERT_TRUE(rig.physics().raycast(Vec3(0, 5, 0), kDown, 10, hit));
  // Turning the up vector by 30 degrees about z gives (-sin 30, cos 30, 0), about (-0.5, 0.866,
  // 0), hence the minus on x.
  const float s = std::sin(glm::radians(30.0f)), c = std::cos(glm::radians(30.0f));
  EXPECT_NEAR(hit.normal.x, -s, 1e-3f);
  EXPECT_NEAR(hit.normal.y, c, 1e-3f);
  EXPECT_NEAR(hit.normal.z, 0, 1e-3f);
  // The top face is 0.5 from the centre along the normal; straight down it is 0.5 / cos 30.
  EXPECT_NEAR(hit.point.y, 0.5f / c, 2e-3f);
  // 0.5 / 0.866 is about 0.577, so a ray from y = 5 travels about 4.423.
  EXPECT_NEAR(hit.distance, 5 - 0.5f / c, 2e-3f);
  ASSERT_NE(hit.collider, nullptr);
  EXPECT_EQ(hit.collider->gameObject().tag(), "Ground");
}

TEST_F(Raycasts, HitsOnALargeGroundBoxAreExactEverywhere) {
  // A level's ground: vehicles and agents ride on these heights, so they must not scatter.
  rig.box("ground", Vec3(0, -0.5f, 0), Vec3(500, 1, 400));
  // The box reaches 250 in x and 200 in z from its centre, so each sample lies over it, the last z
  // only one unit from the edge. Its top is at -0.5 + 0.5 = 0.
  for (float x : {-240.0f, -97.3f, 0.0f, 13.7f, 180.1f})
    for (float z : {-190.0f, -3.3f, 55.5f, 199.0f}) {
      ASSERT_TRUE(rig.physics().raycast(Vec3(x, 1, z), kDown, 3, hit));
      EXPECT_NEAR(hit.point.y, 0, 1e-4f) << x << ", " << z;
      EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
    }
  // From the side the exact face and normal come back too.
  ASSERT_TRUE(rig.physics().raycast(Vec3(-260, -0.5f, 0), Vec3(1, 0, 0), 30, hit));
  // The left face is at x = -250, ten units from the start at -260.
  EXPECT_NEAR(hit.distance, 10, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-5f);
}

TEST_F(Raycasts, MissesBeyondItsLengthAndOnEmptyOrBadRays) {
  rig.box("slab", Vec3(0), Vec3(1));
  // The top of the unit box is at 0.5, 4.5 below the start: a length of 4 falls short and 4.6
  // reaches it.
  EXPECT_FALSE(rig.physics().raycast(Vec3(0, 5, 0), kDown, 4, hit));
  EXPECT_TRUE(rig.physics().raycast(Vec3(0, 5, 0), kDown, 4.6f, hit));
  // Neither a direction longer than one nor an infinite length may spoil the cast.
  EXPECT_TRUE(rig.physics().raycast(Vec3(0, 5, 0), kDown * 3.0f, INFINITY, hit));
  // A zero direction points nowhere and a NaN origin lies nowhere; both must come back as a plain
  // miss.
  EXPECT_FALSE(rig.physics().raycast(Vec3(0, 5, 0), Vec3(0), 10, hit));
  EXPECT_FALSE(rig.physics().raycast(Vec3(std::nanf(""), 5, 0), kDown, 10, hit));
  EXPECT_FALSE(rig.physics().raycast(Vec3(3, 5, 0), kDown, 10, hit));
}

TEST_F(Raycasts, TriggersAreSkippedUnlessAsked) {
  rig.box("floor", Vec3(0), Vec3(4, 1, 4));
  rig.trigger("zone", Vec3(0, 2, 0), Vec3(2));
  // The zone spans y from 1 to 3, right in the ray's way, so getting the floor shows that it was
  // passed through.
  ASSERT_TRUE(rig.physics().raycast(Vec3(0, 5, 0), kDown, 10, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "floor");
  // The layer mask comes before the trigger option, so it has to be spelled out; `~0u` lets every
  // layer through. The zone's top at 3 is 2 below the start.
  ASSERT_TRUE(
      rig.physics().raycast(Vec3(0, 5, 0), kDown, 10, hit, ~0u, engine::TriggerQuery::Collide));
  EXPECT_EQ(hit.collider->gameObject().name(), "zone");
  EXPECT_NEAR(hit.distance, 2, 1e-3f);
}

TEST_F(Raycasts, TheLayerMaskPicksWhatIsSeen) {
  rig.box("floor", Vec3(0), Vec3(4, 1, 4));
  GameObject& shelf = rig.box("shelf", Vec3(0, 2, 0), Vec3(2, 0.2f, 2));
  shelf.setLayer(8);
  // The shelf's top at 2.1 is above the floor's at 0.5, so with no mask given the shelf is met
  // first.
  ASSERT_TRUE(rig.physics().raycast(Vec3(0, 5, 0), kDown, 10, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "shelf");
  // Only bit 8 is cleared, which hides the shelf and keeps the floor. The last cast does the
  // reverse: only bit 3 is set, and neither box was put on that layer.
  ASSERT_TRUE(rig.physics().raycast(Vec3(0, 5, 0), kDown, 10, hit, ~(1u << 8)));
  EXPECT_EQ(hit.collider->gameObject().name(), "floor");
  EXPECT_FALSE(rig.physics().raycast(Vec3(0, 5, 0), kDown, 10, hit, 1u << 3));
}

TEST_F(Raycasts, ARayLeavesTheColliderItStartsIn) {
  rig.box("floor", Vec3(0), Vec3(4, 1, 4));
  GameObject& walker = rig.create("walker", Vec3(0, 1.5f, 0));
  walker.addComponent<engine::CharacterController>();
  // The ray starts at the walker's own position, so its controller would be the nearest candidate
  // if the collider around the start counted.
  ASSERT_TRUE(rig.physics().raycast(Vec3(0, 1.5f, 0), kDown, 3, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "floor");
}

TEST_F(Raycasts, HitsReportTheChildColliderOfACompoundAndFollowScale) {
  GameObject& car = rig.create("car", Vec3(0, 1, 0));
  rig.body(car, true);
  // The position is in world space even with a parent: the box is centred at y = 1, so its top is
  // at 1.5.
  rig.box("front", Vec3(0, 1, 1), Vec3(1), &car).setTag("frontcoll");
  GameObject& rear = rig.box("rear", Vec3(0, 1, -1), Vec3(1), &car);
  rear.setTag("backcoll");
  // Twice the height about a centre at y = 1 puts the top at 2.
  rear.transform().setLocalScale(Vec3(1, 2, 1));
  ASSERT_TRUE(rig.physics().raycast(Vec3(0, 5, 1), kDown, 10, hit));
  EXPECT_EQ(hit.collider->gameObject().tag(), "frontcoll");
  EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
  rig.steps(1);  // the scale change is taken up with the step
  ASSERT_TRUE(rig.physics().raycast(Vec3(0, 5, -1), kDown, 10, hit));
  EXPECT_EQ(hit.collider->gameObject().tag(), "backcoll");
  EXPECT_NEAR(hit.point.y, 2, 1e-3f);
}

TEST_F(Raycasts, AColliderMovedUnderABodyGoesWithIt) {
  GameObject& cart = rig.box("cart", Vec3(0), Vec3(1));
  engine::Rigidbody& rb = rig.body(cart, true);
  GameObject& crate = rig.box("crate", Vec3(3, 0, 0), Vec3(1));
  rig.steps(1);
  crate.transform().setParent(&cart);
  // The new parent's body must be known at once, before another step runs.
  EXPECT_EQ(crate.getComponent<engine::BoxCollider>()->attachedRigidbody(), &rb);
  rig.steps(1);
  cart.transform().setPosition(Vec3(0, 0, 10));
  rig.steps(1);
  // The crate was 3 along x from the cart and must now be at z = 10, with nothing left at its old
  // place.
  EXPECT_FALSE(rig.physics().raycast(Vec3(3, 5, 0), kDown, 10, hit));
  ASSERT_TRUE(rig.physics().raycast(Vec3(3, 5, 10), kDown, 10, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "crate");
  // Once unparented the crate keeps its world place, so sending the cart back to the origin must
  // not take it along.
  crate.transform().setParent(nullptr);
  rig.steps(1);
  cart.transform().setPosition(Vec3(0));
  rig.steps(1);
  EXPECT_TRUE(rig.physics().raycast(Vec3(3, 5, 10), kDown, 10, hit));
}

TEST_F(Raycasts, AMeshColliderIsHitOnItsTriangles) {
  GameObject& ramp = rig.create("ramp", Vec3(0));
  auto& mesh = ramp.addComponent<engine::MeshCollider>();
  mesh.vertices = {Vec3(-2, 0, -2), Vec3(2, 2, -2), Vec3(2, 2, 2), Vec3(-2, 0, 2)};
  // The two triangles share the edge from corner 0 to corner 2, and the ray at x = 0, z = 0 comes
  // down exactly on it, so a gap along the seam would show as a miss.
  mesh.triangles.indices = {0, 1, 2, 0, 2, 3};
  ASSERT_TRUE(rig.physics().raycast(Vec3(0, 5, 0), kDown, 10, hit));
  EXPECT_NEAR(hit.point.y, 1, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1 / std::sqrt(5.0f), 1e-3f);  // rises 2 over 4
  EXPECT_EQ(hit.collider, &mesh);
  // A box dropped on it lands on the slope (1.5 high at x = 1) instead of falling through.
  GameObject& crate = rig.box("crate", Vec3(1, 4, 0), Vec3(0.5f));
  rig.body(crate);
  rig.steps(40);
  // Resting on the slope at x = 1, the crate's centre would be above 1.5; the lower limit leaves
  // room for a little sliding.
  EXPECT_GT(crate.transform().position().y, 1.4f);
}

}  // namespace
}  // namespace physicstest
