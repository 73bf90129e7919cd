// The cached world pose and its change stamp: a change anywhere up the hierarchy shows in
// every descendant, an unchanged transform keeps its stamp.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"

namespace coretest {
namespace {

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

constexpr float kEps = 1e-4f;

// The text names the change being tested, since a failure inside a table loop would otherwise not
// tell which entry it came from.
void expectNear(const Vec3& a, const Vec3& b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, kEps) << what << " x";
  EXPECT_NEAR(a.y, b.y, kEps) << what << " y";
  EXPECT_NEAR(a.z, b.z, kEps) << what << " z";
}

// The world matrix composed from the local values up the chain, with nothing cached.
glm::mat4 composed(const Transform& t) {
  // The product applies right to left: scale, then rotation, then translation, giving a point in
  // the parent's space. The recursion puts each ancestor's matrix in front and ends at an object
  // without a parent.
  const glm::mat4 local = glm::translate(glm::mat4(1), t.localPosition()) *
                          glm::mat4_cast(t.localRotation()) *
                          glm::scale(glm::mat4(1), t.localScale());
  const GameObject* p = t.parent();
  return p ? composed(p->transform()) * local : local;
}

// Multiplies the rotations alone, parent first, so scale along the chain has no influence on the
// result.
Quat composedRotation(const Transform& t) {
  const GameObject* p = t.parent();
  return p ? composedRotation(p->transform()) * t.localRotation() : t.localRotation();
}

// A product per component that ignores rotation. It therefore differs from what the full matrix
// does to lengths when a turned child sits under an unevenly scaled parent.
Vec3 composedScale(const Transform& t) {
  const GameObject* p = t.parent();
  return p ? composedScale(p->transform()) * t.localScale() : t.localScale();
}

// A root, a child and a grandchild, each offset, turned and scaled; and a second root.
struct Chain {
  // Parents are created before their children because each createObject call takes the parent's
  // address. The engine member is declared ahead of the references, so it exists when they are
  // bound.
  Chain()
      : root(e.world().createObject("root")),
        mid(e.world().createObject("mid", &root)),
        leaf(e.world().createObject("leaf", &mid)),
        other(e.world().createObject("other")) {
    root.transform().setLocalPosition({1, 2, 3});
    root.transform().setLocalEulerAngles({0, 30, 0});
    mid.transform().setLocalPosition({0, 1, 2});
    mid.transform().setLocalEulerAngles({10, 0, 20});
    // An uneven scale together with the turns makes the order of composition matter, so a wrong
    // order gives different numbers.
    mid.transform().setLocalScale({2, 1, 1});
    leaf.transform().setLocalPosition({1, 0, 0});
    other.transform().setLocalPosition({-4, 0, 0});
  }

  // Reads every world pose the way readers do, filling the caches.
  void readAll() {
    // Covers position, rotation, scale and the inverse mapping, so a later check can catch any of
    // them being served from before a change.
    for (GameObject* o : {&root, &mid, &leaf, &other}) {
      (void)o->transform().position();
      (void)o->transform().rotation();
      (void)o->transform().lossyScale();
      (void)o->transform().inverseTransformPoint(Vec3(0));
    }
  }

