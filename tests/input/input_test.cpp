// Keys, desktop axes and the touch-controls package: what a frame sees of what was set.

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/input/input.h"
#include "platform/input/install.h"
#include "platform/packages/touchcontrols/install.h"
#include "platform/packages/touchcontrols/touch_button.h"
#include "platform/packages/touchcontrols/touch_controls.h"
#include "platform/packages/touchcontrols/touch_stick.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

/// Notes what each frame's update sees of one key and one touch button.
class KeyWatch : public Component {
 public:
  std::string key = "back";
  std::string button = "Fire";
  std::vector<std::string> seen;  // "H", "D", "U" per frame: held, down, up
  // Adds one entry a frame, the key's letters before the bar and the button's after it. "HD|"
  // means the key went down in this frame and the button is idle.
  void update() override {
    std::string s;
    if (input().getKey(key)) s += "H";
    if (input().getKeyDown(key)) s += "D";
    if (input().getKeyUp(key)) s += "U";
    std::string t;
    if (touchControls().getButton(button)) t += "H";
    if (touchControls().getButtonDown(button)) t += "D";
    if (touchControls().getButtonUp(button)) t += "U";
    seen.push_back(s + "|" + t);
  }
  static void describe(TypeBuilder<KeyWatch>& t) { t.name("KeyWatch"); }
};

// Each test gets a new engine with only input and the touch controls installed, so no key or axis
// carries over between tests.
class InputTest : public ::testing::Test {
 protected:
  testcommon::TestEngine rig_{{.install = [](Engine& e) {
    installInput(e);
    installTouchControls(e);
  }}};
};

// Runs one idle frame, three held and two after the release, which gives the six entries expected.
// The names cover special keys, letters, a digit and mixed case.
TEST_F(InputTest, PressedThisFrameHoldsForExactlyOneFrameOfAHold) {
  for (const char* key :
       {"back", "space", "c", "leftshift", "up", "LeftShift", "Space", "x", "7"}) {
    KeyWatch& w = rig_.create(key).addComponent<KeyWatch>();
    w.key = key;
    rig_.frames(1);
    input().setKey(key, true);
    touchControls().setButton("Fire", true);
    rig_.frames(3);
    input().setKey(key, false);
    touchControls().setButton("Fire", false);
    // The second frame lets the release pass. "Fire" is used again for the next key, whose first
    // frame has to be idle.
    rig_.frames(2);
    const std::vector<std::string> expected = {"|", "HD|HD", "H|H", "H|H", "U|U", "|"};
    EXPECT_EQ(w.seen, expected) << key;
    // Removes the watcher, so that only the next key's one is left running.
    rig_.world().destroyImmediate(w.gameObject());
  }
}

TEST_F(InputTest, AReleaseBeforeTheNextFrameStillShowsOneFrameHeld) {
  KeyWatch& w = rig_.create("w").addComponent<KeyWatch>();
  // Changes made between two frames are kept in order and shown one a frame. Down, up, down takes
  // three frames, and the fourth shows the key simply held; the button has only two changes and is
  // idle from the third frame on.
  input().setKey("back", true);
  input().setKey("back", false);
  input().setKey("back", true);
  touchControls().setButton("Fire", true);
  touchControls().setButton("Fire", false);
  rig_.frames(4);
  const std::vector<std::string> expected = {"HD|HD", "U|U", "HD|", "H|"};
  EXPECT_EQ(w.seen, expected);
}

TEST_F(InputTest, KeyNamesAreCheckedAndCaseBlind) {
  EXPECT_TRUE(input().setKey("escape", true));  // the back key's other name
  // setKey returns false for a name it does not know. A single letter is a key, but "aa" is not.
  EXPECT_FALSE(input().setKey("hyper", true));
  EXPECT_FALSE(input().setKey("", true));
  EXPECT_FALSE(input().setKey("aa", true));
  rig_.frames(1);
  EXPECT_TRUE(input().getKey("back"));
  EXPECT_TRUE(input().getKey("BACK"));
  // Reading an unknown name is allowed and gives false.
  EXPECT_FALSE(input().getKey("hyper"));
  EXPECT_FALSE(input().getKeyDown(""));
}

TEST_F(InputTest, ScriptedAxesReadTheSameRawAndSmoothed) {
  const struct {
    // The name set and the name read differ for the scroll wheel, because both spellings stand for
    // one axis.
    const char* set;
    const char* read;
    float v;
  } cases[] = {
      {"Horizontal", "Horizontal", -0.5f},
      {"Vertical", "Vertical", 1},
      {"Mouse X", "Mouse X", 3.5f},
      {"Mouse Y", "Mouse Y", -2},
      {"Mouse ScrollWheel", "Mouse Scroll Wheel", 0.1f},
      {"Mouse Scroll Wheel", "Mouse ScrollWheel", -0.1f},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(input().setAxis(c.set, c.v)) << c.set;
    EXPECT_EQ(input().getAxis(c.read), 0) << "before the next frame: " << c.set;
    rig_.frames(1);
    EXPECT_FLOAT_EQ(input().getAxis(c.read), c.v) << c.set;
    EXPECT_FLOAT_EQ(input().getAxisRaw(c.read), c.v) << c.set;
    rig_.frames(5);
    EXPECT_FLOAT_EQ(input().getAxis(c.read), c.v) << "an axis stays where it was set";
    // Back to 0 for a frame, since the next case may read the same axis and expects 0 before its
    // own value arrives.
    input().setAxis(c.set, 0);
    rig_.frames(1);
  }
  EXPECT_FALSE(input().setAxis("Jump", 1));
  EXPECT_EQ(input().getAxis("Jump"), 0);
}

