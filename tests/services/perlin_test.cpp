#include "platform/services/perlin.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Sample points spanning negative and positive cells, off the lattice.
std::vector<std::pair<float, float>> samplePoints() {
  std::vector<std::pair<float, float>> points;
  for (float x = -12.0f; x < 12.0f; x += 0.137f) {
    for (float y = -12.0f; y < 12.0f; y += 0.291f) points.emplace_back(x, y);
  }
  return points;
}

TEST(PerlinTest, IsHalfOnTheLattice) {
  for (int x : {-300, -17, -1, 0, 1, 2, 9, 255, 256, 1000}) {
    for (int y : {-256, -3, 0, 1, 42, 511}) {
      EXPECT_EQ(perlinNoise(static_cast<float>(x), static_cast<float>(y)), 0.5f) << x << "," << y;
    }
  }
}

TEST(PerlinTest, StaysInUnitRangeAndVaries) {
  double sum = 0;
  double sumSq = 0;
  float lo = 1;
  float hi = 0;
  const auto points = samplePoints();
  for (auto [x, y] : points) {
    float v = perlinNoise(x, y);
    ASSERT_GE(v, 0.0f) << x << "," << y;
    ASSERT_LE(v, 1.0f) << x << "," << y;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    sum += v;
    sumSq += v * v;
  }
  const double mean = sum / points.size();
  EXPECT_NEAR(mean, 0.5, 0.05);
  EXPECT_GT(std::sqrt(sumSq / points.size() - mean * mean), 0.05);
  EXPECT_LT(lo, 0.25f);
  EXPECT_GT(hi, 0.75f);
}

TEST(PerlinTest, ExtremeInputsStayInRange) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float x : {-1e30f, -3e9f, 1e7f + 0.5f, 3e9f, 1e30f, inf, -inf, nan}) {
    for (float y : {0.25f, -1e30f, nan}) {
      float v = perlinNoise(x, y);
      EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << x << "," << y << " -> " << v;
    }
  }
}

TEST(PerlinTest, IsDeterministic) {
  for (auto [x, y] : samplePoints()) ASSERT_EQ(perlinNoise(x, y), perlinNoise(x, y));
  // Swapping the axes gives a different field, so both coordinates matter.
  EXPECT_NE(perlinNoise(0.3f, 0.7f), perlinNoise(0.7f, 0.3f));
}

TEST(PerlinTest, IsContinuousAndSmoothAcrossCells) {
  auto points = samplePoints();
  // Points on lattice lines are where a seam or kink between cells would show.
  for (int k = -4; k <= 4; ++k) {
    for (float t : {0.25f, 0.5f, 0.8f}) {
      points.emplace_back(static_cast<float>(k), k + t);
      points.emplace_back(k + t, static_cast<float>(k));
    }
  }
  const float h = 1e-3f;
  const float h2 = 1e-2f;
  for (auto [x, y] : points) {
    const float v = perlinNoise(x, y);
    // Bounded slope: a small step never makes a large change.
    EXPECT_LT(std::fabs(perlinNoise(x + h, y) - perlinNoise(x - h, y)), 6 * h) << x << "," << y;
    EXPECT_LT(std::fabs(perlinNoise(x, y + h) - perlinNoise(x, y - h)), 6 * h) << x << "," << y;
    // Bounded curvature: no corner where the slope jumps.
    EXPECT_LT(std::fabs(perlinNoise(x + h2, y) - 2 * v + perlinNoise(x - h2, y)), 20 * h2 * h2)
        << x << "," << y;
    EXPECT_LT(std::fabs(perlinNoise(x, y + h2) - 2 * v + perlinNoise(x, y - h2)), 20 * h2 * h2)
        << x << "," << y;
  }
}

}  // namespace
}  // namespace engine
