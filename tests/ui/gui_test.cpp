// The immediate-mode controls: scripted presses and slider moves reach the controls of the
// next pass, once each, however often the controls are drawn.

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/gui.h"
#include "platform/ui/install.h"

namespace uitest {
namespace {

namespace gui = engine::gui;

/// Draws a label, a slider and a button `passes` times in each control pass.
class Controls : public engine::Component {
 public:
  int passes = 1;
  int presses = 0;
  float value = 0.5f;
  std::string buttonText = "Go";
  std::string labelText = "Level:";
  void onGUI() override {
    for (int i = 0; i < passes; ++i) {
      gui::label({10, 10, 100, 20}, labelText);
      value = gui::horizontalSlider({10, 30, 100, 20}, value, 0, 2);
      if (gui::button({10, 60, 80, 20}, buttonText)) ++presses;
    }
  }
  void update() override {
    // Outside the pass the controls take nothing.
    if (gui::button({0, 0, 1, 1}, buttonText)) presses += 100;
    value = gui::horizontalSlider({0, 0, 1, 1}, value, 0, 2);
  }
  static void describe(engine::TypeBuilder<Controls>& t) { t.name("Controls"); }
};

class GuiTest : public ::testing::Test {
 protected:
  Controls& add(const std::string& name, int passes) {
    Controls& c = rig_.create(name).addComponent<Controls>();
    c.passes = passes;
    return c;
  }
  testcommon::TestEngine rig_{{.install = engine::installUi}};
  gui::GuiModule* pass_ = rig_.engine().module<gui::GuiModule>();
};

TEST_F(GuiTest, APressIsReportedOnceThoughTheButtonIsDrawnTwice) {
  Controls& twice = add("twice", 2);
  rig_.frames(1);
  pass_->pressButton("Go");
  rig_.frames(1);
  EXPECT_EQ(twice.presses, 1);
  rig_.frames(3);
  EXPECT_EQ(twice.presses, 1);
  // Another panel drawing the same button in the same pass does not see it again.
  Controls& other = add("other", 2);
  rig_.frames(1);
  pass_->pressButton("Go");
  rig_.frames(1);
  EXPECT_EQ(twice.presses + other.presses, 2);
  EXPECT_EQ(pass_->drawnCount(), 12u);  // two panels, two passes, three controls
}

TEST_F(GuiTest, InputNoControlTookIsLoggedAndDropped) {
  Controls& c = add("panel", 1);
  c.buttonText = "Later";
  rig_.frames(1);
  pass_->pressButton("Go");
  pass_->moveSlider("Nothing:", 1.5f);
  pass_->moveSlider("7", 1.5f);
  rig_.frames(1);
  EXPECT_GE(rig_.problems("no button \"Go\""), 1);
  EXPECT_GE(rig_.problems("no slider \"Nothing:\""), 1);
  EXPECT_GE(rig_.problems("no slider \"7\""), 1);
  c.buttonText = "Go";
  rig_.frames(2);
  EXPECT_EQ(c.presses, 0);
  EXPECT_FLOAT_EQ(c.value, 0.5f);
}

TEST_F(GuiTest, SlidersAreFoundByTheLabelBeforeThemOrByTheirOrder) {
  Controls& a = add("a", 2);
  Controls& b = add("b", 1);
  b.labelText = "Speed:";
  rig_.frames(1);
  struct Move {
    std::string which;
    float to;
    float a, b;
  } moves[] = {
      {"Speed:", 1.25f, 0.5f, 1.25f}, {"Level:", 0.75f, 0.75f, 1.25f}, {"0", 1.5f, 1.5f, 1.25f},
      {"2", 0.25f, 1.5f, 0.25f},  // a draws sliders 0 and 1, b draws 2
      {"Level:", 5, 2, 0.25f},    // kept within the slider's range
      {"Speed:", -1, 2, 0},
  };
  for (const Move& m : moves) {
    pass_->moveSlider(m.which, m.to);
    rig_.frames(1);
    EXPECT_FLOAT_EQ(a.value, m.a) << m.which << " " << m.to;
    EXPECT_FLOAT_EQ(b.value, m.b) << m.which << " " << m.to;
  }
  // The pass keeps what was drawn, for tools and tests.
  const gui::DrawnControl& last = pass_->drawn()[pass_->drawnCount() - 2];
  EXPECT_EQ(last.kind, gui::ControlKind::Slider);
  EXPECT_EQ(last.text, "Speed:");
  EXPECT_FLOAT_EQ(last.value, 0);
  EXPECT_FLOAT_EQ(last.rect.y, 30);
}

TEST_F(GuiTest, EachPressNeedsAButtonDrawnInThatPass) {
  Controls& c = add("panel", 1);
  rig_.frames(1);
  pass_->pressButton("Go");
  pass_->pressButton("Go");  // one drawing takes one press; the other is dropped
  rig_.frames(1);
  EXPECT_EQ(c.presses, 1);
  EXPECT_GE(rig_.problems("no button \"Go\""), 1);
}

}  // namespace
}  // namespace uitest
