// `game run`: the game in a window. Under a virtual X display the mouse presses the main
// menu's buttons, and closing the window ends the run with the preferences stored. Without a
// display or without OpenGL it stops at once, saying why.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "common/game_run.h"
#include "common/test_engine.h"
#include "platform/services/prefs_store.h"
#include "platform/ui/rect_transform.h"

namespace runtest {
namespace {

namespace fs = std::filesystem;

// The name is pasted into a shell command as it stands, so pass plain tool names without spaces.
bool onPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A file that cannot be opened gives an empty string, so callers meet it as missing text, not as
// an error.
std::string textOf(const fs::path& file) {
  std::stringstream s;
  s << std::ifstream(file).rdbuf();
  return s.str();
}

// The window pixel (origin top-left) of the centre of the element at `path` in `scene`, for
// a 640 x 360 window over the 1280 x 720 screen.
std::pair<int, int> windowPointOf(const std::string& scene, const std::string& path) {
  // The scene is laid out here, in the test's own process, so the taps follow the menu wherever
  // the scene puts it.
  testcommon::GameRig rig(testcommon::shippedContent());
  rig.load(scene);
  engine::Vec3 c[4];
  rig.on<engine::RectTransform>(path).worldCorners(c);
  const float x = (c[0].x + c[2].x) * 0.5f, y = (c[0].y + c[2].y) * 0.5f;
  // Screen y grows upwards from the bottom, window y downwards from the top, and both axes are
  // halved: a centre at (640, 180) becomes (320, 270).
  return {static_cast<int>(x / 2), static_cast<int>(360 - y / 2)};
}

// The scratch directory is named after the process, so test processes running side by side do not
// share one. TearDown removes it even when an assertion has failed.
class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("game_run_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(Window, TheMouseTapsTheMenuAndClosingTheWindowEndsTheRunWithThePreferencesStored) {
  for (const char* tool : {"xvfb-run", "xdotool"})
    if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed (make deps installs it)";
  const auto [playX, playY] = windowPointOf("main_scene", "/Canvas/menu/play");
  const auto [levelX, levelY] = windowPointOf("main_scene", "/Canvas/levelpages/page1/level01");

  // The script ends with `wait $pid`, so status 0 means that the game itself ended with 0.
  const fs::path out = dir_ / "out.txt", prefs = dir_ / "prefs.db", script = dir_ / "session.sh";
  // The main menu shows 3.6 s after "main_scene" starts; each wait gives up with its own status.
  std::ofstream(script) << fmt::format(
      R"(waitfor() {{ i=0; until grep -q "$1" "{out}"; do i=$((i+1)); [ $i -gt $2 ] && return 1; sleep 0.1; done; }}
"{game}" run --prefs "{prefs}" --size 640x360 > "{out}" 2>&1 &
pid=$!
waitfor "^window 640 x 360" 300 || {{ kill $pid; exit 11; }}
wid=$(xdotool search --name "^Car Parking$" | head -1)
[ -n "$wid" ] || {{ kill $pid; exit 12; }}
waitfor 'scene *"main_scene"' 300 || {{ kill $pid; exit 13; }}
sleep 5
xdotool mousemove --window $wid {px} {py} click 1
sleep 1
xdotool mousemove --window $wid {lx} {ly} click 1
waitfor 'pref *levelConditions = 1' 100 || {{ kill $pid; exit 14; }}
"{close}" $wid || {{ kill $pid; exit 15; }}
wait $pid
)",
      fmt::arg("out", out.string()), fmt::arg("game", GAME_BINARY),
      fmt::arg("prefs", prefs.string()), fmt::arg("px", playX), fmt::arg("py", playY),
      fmt::arg("lx", levelX), fmt::arg("ly", levelY), fmt::arg("close", CLOSE_WINDOW));
  // The script's sleeps add up to about 76 s at worst (30 + 30 + 5 + 1 + 10), which fits in the
  // 120 s limit. system() returns a wait status that has to be unpacked; -1 stands for a shell
  // that did not exit normally.
  const int raw = std::system(("timeout 120 xvfb-run -a sh " + script.string()).c_str());
  const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  const std::string said = textOf(out);
  // This must come before the status check: without OpenGL the window line is never printed, and
  // the script would end with 11.
  if (said.find("OpenGL, which is not available") != std::string::npos) GTEST_SKIP() << said;
  ASSERT_EQ(status, 0) << "11: no window, 12: not found, 13: no main menu, 14: the taps did "
                          "nothing, 15: not closed\n"
                       << said;
  EXPECT_NE(said.find("closed after"), std::string::npos) << said;

  std::string error;
  // Opened only after the game has ended, so the values come from the file and not from a running
  // game.
  auto store = engine::PrefsStore::open(prefs.string(), {}, error);
  ASSERT_NE(store, nullptr) << error;
  EXPECT_EQ(store->getInt("levelConditions"), 1) << "the level button's write is stored";
  EXPECT_EQ(store->getInt("Level"), 1);
}

// The second case runs without a display too, so its message also shows that missing OpenGL is
// reported ahead of a missing display.
TEST_F(Window, WithoutADisplayOrOpenGlItStopsWithStatusTwoSayingWhy) {
  const struct {
    const char* variable;
    const char* value;  // null: unset
    const char* says;
  } cases[] = {
      {"DISPLAY", nullptr, "game run: no display to open a window on"},
      {"__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/no_driver.json",
       "game run: drawing needs OpenGL, which is not available"},
  };
  for (const auto& c : cases) {
    const char* display = std::getenv("DISPLAY");
    // Copied because later setenv and unsetenv calls may invalidate the pointer getenv returned.
    // An empty copy stands for unset.
    const std::string keptDisplay = display ? display : "";
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string keptWayland = wayland ? wayland : "";
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    if (c.value) ::setenv(c.variable, c.value, 1);
    const testcommon::GameRun run =
        testcommon::runGameWith({"run", "--prefs", (dir_ / "p.db").string()});
    // The environment is put back before the checks, since later tests in this process and the
    // programs they start inherit it.
    if (c.value) ::unsetenv(c.variable);
    if (!keptDisplay.empty()) ::setenv("DISPLAY", keptDisplay.c_str(), 1);
    if (!keptWayland.empty()) ::setenv("WAYLAND_DISPLAY", keptWayland.c_str(), 1);
    EXPECT_EQ(run.status, 2) << c.variable << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace runtest