  engine::Engine e;
  GameObject& root;
  GameObject& mid;
  GameObject& leaf;
  GameObject& other;
};

// Inherits the chain so that a test can use its objects directly. The table tests build their own
// Chain for each entry instead.
class TransformCacheChain : public ::testing::Test, public Chain {};

struct Change {
  const char* name;
  std::function<void(Chain&)> apply;
};

// The names double as keys: the stamp test looks its changes up by them. A renamed entry would no
// longer be applied there, and the row expecting a changed stamp would fail.
const std::vector<Change>& changes() {
  static const std::vector<Change> list = {
      {"root moved",
       [](Chain& f) {
         f.root.transform().setPosition({5, 0, 1});
       }},
      {"root turned",
       [](Chain& f) {
         f.root.transform().rotate({0, 45, 0});
       }},
      {"root scaled",
       [](Chain& f) {
         f.root.transform().setLocalScale({1, 3, 2});
       }},
      {"mid moved",
       [](Chain& f) {
         f.mid.transform().translate({0, 0, 2});
       }},
      {"mid scaled",
       [](Chain& f) {
         f.mid.transform().setLocalScale({0.5f, 2, 1});
       }},
      {"mid under other, pose kept", [](Chain& f) { f.mid.transform().setParent(&f.other, true); }},
      {"mid under other, local kept",
       [](Chain& f) { f.mid.transform().setParent(&f.other, false); }},
      {"mid to the root", [](Chain& f) { f.mid.transform().setParent(nullptr, false); }},
      {"leaf under root", [](Chain& f) { f.leaf.transform().setParent(&f.root, false); }},
  };
  return list;
}

TEST(TransformCache, EveryChangeUpTheHierarchyShowsInTheLeaf) {
  for (const Change& c : changes()) {
    // A fresh chain for each change, so that changes don't pile up on one another.
    Chain f;
    // Without this first reading nothing would be cached, and a missed invalidation could go
    // unnoticed.
    f.readAll();
    c.apply(f);
    const Transform& t = f.leaf.transform();
    const glm::mat4 m = composed(t);
    // glm stores matrices by column, so m[3] is the translation, which is the world position.
    expectNear(t.position(), Vec3(m[3]), c.name);
    // Turned axes are compared, not quaternion components, because q and -q are the same rotation.
    // The x axis here and the forward axis on the next line fix the rotation between them.
    expectNear(t.rotation() * Vec3(1, 0, 0), composedRotation(t) * Vec3(1, 0, 0), c.name);
    expectNear(t.forward(), composedRotation(t) * Vec3(0, 0, 1), c.name);
    expectNear(t.lossyScale(), composedScale(t), c.name);
    // The fourth component 1 marks a point, so the translation applies as well.
    expectNear(t.transformPoint({0, 1, 0}), Vec3(m * glm::vec4(0, 1, 0, 1)), c.name);
    const Vec3 world(3, -1, 2);
    expectNear(t.inverseTransformPoint(world), Vec3(glm::inverse(m) * glm::vec4(world, 1)), c.name);
  }
}

TEST(TransformCache, TheStampChangesForWhatMovedAndOnlyForThat) {
  struct Expect {
    const char* change;
    bool root, mid, leaf, other;
  };
  // A change must reach the object and everything below it, but not its ancestors or the other
  // root. Moving mid under other with the pose kept still has to change the stamps of mid and
  // leaf, although their world poses stay the same.
  const Expect table[] = {
      {"root moved", true, true, true, false},
      {"root scaled", true, true, true, false},
      {"mid moved", false, true, true, false},
      {"mid scaled", false, true, true, false},
      {"mid under other, pose kept", false, true, true, false},
      {"mid to the root", false, true, true, false},
      {"leaf under root", false, false, true, false},
  };
  for (const Expect& x : table) {
    Chain f;
    f.readAll();
    // Taken after the reading above and in the same order as moved and objects below, since one
    // index runs through all three arrays.
    const std::uint64_t before[] = {
        f.root.transform().changeStamp(), f.mid.transform().changeStamp(),
        f.leaf.transform().changeStamp(), f.other.transform().changeStamp()};
    for (const Change& c : changes())
      if (std::string(c.name) == x.change) c.apply(f);
    const bool moved[] = {x.root, x.mid, x.leaf, x.other};
    GameObject* objects[] = {&f.root, &f.mid, &f.leaf, &f.other};
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(objects[i]->transform().changeStamp() != before[i], moved[i])
          << x.change << ": " << objects[i]->name();
  }
}

TEST_F(TransformCacheChain, SettingTheSameValuesKeepsTheStamp) {
  readAll();
  const std::uint64_t before = leaf.transform().changeStamp();
  // Writes back values just read, on the parent, and then sets the parent the leaf already has.
  // None of these may count as a change for the leaf.
  mid.transform().setLocalPosition(mid.transform().localPosition());
  mid.transform().setLocalRotation(mid.transform().localRotation());
  mid.transform().setLocalScale(mid.transform().localScale());
  leaf.transform().setParent(&mid);
  EXPECT_EQ(leaf.transform().changeStamp(), before);
}

TEST_F(TransformCacheChain, ChangesWhileUnreadStillShowAtTheNextReading) {
  // The leaf is read once, then its ancestors change twice before anyone reads it again:
  // the second change finds the leaf out of date already, and the stamp must still differ.
  const std::uint64_t first = leaf.transform().changeStamp();
  root.transform().translate({1, 0, 0});
  mid.transform().translate({0, 1, 0});
  root.transform().translate({1, 0, 0});
  const std::uint64_t second = leaf.transform().changeStamp();
  EXPECT_NE(second, first);
  // Asking again with no change in between must return the same stamp, so reading alone doesn't
  // advance it.
  EXPECT_EQ(leaf.transform().changeStamp(), second);
  expectNear(leaf.transform().position(), Vec3(composed(leaf.transform())[3]), "leaf");
  // Read, then one more change of the root only: seen again.
  root.transform().translate({0, 0, 1});
  EXPECT_NE(leaf.transform().changeStamp(), second);
}

TEST_F(TransformCacheChain, AChildCreatedUnderAMovedParentStartsFromItsPose) {
  readAll();
  // Leaves the leaf's cached pose out of date on purpose: nothing reads it again before the new
  // child is created beneath it.
  root.transform().setPosition({10, 0, 0});
  GameObject& late = e.world().createObject("late", &leaf);
  late.transform().setLocalPosition({0, 0, 1});
  expectNear(late.transform().position(), Vec3(composed(late.transform())[3]), "late");
}

}  // namespace
}  // namespace coretest
