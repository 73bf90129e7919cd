/*
 * Turns random numbers, cloud counts, coordinates and clock times into indices, covers, angles and
 * table weights, keeping no state between calls. Only carryClock writes through its arguments. The
 * clock ranges it restores are what halfHourBlend needs to keep c and n inside the 48-entry tables
 * that the two of() overloads then mix.
 */
#include "sceneeffects/sky/sky_rules.h"

#include <algorithm>
#include <cmath>

namespace sceneeffects {

int cloudTemplateIndex(float r) {
  const int t = static_cast<int>(22 * r);
  return t >= 0 && t <= 20 ? t : 21;
}

int starTemplateIndex(float r) {
  const int s = static_cast<int>(8 * r);
  return s >= 0 && s <= 6 ? s : 7;
}

float estimatedCover(int maxClouds) {
  if (maxClouds <= 300) return 0;
  if (maxClouds <= 2299) return static_cast<float>(maxClouds - 300) / 2000;
  return 0.99999f;
}

float clampCover(float a) {
  if (std::isnan(a)) return 0;
  return std::clamp(a, 0.0f, 1.0f);
}

int gradientColumn(float a) {
  // A cover of exactly 1 would name column 512, one past the source.
  const int column = static_cast<int>(kGradientColumns * clampCover(a));
  return std::min(column, kGradientColumns - 1);
}

float luma(const engine::Color& c) {
  return 0.299f * c.x + 0.587f * c.y + 0.114f * c.z;
}

float wrapField(float v) {
  // fmod keeps the sign of v, so -100 stays -100 and needs one side added to become 14900.
  v = std::fmod(v, kCloudFieldSize);
  if (v < 0) v += kCloudFieldSize;
  // Just below 0, adding the side rounds up to the side itself, which is 0 again.
  if (v >= kCloudFieldSize) v = 0;
  return v;
}

void carryClock(float& time_msecs, int& time_seconds, int& time_minutes, int& time_hour) {
  // An infinite or NaN value is left alone, as it has no whole seconds to convert to int.
  if (time_msecs >= 1 && std::isfinite(time_msecs)) {
    const float whole = std::floor(time_msecs);
    time_msecs -= whole;
    // Whole days leave a clock that wraps at midnight where it was.
    time_seconds += static_cast<int>(std::fmod(whole, 86400.0f));
  }
  // Smallest unit first, because each carry feeds the next: 120 seconds add 60 / 60 + 1 = 2
  // minutes and leave 0.
  if (time_seconds >= 60) {
    time_minutes += (time_seconds - 60) / 60 + 1;
    time_seconds = (time_seconds - 60) % 60;
  }
  if (time_minutes >= 60) {
    time_hour += (time_minutes - 60) / 60 + 1;
    time_minutes = (time_minutes - 60) % 60;
  }
  if (time_hour >= 24) time_hour = (time_hour - 24) % 24;
}

float sunPitch(int hour, int minutes, int seconds) {
  const int s = hour * 3600 + minutes * 60 + seconds;
  return static_cast<float>(s - 21600) * 0.0032986111f - 5;
}

float moonYaw(int hour, int minutes, int seconds) {
  // Counts from 18:00 so the angle runs on through midnight: hour 23 gives 5, hour 0 gives 6.
  const int t = (hour < 18 ? hour + 6 : hour - 18) * 3600 + minutes * 60 + seconds;
  return static_cast<float>(t) * -0.004166667f;
}

float HalfHourBlend::of(const std::array<float, 48>& table) const {
  return (1 - f) * table[c] + f * table[n];
}

engine::Vec3 HalfHourBlend::of(const std::array<int, 144>& table) const {
  engine::Vec3 out;
  for (int k = 0; k < 3; ++k)
    out[k] = ((1 - f) * table[3 * c + k] + f * table[3 * n + k]) * 0.00390625f;
  return out;
}

HalfHourBlend halfHourBlend(int hour, int minutes, int seconds) {
  HalfHourBlend b;
  b.c = 2 * hour + (minutes >= 30 ? 1 : 0);
  // The last half hour blends towards the first: 23:45:00 gives c = 47, n = 0, f = 900 / 1800 =
  // 0.5.
  b.n = (b.c + 1) % 48;
  b.f = static_cast<float>((minutes % 30) * 60 + seconds) / 1800;
  return b;
}

}  // namespace sceneeffects
