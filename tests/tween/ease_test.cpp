/*
 * Checks the easing curves, and the name lookups for curves and loop types, against fixed
 * expectations. One table holds a row per curve, and the value, clamping and name tests all walk
 * it, so a new curve needs a row there to be covered. Each pass traces the row's name, which tells
 * a failing curve from the others in the shared loops. Rejected spellings and loop names are
 * listed in their own tests.
 */
#include "platform/packages/tween/ease.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/packages/tween/loop_type.h"

namespace engine {
namespace {

// Expected output of one curve at progress 0.25, 0.5 and 0.75. The ends are not stored, because
// every curve must give 0 and 1 there.
struct EaseCase {
  EaseType type;
  const char* name;
  float quarter, half, threeQuarters;
};

// Values of each curve's closed form, worked out independently in double precision.
constexpr EaseCase kCurves[] = {
    {EaseType::Linear, "linear", 0.2500000f, 0.5000000f, 0.7500000f},
    {EaseType::Spring, "spring", 1.2061454f, 0.9647952f, 1.0042512f},
    {EaseType::EaseInQuad, "easeInQuad", 0.0625000f, 0.2500000f, 0.5625000f},
    {EaseType::EaseOutQuad, "easeOutQuad", 0.4375000f, 0.7500000f, 0.9375000f},
    {EaseType::EaseInOutQuad, "easeInOutQuad", 0.1250000f, 0.5000000f, 0.8750000f},
    {EaseType::EaseInCubic, "easeInCubic", 0.0156250f, 0.1250000f, 0.4218750f},
    {EaseType::EaseOutCubic, "easeOutCubic", 0.5781250f, 0.8750000f, 0.9843750f},
    {EaseType::EaseInOutCubic, "easeInOutCubic", 0.0625000f, 0.5000000f, 0.9375000f},
    {EaseType::EaseInQuart, "easeInQuart", 0.0039062f, 0.0625000f, 0.3164062f},
    {EaseType::EaseOutQuart, "easeOutQuart", 0.6835938f, 0.9375000f, 0.9960938f},
    {EaseType::EaseInOutQuart, "easeInOutQuart", 0.0312500f, 0.5000000f, 0.9687500f},
    {EaseType::EaseInQuint, "easeInQuint", 0.0009766f, 0.0312500f, 0.2373047f},
    {EaseType::EaseOutQuint, "easeOutQuint", 0.7626953f, 0.9687500f, 0.9990234f},
    {EaseType::EaseInOutQuint, "easeInOutQuint", 0.0156250f, 0.5000000f, 0.9843750f},
    {EaseType::EaseInSine, "easeInSine", 0.0761205f, 0.2928932f, 0.6173166f},
    {EaseType::EaseOutSine, "easeOutSine", 0.3826834f, 0.7071068f, 0.9238795f},
    {EaseType::EaseInOutSine, "easeInOutSine", 0.1464466f, 0.5000000f, 0.8535534f},
    {EaseType::EaseInExpo, "easeInExpo", 0.0055243f, 0.0312500f, 0.1767767f},
    {EaseType::EaseOutExpo, "easeOutExpo", 0.8232233f, 0.9687500f, 0.9944757f},
    {EaseType::EaseInOutExpo, "easeInOutExpo", 0.0156250f, 0.5000000f, 0.9843750f},
    {EaseType::EaseInCirc, "easeInCirc", 0.0317542f, 0.1339746f, 0.3385622f},
    {EaseType::EaseOutCirc, "easeOutCirc", 0.6614378f, 0.8660254f, 0.9682458f},
    {EaseType::EaseInOutCirc, "easeInOutCirc", 0.0669873f, 0.5000000f, 0.9330127f},
    {EaseType::EaseInBounce, "easeInBounce", 0.0273438f, 0.2343750f, 0.5273438f},
    {EaseType::EaseOutBounce, "easeOutBounce", 0.4726562f, 0.7656250f, 0.9726562f},
    {EaseType::EaseInOutBounce, "easeInOutBounce", 0.1171875f, 0.5000000f, 0.8828125f},
    {EaseType::EaseInBack, "easeInBack", -0.0641366f, -0.0876975f, 0.1825903f},
    {EaseType::EaseOutBack, "easeOutBack", 0.8174097f, 1.0876975f, 1.0641366f},
    {EaseType::EaseInOutBack, "easeInOutBack", -0.0996818f, 0.5000000f, 1.0996818f},
    {EaseType::EaseInElastic, "easeInElastic", -0.0055243f, -0.0156250f, 0.0883883f},
    {EaseType::EaseOutElastic, "easeOutElastic", 0.9116117f, 1.0156250f, 1.0055243f},
    {EaseType::EaseInOutElastic, "easeInOutElastic", 0.0119694f, 0.5000000f, 0.9880306f},
};

TEST(EaseTest, EveryCurveFollowsItsClosedForm) {
  std::set<EaseType> seen;
  for (const EaseCase& c : kCurves) {
    SCOPED_TRACE(c.name);
    seen.insert(c.type);
    // The ends are compared exactly. An exponential such as 2^(10(t - 1)) gives about 0.001 at t =
    // 0, so the raw formula alone would fail here.
    EXPECT_EQ(ease(c.type, 0), 0.0f);
    // The table is rounded to seven decimals; 2e-6 leaves room for that and for float arithmetic.
    EXPECT_NEAR(ease(c.type, 0.25f), c.quarter, 2e-6);
    EXPECT_NEAR(ease(c.type, 0.5f), c.half, 2e-6);
    EXPECT_NEAR(ease(c.type, 0.75f), c.threeQuarters, 2e-6);
    EXPECT_EQ(ease(c.type, 1), 1.0f);
  }
  // The set drops duplicates, so a curve left out of the table fails here even if another is
  // listed twice.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kEaseTypeCount));
}

// It is the progress that is clamped, not the result: easeOutBack rightly gives 1.0877 at progress
// 0.5.
TEST(EaseTest, ProgressOutsideTheTweenIsClamped) {
  for (const EaseCase& c : kCurves) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ease(c.type, -0.5f), 0.0f);
    EXPECT_EQ(ease(c.type, 3.0f), 1.0f);
    // NaN compares false with everything, so a plain pair of range checks would let it through to
    // the curve.
    EXPECT_EQ(ease(c.type, std::numeric_limits<float>::quiet_NaN()), 0.0f);
  }
}

