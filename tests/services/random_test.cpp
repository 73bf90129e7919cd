/*
 * Checks a seeded random source in two ways. Some tests pin exact results: equal seeds give equal
 * sequences, and known std::mt19937 outputs map to known values. The others draw thousands of
 * numbers or points and test their bounds, averages and spread. Every generator here has a fixed
 * seed, so a statistical check gives the same verdict on each run.
 */
#include "platform/services/random.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// A mixed run of every kind of draw, so a desync in any of them shows.
std::vector<float> drawMixed(Random& r) {
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(r.value());
    out.push_back(r.range(-3.0f, 8.0f));
    out.push_back(static_cast<float>(r.range(0, 1000)));
    out.push_back(r.insideUnitSphere().z);
    out.push_back(r.insideUnitCircle().x);
  }
  return out;
}

TEST(RandomTest, SeedFixesTheSequence) {
  Random a(42);
  Random b(42);
  Random other(43);
  const auto first = drawMixed(a);
  EXPECT_EQ(first, drawMixed(b));
  EXPECT_NE(first, drawMixed(other));
  // By now the generator has made 250 calls; reseeding must drop all that state, not just some of
  // it.
  a.reseed(42);
  EXPECT_EQ(first, drawMixed(a));
}

TEST(RandomTest, MapsTheStandardEngineOutput) {
  // std::mt19937 seeded 5489 yields 3499211612, 581869302, 3890346734 on every conforming library.
  Random r(5489);
  // Dividing by 4294967295, the largest output, lets the result reach exactly 1. Here it is about
  // 0.8147.
  EXPECT_FLOAT_EQ(r.value(), static_cast<float>(3499211612.0 / 4294967295.0));
  // The int draw takes the remainder: 581869302 mod 1000 is 302. Each call uses up one engine
  // output, so the order of these three matters.
  EXPECT_EQ(r.range(0, 1000), 302);
  EXPECT_FLOAT_EQ(r.range(-1.0f, 1.0f),
                  static_cast<float>(-1.0 + 2.0 * 3890346734.0 / 4294967295.0));
}

TEST(RandomTest, FloatRangeStaysInsideAndReachesBothEnds) {
  struct Case {
    float min, max;
  };
  // {10, -10} has its ends reversed, and the width of {-FLT_MAX, FLT_MAX} is too large for a
  // float. Near 1e6 neighbouring floats are 1/16 apart, so rounding could step past an end.
  const Case cases[] = {{0, 1},          {-5, 5},           {10, -10},
                        {-1e-3f, 1e-3f}, {1e6f, 1e6f + 64}, {-FLT_MAX, FLT_MAX},
                        {-2, -1}};
  Random r(7);
  for (const Case& c : cases) {
    const float lo = std::min(c.min, c.max);
    const float hi = std::max(c.min, c.max);
    // Each starts at the opposite end, so the first draw already moves them.
    float seenLo = hi;
    float seenHi = lo;
    for (int i = 0; i < 4000; ++i) {
      float v = r.range(c.min, c.max);
      ASSERT_GE(v, lo) << c.min << ".." << c.max;
      ASSERT_LE(v, hi) << c.min << ".." << c.max;
      seenLo = std::min(seenLo, v);
      seenHi = std::max(seenHi, v);
    }
    // Draws cover the whole interval, not some part of it.
    const double span = static_cast<double>(hi) - lo;
    EXPECT_LT(seenLo - static_cast<double>(lo), 0.01 * span) << c.min << ".." << c.max;
    EXPECT_LT(static_cast<double>(hi) - seenHi, 0.01 * span) << c.min << ".." << c.max;
  }
  for (float v : {0.0f, -3.5f, FLT_MAX}) EXPECT_EQ(r.range(v, v), v);
}

