// Copies of live objects: the tree, field values, references inside and outside, wake and start.

#include <gtest/gtest.h>

#include "core/support/probes.h"
#include "platform/core/object_copy.h"
#include "platform/core/world_resolver.h"

namespace coretest {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;

using Copies = ProbeWorld;

// Builds Rig/Clouds/cloud_01 with Sun outside it, and sets object and component references in both
// directions: down into the tree, up to its root, and out of it. Each must be remapped or kept
// depending on whether its target lies within the copied tree.
TEST_F(Copies, InternalReferencesPointIntoTheCopyAndOutsideOnesStay) {
  GameObject& outside = make("Sun");
  Probe& sunProbe = outside.addComponent<Probe>();
  GameObject& rig = make("Rig");
  GameObject& clouds = make("Clouds", &rig);
  GameObject& cloud = make("cloud_01", &clouds);
  Probe& cloudProbe = cloud.addComponent<Probe>();
  cloudProbe.hits = 7;
  cloudProbe.word = "fluffy";
  Aim& inside = rig.addComponent<Aim>();
  inside.target = &cloud;
  inside.probe = &cloudProbe;
  inside.speed = 3;
  Aim& out = clouds.addComponent<Aim>();
  out.target = &outside;
  out.probe = &sunProbe;
  cloudProbe.other = &rig;  // up to the root of the copy
  cloudProbe.peer = &sunProbe;

  GameObject& copy = engine::copyObject(rig);
  ASSERT_NE(&copy, &rig);
  EXPECT_EQ(copy.name(), "Rig");
  // The path is relative to the copy's root, so it leaves out "Rig".
  GameObject* copyCloud = copy.transform().find("Clouds/cloud_01");
  ASSERT_TRUE(copyCloud);
  EXPECT_NE(copyCloud, &cloud);
  auto* copyInside = copy.getComponent<Aim>();
  ASSERT_TRUE(copyInside);
  EXPECT_EQ(copyInside->target.get(), copyCloud) << "inside the tree: the copy's own object";
  EXPECT_EQ(copyInside->probe.get(), copyCloud->getComponent<Probe>());
  EXPECT_FLOAT_EQ(copyInside->speed, 3);
  auto* copyOut = copy.transform().find("Clouds")->getComponent<Aim>();
  EXPECT_EQ(copyOut->target.get(), &outside) << "outside the tree: the same object";
  EXPECT_EQ(copyOut->probe.get(), &sunProbe);
  auto* copyProbe = copyCloud->getComponent<Probe>();
  EXPECT_EQ(copyProbe->hits, 7);
  EXPECT_EQ(copyProbe->word, "fluffy");
  EXPECT_EQ(copyProbe->other.get(), &copy);
  EXPECT_EQ(copyProbe->peer.get(), &sunProbe);
  // The original is untouched.
  EXPECT_EQ(inside.target.get(), &cloud);
  // Remapping must write to the copy's fields alone. If it wrote to the source, this would now
  // name the copy's root.
  EXPECT_EQ(cloudProbe.other.get(), &rig);
}

// The number after @ in a trace line is the frame count at that moment. One frame runs before the
// copy is made, so its awake and enable carry 1, and its start, which waits for the next frame,
// carries 2.
TEST_F(Copies, TheCopyWakesAtOnceAndStartsInTheNextFrameLikeAnyNewObject) {
  GameObject& templ = make("template");
  templ.addComponent<Probe>();
  GameObject& off = make("offChild", &templ);
  off.addComponent<Probe>();
  // Switched off after its Probe was added, so the original child has already woken. Its copy has
  // not, which is why the copy's first activation at the end still begins with an awake.
  off.setActive(false);
  e_.frame(0.02f);
  trace().clear();
  GameObject& copy = engine::copyObject(templ);
  EXPECT_EQ(trace(), (std::vector<std::string>{"template.awake@1", "template.enable@1"}))
      << "the inactive child stays asleep, as in the original";
  EXPECT_FALSE(copy.transform().child(0)->activeSelf());
  trace().clear();
  e_.frame(0.02f);
  EXPECT_EQ(traceOf("template").front(), "template.start@2");
  copy.transform().child(0)->setActive(true);
  EXPECT_EQ(traceOf("offChild").front(), "offChild.awake@2");
}

// The parent stands at x = 10 and the star at local (1, 2, 3), so the star's world position is
// (11, 2, 3). Copying without a parent has to turn that world position into the new root's own,
// while copying under the same parent keeps the local one.
TEST_F(Copies, PoseNameTagLayerAndDisabledComponentsFollowTheOriginal) {
  GameObject& parent = make("parent");
  parent.transform().setPosition(Vec3(10, 0, 0));
  GameObject& star = make("star_01", &parent);
  star.setTag("Star");
  star.setLayer(9);
  star.transform().setLocalPosition(Vec3(1, 2, 3));
  star.transform().setLocalScale(Vec3(2));
  Probe& p = star.addComponent<Probe>();
  p.setEnabled(false);

  GameObject& root = engine::copyObject(star);
  EXPECT_EQ(root.transform().parent(), nullptr);
  EXPECT_EQ(root.transform().position(), Vec3(11, 2, 3)) << "a root copy keeps the world pose";
  EXPECT_EQ(root.transform().localScale(), Vec3(2));
  EXPECT_EQ(root.tag(), "Star");
  EXPECT_EQ(root.layer(), 9);
  EXPECT_FALSE(root.getComponent<Probe>()->enabled());

  GameObject& child = engine::copyObject(star, &parent);
  EXPECT_EQ(child.transform().parent(), &parent);
  EXPECT_EQ(child.transform().localPosition(), Vec3(1, 2, 3));
  // The star itself and the copy just made. The earlier root copy is not under this parent.
  EXPECT_EQ(parent.transform().childCount(), 2u);

  // The given position is in world space. Read as local, it would end up at (10, 800, 0) under
  // this parent.
  GameObject& placed = engine::copyObject(star, Vec3(0, 800, 0), engine::Quat(1, 0, 0, 0), &parent);
  EXPECT_EQ(placed.transform().position(), Vec3(0, 800, 0));
  // The copies carry the same tag but were created later, so the lookup still gives the original.
  EXPECT_EQ(e_.world().findWithTag("Star"), &star);
}

// Holds the two list cases that differ from plain fields: std::vector<bool> packs its bits and has
// no addressable bool elements, and a list of handles needs each element remapped.
struct Flags : engine::Component {
  std::vector<bool> lit{true, false, true};
  std::vector<engine::ObjectRef> marks;
  static void describe(engine::TypeBuilder<Flags>& t) {
    t.name("Flags").field("lit", &Flags::lit).field("marks", &Flags::marks);
  }
};

TEST_F(Copies, ListsCopyElementByElementAndTheirReferencesFollow) {
  GameObject& row = make("row");
  GameObject& lamp = make("lamp", &row);
  GameObject& elsewhere = make("elsewhere");
  Flags& f = row.addComponent<Flags>();
  engine::WorldResolver resolver(e_);
  std::string err;
  const engine::FieldInfo* lit = f.type().field("lit");
  // Shortens the list from its three default entries to two. A new Flags begins with three again,
  // so the copy must take over the length as well as the values.
  ASSERT_TRUE(lit->codec->fromText(lit->address(f), "[false, true]", resolver, err)) << err;
  // One handle inside the tree, one outside and one null. They should come out as the copy's own
  // lamp, the same outside object, and null, in the same positions.
  f.marks = {engine::ObjectRef(&lamp), engine::ObjectRef(&elsewhere), engine::ObjectRef()};
  GameObject& copy = engine::copyObject(row);
  auto* g = copy.getComponent<Flags>();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->lit, (std::vector<bool>{false, true}));
  ASSERT_EQ(g->marks.size(), 3u);
  EXPECT_EQ(g->marks[0].get(), copy.transform().child(0));
  EXPECT_EQ(g->marks[1].get(), &elsewhere);
  EXPECT_FALSE(g->marks[2]);
}

// The new parent is itself part of the tree being copied. The copy must hold just a, b and c,
// although it hangs below b: a walk that picked up the growing copy would add objects to it, or
// not end.
TEST_F(Copies, CopyingAnObjectIntoItsOwnTreeCopiesTheTreeAsItWas) {
  GameObject& a = make("a");
  GameObject& b = make("b", &a);
  make("c", &b);
  GameObject& copy = engine::copyObject(a, &b);
  EXPECT_EQ(copy.transform().parent(), &b);
  // The original c and the copy's root.
  EXPECT_EQ(b.transform().childCount(), 2u);
  ASSERT_TRUE(copy.transform().find("b/c"));
  EXPECT_EQ(copy.transform().find("b")->transform().childCount(), 1u);
  // Three originals and three copies.
  EXPECT_EQ(e_.world().objectCount(), 6u);
}

}  // namespace
}  // namespace coretest
