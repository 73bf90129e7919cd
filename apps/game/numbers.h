#pragma once
// Strict number parsing for script words.

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace play {

/// Parses a whole decimal number; false unless the word is exactly one.
inline bool parseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

/// Parses a decimal number that a float holds; false unless the word is exactly one ("inf",
/// "nan" and numbers that would turn infinite as floats are none).
inline bool parseFloat(const std::string& s, double& out) {
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || std::fabs(v) > FLT_MAX)
    return false;
  out = v;
  return true;
}

/// The largest picture edge `shot` and `game run` take, in pixels.
inline constexpr int kMaxPictureEdge = 16384;

/// Parses a picture size "WxH", each from 1 to kMaxPictureEdge pixels.
inline bool parseSize(const std::string& word, int& width, int& height) {
  const auto x = word.find('x');
  return x != std::string::npos && parseInt(word.substr(0, x), width) &&
         parseInt(word.substr(x + 1), height) && width >= 1 && height >= 1 &&
         width <= kMaxPictureEdge && height <= kMaxPictureEdge;
}

/// The longest `wait` or `until ... within` a script may ask for, in seconds.
inline constexpr double kMaxScriptSeconds = 1e6;

/// Parses seconds to run for: a number from 0 to kMaxScriptSeconds.
inline bool parseSeconds(const std::string& s, double& out) {
  return parseFloat(s, out) && out >= 0 && out <= kMaxScriptSeconds;
}

/// The default tolerance of float comparisons.
inline constexpr double kDefaultTolerance = 1e-4;

/// Splits a trailing "~TOL" off a condition's words; the default when there is none.
inline bool takeTolerance(std::vector<std::string>& words, double& tol, std::string& error) {
  tol = kDefaultTolerance;
  if (!words.empty() && !words.back().empty() && words.back()[0] == '~') {
    if (!parseFloat(words.back().substr(1), tol) || tol < 0) {
      error = "bad tolerance " + words.back();
      return false;
    }
    words.pop_back();
  }
  return true;
}

}  // namespace play
