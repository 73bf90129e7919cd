// Euler angles, world and local poses, lookAt and reparenting.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "core/support/probes.h"

namespace coretest {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;

constexpr float kEps = 1e-4f;

// The tolerance is a parameter because angles that went through a quaternion and back need a wider
// one than positions.
void expectNear(const Vec3& a, const Vec3& b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps) << "x";
  EXPECT_NEAR(a.y, b.y, eps) << "y";
  EXPECT_NEAR(a.z, b.z, eps) << "z";
}

// The same rotation built by hand: R = Ry * Rx * Rz.
glm::mat3 byHand(const Vec3& deg) {
  // Each matrix turns about one fixed axis. In the product the rightmost acts first on a vector,
  // so z is applied, then x, then y.
  const glm::mat4 ry = glm::rotate(glm::mat4(1), glm::radians(deg.y), Vec3(0, 1, 0));
  const glm::mat4 rx = glm::rotate(glm::mat4(1), glm::radians(deg.x), Vec3(1, 0, 0));
  const glm::mat4 rz = glm::rotate(glm::mat4(1), glm::radians(deg.z), Vec3(0, 0, 1));
  return glm::mat3(ry * rx * rz);
}

// Same rotation: both turn the axes alike (q and -q are one rotation).
void expectSameRotation(const Quat& a, const Quat& b, float eps) {
  // Comparing the images of all three axes settles the whole rotation, whichever sign the
  // quaternions carry.
  for (const Vec3& axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)})
    expectNear(a * axis, b * axis, eps);
}

TEST(Euler, AppliesZThenXThenY) {
  // The inputs include negative angles, a pitch beyond 90 and a roll beyond 180, so the order is
  // checked outside the simple range too.
  for (const Vec3& e : {Vec3(30, 60, 45), Vec3(-70, 10, 160), Vec3(120, -45, 300)}) {
    const Quat q = engine::quatFromEuler(e);
    const glm::mat3 m = byHand(e);
    for (const Vec3& v : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) expectNear(q * v, m * v);
  }
}

TEST(Euler, AxesFollowTheLeftHandedYUpConvention) {
  // +90 about x turns forward down; about y turns forward to the right; about z turns right up.
  expectNear(engine::quatFromEuler({90, 0, 0}) * Vec3(0, 0, 1), Vec3(0, -1, 0));
  expectNear(engine::quatFromEuler({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0));
  expectNear(engine::quatFromEuler({0, 0, 90}) * Vec3(1, 0, 0), Vec3(0, 1, 0));
}

struct ReadBack {
  Vec3 set;
  Vec3 read;
};

class EulerReadBack : public ::testing::TestWithParam<ReadBack> {};

TEST_P(EulerReadBack, LiesInZeroTo360) {
  const Vec3 r = engine::eulerFromQuat(engine::quatFromEuler(GetParam().set));
  // The range is half open: 0 is allowed and 360 is not, so a full turn has to read as 0.
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(r[i], 0);
    EXPECT_LT(r[i], 360);
  }
  // Near 0 and 360 both stand for the same angle.
  Vec3 d = r - GetParam().read;
  // remainder() gives the distance to the nearest multiple of 360. Reading 359.999 where 0 is
  // expected leaves -0.001, not almost a full turn.
  for (int i = 0; i < 3; ++i) d[i] = std::remainder(d[i], 360.0f);
  expectNear(d, Vec3(0), 2e-3f);
}

// 735 is two turns and 15 degrees, so it reads as 15. A pitch of 100 reads as 80 with yaw and roll
// at 180, because the pitch that is read back stays within 90 degrees of level and the half turns
// make up for the rest.
INSTANTIATE_TEST_SUITE_P(Table, EulerReadBack,
                         ::testing::Values(ReadBack{{10, 20, 30}, {10, 20, 30}},
                                           ReadBack{{-10, -20, -30}, {350, 340, 330}},
                                           ReadBack{{0, 735, -360}, {0, 15, 0}},
                                           ReadBack{{100, 0, 0}, {80, 180, 180}},
                                           ReadBack{{0, 0, 0}, {0, 0, 0}},
                                           ReadBack{{0, 360, 0}, {0, 0, 0}},
                                           ReadBack{{-0.001f, 0, 0}, {359.999f, 0, 0}}),
                         [](const auto& info) {
                           const Vec3& v = info.param.set;
                           // A minus sign turns into an underscore as well: {-10, -20, -30} gives
                           // set__10__20__30, which stays distinct from set_10_20_30. Names within
                           // a suite have to be unique.
                           return safeName(fmt::format("set_{:g}_{:g}_{:g}", v.x, v.y, v.z));
                         });

