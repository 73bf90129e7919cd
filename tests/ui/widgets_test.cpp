// Sliders, buttons and their bindings, rectangles, event triggers and the scene checks of
// screen elements.

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "toys/ui_toys.h"
#include "ui/support/ui_rig.h"

namespace uitest {
namespace {

using engine::Button;
using engine::EventTrigger;
using engine::EventTriggerType;
using engine::PointerEventData;
using engine::Slider;
using engine::Vec2;
using engine::Vec3;

// One row reads as range, value set, value held: {30, 100, 101, 100} means that setting 101 within
// 30..100 leaves 100.
struct SliderCase {
  float min, max, set, expected;
};

TEST(SliderTest, KeepsItsValueWithinItsRange) {
  engine::Engine e;
  e.types().add<Slider>();
  const SliderCase cases[] = {
      {0, 1, 0.5f, 0.5f},
      {0, 1, 2, 1},
      {0, 1, -1, 0},
      {30, 100, 10, 30},
      {30, 100, 101, 100},
      {30, 100, 99.5f, 99.5f},
      // An empty or inverted range holds any value.
      {5, 5, 7, 7},
      {10, 0, 3, 3},
      {10, 0, -50, -50},
  };
  // The range is set before the value, so that `setValue` clamps against the final limits. A new
  // slider for each row keeps an earlier value out of the result.
  for (const SliderCase& c : cases) {
    Slider& s = e.world().createObject("s").addComponent<Slider>();
    s.setMaxValue(c.max);
    s.setMinValue(c.min);
    s.setValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
  }
}

// Only the first step sets the value; the rest comes from the range setters, which clamp again
// each time. 0.8 drops to 0.5 under the new maximum. A minimum of 0.7 above that maximum makes the
// range empty, so 0.5 stays. Raising the maximum to 2 makes the range 0.7..2 and lifts the value
// to 0.7.
TEST(SliderTest, ChangingTheRangeKeepsTheValueInsideIt) {
  engine::Engine e;
  Slider& s = e.world().createObject("s").addComponent<Slider>();
  s.setValue(0.8f);
  s.setMaxValue(0.5f);
  EXPECT_FLOAT_EQ(s.value(), 0.5f);
  s.setMinValue(0.7f);  // now empty: the value stays
  EXPECT_FLOAT_EQ(s.value(), 0.5f);
  s.setMaxValue(2);
  EXPECT_FLOAT_EQ(s.value(), 0.7f);
}

TEST(SliderTest, SceneValuesHoldTheRangeAndChangesReachTheirBindings) {
  testcommon::GameRig rig = panelRig();
  Slider* bar = rig.find<Slider>("/Canvas/bar");
  Slider* flat = rig.find<Slider>("/Canvas/flat");
  ASSERT_TRUE(bar && flat);
  EXPECT_FLOAT_EQ(bar->value(), 100);  // the scene's 250 clamped to 30..100
  EXPECT_FLOAT_EQ(flat->value(), 9);   // 5..5 is empty: kept
  // The binding runs inside `setValue`: no frame passes before the label is read.
  bar->setValue(75.5f);
  EXPECT_EQ(rig.find<engine::Text>("/Canvas/label")->text, "scale 75.5");
  // A marker text is needed because a second call would write the same "scale 75.5" and go
  // unnoticed.
  rig.find<engine::Text>("/Canvas/label")->text = "unchanged";
  bar->setValue(75.5f);  // no change, no call
  EXPECT_EQ(rig.find<engine::Text>("/Canvas/label")->text, "unchanged");
}

TEST(ButtonTest, PressesOnlyWhenActiveEnabledAndInteractable) {
  testcommon::GameRig rig = panelRig();
  auto* tally = rig.find<toys::Tally>("/Canvas/tally");
  ASSERT_NE(tally, nullptr);
  // Four different obstacles: not interactable, disabled, inactive itself, and inactive through
  // its parent. `pressable` and `press` must agree on each one.
  for (const char* refused :
       {"/Canvas/locked", "/Canvas/off", "/Canvas/hidden", "/Canvas/group/inner"}) {
    Button* b = rig.find<Button>(refused);
    ASSERT_NE(b, nullptr) << refused;
    EXPECT_FALSE(b->pressable()) << refused;
    EXPECT_FALSE(b->press()) << refused;
  }
  // The refused presses must not have reached the bound methods either.
  EXPECT_EQ(tally->count, 0);
  // Each condition alone lets the press through once it is restored.
  rig.find("/Canvas/group")->setActive(true);
  // `inner` needs no change of its own, since activating its parent was enough. `hidden` is left
  // as it was and takes no part in the presses below.
  rig.find<Button>("/Canvas/off")->setEnabled(true);
  rig.find<Button>("/Canvas/locked")->interactable = true;
  for (const char* now : {"/Canvas/locked", "/Canvas/off", "/Canvas/group/inner"})
    EXPECT_TRUE(rig.find<Button>(now)->press()) << now;
  // The three presses together take the count from 0 to 300.
  EXPECT_EQ(tally->count, 300);
}

// The buttons pass a whole number, a fraction and a text. Plus and five add 1 and 5 to the same
// tally, hence 6, and the label follows each call, so it can be read straight after a press.
TEST(ButtonTest, BoundMethodsReceiveTheirArguments) {
  testcommon::GameRig rig = panelRig();
  auto* tally = rig.find<toys::Tally>("/Canvas/tally");
  auto* label = rig.find<engine::Text>("/Canvas/label");
  ASSERT_TRUE(tally && label);
  ASSERT_TRUE(rig.find<Button>("/Canvas/plus")->press());
  ASSERT_TRUE(rig.find<Button>("/Canvas/five")->press());
  EXPECT_EQ(tally->count, 6);
  EXPECT_EQ(label->text, "count 6");
  ASSERT_TRUE(rig.find<Button>("/Canvas/half")->press());
  EXPECT_EQ(label->text, "scale 0.5");
  ASSERT_TRUE(rig.find<Button>("/Canvas/hello")->press());
  EXPECT_EQ(label->text, "hello there");
}

// Each scene has one fault, on the object /thing, and must yield exactly one error that names the
// object, the field and the missing or unsuitable thing.
TEST(SceneCheckTest, ElementsNamingWhatIsMissingRefuseTheScene) {
  testcommon::GameRig rig = panelRig();
  const struct {
    const char* scene;
    const char* field;
    const char* says;
  } cases[] = {
      {"bad_binding_object", "Button.onClick", "/nobody"},
      {"bad_binding_component", "Button.onClick", "has no Text"},
      {"bad_binding_method", "Button.onClick", "subtract"},
      {"bad_binding_argument", "Button.onClick", "whole number"},
      {"bad_trigger_event", "EventTrigger.triggers", "PointerClick"},
      {"bad_trigger_binding", "EventTrigger.triggers", "nothing"},
      {"bad_slider_binding", "Slider.onValueChanged", "one number"},
      {"bad_clip", "AudioSource.clip", "explosion"},
      {"bad_color", "Image.color", "colour"},
  };
  // One rig serves all the cases because a refused load leaves "ui_panel" current, which is
  // checked at the end of each round. The error list is new each time, so the count of 1 belongs
  // to this scene alone.
  for (const auto& c : cases) {
    std::vector<engine::LoadError> errors;
    EXPECT_FALSE(rig.engine().scenes().loadNow(c.scene, -1, errors)) << c.scene;
    // This has to stop the test when it fails, as the lines below read the first error.
    ASSERT_EQ(errors.size(), 1u) << c.scene;
    EXPECT_EQ(errors[0].objectPath, "/thing") << c.scene;
    EXPECT_EQ(errors[0].field, c.field) << c.scene;
    EXPECT_NE(errors[0].message.find(c.says), std::string::npos) << errors[0].text();
    EXPECT_EQ(rig.engine().scenes().current(), "ui_panel");
  }
}

TEST(SceneCheckTest, ScenesSetColoursSpritesAndTheEnabledFlag) {
  testcommon::GameRig rig = panelRig();
  auto* image = rig.find<engine::Image>("/Canvas/sound");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->color, engine::Color(0, 0, 1, 1));
  EXPECT_EQ(image->shownSprite(), "sound_on");
  // The override wins over the scene's sprite as soon as it is set, with no frame in between.
  image->overrideSprite = "sound_off";
  EXPECT_EQ(image->shownSprite(), "sound_off");
  auto* menuCamera = rig.find<engine::Camera>("/Menu Camera");
  ASSERT_NE(menuCamera, nullptr);
  // The lookup finds a disabled component too; otherwise its flag could not be read or switched on
  // again.
  EXPECT_FALSE(menuCamera->enabled());
  EXPECT_FLOAT_EQ(menuCamera->depth, 1);
  EXPECT_TRUE(rig.find<engine::Camera>("/Main Camera")->enabled());
  // The flag reads and writes as the field "enabled".
  const engine::FieldInfo* f = menuCamera->type().field("enabled");
  ASSERT_NE(f, nullptr);
  // The field is read by way of its address and codec, without calling `enabled()`.
  // `std::get<bool>` throws if the codec yields another kind of value. Reading again after
  // `setEnabled` shows that the field and the setter share one flag.
  EXPECT_EQ(std::get<bool>(f->codec->toValue(f->address(*menuCamera))), false);
  menuCamera->setEnabled(true);
  EXPECT_EQ(std::get<bool>(f->codec->toValue(f->address(*menuCamera))), true);
}

TEST(RectTransformTest, CornersRunFromBottomLeftClockwiseInScreenPixels) {
  testcommon::GameRig rig = panelRig();
  auto* rt = rig.find<engine::RectTransform>("/Canvas/wheel");
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->position(), Vec2(320, 180));  // a quarter of 1280 x 720
  Vec3 c[4];
  rt->worldCorners(c);
  // The element is 200 x 200 about its pivot at 320, 180, so it spans 220..420 and 80..280. The
  // order is bottom left, top left, top right, bottom right.
  EXPECT_EQ(c[0], Vec3(220, 80, 0));
  EXPECT_EQ(c[1], Vec3(220, 280, 0));
  EXPECT_EQ(c[2], Vec3(420, 280, 0));
  EXPECT_EQ(c[3], Vec3(420, 80, 0));
  // Corners 0 and 2 are opposite, so halfway between them is the centre: 220 + 100 = 320 and 280 -
  // 100 = 180. This relies on the corner order checked above.
  const Vec2 centre(c[0].x + (c[2].x - c[0].x) * 0.5f, c[2].y - (c[2].y - c[0].y) * 0.5f);
  EXPECT_EQ(centre, Vec2(320, 180));

