// Navigation agents: straight walks over the ground to a destination.

#include <gtest/gtest.h>

#include "common/physics_rig.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::NavMeshAgent;
using engine::Vec3;
using testcommon::PhysicsRig;

// Agents are given a destination and stepped, and their positions are checked against speed times
// time at 0.02 s per step. The first test follows one walk over a raised step to its stopping
// point, and the second checks what holds an agent in place.
TEST(NavMeshAgents, WalkStraightOverTheGroundAndStopShortOfTheDestination) {
  PhysicsRig rig;
  rig.ground();
  rig.box("step", Vec3(4.5f, 0.25f, 0), Vec3(3, 0.5f, 4));  // top at 0.5 from x = 3 to 6
  GameObject& enemy = rig.create("enemy", Vec3(0, 0, 0));
  enemy.addComponent<engine::CapsuleCollider>().center = Vec3(0, 1, 0);
  auto& agent = enemy.addComponent<NavMeshAgent>();
  agent.speed = 2;
  agent.stoppingDistance = 1;
  EXPECT_FALSE(agent.hasPath());
  rig.steps(1);
  agent.setDestination(Vec3(8, 0, 0));
  rig.steps(50);  // one second
  // One second at 2 m/s, still short of the step that begins at x = 3.
  EXPECT_NEAR(enemy.transform().position().x, 2, 0.05f);
  EXPECT_NEAR(enemy.transform().position().z, 0, 1e-4f);
  EXPECT_NEAR(agent.velocity().x, 2, 1e-3f);
  rig.steps(50);
  // After two seconds x is about 4, over the step.
  EXPECT_NEAR(enemy.transform().position().y, 0.5f, 1e-3f);  // up on the step
  EXPECT_GT(enemy.transform().forward().x, 0.99f);
  rig.steps(200);
  // The walk ends at 8 - 1 = 7, the stopping distance short of the goal. That takes 1.5 s of these
  // 4, so the agent also has to stay there.
  EXPECT_NEAR(enemy.transform().position().x, 7, 1e-3f);
  EXPECT_NEAR(enemy.transform().position().y, 0, 1e-3f);
  EXPECT_NEAR(agent.remainingDistance(), 1, 1e-3f);
  EXPECT_EQ(agent.velocity(), Vec3(0));
}

TEST(NavMeshAgents, StandStillWhileStoppedOrWithoutADestination) {
  PhysicsRig rig;
  rig.ground();
  GameObject& enemy = rig.create("enemy", Vec3(1, 0, 1));
  auto& agent = enemy.addComponent<NavMeshAgent>();
  rig.steps(10);
  EXPECT_EQ(enemy.transform().position(), Vec3(1, 0, 1));
  agent.setDestination(Vec3(5, 0, 1));
  agent.isStopped = true;
  rig.steps(10);
  EXPECT_EQ(enemy.transform().position(), Vec3(1, 0, 1));
  agent.isStopped = false;
  // No new destination is given: the one set while walking was allowed is kept through the stop
  // and resumed here.
  rig.steps(10);
  EXPECT_GT(enemy.transform().position().x, 1);
}

}  // namespace
}  // namespace physicstest