// Reading angles back and setting them again must give the same rotation, near the poles too.
TEST(Euler, ReadBackRebuildsTheSameRotation) {
  // At a pitch of 90 or -90, yaw and roll turn about the same line, so many angle triples describe
  // one rotation. That is why the rotations are compared and not the angles, with values close to
  // the pole on both sides of it.
  for (float x : {-90.0f, -89.9f, -89.5f, -60.0f, 0.0f, 45.0f, 88.0f, 89.0f, 89.5f, 89.9f, 90.0f,
                  90.5f, 91.0f, 179.0f})
    for (float y : {0.0f, 20.0f, 200.0f})
      for (float z : {0.0f, 30.0f, 300.0f}) {
        // The checks sit in a shared helper, so the failing angles have to be added to its
        // messages here.
        SCOPED_TRACE(::testing::Message() << x << ", " << y << ", " << z);
        const Quat q = engine::quatFromEuler({x, y, z});
        expectSameRotation(engine::quatFromEuler(engine::eulerFromQuat(q)), q, 1e-3f);
      }
}

class Transforms : public ::testing::Test {
 protected:
  GameObject& make(const std::string& name, GameObject* parent = nullptr) {
    return e_.world().createObject(name, parent);
  }
  // A bare engine is enough here, as these tests use no probe components.
  Engine e_;
};

TEST_F(Transforms, WorldAndLocalUnderARotatedScaledParent) {
  GameObject& parent = make("parent");
  parent.transform().setLocalPosition({1, 2, 3});
  parent.transform().setLocalEulerAngles({0, 90, 0});
  parent.transform().setLocalScale(Vec3(2));
  GameObject& child = make("child", &parent);
  child.transform().setLocalPosition({1, 0, 0});
  // +X turned by 90 about y points to -Z, and counts twice.
  expectNear(child.transform().position(), {1, 2, 1});
  // The point lies 2 along +Z from the parent. The parent's +X points to -Z, so that is -X
  // locally, and the scale of 2 halves it to -1.
  child.transform().setPosition({1, 2, 5});
  expectNear(child.transform().localPosition(), {-1, 0, 0});
  expectNear(child.transform().position(), {1, 2, 5});
  expectNear(child.transform().lossyScale(), Vec3(2));
  child.transform().setLocalEulerAngles({0, 90, 0});
  // The parent's yaw of 90 and the local 90 add up to 180.
  expectNear(child.transform().eulerAngles(), {0, 180, 0});
  child.transform().setEulerAngles({0, 45, 0});
  // A world yaw of 45 under a parent turned by 90 needs a local yaw of -45, which reads as 315.
  expectNear(child.transform().localEulerAngles(), {0, 315, 0});
  expectNear(child.transform().forward(), glm::normalize(Vec3(1, 0, 1)));
  expectNear(parent.transform().inverseTransformPoint(child.transform().position()),
             child.transform().localPosition());
}

TEST_F(Transforms, LookAtTurnsForwardToThePointAndLeavesAZeroDirection) {
  GameObject& o = make("o");
  o.transform().setPosition({1, 1, 1});
  o.transform().lookAt({1, 1, 5});
  expectNear(o.transform().forward(), {0, 0, 1});
  o.transform().lookAt({4, 1, 1});
  expectNear(o.transform().forward(), {1, 0, 0});
  expectNear(o.transform().up(), {0, 1, 0});
  o.transform().setEulerAngles({10, 20, 30});
  const Quat before = o.transform().rotation();
  // The target is the object's own position, so there is no direction to turn to.
  o.transform().lookAt({1, 1, 1});
  const Quat after = o.transform().rotation();
  // Compared exactly, since the rotation has to be left as it was and not rebuilt to something
  // close.
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  EXPECT_EQ(after.z, before.z);
  EXPECT_EQ(after.w, before.w);
  // The zero direction is an accepted case and must not write to the log.
  EXPECT_TRUE(e_.log().lines().empty());
}