  // The object's turn and scale act about the pivot.
  rt->transform().setLocalEulerAngles(Vec3(0, 0, 90));
  rt->transform().setLocalScale(Vec3(0.5f, 0.5f, 1));
  rt->worldCorners(c);
  // Corners keep their index when the element turns. Corner 0 lies at -100, -100 from the pivot;
  // the scale makes that -50, -50, and a quarter turn anticlockwise makes it 50, -50, giving 370,
  // 130.
  const Vec3 turned[4] = {{370, 130, 0}, {270, 130, 0}, {270, 230, 0}, {370, 230, 0}};
  // The turn goes through floating-point rotation, so the corners are compared with a tolerance,
  // not exactly.
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(c[i][k], turned[i][k], 1e-3) << i << "," << k;

  // Without a parent element the anchor hangs from the screen; setPosition places the pivot.
  rt->transform().setParent(nullptr);
  // A quarter of 800 x 400 is 200, 100, so the position must follow the new screen size without a
  // frame being run.
  rig.engine().device().setScreenSize(800, 400);
  EXPECT_EQ(rt->position(), Vec2(200, 100));
  rt->setPosition(Vec2(10, 20));
  EXPECT_EQ(rt->position(), Vec2(10, 20));
  // The depth is dropped, and x and y pass through unchanged.
  EXPECT_EQ(engine::worldToScreenPoint(Vec3(3, 4, 5)), Vec2(3, 4));
}

