// `shot FILE [WxH]` in play scripts, and what happens on a machine without OpenGL.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "common/game_run.h"
#include "common/test_engine.h"

namespace gltest {
namespace {

namespace fs = std::filesystem;
using testcommon::GameRun;

// Reads the whole file in binary, so no byte is translated and two pictures can be compared
// exactly. A file that cannot be opened gives an empty string, so callers check the size before
// cutting pieces out.
std::string bytesOf(const fs::path& file) {
  std::stringstream s;
  s << std::ifstream(file, std::ios::binary).rdbuf();
  return s.str();
}

// The game in a child process; with `noGl`, one whose EGL finds no driver at all.
GameRun play(const std::string& script, bool noGl = false) {
  // The child inherits this process's environment, so the variable has to be set before playOn
  // starts it.
  if (noGl) ::setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/no_driver.json", 1);
  GameRun run =
      testcommon::playOn(testcommon::fixture("gl"), script, {}, testcommon::Runner::GameWithToys);
  // Without this the variable would stay set for the rest of the process, and later runs that want
  // a driver would find none.
  if (noGl) ::unsetenv("__EGL_VENDOR_LIBRARY_FILENAMES");
  return run;
}

// Gives each test an empty picture directory. The process id in its name keeps test processes
// running side by side out of each other's files.
class Shot : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gl_shot_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(Shot, WritesThePngOfTheScreenAtTheSizeAskedAndTheSameTwice) {
  const fs::path a = dir_ / "a.png", b = dir_ / "b.png", wide = dir_ / "wide.png";
  // The first two shots have no frame between them, so nothing in the scene can move and the files
  // must match. The third leaves the size out to get the default.
  const GameRun run = play("load showcase\nframes 2\nshot " + a.string() + " 64x36\nshot " +
                           b.string() + " 64x36\nframes 1\nshot " + wide.string() + "\n");
  // This has to come before the status check: a shot without OpenGL ends with status 2, which
  // would otherwise count as a failure here.
  if (run.output.find("not available") != std::string::npos) GTEST_SKIP() << run.output;
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string first = bytesOf(a);
  ASSERT_GT(first.size(), 8u);
  // A PNG starts with one non-text byte, so the letters begin at index 1.
  EXPECT_EQ(first.substr(1, 3), "PNG");
  EXPECT_EQ(first, bytesOf(b)) << "the same screen gives the same file";
  // The width and height sit at bytes 16 to 23 of the header chunk, big-endian.
  const std::string header = bytesOf(wide).substr(16, 8);
  // The length 8 is given because the bytes start with a zero, which would end a plain C string.
  // 0x0500 is 1280 and 0x02d0 is 720.
  EXPECT_EQ(header, std::string("\0\0\x05\x00\0\0\x02\xd0", 8)) << "1280 x 720 by default";
}

TEST_F(Shot, BadSizesAndUnwritableFilesStopTheRunWithStatusTwo) {
  const struct {
    std::string script;
    const char* says;
  } cases[] = {
      {"load showcase\nshot x.png 64\n", "test.play:2: shot: size 64 is not WxH"},
      {"load showcase\nshot x.png 0x10\n", "size 0x10 is not WxH"},
      {"load showcase\nshot x.png 20000x10\n", "size 20000x10 is not WxH"},
      {"load showcase\nshot " + (dir_ / "no/such/dir/x.png").string() + "\n",
       "cannot write the picture"},
      {"load sixteen\nshot x.png 8x8\n", "shot: no camera draws to the screen"},
      {"load showcase\nshot\n", "usage: shot FILE [WxH]"},
  };
  // Each script gets a child of its own, since the first bad line ends the run. A missing height,
  // a zero width and a width that is too large all give the same "is not WxH" message.
  for (const auto& c : cases) {
    const GameRun run = play(c.script);
    if (run.output.find("not available") != std::string::npos) GTEST_SKIP() << run.output;
    EXPECT_EQ(run.status, 2) << c.script << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.script << run.output;
  }
}

TEST_F(Shot, TheUiIsDrawnOverTheCameras) {
  const fs::path file = dir_ / "ui.png";
  const GameRun run = play("load ui\nframes 1\nshot " + file.string() + " 640x360\n");
  if (run.output.find("not available") != std::string::npos) GTEST_SKIP() << run.output;
  ASSERT_EQ(run.status, 0) << run.output;
  int w = 0, h = 0, channels = 0;
  // Asking for 3 channels fixes the buffer at three bytes a pixel, whatever the file holds;
  // channels receives the file's own count.
  stbi_uc* rgb = stbi_load(file.c_str(), &w, &h, &channels, 3);
  ASSERT_NE(rgb, nullptr) << stbi_failure_reason();
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 360);
  // The file's rows run from the top; x, y count from the bottom-left as the screen does.
  const auto at = [&](int x, int y) {
    // With h 360 and w 640, at(70, 45) reads file row 314, so the pixel starts at byte (314 * 640
    // + 70) * 3 = 603090.
    const stbi_uc* p = rgb + (static_cast<std::size_t>(h - 1 - y) * w + x) * 3;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(70, 45), (std::array<int, 3>{255, 0, 0})) << "the red image";
  EXPECT_EQ(at(225, 95), (std::array<int, 3>{0, 0, 255})) << "the later sibling on top";
  EXPECT_EQ(at(30, 290), (std::array<int, 3>{255, 255, 255})) << "the paper";
  int letters = 0;
  // Counts dark pixels in the text's 150 x 50 box. Red alone is enough, because the paper is white
  // and so has red 255.
  for (int y = 225; y < 275; ++y)
    for (int x = 95; x < 245; ++x) letters += at(x, y)[0] < 128;
  EXPECT_GT(letters, 100) << "the text on the paper";
  stbi_image_free(rgb);
}

TEST_F(Shot, WithoutOpenGlAShotStopsWithAClearMessageAndPlayGoesOn) {
  // The shot is the script's third line, which is why the message below names test.play:3.
  const GameRun shot =
      play("load showcase\nframes 1\nshot " + (dir_ / "x.png").string() + "\n", true);
  EXPECT_EQ(shot.status, 2) << shot.output;
  EXPECT_NE(shot.output.find("test.play:3: shot: drawing needs OpenGL, which is not available: "),
            std::string::npos)
      << shot.output;
  EXPECT_FALSE(fs::exists(dir_ / "x.png"));

  // Renders into textures fall back to their background colour, said once.
  const GameRun renders = play(
      "load sixteen\nframes 1\ncall /CloudCam Painter.renderNow\n"
      "expect log \"rendering: no OpenGL\"\ncall /CloudCam Painter.renderNow\nframes 2\n"
      "expect nolog \"OpenGL\"\nexpect field /CloudCam Painter.readbacks == 2\n"
      "expect pixel /CloudCam Painter.texture 8 8 0 0 0 1\n",
      true);
  // The expectations are in the script itself, so the exit status carries their result. Both
  // renders count as readbacks though nothing was drawn.
  EXPECT_EQ(renders.status, 0) << renders.output;

  // A script that draws nothing never looks for OpenGL.
  const GameRun quiet = play("load showcase\nframes 5\nexpect nolog \"OpenGL\"\n", true);
  EXPECT_EQ(quiet.status, 0) << quiet.output;
}

}  // namespace
}  // namespace gltest
