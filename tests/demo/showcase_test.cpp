// PrefabChange (the template showcase), the missile and its launcher, and hideMouse.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "demo/support/keys.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "sceneeffects/demo/PrefabChange.h"
#include "sceneeffects/demo/missiles.h"

namespace demotest {
namespace {

using engine::Vec3;
using sceneeffects::PrefabChange;

// Loads the scene anew for each case. rig_ is a member, so it exists before the constructor body
// calls load. The cases run the first frame themselves, because what the scripts do at start shows
// only after it.
class Controls : public ::testing::Test {
 protected:
  Controls() { rig_.load("controls"); }
  /// The root objects named `name`.
  std::vector<engine::GameObject*> roots(const std::string& name) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* o : rig_.world().roots())
      if (o->name() == name) out.push_back(o);
    return out;
  }
  std::string caption() { return rig_.on<engine::Text>("/Canvas/caption").text; }
  testcommon::GameRig rig_{testcommon::fixture("demo")};
};

TEST_F(Controls, TheShowcaseStartsOnTheFirstTemplateAtItsOwnPoseWithItsCaption) {
  rig_.frames(1);
  const auto shown = roots("Crate");
  ASSERT_EQ(shown.size(), 1u);
  auto& showcase = rig_.on<PrefabChange>("/Showcase");
  EXPECT_EQ(showcase.mActual.get(), shown[0]);
  EXPECT_EQ(showcase.mRefPos.get(), &rig_.object("/Showcase"));
  EXPECT_EQ(shown[0]->transform().position(), Vec3(0, 0, 20));
  // Angles are compared by distance with a small tolerance, since turning a rotation back into
  // angles brings rounding.
  EXPECT_LT(glm::length(shown[0]->transform().eulerAngles() - Vec3(0, 45, 0)), 1e-3f);
  EXPECT_EQ(caption(), "0 Crate");
}

struct Press {
  const char* key;
  int index;
};

// One row of the test: a template list and the presses run against it in a single scene. The
// presses build on each other, so an index is right only after those listed before it.
struct Wrap {
  const char* what;
  std::vector<std::string> templates;
  std::vector<Press> presses;
  // googletest finds this by argument-dependent lookup and prints the label for a failing row,
  // where it would otherwise dump the object's raw bytes.
  friend void PrintTo(const Wrap& w, std::ostream* os) { *os << w.what; }
};

class ShowcaseWrap : public ::testing::TestWithParam<Wrap> {};

TEST_P(ShowcaseWrap, UpAndDownStepThroughTheTemplatesKeepingOneOnShow) {
  testcommon::GameRig rig(testcommon::fixture("demo"));
  rig.load("controls");
  auto& showcase = rig.on<PrefabChange>("/Showcase");
  // Swapped before the first frame, so the presses step through the row's names and not through
  // those of the scene.
  showcase.mPrefabs.clear();
  for (const std::string& name : GetParam().templates) showcase.mPrefabs.push_back({name});
  rig.frames(1);
  for (const Press& p : GetParam().presses) {
    // The id is kept in place of a pointer: the press destroys the copy, and an id can still be
    // looked up afterwards. It also tells the new copy from the old when both have the same name,
    // as with a single template.
    const engine::ObjectId before = showcase.mActual.id();
    press(rig, p.key);
    EXPECT_EQ(showcase.mIndex, p.index) << p.key;
    const std::string& name = GetParam().templates[static_cast<std::size_t>(p.index)];
    ASSERT_TRUE(showcase.mActual);
    EXPECT_EQ(showcase.mActual->name(), name);
    EXPECT_NE(showcase.mActual.id(), before) << "a fresh copy each time";
    EXPECT_EQ(rig.world().get(before), nullptr) << "the copy before it is gone at once";
    EXPECT_EQ(rig.on<engine::Text>("/Canvas/caption").text, std::to_string(p.index) + " " + name);
  }
}