TEST(EventTriggerTest, AppendedEntriesReceiveTheirEventsWithScreenPositions) {
  testcommon::GameRig rig = panelRig();
  engine::GameObject* wheel = rig.find("/Canvas/wheel");
  auto* trigger = wheel->getComponent<EventTrigger>();
  ASSERT_NE(trigger, nullptr);
  std::vector<std::string> seen;
  // Builds a handler that records its label and the position. It holds `seen` by reference, so the
  // list must outlive every dispatch. The cast to int cuts off fractions, which is why 350.5 is
  // expected as 350 below.
  auto note = [&seen](const char* what) {
    return [&seen, what](const PointerEventData& d) {
      seen.push_back(std::string(what) + " " + std::to_string(int(d.position.x)) + "," +
                     std::to_string(int(d.position.y)));
    };
  };
  // Handlers are attached in both ways, as whole entries pushed on the list and through `add`;
  // dispatch must treat them alike.
  trigger->triggers.push_back(EventTrigger::Entry{EventTriggerType::PointerDown, {note("down")}});
  trigger->triggers.push_back(EventTrigger::Entry{EventTriggerType::Drag, {note("drag")}});
  trigger->add(EventTriggerType::PointerUp, note("up"));

  // The result is 1 for the drags as well, although a scene entry and an appended one both run, so
  // it is not a count of entries.
  EXPECT_EQ(engine::dispatchPointer(*wheel, EventTriggerType::PointerDown, {Vec2(300, 170)}), 1);
  EXPECT_EQ(engine::dispatchPointer(*wheel, EventTriggerType::Drag, {Vec2(340, 200)}), 1);
  EXPECT_EQ(engine::dispatchPointer(*wheel, EventTriggerType::Drag, {Vec2(350.5f, 210)}), 1);
  // The scene's own entries run too, before the appended ones.
  EXPECT_EQ(rig.find<engine::Text>("/Canvas/label")->text, "wheel drag");
  EXPECT_EQ(engine::dispatchPointer(*wheel, EventTriggerType::PointerUp, {Vec2(0, 0)}), 1);
  const std::vector<std::string> expected = {"down 300,170", "drag 340,200", "drag 350,210",
                                             "up 0,0"};
  EXPECT_EQ(seen, expected);
}

