// Hidden helper objects, the first component of a type, class-wide fields for scripts, and the
// from-to rotation.

#include <algorithm>

#include <gtest/gtest.h>

#include "core/support/probes.h"

namespace coretest {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;

// Two objects share one name, one of them hidden, so a lookup that reached the hidden one could
// return the wrong object. Once the visible one is destroyed, the path must give null and not fall
// through to the hidden one.
TEST(HiddenObjects, PathsFindsAndRootListsDoNotShowThem) {
  Engine e;
  registerProbes(e.types());
  GameObject& shown = e.world().createObject("CubemapCamera");
  GameObject& hidden = e.world().createHidden("CubemapCamera");
  // Setting a tag or a name after creation must not bring the hidden object into the lookups
  // either.
  hidden.setTag("MainCamera");
  hidden.setName("CubemapCamera");
  hidden.addComponent<Probe>();
  EXPECT_TRUE(hidden.hidden());
  EXPECT_TRUE(hidden.activeInHierarchy());
  EXPECT_EQ(e.world().findPath("/CubemapCamera"), &shown);
  EXPECT_EQ(e.world().find("CubemapCamera"), &shown);
  EXPECT_EQ(e.world().findWithTag("MainCamera"), nullptr);
  EXPECT_EQ(e.world().roots(), (std::vector<GameObject*>{&shown}));
  EXPECT_EQ(engine::findObjectOfType<Probe>(), nullptr);
  GameObject& child = e.world().createObject("lens", &hidden);
  EXPECT_EQ(hidden.transform().find("lens"), &child) << "its own children are found below it";
  e.world().destroyImmediate(shown);
  EXPECT_EQ(e.world().findPath("/CubemapCamera"), nullptr);
  // It still lives and runs like any object, and goes with the scene.
  e.frame(0.02f);
  const auto seen = traceOf("CubemapCamera");
  EXPECT_NE(std::find(seen.begin(), seen.end(), "CubemapCamera.update@1"), seen.end());
  // By now the visible object is gone, so this has to remove the hidden object and its child to
  // reach a count of zero.
  e.world().clearScene();
  EXPECT_EQ(e.world().objectCount(), 0u);
}

// Adds nothing to Probe but its own registered name and the declared base, so a search for Probe
// can be checked against a derived component.
class DeepProbe : public Probe {
 public:
  static void describe(engine::TypeBuilder<DeepProbe>& t) { t.name("DeepProbe").base<Probe>(); }
};

TEST(FindObjectOfType, TheFirstActiveComponentInCreationOrderIncludingDerivedTypes) {
  Engine e;
  registerProbes(e.types());
  e.types().add<DeepProbe>();
  GameObject& deep = e.world().createObject("deep");
  DeepProbe& derived = deep.addComponent<DeepProbe>();
  EXPECT_EQ(engine::findObjectOfType<Probe>(), &derived);
  e.world().destroyImmediate(deep);
  EXPECT_EQ(engine::findObjectOfType<Probe>(), nullptr);
  GameObject& a = e.world().createObject("a");
  Probe& first = a.addComponent<Probe>();
  GameObject& b = e.world().createObject("b");
  Probe& second = b.addComponent<Probe>();
  b.addComponent<Echo>();
  EXPECT_EQ(engine::findObjectOfType<Probe>(), &first);
  // An inactive object takes its components out of the search, and the next one in creation order
  // is found instead.
  a.setActive(false);
  EXPECT_EQ(engine::findObjectOfType<Probe>(), &second);
  // Disabled while its object is inactive, then the object is switched back on. The component must
  // be found again in its old place ahead of the second.
  first.setEnabled(false);
  a.setActive(true);
  EXPECT_EQ(engine::findObjectOfType<Probe>(), &first) << "a disabled component still counts";
  e.world().destroyImmediate(a);
  EXPECT_EQ(engine::findObjectOfType<Probe>(), &second);
  EXPECT_EQ(engine::findObjectOfType<Echo>(), b.getComponent<Echo>());
  EXPECT_EQ(engine::findObjectOfType<Aim>(), nullptr);
}

// Plain data that belongs to the engine and not to a component: classFields<SnowState>() returns
// the instance that the tests below read and write.
struct SnowState {
  float varAcum = 0;
  int snowDir = 0;
  std::vector<int> marks{4, 5};
};

class SnowControl : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<SnowControl>& t) {
    // The member pointers name SnowState, not SnowControl, so a script can reach the values by
    // name through the component's type while no SnowControl exists.
    t.name("SnowControl")
        .classField("varAcum", &SnowState::varAcum)
        .classField("snowDir", &SnowState::snowDir)
        .classField("marks", &SnowState::marks);
  }
};