// From 0, the first row goes 1, 2, 0 on Up, 1, 0, 1 on Down and 2 on Up. In the second the index
// stays at 0 on either key, yet a press must still replace the copy. The labels end up in the test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Demo, ShowcaseWrap,
    ::testing::Values(
        // Up wraps from the last to the first; Down from the first shows the second.
        Wrap{"three",
             {"Crate", "Barrel", "Rock"},
             {{"up", 1}, {"up", 2}, {"up", 0}, {"down", 1}, {"down", 0}, {"down", 1}, {"up", 2}}},
        Wrap{"one", {"Tree"}, {{"up", 0}, {"down", 0}, {"up", 0}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Controls, TheCaptionIsTheIndexASpaceAndTheTemplatesName) {
  rig_.frames(1);
  for (int i = 0; i < 4; ++i) press(rig_, "up");
  EXPECT_EQ(caption(), "4 Tree");
  EXPECT_EQ(roots("Tree").size(), 1u);
  EXPECT_TRUE(roots("Crate").empty());
}

TEST_F(Controls, WithoutTemplatesAKeyPressShowsNothing) {
  rig_.frames(1);
  auto& empty = rig_.on<PrefabChange>("/EmptyShowcase");
  // Counted after the first frame, so that the copy the other showcase has on show is included.
  const std::size_t objects = rig_.world().objectCount();
  press(rig_, "up");
  press(rig_, "down");
  EXPECT_FALSE(empty.mActual);
  EXPECT_EQ(empty.mIndex, 0);
  EXPECT_EQ(rig_.problems(), 0);
  // The other showcase stepped up and back: still one copy on show.
  EXPECT_EQ(rig_.world().objectCount(), objects);
}

TEST_F(Controls, TheLauncherFiresAtAboutZeroTwoAndFourSeconds) {
  std::vector<double> shots;
  std::size_t seen = 0;
  // A shot shows as a rise in the number of missiles between frames. At 60 frames a second, 330
  // frames last 5.5 s: past the shot at 4 s, but over before the first missile goes, which could
  // mask a new one in the count.
  for (int i = 0; i < 330; ++i) {
    rig_.frames(1);
    const std::size_t now = roots("missile").size();
    if (now > seen) shots.push_back(rig_.engine().time().time());
    seen = now;
  }
  ASSERT_EQ(shots.size(), 3u);
  // The tolerance grows with each shot: a shot waits for the first frame past its due time, and
  // the next is timed from there.
  EXPECT_NEAR(shots[0], 0, 0.02);
  EXPECT_NEAR(shots[1], 2, 0.04);
  EXPECT_NEAR(shots[2], 4, 0.06);
  EXPECT_EQ(rig_.on<sceneeffects::script_missile_Launcher>("/Launcher").nextFire,
            static_cast<float>(shots[2]) + 2);
}

TEST_F(Controls, AMissileTurnsToFaceBackFliesAlongItsOwnXAndIsGoneAfterSixSeconds) {
  rig_.frames(1);
  engine::GameObject* missile = roots("missile").at(0);
  EXPECT_EQ(missile->transform().position(), Vec3(0, 5, 30)) << "at the launcher";
  // Kept for the end of the case, when the object is gone and its pointer can no longer be used.
  const engine::ObjectId id = missile->id();
  rig_.frames(1);
  auto* flight = missile->getComponent<sceneeffects::Script_missile>();
  EXPECT_GE(flight->randomSpeed, 7);
  EXPECT_LE(flight->randomSpeed, 9);
  EXPECT_NEAR(flight->timeKill, 2.0 / 60, 1e-5);
  EXPECT_LT(glm::length(missile->transform().eulerAngles() - Vec3(0, 180, 0)), 1e-3f);
  const Vec3 from = missile->transform().position();
  // 60 frames make one second, so the distance equals the speed in number: at a speed of 8, x
  // changes by -8.
  rig_.frames(60);
  // Its own x points along world -x once it faces back.
  const Vec3 moved = missile->transform().position() - from;
  EXPECT_NEAR(moved.x, -flight->randomSpeed, 1e-3f);
  EXPECT_NEAR(moved.y, 0, 1e-4f);
  EXPECT_NEAR(moved.z, 0, 1e-4f);
  // Gone once more than 6 s have passed since its start.
  auto until = [&](double t) {
    while (rig_.engine().time().time() < t) rig_.frames(1);
  };
  // timeKill holds the start time. The two checks lie 0.05 s, about three frames, either side of
  // the 6 s limit.
  const double started = flight->timeKill;
  until(started + 5.95);
  ASSERT_NE(rig_.world().get(id), nullptr);
  until(started + 6.05);
  EXPECT_EQ(rig_.world().get(id), nullptr);
}

TEST_F(Controls, HideMouseHidesTheCursorAtStart) {
  EXPECT_TRUE(engine::input().cursorVisible());
  rig_.frames(1);
  EXPECT_FALSE(engine::input().cursorVisible());
  EXPECT_EQ(rig_.events("cursor"), (std::vector<std::string>{"hidden"}));
}

}  // namespace
}  // namespace demotest
