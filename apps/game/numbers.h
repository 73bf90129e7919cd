#pragma once
// Strict number parsing for script words.

#include <charconv>
#include <string>
#include <vector>

namespace play {

/// Parses a whole decimal number; false unless the word is exactly one.
inline bool parseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

/// Parses a decimal number; false unless the word is exactly one.
inline bool parseFloat(const std::string& s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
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
