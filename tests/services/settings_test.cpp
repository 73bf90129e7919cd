/*
 * Checks settings read from JSON: lookup by dotted path with a fallback, then loading a main file
 * with an optional override laid over it. The lookup tests parse a literal, while the file tests
 * write small JSON files to a temporary directory and load them by path. Failed loads must return
 * nothing and leave a message that starts from the file's path and says where or which key is at
 * fault.
 */
#include "platform/services/settings.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Goes through fromJson, so the lookup tests touch no files. The nested "output" object gives them
// a path three levels deep.
Settings sample() {
  return Settings::fromJson(json::parse(R"({
  "audio": {"volume": 0.5, "device": "speaker", "muted": false, "output": {"rate": 48000}},
  "title": "Parking",
  "lives": 3
})"));
}

TEST(SettingsTest, FindsValuesByDottedPath) {
  const Settings settings = sample();
  EXPECT_EQ(settings.getString("title"), "Parking");
  EXPECT_EQ(settings.getString("audio.device"), "speaker");
  // The fallback differs from the stored value here and in the checks below, so a failed lookup
  // cannot pass for a found one.
  EXPECT_EQ(settings.getNumber("audio.volume", -1), 0.5);
  EXPECT_EQ(settings.getNumber("audio.output.rate", -1), 48000);
  EXPECT_EQ(settings.getNumber("lives", -1), 3);
  EXPECT_FALSE(settings.getBool("audio.muted", true));
  for (const char* present : {"audio", "audio.output", "audio.output.rate", "lives"}) {
    EXPECT_TRUE(settings.has(present)) << present;
  }
  // Covers empty segments at the start, middle and end, unknown names, and paths that try to step
  // into text or a number.
  for (const char* absent :
       {"", "audio.", ".audio", "audio..volume", "audio.bass", "title.length", "lives.0", "x.y"}) {
    EXPECT_FALSE(settings.has(absent)) << absent;
    EXPECT_EQ(settings.getString(absent, "fb"), "fb") << absent;
  }
}

TEST(SettingsTest, WrongTypeGivesFallback) {
  const Settings settings = sample();
  EXPECT_EQ(settings.getString("lives", "fb"), "fb");
  EXPECT_EQ(settings.getString("audio", "fb"), "fb");
  EXPECT_EQ(settings.getNumber("title", 7), 7);
  // Kinds are not converted: a stored false does not read as the number 0.
  EXPECT_EQ(settings.getNumber("audio.muted", 7), 7);
  EXPECT_TRUE(settings.getBool("lives", true));
  EXPECT_TRUE(settings.getBool("title", true));
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("settings_test_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string write(const std::string& name, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // path is returned. Writing the same name again replaces the old contents.
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }

  fs::path dir_;
};

// Objects merge at every depth, so "device" and "bits" survive from the main file. Any other value
// is replaced whole, even text by an object, as with "title".
TEST_F(SettingsFileTest, OverrideMergesObjectsAndReplacesTheRest) {
  std::string main = write("main.json", R"({
    "audio": {"volume": 0.5, "device": "speaker", "output": {"rate": 44100, "bits": 16}},
    "levels": [1, 2, 3],
    "title": "Parking"
  })");
  std::string over = write("over.json", R"({
    "audio": {"volume": 0.9, "output": {"rate": 48000}},
    "levels": [7],
    "title": {"text": "Night"},
    "debug": true
  })");
  std::string error;
  auto settings = Settings::load(main, over, error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->getNumber("audio.volume", 0), 0.9);
  EXPECT_EQ(settings->getString("audio.device"), "speaker");
  EXPECT_EQ(settings->getNumber("audio.output.rate", 0), 48000);
  EXPECT_EQ(settings->getNumber("audio.output.bits", 0), 16);
  // The list becomes [7], not [7, 2, 3] or [1, 2, 3, 7].
  EXPECT_EQ(settings->json()["levels"], json::array({7}));
  EXPECT_EQ(settings->getString("title.text"), "Night");
  EXPECT_TRUE(settings->getBool("debug", false));
}

TEST_F(SettingsFileTest, OverrideIsOptionalButAMissingOneIsAnError) {
  std::string main = write("main.json", R"({"a": 1})");
  std::string error;
  // An empty path means that no override was asked for.
  auto settings = Settings::load(main, "", error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->getNumber("a", 0), 1);
  // An override that was asked for and is not there would leave the run on the defaults.
  for (const fs::path& bad : {dir_ / "absent.json", dir_}) {
    // The directory itself is one of the bad paths: it exists, but it must be refused in the same
    // words as an absent file.
    EXPECT_FALSE(Settings::load(main, bad.string(), error)) << bad;
    EXPECT_NE(error.find(bad.string() + ": cannot open"), std::string::npos) << error;
  }
}

