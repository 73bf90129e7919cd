#pragma once
// The sky's formulas that stand on their own: template picks, the estimated and the clamped
// cloud cover, the gradient column, the field wrap, the clock carry, the sun and moon angles and
// the half-hour blend of the tables.

#include <array>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sceneeffects {

/// Side of the square the clouds drift over, centred on the world origin.
inline constexpr float kCloudFieldSize = 15000;
/// Columns of the gradient source: column n is the sky for cover n / 512.
inline constexpr int kGradientColumns = 512;
/// Rows of the gradient source and of the gradient.
inline constexpr int kGradientRows = 512;
/// Columns of the gradient that receive the current column.
inline constexpr int kGradientCopies = 16;
/// Edge of the sampling camera's read-back.
inline constexpr int kCloudSampleSize = 16;

/// The cloud template (0 for `cloud_01` to 21 for `cloud_22`) that a random number in [0, 1]
/// picks: integer part of 22 r, where 21 and 22 (r exactly 1) both pick `cloud_22`.
int cloudTemplateIndex(float r);
/// The star template (0 for `star_01` to 7 for `star_08`): integer part of 8 r, 7 and 8 pick
/// `star_08`.
int starTemplateIndex(float r);

/// The cover estimated from the number of clouds: 0 up to 300, then rising by 1/2000 a cloud,
/// 0.99999 from 2300 on.
float estimatedCover(int maxClouds);
/// A cover brought into [0, 1]; not a number counts as 0.
float clampCover(float a);
/// The gradient column a cover picks: integer part of 512 a, limited to the last column, 511.
int gradientColumn(float a);
/// Luma of a colour: 0.299 R + 0.587 G + 0.114 B.
float luma(const engine::Color& c);

/// A field coordinate wrapped into [0, 15000), whatever the distance moved.
float wrapField(float v);

/// Moves the whole game seconds held in `time_msecs` into the clock and carries seconds into
/// minutes, minutes into hours and hours past midnight, all in one step: the result is that of
/// counting the seconds one by one, without one loop turn per game second.
void carryClock(float& time_msecs, int& time_seconds, int& time_minutes, int& time_hour);

/// Sun pitch in degrees for a clock time: -5 at 06:00, rising 11.875 degrees per game hour.
float sunPitch(int hour, int minutes, int seconds);
/// Moon yaw in degrees for a clock time: 0 at 18:00, falling 15 degrees per game hour.
float moonYaw(int hour, int minutes, int seconds);

/// Where a clock time falls between two half-hour table entries.
struct HalfHourBlend {
  int c = 0;    // the half hour the time is in
  int n = 1;    // the next one, (c + 1) mod 48
  float f = 0;  // how far into half hour c, 0 to 1

  /// A float table blended between entries c and n.
  float of(const std::array<float, 48>& table) const;
  /// A colour table (0 to 255 per channel) blended between entries c and n and scaled to 0 to 1.
  engine::Vec3 of(const std::array<int, 144>& table) const;
};

/// The blend of a clock time (hour 0 to 23, minutes 0 to 59, seconds 0 to 59).
HalfHourBlend halfHourBlend(int hour, int minutes, int seconds);

}  // namespace sceneeffects
