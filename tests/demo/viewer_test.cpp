// DemoScene, the animation viewer: its clips, the arrow keys and the three buttons.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "demo/support/keys.h"
#include "platform/input/input.h"
#include "platform/render/animation.h"
#include "platform/ui/gui.h"
#include "sceneeffects/demo/DemoScene.h"

namespace demotest {
namespace {

using sceneeffects::DemoScene;

// The cases watch two objects: the viewer, which holds the index and the clip names, and the hero,
// whose animation shows what is really playing.
class Viewer : public ::testing::Test {
 protected:
  Viewer() { rig_.load("controls"); }
  DemoScene& viewer() { return rig_.on<DemoScene>("/Viewer"); }
  engine::Animation& hero() { return rig_.on<engine::Animation>("/Hero"); }
  testcommon::GameRig rig_{testcommon::fixture("demo")};
};

TEST_F(Viewer, WhenCreatedItListsTheClipsInOrderAndSetsThemToLoop) {
  // No frame has run since the load, so the list and the loop modes must already be set when the
  // viewer is created.
  EXPECT_EQ(viewer()._charAnimations, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(viewer()._curAnimPlaying, 0);
  for (const engine::AnimationClip& clip : hero().clips)
    EXPECT_EQ(clip.wrapMode, engine::WrapMode::Loop) << clip.name;
}

TEST_F(Viewer, RunAndWalkPlayAtOneAndAQuarter) {
  // Switching the object on is enough to set the speeds, as no frame runs before the checks. Both
  // named clips get 1.25, while idle keeps 1 but still loops.
  rig_.object("/RunViewer").setActive(true);
  auto& runner = rig_.on<engine::Animation>("/Runner");
  EXPECT_EQ(runner.state("sm_run")->speed, 1.25f);
  EXPECT_EQ(runner.state("sm_walk")->speed, 1.25f);
  EXPECT_EQ(runner.state("idle")->speed, 1);
  EXPECT_EQ(runner.state("sm_run")->wrapMode, engine::WrapMode::Loop);
  EXPECT_EQ(runner.state("idle")->wrapMode, engine::WrapMode::Loop);
}

TEST_F(Viewer, TheArrowKeysStepThroughTheClipsAndWrapRound) {
  rig_.frames(1);
  struct Step {
    const char* key;
    int index;
    const char* clip;
  };
  // Forward from C shows A; back from A shows C; back from B shows A.
  const std::vector<Step> steps = {{"right", 1, "B"}, {"right", 2, "C"}, {"right", 0, "A"},
                                   {"left", 2, "C"},  {"left", 1, "B"},  {"left", 0, "A"}};
  for (const Step& s : steps) {
    // Each step goes on from the clip the one before it left, so the order of the table matters.
    press(rig_, s.key);
    EXPECT_EQ(viewer()._curAnimPlaying, s.index) << s.key;
    EXPECT_EQ(hero().currentClip(), s.clip) << s.key;
    EXPECT_TRUE(hero().isPlaying(s.clip));
  }
}

TEST_F(Viewer, SwitchAnimFadesToTheNewClipWithThePlatformsFade) {
  rig_.frames(1);
  viewer().SwitchAnim(1);
  // The fade speed is weight per second, the inverse of the fade's length: a fade of 0.5 s would
  // give 2. No frame runs after the call, so the call itself must set the speed and both target
  // weights.
  EXPECT_NEAR(hero().state("B")->fadeSpeed, 1 / engine::Animation::kDefaultFade, 1e-4f);
  EXPECT_EQ(hero().state("B")->targetWeight, 1);
  EXPECT_EQ(hero().state("A")->targetWeight, 0) << "the clip before fades out";
  // From index 1 this lands on 2: the argument gives a direction and not a distance.
  viewer().SwitchAnim(7);
  EXPECT_EQ(viewer()._curAnimPlaying, 2) << "any value but -1 steps forward";
}

TEST_F(Viewer, ThreeButtonsInARowAtTheTopCentreStepBackAndForward) {
  rig_.frames(1);
  const engine::gui::GuiModule& pass = *engine::gui::controlPass();
  // An assertion that stops the case, because the loop below indexes three entries.
  ASSERT_EQ(pass.drawnCount(), 3u);
  const auto& drawn = pass.drawn();
  const struct {
    const char* text;
    // The row runs from 510 to 770 with gaps of 10, which puts its centre at 640.
    float x, width;
  } expected[] = {{"<", 510, 30}, {"  A  ", 550, 180}, {">", 740, 30}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(drawn[i].kind, engine::gui::ControlKind::Button);
    EXPECT_EQ(drawn[i].text, expected[i].text);
    EXPECT_EQ(drawn[i].rect.x, expected[i].x);
    EXPECT_EQ(drawn[i].rect.y, 10);
    EXPECT_EQ(drawn[i].rect.width, expected[i].width);
    EXPECT_EQ(drawn[i].rect.height, 20);
  }
  // Buttons are picked by their text, padding included. The press takes effect in the frame that
  // follows, so each one needs a frame before its result is read.
  engine::gui::controlPass()->pressButton("<");
  rig_.frames(1);
  EXPECT_EQ(hero().currentClip(), "C");
  rig_.frames(1);
  EXPECT_EQ(pass.drawn()[1].text, "  C  ");
  engine::gui::controlPass()->pressButton(">");
  rig_.frames(1);
  EXPECT_EQ(hero().currentClip(), "A");
  engine::gui::controlPass()->pressButton("  A  ");
  rig_.frames(1);
  EXPECT_EQ(hero().currentClip(), "A") << "the name button does nothing";
}

TEST_F(Viewer, WithoutClipsKeysAndButtonsDoNothing) {
  // With the other viewer switched off, the buttons in the pass belong to the empty one.
  rig_.object("/Viewer").setActive(false);
  rig_.object("/EmptyViewer").setActive(true);
  auto& empty = rig_.on<DemoScene>("/EmptyViewer");
  EXPECT_TRUE(empty._charAnimations.empty());
  rig_.frames(1);
  press(rig_, "right");
  press(rig_, "left");
  // Called directly as well, so that the empty list is met without a key or button in between.
  empty.SwitchAnim(1);
  engine::gui::controlPass()->pressButton(">");
  rig_.frames(1);
  EXPECT_EQ(empty._curAnimPlaying, 0);
  // The two spaces on either side of the name remain when there is no name to put between them.
  EXPECT_EQ(engine::gui::controlPass()->drawn()[1].text, "    ") << "a blank name";
  EXPECT_EQ(rig_.problems(), 0);
}

}  // namespace
}  // namespace demotest
