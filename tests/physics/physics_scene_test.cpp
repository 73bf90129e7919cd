// Physics components in scene files: their fields, and values a scene may not give.

#include <gtest/gtest.h>

#include "common/physics_rig.h"
#include "platform/physics/install.h"

namespace physicstest {
namespace {

using engine::Vec3;
using testcommon::ContactLog;
using testcommon::PhysicsRig;

// Scenes from the "physics" fixture folder are loaded through the engine and checked. sceneRig()
// builds the rig for both tests, with that folder as content and installPhysics as its install
// step. The first test reads a scene full of bad values and compares the reported errors with a
// fixed list. The second loads a good scene, runs it for three seconds and looks its objects up by
// name.
PhysicsRig sceneRig() {
  return PhysicsRig({.content = testcommon::fixture("physics"), .install = engine::installPhysics});
}

TEST(PhysicsScenes, BadSizesMassesAndMeshesAreLoadErrorsNamingObjectAndField) {
  PhysicsRig rig = sceneRig();
  std::vector<engine::LoadError> errors;
  // A scene with errors gives no scene at all, and the reasons are collected in the list passed
  // in.
  EXPECT_EQ(rig.engine().scenes().content().scene("bad_values", errors), nullptr);
  const std::pair<const char*, const char*> expected[] = {
      {"/flat", "BoxCollider.size"},
      {"/inside out", "SphereCollider.radius"},
      {"/pill", "CapsuleCollider.height"},
      {"/pill", "CapsuleCollider.direction"},
      {"/ghost", "Rigidbody.mass"},
      {"/sheet", "MeshCollider.triangles"},
      {"/bare", "MeshCollider.triangles"},
      {"/ragged", "MeshCollider.triangles"},
      {"/walker", "CharacterController.radius"},
      {"/base", "type"},
  };
  for (auto [path, field] : expected) {
    const bool found = std::any_of(errors.begin(), errors.end(), [&](const engine::LoadError& x) {
      return x.objectPath == path && x.field == field;
    });
    EXPECT_TRUE(found) << path << " " << field;
  }
  // The expected pairs all differ and each was searched for above in any order, so an equal count
  // means there are no extra errors.
  EXPECT_EQ(errors.size(), std::size(expected));
  for (const auto& x : errors) EXPECT_NE(x.file.find("bad_values.json"), std::string::npos);
}

TEST(PhysicsScenes, ASceneOfEveryKindLoadsAndRuns) {
  PhysicsRig rig = sceneRig();
  const std::vector<engine::LoadError> problems = rig.loadProblems("drop", 0);
  ASSERT_TRUE(problems.empty()) << testcommon::describe(problems);
  engine::World& w = rig.world();
  // Added before the first frame runs, so that the crate's entry into the zone is heard.
  w.find("zone")->addComponent<ContactLog>();
  rig.frames(150, 0.02f);
  EXPECT_NEAR(w.find("crate")->transform().position().y, 0.5f, 0.02f);
  // Compared exactly: the ball must not move at all during the run.
  EXPECT_EQ(w.find("ball")->transform().position(), Vec3(-3, 2, 0));
  EXPECT_EQ(w.find("zone")->getComponent<ContactLog>()->count("triggerEnter", "crate"), 1);
  // The car rests on its two colliders: capsule radius 0.5 and box half height 0.5.
  EXPECT_NEAR(w.find("car")->transform().position().y, 0.5f, 0.03f);
  auto* front = w.find("front")->getComponent<engine::CapsuleCollider>();
  // The collider belongs to the body on another object, the car, which it helps to hold up.
  EXPECT_EQ(front->attachedRigidbody(), w.find("car")->getComponent<engine::Rigidbody>());
  EXPECT_EQ(front->direction.index, 2);
  engine::RaycastHit hit;
  // The ray starts at y = 5 and meets the ramp at y = 1, so 4 m of its 10 m reach are used.
  ASSERT_TRUE(engine::physics().raycast(Vec3(6, 5, 0), Vec3(0, -1, 0), 10, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "ramp");
  EXPECT_NEAR(hit.point.y, 1, 1e-3f);
}

}  // namespace
}  // namespace physicstest
