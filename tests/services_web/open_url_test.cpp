// Opening links: which addresses pass, and that the opener gets the address as its one
// argument, started without a shell, or is not started at all.

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/services/open_url.h"
#include "services_web/support/temp_dir.h"

namespace webtest {
namespace {

namespace fs = std::filesystem;

// The scheme may be in either case and a host must follow it. Shell characters such as $( and |
// pass, since no shell will read them, while blanks, control characters and 0x7f are refused
// wherever they stand.
TEST(OpenUrlTest, OnlyAbsoluteHttpAndHttpsAddressesPass) {
  const struct {
    const char* address;
    bool ok;
  } cases[] = {
      {"https://store.example.org/apps/carparking", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"https://example.org/a;rm -rf", false},  // blank
      {"https://example.org/$(reboot)&x=`id`|y>z", true},
      {"ftp://example.org/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"//example.org/path", false},
      {"example.org", false},
      {"/relative/path", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/\nline", false},
      {"https://example.org/\ttab", false},
      {"https://exa\x7fmple.org", false},
      {"", false},
      {" https://example.org", false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::isOpenableUrl(c.address), c.ok) << c.address;
}

// The callbacks are the opener's whole link to its owner: an accepted address reaches the
// recorder, a refused one the warner, and each list is checked for exactly one entry.
TEST(OpenUrlTest, AnOpenerReportsToItsOwnerWithoutAnEngine) {
  std::vector<std::string> recorded;
  std::vector<std::string> warnings;
  engine::UrlOpener opener;  // record only: nothing is launched
  opener.setRecorder([&](const std::string& kind, const std::string& text) {
    recorded.push_back(kind + " " + text);
  });
  opener.setWarner([&](const std::string& text) { warnings.push_back(text); });
  EXPECT_TRUE(opener.open("https://example.org/rate"));
  EXPECT_FALSE(opener.open("file:///etc/passwd"));
  EXPECT_EQ(recorded, std::vector<std::string>{"open https://example.org/rate"});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("open refused"), std::string::npos);

  engine::OpenerConfig launch;
  // Launching is on but the program is left empty, so even a good address must fail, with a
  // warning that names the cause.
  launch.launch = true;  // with no program to start
  engine::UrlOpener unconfigured(launch);
  unconfigured.setWarner([&](const std::string& text) { warnings.push_back(text); });
  EXPECT_FALSE(unconfigured.open("https://example.org/"));
  // Both openers warn into the same list, so the refusal from above is still at index 0 and the
  // new warning is at 1.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[1].find("no opener is configured"), std::string::npos);
}

// Runs the whole path from engine::openUrl to a real child process. The script leaves its
// arguments in a file that the test polls for, and the engine's timeline and log show what was
// recorded.
class OpenUrlLaunch : public ::testing::Test {
 protected:
  /// An engine whose opener is a script that writes its arguments, one a line, to a file.
  std::unique_ptr<engine::Engine> withOpener(const std::string& mode) {
    const fs::path out = dir_ / "argv.txt";
    // The script writes the argument count first, then the arguments. It writes to a .part file
    // and renames it at the end, so a test that sees argv.txt sees it complete.
    const fs::path opener = dir_.write(
        "fake-opener",
        "#!/bin/sh\n"
        "{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" +
            out.string() + ".part'\nmv '" + out.string() + ".part' '" + out.string() + "'\n");
    // Without the execute bit the script could not be started.
    fs::permissions(opener, fs::perms::owner_all);
    const fs::path settings =
        dir_.write("settings.json",
                   "{\"opener\": \"" + opener.string() + "\", \"openerMode\": \"" + mode + "\"}");
    engine::EngineConfig config;
    config.settingsOverride = settings.string();
    std::string error;
    auto e = engine::Engine::create(config, error);
    // An ASSERT cannot be used in a function that returns a value, so a failed creation is
    // reported here and the null pointer is returned.
    EXPECT_TRUE(e) << error;
    return e;
  }
  /// The opener's arguments once it has run, or nothing after `seconds`.
  std::vector<std::string> argvWithin(double seconds) {
    // A file that never appears cannot be opened, so the loop below reads no lines and the result
    // is empty.
    const fs::path out = dir_ / "argv.txt";
    const auto t0 = std::chrono::steady_clock::now();
    while (!fs::exists(out) &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() < seconds)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> lines;
    std::ifstream in(out);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  // Adds 1 for each timeline event of kind "open" and 0 for the others.
  int opened(engine::Engine& e) {
    int n = 0;
    for (const auto& ev : e.timeline().events()) n += ev.kind == "open";
    return n;
  }
  TempDir dir_;
};

TEST_F(OpenUrlLaunch, TheOpenerGetsTheAddressAsItsOneArgument) {
  auto e = withOpener("launch");
  // Holds command substitutions, a pipe, both quotes and a wildcard, which a shell would act on or
  // change. ${IFS} takes the place of a blank, because an address with a real blank is refused
  // before the opener is tried.
  const std::string address = "https://example.org/$(touch${IFS}pwned)&a=`id`;b|c>d'e\"f*";
  EXPECT_TRUE(engine::openUrl(address));
  const std::vector<std::string> argv = argvWithin(5);
  // Two lines are the count and the address. An address split into several arguments would give a
  // higher count and more lines.
  ASSERT_EQ(argv.size(), 2u);
  EXPECT_EQ(argv[0], "1");
  EXPECT_EQ(argv[1], address);
  // A shell run in the test's working directory would have created this file through the touch in
  // the address.
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
  EXPECT_EQ(opened(*e), 1);
}

TEST_F(OpenUrlLaunch, RefusedAddressesNeverReachTheOpener) {
  auto e = withOpener("launch");
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "relative/page",
                              "https://x.org/a b", "https://x.org/\n;touch pwned"}) {
    EXPECT_FALSE(engine::openUrl(address)) << address;
  }
  // That nothing was started can be shown just by waiting, so a passing run spends the full 0.3
  // seconds here.
  EXPECT_TRUE(argvWithin(0.3).empty());
  EXPECT_EQ(opened(*e), 0);
  int refusals = 0;
  for (const auto& l : e->log().lines())
    refusals += l.text.find("open refused") != std::string::npos;
  // One logged refusal for each of the five addresses above.
  EXPECT_EQ(refusals, 5);
}

TEST_F(OpenUrlLaunch, WithoutLaunchModeLinksAreOnlyRecorded) {
  auto e = withOpener("record");
  // Record mode counts as success although no program runs, so callers get the same answer as from
  // a launch.
  EXPECT_TRUE(engine::openUrl("https://example.org/privacy"));
  EXPECT_TRUE(argvWithin(0.3).empty());
  ASSERT_EQ(opened(*e), 1);
  EXPECT_EQ(e->timeline().events().back().text, "https://example.org/privacy");
}

// Each case must end in exactly one of two ways: one recorded "open" and no warning, or one
// warning and no record. A failed start must therefore not leave an event that looks like an
// opened link.
TEST(OpenUrlTest, OpenIsRecordedOnlyWhenTheOpenerStarted) {
  TempDir dir;
  const fs::path script = dir.write("opener", "#!/bin/sh\nexit 0\n");
  fs::permissions(script, fs::perms::owner_all);
  // Written without execute permission, so the file exists but starting it fails.
  const fs::path plain = dir.write("not-a-program", "just text\n");
  const struct {
    const char* what;
    engine::OpenerConfig config;
    bool opened;
    const char* warning;  // words of the warning, when not opened
  } cases[] = {
      {"record mode", {false, ""}, true, ""},
      {"an opener that starts", {true, script.string()}, true, ""},
      {"no opener configured", {true, ""}, false, "no opener is configured"},
      {"a missing opener", {true, (dir / "no-such-opener").string()}, false, "cannot start"},
      {"an opener that cannot run", {true, plain.string()}, false, "cannot start"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> recorded;
    std::vector<std::string> warnings;
    engine::UrlOpener opener(c.config);
    opener.setRecorder([&](const std::string& kind, const std::string& text) {
      recorded.push_back(kind + " " + text);
    });
    opener.setWarner([&](const std::string& text) { warnings.push_back(text); });
    EXPECT_EQ(opener.open("https://example.org/rate"), c.opened);
    if (c.opened) {
      EXPECT_EQ(recorded, std::vector<std::string>{"open https://example.org/rate"});
      // The streamed text is evaluated when the check fails, so front() is not called on an empty
      // list.
      EXPECT_TRUE(warnings.empty()) << warnings.front();
    } else {
      EXPECT_TRUE(recorded.empty()) << recorded.front();
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
      // The warning has to carry the address too, so the log shows which link did not open.
      EXPECT_NE(warnings[0].find("https://example.org/rate"), std::string::npos) << warnings[0];
    }
  }
}

// The same failure seen through an engine: the opener's warning must arrive in the engine's log,
// and its timeline must stay free of "open" events.
TEST(OpenUrlTest, AMissingOpenerIsLoggedAndReported) {
  TempDir dir;
  const fs::path settings =
      dir.write("settings.json", "{\"opener\": \"" + (dir / "no-such-opener").string() +
                                     "\", \"openerMode\": \"launch\"}");
  engine::EngineConfig config;
  config.settingsOverride = settings.string();
  std::string error;
  auto e = engine::Engine::create(config, error);
  ASSERT_TRUE(e) << error;
  EXPECT_FALSE(engine::openUrl("https://example.org/"));
  bool logged = false;
  for (const auto& l : e->log().lines()) logged |= l.text.find("cannot start") != std::string::npos;
  EXPECT_TRUE(logged);
  for (const auto& ev : e->timeline().events()) EXPECT_NE(ev.kind, "open") << ev.text;
}

}  // namespace
}  // namespace webtest