TEST(RandomTest, ValueIsInUnitIntervalCenteredOnHalf) {
  Random r(11);
  double sum = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    float v = r.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  // The standard error of the mean is about 0.002 for 20000 draws, so 0.01 leaves roughly five
  // times that.
  EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(RandomTest, IntRangeExcludesMaxAndHitsBothEnds) {
  struct Case {
    int min, max;
  };
  // The top is excluded, so {5, 6} can only yield 5 and {0, 3} has 2 as its last value.
  const Case cases[] = {
      {0, 3}, {-2, 2}, {5, 6}, {-10, -7}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
  Random r(3);
  for (const Case& c : cases) {
    bool sawMin = false;
    bool sawLast = false;
    for (int i = 0; i < 500; ++i) {
      int v = r.range(c.min, c.max);
      ASSERT_GE(v, c.min) << c.min << ".." << c.max;
      ASSERT_LT(v, c.max) << c.min << ".." << c.max;
      sawMin = sawMin || v == c.min;
      sawLast = sawLast || v == c.max - 1;
    }
    EXPECT_TRUE(sawMin && sawLast) << c.min << ".." << c.max;
  }
  for (int i = 0; i < 1000; ++i) {
    // The width of this range is 2^32 - 1, which does not fit in an int.
    int v = r.range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

// Unlike the float range, reversed ends are not swapped: an empty or backwards range gives its
// first argument.
TEST(RandomTest, IntRangeWithNoRoomReturnsMin) {
  Random r(5);
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, 2), 5);
  EXPECT_EQ(r.range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, IntRangeIsUnbiased) {
  Random r(9);
  // A span of 3 * 2^30 is where plain modulo would make the lowest third twice as likely.
  struct Case {
    int min;
    long long span;
    int buckets;
  };
  // INT_MIN plus 3 * 2^30 is 2^30, which fits in an int once the sum is made in long long.
  for (const Case c : {Case{0, 4, 4}, Case{INT_MIN, 3LL << 30, 3}}) {
    std::array<int, 4> counts{};
    const int n = 30000;
    for (int i = 0; i < n; ++i) {
      long long offset =
          static_cast<long long>(r.range(c.min, static_cast<int>(c.min + c.span))) - c.min;
      // Scales the offset to a bucket: with the large span, offsets below 2^30 land in bucket 0.
      ++counts[static_cast<std::size_t>(offset * c.buckets / c.span)];
    }
    for (int b = 0; b < c.buckets; ++b) {
      // Allows 5 percent: 10000 give or take 500 for three buckets. Plain modulo would put about
      // 15000 in the first.
      EXPECT_NEAR(counts[b], n / c.buckets, n / c.buckets / 20)
          << "bucket " << b << " of span " << c.span;
    }
  }
}

TEST(RandomTest, PointsFillTheUnitBallAndDisc) {
  Random r(21);
  const int n = 20000;
  int innerBall = 0;
  int innerDisc = 0;
  glm::vec3 sumBall(0);
  glm::vec2 sumDisc(0);
  for (int i = 0; i < n; ++i) {
    glm::vec3 p = r.insideUnitSphere();
    glm::vec2 q = r.insideUnitCircle();
    ASSERT_LE(glm::length(p), 1.0f);
    ASSERT_LE(glm::length(q), 1.0f);
    innerBall += glm::length(p) < 0.5f;
    innerDisc += glm::length(q) < 0.5f;
    sumBall += p;
    sumDisc += q;
  }
  // Uniform fill puts (1/2)^3 of the ball and (1/2)^2 of the disc within half the radius.
  EXPECT_NEAR(innerBall / double(n), 0.125, 0.01);
  EXPECT_NEAR(innerDisc / double(n), 0.25, 0.015);
  // A fill with no lean to one side averages out near the centre on each axis.
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(sumBall[axis] / n, 0, 0.02);
  for (int axis = 0; axis < 2; ++axis) EXPECT_NEAR(sumDisc[axis] / n, 0, 0.02);
}

}  // namespace
}  // namespace engine
