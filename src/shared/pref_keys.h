#pragma once
// Preference keys shared between the level scenes and the front end.

#include <string>

namespace keys {

inline constexpr const char* kCoin = "coin";
inline constexpr const char* kLevel = "Level";
inline constexpr const char* kLevelConditions = "levelConditions";
inline constexpr const char* kOnce = "ONCE";
inline constexpr const char* kSound = "sound";

/// "star1" to "star10": the stored rating of a level.
inline std::string star(int level) {
  return "star" + std::to_string(level);
}

}  // namespace keys
