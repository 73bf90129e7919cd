#pragma once
// Scenes loaded by name and the build indices that components load.

namespace scenes {

inline constexpr const char* kMainScene = "main_scene";
inline constexpr const char* kLoadingScene = "loadingscene";
inline constexpr const char* kMainMenu = "MainMenu";

inline constexpr int kBuildSplash = 0;
inline constexpr int kBuildMenu = 1;
inline constexpr int kBuildLevelReplay = 2;  // replay, skip and the showroom's select
inline constexpr int kBuildLevelNext = 3;    // next level and the level page

}  // namespace scenes
