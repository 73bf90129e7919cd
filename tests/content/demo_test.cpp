// The shipped demo played twice on one preference file: the second run starts with the
// levels, coins and cars the first one left, and both runs meet every expectation.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/game_run.h"
#include "common/test_engine.h"

namespace contenttest {
namespace {

namespace fs = std::filesystem;

std::string demoScript() {
  std::stringstream text;
  text << std::ifstream(testcommon::shippedContent() + "/demo.play").rdbuf();
  return text.str();
}

// The `prefs print` lines of a run, in order: they carry no timestamp, unlike the timeline's
// own preference writes.
std::vector<std::string> printedPrefs(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("pref ", 0) == 0) lines.push_back(line);
  return lines;
}

constexpr int kCar2Price = 1000;

// The number of a "pref coin = N" line.
int coins(const std::string& line) {
  const std::string prefix = "pref coin = ";
  if (line.rfind(prefix, 0) != 0) {
    ADD_FAILURE() << "not a coin line: " << line;
    return 0;
  }
  return std::stoi(line.substr(prefix.size()));
}

class DemoTwice : public ::testing::Test {
 protected:
  ~DemoTwice() override { fs::remove_all(dir_); }
  testcommon::GameRun play() {
    return testcommon::runGame(demoScript(), {"--prefs", (dir_ / "prefs.db").string()});
  }
  const fs::path dir_ = fs::temp_directory_path() / ("demo_twice_" + std::to_string(::getpid()) +
                                                     "_" + std::to_string(std::random_device{}()));
};

TEST_F(DemoTwice, TheSecondRunOnTheSameStoreGoesOnFromWhereTheFirstStopped) {
  fs::create_directories(dir_);
  const testcommon::GameRun first = play();
  ASSERT_EQ(first.status, 0) << first.output;
  const testcommon::GameRun second = play();
  ASSERT_EQ(second.status, 0) << second.output;

  // Each run prints Level, coin and car 2's key as it begins, and again at its end with the
  // paint of car 2.
  const std::vector<std::string> a = printedPrefs(first.output);
  const std::vector<std::string> b = printedPrefs(second.output);
  ASSERT_GE(a.size(), 7u) << first.output;
  ASSERT_GE(b.size(), 7u) << second.output;
  EXPECT_EQ(a[0], "pref Level is not stored");
  EXPECT_EQ(a[1], "pref coin is not stored");
  EXPECT_EQ(a[2], "pref CAR2_asd2 is not stored");
  const std::vector<std::string> firstEnd(a.end() - 4, a.end());
  EXPECT_EQ(firstEnd[0], "pref Level = 16");
  EXPECT_EQ(firstEnd[2], "pref CAR2_asd2 = 1");
  EXPECT_EQ(firstEnd[3], "pref color[1] = 2");
  EXPECT_EQ(std::vector<std::string>(b.begin(), b.begin() + 3),
            std::vector<std::string>(firstEnd.begin(), firstEnd.begin() + 3));

  // Both runs earn the same coins on the roads and from the rewards; only the first pays for
  // car 2, which a later first-opening reset of the showroom does not take back.
  const std::vector<std::string> secondEnd(b.end() - 4, b.end());
  EXPECT_EQ(secondEnd[0], "pref Level = 16");
  EXPECT_EQ(secondEnd[2], "pref CAR2_asd2 = 1");
  EXPECT_EQ(secondEnd[3], "pref color[1] = 2");
  const int firstGain = coins(firstEnd[1]);
  const int secondGain = coins(secondEnd[1]) - coins(b[1]);
  EXPECT_EQ(secondGain, firstGain + kCar2Price) << firstEnd[1] << ", then " << secondEnd[1];
  EXPECT_EQ(second.output.find("CAR2_asd2 = 0"), std::string::npos) << second.output;

  // The first run's finger finds the Buy button; the second's finds it gone with car 2 bought.
  const std::string notPressed = "/Canvas/buy: not pressed";
  EXPECT_EQ(first.output.find(notPressed), std::string::npos) << first.output;
  EXPECT_NE(second.output.find(notPressed), std::string::npos) << second.output;
}

}  // namespace
}  // namespace contenttest