TEST(ClassFields, RegisteredOnesAreReachedByNameWithoutAnInstance) {
  Engine e;
  const engine::TypeInfo& t = e.types().add<SnowControl>();
  const engine::ClassFieldInfo* f = t.classField("varAcum");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->codec->typeName, "float");
  EXPECT_EQ(f->address(), &e.classFields<SnowState>().varAcum);
  e.classFields<SnowState>().varAcum = 0.6f;
  // The value comes out as a double, and the float 0.6f widens to it exactly. Comparing with the
  // double literal 0.6 would fail, since 0.6f is about 0.60000002.
  EXPECT_EQ(std::get<double>(f->codec->toValue(f->address())), 0.6f);
  EXPECT_EQ(t.classField("nothing"), nullptr);
  const engine::ClassFieldInfo* marks = t.classField("marks");
  ASSERT_TRUE(marks && marks->codec->elementCodec);
  EXPECT_EQ(marks->codec->size(marks->address()), 2u);
  // The codec hands out an untyped element address, so the cast must match the list's element
  // type, int. Index 1 of {4, 5} is 5.
  EXPECT_EQ(*static_cast<int*>(marks->codec->element(marks->address(), 1)), 5);
  EXPECT_EQ(t.fields().size(), 0u) << "class-wide fields are not scene fields";
}

TEST(FromToRotation, TurnsOneDirectionOntoTheOther) {
  struct Case {
    Vec3 from, to;
  };
  // Covers equal, perpendicular, slanted and opposite directions, some not of unit length.
  // Opposite pairs are the special case: their cross product is zero and gives no axis, so one at
  // right angles has to be chosen.
  const Case cases[] = {
      {Vec3(0, 1, 0), Vec3(0, 1, 0)},
      {Vec3(0, 1, 0), Vec3(1, 0, 0)},
      {Vec3(0, 1, 0), Vec3(0, 0.6f, 0.8f)},
      {Vec3(0, 2, 0), Vec3(0, 0, -5)},
      {Vec3(0, 1, 0), Vec3(0, -1, 0)},
      {Vec3(1, 0, 0), Vec3(-3, 0, 0)},
      {Vec3(0.3f, -0.2f, 0.9f), Vec3(-0.3f, 0.2f, -0.9f)},
  };
  for (const Case& c : cases) {
    const engine::Quat q = engine::fromToRotation(c.from, c.to);
    const Vec3 turned = q * glm::normalize(c.from);
    const Vec3 want = glm::normalize(c.to);
    EXPECT_NEAR(glm::length(turned - want), 0, 1e-5)
        << "(" << c.from.x << ", " << c.from.y << ", " << c.from.z << ") to (" << c.to.x << ", "
        << c.to.y << ", " << c.to.z << ")";
    // Rotating a vector by a quaternion keeps its length only if the quaternion has unit length.
    EXPECT_NEAR(glm::length(q), 1, 1e-5);
  }
  // The shortest turn: an axis at right angles to both.
  const engine::Quat q = engine::fromToRotation(Vec3(0, 1, 0), Vec3(1, 0, 0));
  // Landing on the target is not enough, since an extra spin about the target direction would land
  // there too. The angle rules that out.
  EXPECT_NEAR(glm::degrees(glm::angle(q)), 90, 1e-3);
  // A zero vector has no direction, so the result is the identity. The constructor takes w first,
  // which makes (1, 0, 0, 0) no rotation.
  EXPECT_EQ(engine::fromToRotation(Vec3(0), Vec3(1, 0, 0)), engine::Quat(1, 0, 0, 0));
  EXPECT_EQ(engine::fromToRotation(Vec3(0, 1, 0), Vec3(0)), engine::Quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace coretest