TEST_F(Transforms, SetParentKeepsTheWorldPose) {
  GameObject& parent = make("parent");
  parent.transform().setLocalPosition({5, 0, -2});
  parent.transform().setLocalEulerAngles({0, 30, 10});
  // An even scale lets the child's world pose be expressed exactly by a local position, rotation
  // and scale. An uneven one under a rotation could need a shear.
  parent.transform().setLocalScale(Vec3(2));
  GameObject& o = make("o");
  o.transform().setLocalPosition({1, 2, 3});
  o.transform().setLocalEulerAngles({15, 40, 0});
  o.transform().setLocalScale(Vec3(3));
  const Vec3 pos = o.transform().position();
  const Quat rot = o.transform().rotation();
  o.transform().setParent(&parent);
  EXPECT_EQ(o.transform().parent(), &parent);
  expectNear(o.transform().position(), pos);
  expectSameRotation(o.transform().rotation(), rot, kEps);
  expectNear(o.transform().lossyScale(), Vec3(3));
  // A world scale of 3 under a parent scaled by 2 leaves 3 / 2 = 1.5 locally.
  expectNear(o.transform().localScale(), Vec3(1.5f));
  o.transform().setParent(nullptr);
  expectNear(o.transform().position(), pos);
  expectSameRotation(o.transform().rotation(), rot, kEps);
  // An object detached from its parent goes to the end of the list of roots.
  EXPECT_EQ(e_.world().roots().back(), &o);
}

TEST_F(Transforms, SetParentWithoutKeepingTheWorldPoseKeepsTheLocalOne) {
  GameObject& parent = make("parent");
  parent.transform().setLocalPosition({5, 0, 0});
  GameObject& o = make("o");
  o.transform().setLocalPosition({1, 0, 0});
  o.transform().setParent(&parent, false);
  expectNear(o.transform().localPosition(), {1, 0, 0});
  // The kept local offset of 1 now counts from the parent at 5, so the object jumps to 6 in the
  // world.
  expectNear(o.transform().position(), {6, 0, 0});
}

TEST_F(Transforms, ReparentingUnderItsOwnDescendantIsRefused) {
  GameObject& a = make("a");
  GameObject& b = make("b", &a);
  // Taking b out and putting it back means the refusal below is tested on a link made by
  // setParent, not by creation.
  b.transform().setParent(nullptr);
  b.transform().setParent(&a);
  // Would close a loop, with a under b and b under a. The call must change neither link, so a
  // stays a root and b stays its child.
  a.transform().setParent(&b);
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(b.transform().parent(), &a);
  EXPECT_TRUE(e_.log().contains("descendant"));
}

TEST_F(Transforms, ReparentingUnderAnInactiveParentDeactivates) {
  GameObject& hidden = make("hidden");
  hidden.setActive(false);
  GameObject& o = make("o");
  o.transform().setParent(&hidden);
  EXPECT_FALSE(o.activeInHierarchy());
  // The object itself was not switched off. Its inactive parent alone is enough for find() to pass
  // over it.
  EXPECT_EQ(e_.world().find("o"), nullptr);
}

TEST_F(Transforms, NonFiniteValuesAreRefused) {
  GameObject& o = make("o");
  o.transform().setLocalPosition({1, 2, 3});
  // One bad component refuses the whole vector: y and z must stay 2 and 3 and not become 0.
  o.transform().setLocalPosition({NAN, 0, 0});
  expectNear(o.transform().localPosition(), {1, 2, 3});
  EXPECT_TRUE(e_.log().contains("non-finite"));
}

}  // namespace
}  // namespace coretest
