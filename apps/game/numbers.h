#pragma once
// Strict number parsing for script words.

#include <charconv>
#include <string>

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

}  // namespace play
