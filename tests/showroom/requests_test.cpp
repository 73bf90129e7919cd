// The tween requests of the showrooms and the dancing car: their keys in the order the
// tweening package receives them, and their values.

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "frontend/showroom/car_row.h"
#include "frontend/showroom/dancecar.h"

namespace showroomtest {
namespace {

using engine::TweenArgs;

// Returns the keys in the order and spelling they are stored in, so a comparison fails on a moved,
// renamed, missing or extra argument. Lookup is looser about spelling: the tests find the entry
// listed as "X" by asking for "x".
std::vector<std::string> keys(const TweenArgs& args) {
  std::vector<std::string> out;
  for (const auto& e : args.entries()) out.push_back(e.key);
  return out;
}

// Gives -9999 both for an absent key and for a value of another type, so a wrong type fails the
// comparison instead of throwing from std::get.
float number(const TweenArgs& args, const char* key) {
  const engine::TweenValue* v = args.find(key);
  return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : -9999;
}

// The same for strings, with "?" as the mark for absent or not a string.
std::string text(const TweenArgs& args, const char* key) {
  const engine::TweenValue* v = args.find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "?";
}

TEST(ShowroomRequests, ACarSlideNamesItsWheelsAndItsCaller) {
  testcommon::TestEngine rig;
  engine::GameObject& showroom = rig.create("showroom");
  const TweenArgs slide = frontend::slideRequest(83.55f, "rotatetyreback2", &showroom);
  EXPECT_EQ(keys(slide), (std::vector<std::string>{"X", "delay", "easetype", "onstart",
                                                   "onstarttarget", "time"}));
  EXPECT_FLOAT_EQ(number(slide, "x"), 83.55f);
  EXPECT_FLOAT_EQ(number(slide, "delay"), 0.1f);
  EXPECT_EQ(text(slide, "easetype"), "easeinlinear");
  EXPECT_EQ(text(slide, "onstart"), "rotatetyreback2");
  // The reference is compared by address: the callback must go to the very object passed in, not
  // to one of the same name.
  EXPECT_EQ(std::get<engine::ObjectRef>(*slide.find("onstarttarget")).get(), &showroom);
  EXPECT_FLOAT_EQ(number(slide, "time"), 5);
}

// Without a caller the two callback keys are left out altogether rather than stored empty, so the
// six keys of a full slide shrink to four.
TEST(ShowroomRequests, TheMotionOnlySlideAndTheCameraGlideCarryNoCallback) {
  EXPECT_EQ(keys(frontend::slideRequest(78.86f)),
            (std::vector<std::string>{"X", "delay", "easetype", "time"}));
  const TweenArgs glide = frontend::glideRequest(290.89f);
  EXPECT_EQ(keys(glide), (std::vector<std::string>{"z", "delay", "easetype", "time"}));
  EXPECT_FLOAT_EQ(number(glide, "z"), 290.89f);
  EXPECT_EQ(text(glide, "easetype"), "easeinlinear");
}

// The value counts turns, not degrees: -2 is two full turns backward, or -720 degrees.
TEST(ShowroomRequests, AWheelSpinCountsWholeTurnsAboutX) {
  const TweenArgs spin = frontend::spinRequest(-2.0f);
  EXPECT_EQ(keys(spin), (std::vector<std::string>{"X", "delay", "easetype", "time"}));
  EXPECT_FLOAT_EQ(number(spin, "x"), -2);
  EXPECT_EQ(text(spin, "easetype"), "easeoutexpo");
  EXPECT_FLOAT_EQ(number(spin, "time"), 3.5f);
}

// A drop ends by calling reset, which starts the returns. A return names no callback, so the chain
// ends with the corners at rest instead of looping.
TEST(DanceRequests, ADropCallsResetBackAndAReturnCallsNothing) {
  testcommon::TestEngine rig;
  engine::GameObject& car = rig.create("dancecar");
  const TweenArgs drop = frontend::cornerRequest(-0.3f, &car);
  EXPECT_EQ(keys(drop), (std::vector<std::string>{"y", "time", "delay", "speed", "isLocal",
                                                  "easetype", "oncomplete", "oncompletetarget"}));
  EXPECT_FLOAT_EQ(number(drop, "speed"), 4);
  EXPECT_EQ(std::get<bool>(*drop.find("islocal")), true);
  // The ease is stored here as an enum value, not as a string as in the slides, so text() would
  // give "?" for it.
  EXPECT_EQ(std::get<engine::EaseType>(*drop.find("easetype")), engine::EaseType::Linear);
  EXPECT_EQ(text(drop, "oncomplete"), "reset");
  EXPECT_EQ(keys(frontend::cornerRequest(0.49f)),
            (std::vector<std::string>{"y", "time", "delay", "speed", "isLocal", "easetype"}));
}

}  // namespace
}  // namespace showroomtest