TEST_F(SettingsFileTest, BadFilesReportWhereTheyFail) {
  struct Case {
    std::string text;
    const char* where;  // Expected "FILE:LINE: " with FILE relative to the test folder.
  };
  const Case cases[] = {
      {"nope", "main.json:1: "},
      {"{\n  \"a\": 1,\n  \"b\": ,\n  \"c\": 2\n}", "main.json:3: "},
      {"{\n  \"a\": [1,\n  2", "main.json:3: "},
      {"{\"a\": \"line\nbreak\"}", "main.json:1: "},
      {"", "main.json:1: "},
      {"[1, 2]", "main.json:1: "},
      {"\"text\"", "main.json:1: "},
      {"{\"big\": 1e400}", "main.json: big: "},  // Valid syntax, but too large to hold.
      {"{\n\"a\": 1,\n\"b\": [1e400]}", "main.json: b[0]: "},
      {std::string(200, '[') + std::string(200, ']'), "main.json:1: "},
  };
  for (const Case& c : cases) {
    std::string main = write("main.json", c.text);
    std::string error;
    EXPECT_FALSE(Settings::load(main, "", error)) << c.text;
    std::string expected = (dir_ / c.where).string();
    EXPECT_EQ(error.substr(0, expected.size()), expected) << c.text;
    // There must be an explanation after the location, not the location alone.
    EXPECT_GT(error.size(), expected.size()) << c.text;
    // The JSON library begins its own messages with this tag, which should not reach the reader.
    EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
  }
}

TEST_F(SettingsFileTest, BadOverrideIsNamed) {
  std::string main = write("main.json", R"({"a": 1})");
  std::string over = write("over.json", "{\n\n  \"a\" 2\n}");
  std::string error;
  EXPECT_FALSE(Settings::load(main, over, error));
  // The missing colon is on the third line; the extra 3 characters compared are ":3:".
  EXPECT_EQ(error.substr(0, over.size() + 3), over + ":3:") << error;
}

TEST_F(SettingsFileTest, UnreadableMainFileIsAnError) {
  fs::create_directories(dir_ / "folder.json");
  // One path does not exist and the other is a directory, which exists but holds no text to parse.
  for (const fs::path& bad : {dir_ / "missing.json", dir_ / "folder.json"}) {
    std::string error;
    EXPECT_FALSE(Settings::load(bad.string(), "", error)) << bad;
    EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
  }
}

TEST_F(SettingsFileTest, ASettingTheGameReadsMustHoldItsKindAndRange) {
  const std::string main = write("main.json", R"({"probe": {"timeout": 10}, "opener": "x"})");
  // Each row breaks one rule: wrong kind, out of range, or a key written twice. Left to itself,
  // the JSON parser would quietly keep the last of two equal keys.
  const struct {
    const char* over;
    const char* says;  // after "over.json: "
  } cases[] = {
      {R"({"probe": {"timeout": "2"}})", "probe.timeout: expected a number above 0"},
      {R"({"probe": {"timeout": 0}})", "probe.timeout: expected a number above 0 and at most 3600"},
      {R"({"probe": {"timeout": 1e300}})", "probe.timeout: expected a number above 0"},
      {R"({"probe": {"connectTimeout": -1}})", "probe.connectTimeout: expected a number above 0"},
      {R"({"probe": 5})", "probe: expected an object of settings, got 5"},
      {R"({"opener": ["xdg-open"]})", "opener: expected text"},
      {R"({"links": {"rate": 7}})", "links.rate: expected text, got 7"},
      {R"({"ads": {"fill": "yes"}})", "ads.fill: expected true or false"},
      {R"({"ads": {"videoSeconds": -1}})", "ads.videoSeconds: expected a number from 0"},
      {R"({"probe": {"timeout": 2, "timeout": 3}})", "probe.timeout: the key is written twice"},
      {R"({"opener": "a", "opener": "b"})", "opener: the key is written twice"},
  };
  for (const auto& c : cases) {
    // The same file serves first as the override and then as the main file, so one row tests both
    // roles.
    const std::string over = write("over.json", c.over);
    std::string error;
    EXPECT_FALSE(Settings::load(main, over, error)) << c.over;
    // Looks for the start of the complaint only, so a row need not spell out the whole message.
    EXPECT_NE(error.find(over + ": " + c.says), std::string::npos) << c.over << "\n" << error;
    // The main file is held to the same rules.
    EXPECT_FALSE(Settings::load(over, "", error)) << c.over;
    EXPECT_NE(error.find(over + ": " + c.says), std::string::npos) << c.over << "\n" << error;
  }
  // 3600 is the top of the allowed range and still passes, and so does "extra", a key with no rule
  // of its own here.
  const std::string fine =
      write("fine.json", R"({"probe": {"timeout": 2.5, "connectTimeout": 3600}, "extra": "x"})");
  std::string error;
  const auto settings = Settings::load(main, fine, error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->getNumber("probe.timeout", 0), 2.5);
}

}  // namespace
}  // namespace engine
