// The sky's formulas on their own: template picks, covers and columns, the clock carry, the
// sun and moon angles, the half-hour blend and the tables' ramps.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "sceneeffects/sky/sky_rules.h"
#include "sceneeffects/sky/sky_tables.h"

namespace skytest {
namespace {

using namespace sceneeffects;

TEST(TemplatePicks, ARandomNumberOfExactlyOnePicksTheLastTemplateLikeIndex21) {
  // The index is the whole part of r * 22 for clouds and r * 8 for stars: 6.5 / 8 gives 17.875, so
  // 17, and 6.5, so 6. At r = 1 the products are 22 and 8, one past the end, and must be pulled
  // back to 21 and 7.
  const struct {
    float r;
    int cloud;
    int star;
  } cases[] = {
      {0.0f, 0, 0},         {0.5f / 22, 0, 0}, {20.5f / 22, 20, 7}, {21.0f / 22, 21, 7},
      {0.99999994f, 21, 7}, {1.0f, 21, 7},     {6.5f / 8, 17, 6},   {7.0f / 8, 19, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cloudTemplateIndex(c.r), c.cloud) << c.r;
    EXPECT_EQ(starTemplateIndex(c.r), c.star) << c.r;
  }
  EXPECT_EQ(cloudTemplateIndex(1.0f), cloudTemplateIndex(21.5f / 22)) << "cloud_22 both times";
  EXPECT_EQ(starTemplateIndex(1.0f), starTemplateIndex(7.5f / 8)) << "star_08 both times";
}

TEST(EstimatedCover, FollowsTheCloudCountAndAlwaysPicksAColumnOfTheSource) {
  // The top value stops at 0.99999 and not at 1, because 0.99999 * 512 still falls in column 511
  // while 1 * 512 would be one column too far.
  const struct {
    int clouds;
    float cover;
  } cases[] = {{-5, 0},      {0, 0},          {300, 0},         {301, 0.0005f},
               {1300, 0.5f}, {2299, 0.9995f}, {2300, 0.99999f}, {1000000, 0.99999f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(estimatedCover(c.clouds), c.cover) << c.clouds;
    EXPECT_LT(gradientColumn(estimatedCover(c.clouds)), 512) << c.clouds;
  }
  EXPECT_EQ(gradientColumn(estimatedCover(2299)), 511);
  EXPECT_EQ(gradientColumn(estimatedCover(1300)), 256);
}

TEST(GradientColumn, ACoverOfOneOrPastItStaysInsideTheSourceAndNaNCountsAsZero) {
  const float inf = std::numeric_limits<float>::infinity();
  // The cover must be limited before it becomes an integer: converting NaN or infinity to int is
  // undefined in C++. NaN also fails every ordered comparison, so a plain pair of limit checks
  // could let it through.
  const struct {
    float cover;
    int column;
  } cases[] = {{0, 0},      {0.001f, 0}, {0.5f, 256}, {0.99999f, 511}, {1.0f, 511},
               {1.7f, 511}, {-0.3f, 0},  {inf, 511},  {-inf, 0},       {std::nanf(""), 0}};
  for (const auto& c : cases) EXPECT_EQ(gradientColumn(c.cover), c.column) << c.cover;
  EXPECT_EQ(clampCover(std::nanf("")), 0);
  EXPECT_EQ(clampCover(1.2f), 1);
  EXPECT_EQ(clampCover(-1), 0);
  EXPECT_EQ(clampCover(0.25f), 0.25f);
}

TEST(SampledCover, SixteenWhitePixelsGiveExactlyOne) {
  float sum = 0;
  for (int i = 0; i < 16; ++i) sum += luma(engine::Color(1, 1, 1, 1));
  // Exact equality holds only if the luma weights add up to exactly 1 in float; 0.0625 is 1/16, a
  // power of two, and adds no error. So a cover of exactly 1 can really occur, and the column pick
  // has to cope with it.
  EXPECT_EQ(sum * 0.0625f, 1.0f);
  EXPECT_EQ(luma(engine::Color(0, 0, 0, 1)), 0);
  EXPECT_FLOAT_EQ(luma(engine::Color(1, 0, 0, 1)), 0.299f);
}

TEST(WrapField, AnyDriftLandsInsideTheSquare) {
  // The tiny negative value is the hard one: near 15000 floats are about 0.001 apart, so -0.00001
  // + 15000 rounds to 15000 itself, which is already outside the half-open range.
  const float cases[] = {0, 14999, 15000, 15001, -1, -0.00001f, -15000, -44999.5f, 1e7f, -1e7f};
  for (float v : cases) {
    const float w = wrapField(v);
    EXPECT_GE(w, 0) << v;
    EXPECT_LT(w, kCloudFieldSize) << v;
  }
  EXPECT_FLOAT_EQ(wrapField(15001), 1);
  EXPECT_FLOAT_EQ(wrapField(-1), 14999);
  EXPECT_FLOAT_EQ(wrapField(-15001), 14999);
}

// The clock as it would count, one game second per loop turn.
struct Clock {
  // Counted in game seconds, whole ones included until they are carried, and not in milliseconds.
  float msecs;
  int seconds, minutes, hour;
  bool operator==(const Clock&) const = default;
};

// The slow reference that carryClock is measured against. It is only usable for values small
// enough that subtracting 1 still changes the float.
Clock countOneByOne(Clock c) {
  while (c.msecs >= 1) {
    c.msecs -= 1;
    c.seconds += 1;
  }
  if (c.seconds >= 60) {
    // The number of carries for a value of 60 or more: 75 seconds give 15 / 60 + 1 = 1 minute and
    // leave 15 seconds.
    c.minutes += (c.seconds - 60) / 60 + 1;
    c.seconds = (c.seconds - 60) % 60;
  }
  if (c.minutes >= 60) {
    c.hour += (c.minutes - 60) / 60 + 1;
    c.minutes = (c.minutes - 60) % 60;
  }
  if (c.hour >= 24) c.hour = (c.hour - 24) % 24;
  return c;
}

// Takes its clock by value because carryClock changes its arguments in place; the caller's case
// stays intact for the failure message.
Clock carried(Clock c) {
  carryClock(c.msecs, c.seconds, c.minutes, c.hour);
  return c;
}

TEST(ClockCarry, WholeSecondsInOneStepGiveWhatCountingThemOneByOneGives) {
  const Clock cases[] = {
      {0.5f, 0, 0, 13},        {1.0f, 59, 59, 23},      // 23:59:59 wraps to 00:00:00
      {1800.0f, 0, 45, 23},                             // 30 minutes from 23:45:00: 00:15:00
      {1800.25f, 30, 15, 12},  {86400.0f, 10, 10, 10},  // a whole day
      {90061.75f, 59, 59, 23},  // a day, an hour, a minute and a second past 23:59:59
      {166666.67f, 0, 0, 13},   // one 1/60 s frame at a time speed of 10^7
      {3599.999f, 0, 0, 0},    {-3.0f, 5, 5, 5},  // a negative speed leaves the clock standing
      {0.0f, 75, 0, 0},                           // seconds set past 59 by a script still carry
  };
  for (const Clock& c : cases) {
    const Clock expected = countOneByOne(c);
    const Clock got = carried(c);
    // The fraction is compared exactly too. That is fair, since taking 1 from a float in this
    // range loses nothing, so both ways must leave the same bits.
    EXPECT_EQ(got, expected) << c.msecs << " from " << c.hour << ":" << c.minutes << ":"
                             << c.seconds;
  }
  EXPECT_EQ(carried({1800, 0, 45, 23}), (Clock{0, 0, 15, 0}));
}

TEST(ClockCarry, SecondsPastWhatAFloatCountsOneByOneStillCarryAndStayInRange) {
  // Above 2^24 a float minus 1 is the same float: counting one by one would never end.
  for (float msecs : {2e7f, 1e9f, 3.4e38f}) {
    Clock c = carried({msecs, 12, 34, 5});
    EXPECT_LT(c.msecs, 1) << msecs;
    EXPECT_GE(c.msecs, 0) << msecs;
    EXPECT_TRUE(c.hour >= 0 && c.hour < 24 && c.minutes >= 0 && c.minutes < 60 && c.seconds >= 0 &&
                c.seconds < 60)
        << msecs;
  }
  // 6400 s are 1 h 46 min 40 s; the members are listed as fraction, seconds, minutes, hour.
  Clock c = carried({1e9f, 0, 0, 0});  // 10^9 s = 11574 days + 6400 s
  EXPECT_EQ(c, (Clock{0, 40, 46, 1}));
  Clock stuck = carried({std::numeric_limits<float>::infinity(), 1, 2, 3});
  EXPECT_EQ(stuck.seconds, 1) << "no number of seconds: the clock stands";
  EXPECT_EQ(stuck.hour, 3);
}

TEST(SunAndMoon, AnglesAtTheMarkedTimes) {
  // The pitch is -5 + 11.875 * (hours since 06:00): six hours on, 71.25 - 5 = 66.25.
  EXPECT_NEAR(sunPitch(6, 0, 0), -5, 1e-3);
  EXPECT_NEAR(sunPitch(7, 0, 0), 6.875, 1e-3);
  EXPECT_NEAR(sunPitch(12, 0, 0), 66.25, 1e-3);
  EXPECT_NEAR(sunPitch(22, 0, 0), 185, 1e-3);
  EXPECT_NEAR(sunPitch(22, 59, 59), 196.87, 0.01) << "the last pose before 23:00";
  EXPECT_NEAR(sunPitch(5, 0, 0), -16.875, 1e-3);
  EXPECT_NEAR(moonYaw(18, 0, 0), 0, 1e-4);
  // Hours after midnight count on from the evening: 00:00 is six hours past 18:00, and 6 * -15 =
  // -90.
  EXPECT_NEAR(moonYaw(0, 0, 0), -90, 1e-3);
  EXPECT_NEAR(moonYaw(6, 0, 0), -180, 1e-3);
  EXPECT_NEAR(moonYaw(19, 30, 0), -22.5, 1e-3);
}

TEST(HalfHourBlend, IndexPartnerAndFraction) {
  // c is the half hour the time falls in, n the one after it and f the share of the 1800 s already
  // gone. 13:29:30 is in row 26 with 1770 s gone; 23:45 is in row 47, whose partner wraps to 0 and
  // not to 48.
  const struct {
    int h, m, s;
    int c, n;
    float f;
  } cases[] = {{12, 15, 0, 24, 25, 0.5f},
               {23, 45, 0, 47, 0, 0.5f},
               {0, 0, 0, 0, 1, 0},
               {23, 30, 0, 47, 0, 0},
               {5, 59, 59, 11, 12, 1799.0f / 1800},
               {13, 29, 30, 26, 27, 1770.0f / 1800}};
  for (const auto& c : cases) {
    const HalfHourBlend b = halfHourBlend(c.h, c.m, c.s);
    EXPECT_EQ(b.c, c.c) << c.h << ":" << c.m;
    EXPECT_EQ(b.n, c.n) << c.h << ":" << c.m;
    EXPECT_FLOAT_EQ(b.f, c.f) << c.h << ":" << c.m;
  }
  const HalfHourBlend lateNight = halfHourBlend(23, 45, 0);
  EXPECT_FLOAT_EQ(lateNight.of(sky_tables::stars_intensity_table), 0.5f * 0.8f + 0.5f * 1.1f);
  const engine::Vec3 sunrise = halfHourBlend(5, 45, 0).of(sky_tables::sun_color_table);
  // Rows 11 and 12, 05:30 and 06:00, are mixed half and half before the division: (22 + 64) / 2 =
  // 43, and 43 / 256 is about 0.168.
  EXPECT_FLOAT_EQ(sunrise.x, (22 + 64) / 2.0f / 256);
  EXPECT_FLOAT_EQ(sunrise.z, (39 + 65) / 2.0f / 256);
}

TEST(Tables, RampsRiseByEqualSteps) {
  using namespace sky_tables;
  // Row i stands for i half hours after midnight, so the sun light climbs from 0.1 at 05:30 to 0.9
  // at 09:30; its shadows follow the same ramp one row later.
  for (int i = 11; i <= 19; ++i) EXPECT_NEAR(sun_intensity_table[i], 0.1 * (i - 10), 1e-6) << i;
  for (int i = 12; i <= 20; ++i) EXPECT_NEAR(sun_shadow_intensity_table[i], 0.1 * (i - 11), 1e-6);
  // This ramp runs the other way: the flare shrinks from 1.5 at 05:00 to 1.1 at 07:00.
  for (int i = 10; i <= 14; ++i) EXPECT_NEAR(sun_flare_scale_table[i], 1.5 - 0.1 * (i - 10), 1e-6);
  for (int i = 37; i <= 44; ++i)
    EXPECT_NEAR(moon_plane_intensity_table[i], 0.05 * (i - 36), 1e-6) << i;
  for (int i = 0; i <= 16; ++i)
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(sun_flare_color_table[3 * i + k], sun_color_table[3 * i + k]) << i;
  // Colour tables are flat, three numbers to a row: 3 * 19 + 2 is the blue of 09:30, and 3 * 47
  // the red of 23:30, the last row.
  EXPECT_EQ(sky_color_table[3 * 19 + 2], 255);
  EXPECT_EQ(ambient_color_table[3 * 47], 25);
  EXPECT_EQ(moon_shadow_intensity_table[47], 0.4f);
}

}  // namespace
}  // namespace skytest