// The handler adds to the list that is being dispatched, so dispatch has to cope with the list
// growing under it. The first drag adds an entry without running it. The second runs that entry
// once and adds another, which leaves `inner` at 1 and three entries in the list.
TEST(EventTriggerTest, AnEntryAddedDuringAnEventRunsFromTheNextOne) {
  engine::Engine e;
  engine::GameObject& o = e.world().createObject("wheel");
  auto& trigger = o.addComponent<EventTrigger>();
  int inner = 0;
  trigger.add(EventTriggerType::Drag, [&](const PointerEventData&) {
    trigger.add(EventTriggerType::Drag, [&](const PointerEventData&) { ++inner; });
  });
  engine::dispatchPointer(o, EventTriggerType::Drag, {});
  EXPECT_EQ(inner, 0);
  engine::dispatchPointer(o, EventTriggerType::Drag, {});
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(trigger.triggers.size(), 3u);
  // Inactive objects and disabled triggers take nothing.
  trigger.setEnabled(false);
  EXPECT_EQ(engine::dispatchPointer(o, EventTriggerType::Drag, {}), 0);
  // Enabled again before the object is deactivated, so that each of the two conditions is shown to
  // block the event by itself.
  trigger.setEnabled(true);
  o.setActive(false);
  EXPECT_EQ(engine::dispatchPointer(o, EventTriggerType::Drag, {}), 0);
  // Still 1 from the second drag: neither blocked event reached a handler.
  EXPECT_EQ(inner, 1);
}

}  // namespace
}  // namespace uitest