TEST(EaseTest, NamesMatchInAnyCase) {
  for (const EaseCase& c : kCurves) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(easeName(c.type), c.name);
    EXPECT_EQ(easeFromName(c.name), c.type);
    std::string lower = c.name;
    std::string upper = c.name;
    // std::tolower and std::toupper are undefined for negative values other than EOF, hence the
    // cast through unsigned char.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(easeFromName(lower), c.type);
    EXPECT_EQ(easeFromName(upper), c.type);
  }
  EXPECT_EQ(easeFromName("easeoutexpo"), kDefaultEase);
}

TEST(EaseTest, UnknownNamesAreNoCurve) {
  // A name must match whole: a trailing space or a bare prefix such as easeInOut yields no value
  // rather than the default curve.
  for (const char* name : {"easeinlinear", "", "easeOutExpo ", "ease", "punch", "easeInOut"})
    EXPECT_FALSE(easeFromName(name).has_value()) << '"' << name << '"';
}

TEST(EaseTest, LoopTypesByName) {
  EXPECT_EQ(loopFromName("none"), LoopType::None);
  EXPECT_EQ(loopFromName("LOOP"), LoopType::Loop);
  EXPECT_EQ(loopFromName("pingpong"), LoopType::PingPong);
  EXPECT_EQ(loopFromName("pingPong"), LoopType::PingPong);
  // An unknown loop name gives no value, which keeps it distinct from "none".
  EXPECT_FALSE(loopFromName("bounce").has_value());
  EXPECT_EQ(loopName(LoopType::PingPong), "pingPong");
}

}  // namespace
}  // namespace engine
