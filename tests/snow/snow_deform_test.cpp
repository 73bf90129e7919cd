// Snow meshes that rise with the cover and are ploughed by the player.

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "sceneeffects/common/capped_copies.h"
#include "sceneeffects/snow/SnowDeform.h"
#include "sceneeffects/snow/SnowFootprints.h"
#include "sceneeffects/snow/SnowGlobalControl.h"

namespace {

using engine::Vec3;
using sceneeffects::SnowDeform;
using sceneeffects::SnowFootprints;
using sceneeffects::SnowGlobalControl;

// grid5 is 5 x 5 vertices one metre apart around the object's origin; vertex z * 5 + x lies at
// (x - 2, 0, z - 2). The player stands 0.5 above the centre: within 1.2 of it lie the centre and
// its four neighbours.
constexpr int kCentre = 12;
constexpr int kNeighbour = 13;
constexpr int kCorner = 0;
constexpr int kNear[] = {7, 11, 12, 13, 17};
// Per physics step at transition speed 100: the rise of riseScale 10, and the press of plowPower
// 50 at cover 0.6.
constexpr float kRise = 10 * 0.02f * 100 * 0.0005f;
constexpr float kPress = 50 * 0.6f * 0.02f * 0.02f;

class Deform : public ::testing::Test {
 protected:
  Deform() { rig_.load("deform"); }

  SnowGlobalControl& control() { return rig_.on<SnowGlobalControl>("/SnowControl"); }
  SnowDeform& deform(const char* path = "/Snow") { return rig_.on<SnowDeform>(path); }
  /// Sets the cover, and how it changes: +1 snowing, -1 melting, 0 holding.
  void snow(float cover, int dir) {
    SnowGlobalControl::shared().varAcum = cover;
    control().snowFall = dir > 0;
    control().melt = dir < 0;
  }
  static void walkerSpeed(float v) { SnowFootprints::shared().playerVelocity = v; }
  engine::Mesh& mesh(const char* path = "/Snow") {
    return *rig_.on<engine::MeshFilter>(path).drawnMesh();
  }
  float height(int i, const char* path = "/Snow") { return mesh(path).vertices()[i].y; }
  int copiesNamed(const std::string& name) {
    int n = 0;
    for (const engine::GameObject* o : rig_.world().roots())
      if (o->name() == name && !o->destroyQueued()) ++n;
    return n;
  }