TEST_F(InputTest, KeysDriveTheMoveAxesWithEasing) {
  input().setKey("right", true);
  rig_.frames(1);
  EXPECT_EQ(input().getAxisRaw("Horizontal"), 1);
  // The eased value moves by 3 a second, which is 0.05 in one frame at 60 frames a second.
  EXPECT_NEAR(input().getAxis("Horizontal"), 3.0f / 60, 1e-5);
  // Thirty frames of 0.05 would make 1.5, so the exact 1 also shows that the value stops at its
  // limit.
  rig_.frames(29);
  EXPECT_EQ(input().getAxis("Horizontal"), 1);
  // Reversing snaps through 0.
  input().setKey("right", false);
  input().setKey("a", true);
  rig_.frames(1);
  EXPECT_EQ(input().getAxisRaw("Horizontal"), -1);
  // The value was 1. Easing down from there would give 0.95; dropping to 0 first and then taking
  // one step gives -0.05.
  EXPECT_NEAR(input().getAxis("Horizontal"), -3.0f / 60, 1e-5);
  input().setKey("a", false);
  // One step back reaches 0, and the remaining frames show that the value rests there without
  // passing it.
  rig_.frames(30);
  EXPECT_EQ(input().getAxis("Horizontal"), 0);
  // A scripted value wins over the keys until it is set back to 0.
  input().setKey("w", true);
  // The held "w" alone would read 1, so -0.25 can only be the scripted value.
  input().setAxis("Vertical", -0.25f);
  rig_.frames(1);
  EXPECT_FLOAT_EQ(input().getAxisRaw("Vertical"), -0.25f);
  input().setAxis("Vertical", 0);
  rig_.frames(1);
  EXPECT_EQ(input().getAxisRaw("Vertical"), 1);
}

TEST_F(InputTest, CursorVisibilityIsRecordedWhenItChanges) {
  EXPECT_TRUE(input().cursorVisible());
  input().setCursorVisible(false);
  input().setCursorVisible(false);
  EXPECT_FALSE(input().cursorVisible());
  input().setCursorVisible(true);
  // Three calls but two events, since the repeated hide changes nothing.
  EXPECT_EQ(rig_.eventCount("cursor"), 2);
}

TEST_F(InputTest, TouchAxesFallBackToTheDesktopSet) {
  touchControls().setAxis("Joystick Move X", 0.75f);
  input().setAxis("Mouse X", 2);
  // Like keys, a touch axis shows its new value only from the next frame.
  EXPECT_EQ(touchControls().getAxis("Joystick Move X"), 0);
  rig_.frames(1);
  EXPECT_FLOAT_EQ(touchControls().getAxis("Joystick Move X"), 0.75f);
  EXPECT_FLOAT_EQ(touchControls().getAxisRaw("Joystick Move X"), 0.75f);
  // "Mouse X" was set on the desktop input only, so the touch controls have to get it from there.
  EXPECT_FLOAT_EQ(touchControls().getAxisRaw("Mouse X"), 2);
  EXPECT_EQ(touchControls().getAxis("Xbox Dpad X"), 0);
  EXPECT_FALSE(touchControls().getButton("Never Set"));
}

TEST_F(InputTest, OnScreenControlsFeedTheTouchControls) {
  GameObject& fire = rig_.create("fire");
  fire.addComponent<TouchButton>().buttonName = "Fire";
  GameObject& stick = rig_.create("stick");
  auto& rt = stick.addComponent<RectTransform>();
  // Anchored at the bottom-left corner, the stick has its centre at screen position (200, 200),
  // from which the drags below are measured.
  rt.anchor = Vec2(0, 0);
  rt.anchoredPosition = Vec2(200, 200);
  auto& s = stick.addComponent<TouchStick>();
  s.radius = 100;

  dispatchPointer(fire, EventTriggerType::PointerDown, {Vec2(5, 5)});
  dispatchPointer(stick, EventTriggerType::PointerDown, {Vec2(200, 200)});
  // The drag is (50, -50) from the centre. Divided by the radius of 100 it gives 0.5 and -0.5.
  dispatchPointer(stick, EventTriggerType::Drag, {Vec2(250, 150)});
  rig_.frames(1);
  EXPECT_TRUE(touchControls().getButtonDown("Fire"));
  EXPECT_FLOAT_EQ(touchControls().getAxis("Joystick Move X"), 0.5f);
  EXPECT_FLOAT_EQ(touchControls().getAxis("Joystick Move Y"), -0.5f);
  // Past the radius the stick stays on the unit circle.
  dispatchPointer(stick, EventTriggerType::Drag, {Vec2(200, 600)});
  rig_.frames(1);
  // The pointer is 400 above the centre, four times the radius, and the axis still reads 1.
  EXPECT_FLOAT_EQ(touchControls().getAxis("Joystick Move Y"), 1);
  EXPECT_TRUE(touchControls().getButton("Fire"));
  EXPECT_FALSE(touchControls().getButtonDown("Fire"));
  // Lifting, or going away while held, lets go.
  dispatchPointer(stick, EventTriggerType::PointerUp, {Vec2(200, 600)});
  // No PointerUp is sent to this button, so the release seen below comes from its being switched
  // off.
  fire.setActive(false);
  rig_.frames(1);
  EXPECT_EQ(touchControls().getAxis("Joystick Move Y"), 0);
  EXPECT_TRUE(touchControls().getButtonUp("Fire"));
}

}  // namespace
}  // namespace engine
