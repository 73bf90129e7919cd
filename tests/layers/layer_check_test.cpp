// The build's include check on a small tree of its own: two areas, b above a, and c beside b.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// What one run of the checker gave. A status of -1 means that it did not exit normally.
struct Check {
  int status = -1;
  std::string output;
};

// Builds the small source tree on disk and runs the real checker on it as a command.
class LayerCheck : public ::testing::Test {
 protected:
  // The process id and a random number keep the trees of separate tests and processes apart. Area
  // b's file is left out here because checkB writes it for each case.
  LayerCheck()
      : root_(fs::temp_directory_path() / ("layer_check_" + std::to_string(::getpid()) + "_" +
                                           std::to_string(std::random_device{}()))) {
    write("src/a/a.h", "#pragma once\n");
    write("src/a/detail/inner.h", "#pragma once\n");
    write("src/c/c.h", "#pragma once\n");
  }
  ~LayerCheck() override { fs::remove_all(root_); }

  void write(const std::string& name, const std::string& text) {
    // An ofstream does not create directories, so the parents have to exist first.
    fs::create_directories((root_ / name).parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the checker reads it.
    std::ofstream(root_ / name) << text;
  }

  /// Checks area b, whose one file is src/b/b.cpp with `text`; b uses a, c uses nothing.
  Check checkB(const std::string& text) {
    write("src/b/b.cpp", text);
    const fs::path src = root_ / "src";
    std::ostringstream manifest;
    // Each area lists itself under allows, so files of one area may include each other.
    manifest << "source " << root_.string() << "\nroot " << src.string() << "\n"
             << "area a\nallows a\nfile " << (src / "a/a.h").string() << "\nfile "
             << (src / "a/detail/inner.h").string() << "\n"
             << "area b\nallows a b\nfile " << (src / "b/b.cpp").string() << "\n"
             << "area c\nallows c\nfile " << (src / "c/c.h").string() << "\n";
    write("areas.txt", manifest.str());
    const std::string out = (root_ / "out.txt").string();
    // Both output streams go into one file, so a message is found whichever one it was written to.
    const std::string command =
        std::string(LAYER_CHECK) + " " + (root_ / "areas.txt").string() + " b > " + out + " 2>&1";
    Check c;
    const int raw = std::system(command.c_str());
    // system() returns a wait status, not the exit code, so the code has to be taken out of it.
    c.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream said;
    said << std::ifstream(out).rdbuf();
    c.output = said.str();
    return c;
  }

  fs::path root_;
};

TEST_F(LayerCheck, PassesWhatTheAreaMayUseAndFailsTheRestNamingFileLineAndRule) {
  const struct {
    const char* source;
    int status;
    const char* says;
  } cases[] = {
      {"#include \"a/a.h\"\n#include <string>\n#include \"nowhere.h\"\n", 0, ""},
      {"#include \"b.cpp\"\n", 0, ""},  // its own file, found beside it
      {"// c\n#include \"c/c.h\"\n", 1,
       "src/b/b.cpp:2: error: layer rule broken: b may not include \"c/c.h\" of c; b may use a"},
      {"#  include <c/c.h>\n", 1, "src/b/b.cpp:1: error: layer rule broken: b may not include"},
      {"#include \"a/detail/inner.h\"\n", 1,
       "src/b/b.cpp:1: error: layer rule broken: \"a/detail/inner.h\" is internal to a"},
  };
  for (const auto& c : cases) {
    const Check result = checkB(c.source);
    EXPECT_EQ(result.status, c.status) << c.source << result.output;
    EXPECT_NE(result.output.find(c.says), std::string::npos) << c.source << result.output;
  }
}

}  // namespace