  testcommon::GameRig rig_{testcommon::fixture("snow")};
};

TEST_F(Deform, WhenCreatedItTakesItsOwnMeshAndItsVertexCount) {
  EXPECT_EQ(deform().vertCount, 25);
  EXPECT_EQ(deform().mytransform.get(), &rig_.object("/Snow"));
  auto& filter = rig_.on<engine::MeshFilter>("/Snow");
  ASSERT_TRUE(filter.ownMesh());
  EXPECT_NE(filter.ownMesh(), filter.sharedMesh);
}

TEST_F(Deform, ACoverOfExactly0Point52MovesNothing) {
  snow(0.52f, 1);
  walkerSpeed(1);
  rig_.steps(5);
  EXPECT_TRUE(deform().snowRise);
  EXPECT_FALSE(deform().snowPlow);
  for (const Vec3& v : mesh().vertices()) EXPECT_EQ(v.y, 0);
  EXPECT_EQ(copiesNamed("plow_puff"), 0);
}

TEST_F(Deform, AboveItTheMeshRisesWhileSnowingAndThePlayerPloughs) {
  snow(0.6f, 1);
  walkerSpeed(1);
  rig_.steps(1);
  EXPECT_TRUE(deform().snowRise);
  EXPECT_TRUE(deform().snowPlow);
  EXPECT_FLOAT_EQ(deform().acum, 0.6f);
  EXPECT_FLOAT_EQ(deform().transitionSpeed, 100);
  EXPECT_FLOAT_EQ(height(kCorner), kRise);
  for (int i : kNear) EXPECT_FLOAT_EQ(height(i), kRise - kPress) << i;
  // One plough particle for every pressed vertex, at the player with no rotation.
  EXPECT_EQ(copiesNamed("plow_puff"), 5);
  const engine::GameObject& puff = rig_.object("/plow_puff");
  EXPECT_EQ(puff.transform().position(), Vec3(0, 0.5, 0));
  EXPECT_EQ(puff.transform().rotation(), engine::Quat(1, 0, 0, 0));
  // The pass found the player.
  EXPECT_EQ(deform().plowTransform.get(), &rig_.object("/Player"));
  EXPECT_EQ(SnowDeform::shared().plow.get(), &rig_.object("/Player"));
  // Marks add up.
  rig_.steps(3);
  EXPECT_NEAR(height(kCentre), 4 * (kRise - kPress), 1e-6f);
  EXPECT_NEAR(height(kCorner), 4 * kRise, 1e-6f);
}

TEST_F(Deform, TheOtherMeshDeformsOnItsOwn) {
  snow(0.6f, 1);
  walkerSpeed(1);
  rig_.steps(2);
  // Too far from the player to be ploughed; the shared mesh is left as the file gives it.
  for (const Vec3& v : mesh("/FarSnow").vertices()) EXPECT_FLOAT_EQ(v.y, 2 * kRise);
  for (const Vec3& v : rig_.on<engine::MeshFilter>("/Snow").sharedMesh->vertices())
    EXPECT_EQ(v.y, 0);
}

TEST_F(Deform, WithTheCoverHoldingTheMeshDoesNotRiseButThePloughStillPresses) {
  snow(0.6f, 0);
  walkerSpeed(1);
  rig_.steps(2);
  EXPECT_EQ(SnowGlobalControl::shared().snowDir, 0);
  EXPECT_EQ(height(kCorner), 0);
  EXPECT_FLOAT_EQ(height(kCentre), -2 * kPress);
}

TEST_F(Deform, MeltingSinksTheMeshAtTheRiseRate) {
  snow(0.6f, -1);
  rig_.steps(3);
  EXPECT_EQ(SnowGlobalControl::shared().snowDir, -1);
  for (const Vec3& v : mesh().vertices()) EXPECT_NEAR(v.y, -3 * kRise, 1e-6f);
  snow(0.6f, 1);
  rig_.steps(3);
  for (const Vec3& v : mesh().vertices()) EXPECT_NEAR(v.y, 0, 1e-6f);
}

TEST_F(Deform, NoRiseUnlessTheCoverIsFrom0Point52UpToBelowMaximumHeight) {
  struct Case {
    float maximumHeight, cover;
    bool rises;
  };
  for (const Case& c :
       {Case{0.52f, 0.52f, false}, Case{0.52f, 0.6f, false}, Case{0.4f, 0.9f, false},
        Case{0.8f, 0.8f, false}, Case{0.8f, 0.79f, true}}) {
    rig_.restart();
    rig_.load("deform");
    deform().maximumHeight = c.maximumHeight;
    snow(c.cover, 1);
    rig_.steps(2);
    EXPECT_EQ(deform().snowRise, c.rises) << c.maximumHeight << " " << c.cover;
    EXPECT_FLOAT_EQ(height(kCorner), c.rises ? 2 * kRise : 0) << c.maximumHeight << " " << c.cover;
  }
}

TEST_F(Deform, AWalkerSpeedOfExactly0Point1NeverPloughs) {
  snow(0.6f, 0);
  for (float speed : {0.0f, 0.1f}) {
    walkerSpeed(speed);
    rig_.steps(3);
    EXPECT_EQ(height(kCentre), 0) << speed;
  }
  walkerSpeed(0.1001f);
  rig_.steps(1);
  EXPECT_FLOAT_EQ(height(kCentre), -kPress);
}

TEST_F(Deform, MarksStayOnceTheCoverFallsBelowTheThreshold) {
  snow(0.6f, 1);
  walkerSpeed(1);
  rig_.steps(3);
  const float centre = height(kCentre), corner = height(kCorner);
  snow(0.5f, -1);
  rig_.steps(10);
  EXPECT_FALSE(deform().snowPlow);
  EXPECT_EQ(height(kCentre), centre);
  EXPECT_EQ(height(kCorner), corner);
}

TEST_F(Deform, TheWrittenBackMeshHasNewNormals) {
  snow(0.6f, 0);
  walkerSpeed(1);
  rig_.steps(5);
  // Beside the furrow the surface tilts toward it; far from it, it still faces up.
  const Vec3 n = mesh().normals()[kNeighbour + 1];
  EXPECT_LT(n.x, -0.001f);
  EXPECT_NEAR(glm::length(n), 1, 1e-5f);
  EXPECT_EQ(mesh().normals()[kCorner], Vec3(0, 1, 0));
}

TEST_F(Deform, WithoutAPlayerTheMeshStillRisesAndNothingIsPloughed) {
  rig_.object("/Player").setTag("Untagged");
  snow(0.6f, 1);
  walkerSpeed(1);
  rig_.steps(2);
  EXPECT_FLOAT_EQ(height(kCentre), 2 * kRise);
  EXPECT_EQ(copiesNamed("plow_puff"), 0);
  EXPECT_FALSE(deform().plowTransform);
  EXPECT_EQ(rig_.problems(), 0);
}

TEST_F(Deform, ThePassStopsAtTheMeshsRealVertexCount) {
  // The mesh loses vertices after the component took its count.
  engine::Mesh& m = mesh();
  ASSERT_TRUE(m.setTriangles({}));
  const std::vector<Vec3> fewer(m.vertices().begin(), m.vertices().begin() + 10);
  ASSERT_TRUE(m.setVertices(fewer));
  EXPECT_EQ(deform().vertCount, 25);
  snow(0.6f, 1);
  rig_.steps(2);
  ASSERT_EQ(mesh().vertexCount(), 10);
  for (const Vec3& v : mesh().vertices()) EXPECT_FLOAT_EQ(v.y, 2 * kRise);
  // A count far past the mesh, as a script might set it, is bounded too.
  deform().vertCount = 1 << 20;
  rig_.steps(1);
  EXPECT_EQ(mesh().vertexCount(), 10);
  EXPECT_EQ(rig_.problems(), 0);
}

TEST_F(Deform, ALargeRiseScaleIsMultipliedInFloat) {
  // Melting at the lowest int: riseScale x -1 does not fit an int, and the mesh must rise.
  struct Case {
    int riseScale, dir;
  };
  for (const Case& c : {Case{INT_MIN, -1}, Case{INT_MAX, 1}, Case{INT_MIN, 1}}) {
    rig_.restart();
    rig_.load("deform");
    deform().riseScale = c.riseScale;
    snow(0.6f, c.dir);
    rig_.steps(1);
    const float expected = static_cast<float>(c.riseScale) * c.dir * 0.02f * 100 * 0.0005f;
    EXPECT_FLOAT_EQ(height(kCorner), expected) << c.riseScale << " " << c.dir;
  }
}

TEST_F(Deform, PloughParticlesAreCappedPerTemplateWithOneWarning) {
  deform().plowParticles = {"plow_lasting"};
  deform().plowDistance = 100;  // every vertex: 25 particles a step
  deform("/FarSnow").plowDistance = 100;
  snow(0.6f, 0);
  walkerSpeed(1);
  rig_.steps(20);
  EXPECT_EQ(copiesNamed("plow_lasting"), SnowDeform::kPlowParticleCap);
  EXPECT_EQ(rig_.problems("no more are made"), 1);
  EXPECT_EQ(rig_.problems("plow_lasting"), 1);
  // Still pressed while no particle is made.
  EXPECT_NEAR(height(kCorner), -20 * kPress, 1e-5f);
  rig_.steps(100);
  EXPECT_EQ(copiesNamed("plow_lasting"), SnowDeform::kPlowParticleCap);
  EXPECT_EQ(rig_.problems("no more are made"), 1);
  EXPECT_EQ(sceneeffects::cappedCopiesHeld({"plow_lasting"}), SnowDeform::kPlowParticleCap);
  // The other mesh's short-lived template has its own count and is never held up.
  EXPECT_GT(copiesNamed("plow_puff"), 0);
  EXPECT_LE(copiesNamed("plow_puff"), 25 * 6);
  EXPECT_EQ(rig_.problems("plow_puff"), 0);
  // Once some are gone, new ones are made again.
  for (engine::GameObject* o : rig_.world().roots())
    if (o->name() == "plow_lasting") rig_.world().destroy(*o);
  rig_.steps(3);  // gone at the end of the first frame, swept in the second
  EXPECT_EQ(copiesNamed("plow_lasting"), 50);
  EXPECT_EQ(rig_.problems("no more are made"), 1);
}

TEST_F(Deform, WithoutAPloughTemplateTheMeshIsStillPressedAndNothingIsSaid) {
  deform().plowParticles = {};
  snow(0.6f, 0);
  walkerSpeed(1);
  rig_.steps(2);
  EXPECT_FLOAT_EQ(height(kCentre), -2 * kPress);
  EXPECT_EQ(rig_.world().objectCount(), 4u);
  EXPECT_EQ(rig_.problems(), 0);
}

// A scene whose only walker is a rigid body: the plough reads the character-controller
// walker's speed, which nothing writes, so it never ploughs.
TEST(RigidBodyWalker, NeverPloughs) {
  testcommon::GameRig rig(testcommon::fixture("snow"));
  rig.load("rigid_only");
  SnowGlobalControl::shared().varAcum = 0.6f;
  rig.on<engine::Rigidbody>("/Sled").setVelocity(Vec3(2, 0, 0));
  rig.steps(50);
  EXPECT_GT(sceneeffects::SnowFootprintsForRigidBody::shared().playerVelocity, 1.9f);
  EXPECT_EQ(SnowFootprints::shared().playerVelocity, 0);
  EXPECT_TRUE(rig.on<SnowDeform>("/Snow").snowPlow);
  for (const Vec3& v : rig.on<engine::MeshFilter>("/Snow").drawnMesh()->vertices())
    EXPECT_EQ(v.y, 0);
  // The walker itself works: it leaves prints.
  int prints = 0;
  for (const engine::GameObject* o : rig.world().roots())
    if (o->name() == "print_right" || o->name() == "print_left") ++prints;
  EXPECT_GT(prints, 0);
}

}  // namespace
