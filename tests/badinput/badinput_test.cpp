// Bad input of every kind, in one table: each row is what a designer or a damaged file might
// hand the game, the exit status it must end with and the words its message must hold (where
// it went wrong: file, object path and field, or script line, or setting).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "common/game_run.h"
#include "common/test_engine.h"
#include "common/unprivileged.h"
#include "platform/services/web_request.h"

namespace badinput {
namespace {

namespace fs = std::filesystem;
using testcommon::GameRun;
using testcommon::Runner;

// The run is held as a callable, so building a table starts nothing: the game runs when check
// reaches the row. A row that leaves `after` out holds an empty function, which check tests before
// calling it.
struct Row {
  const char* what;
  std::function<GameRun()> run;
  int status;
  std::vector<std::string> says;
  std::function<void()> after = {};  // further checks on what the run left behind
};

// Googletest makes a new fixture object for each test, so each test gets a folder of its own and
// no file written by one can be seen by another.
class BadInputTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side apart; the random number separates
  // the tests within one process and guards against a leftover folder when an id is used again.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("badinput_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // Removing entries needs write and search rights on the folder itself, whatever the files' own
    // bits say. The owner's rights are therefore added back before remove_all, while a read-only
    // file inside, such as kept.sqlite, does not stand in its way.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  // The unnamed stream is destroyed at the end of its statement, so the text is flushed and the
  // file closed before the path is returned. Tests use that path twice: as an option for the game
  // and as the start of the message they expect.
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  fs::path dir_;
};

std::string content() {
  return testcommon::fixture("badinput");
}

// Loads one of the fixture's scenes and runs a frame.
std::function<GameRun()> loading(const std::string& scene) {
  // The scene name is captured by value because the lambda is called long after this function has
  // returned. For "broken" the script reads "load broken", then "frames 1"; a good scene thus also
  // has to survive a frame.
  return [scene] {
    return testcommon::playOn(content(), "load " + scene + "\nframes 1\n", {},
                              Runner::GameWithToys);
  };
}

// Plays a script on the fixture's plain scene.
std::function<GameRun()> playing(const std::string& script, std::vector<std::string> extra = {}) {
  return [script, extra] {
    return testcommon::playOn(content(), "load fine\n" + script, extra, Runner::GameWithToys);
  };
}

// All checks here are EXPECTs, so a row that fails is reported, with its name from the trace, and
// the rows after it still run.
void check(const Row& r) {
  SCOPED_TRACE(r.what);
  const GameRun run = r.run();
  EXPECT_EQ(run.status, r.status) << run.output;
  for (const std::string& s : r.says) EXPECT_NE(run.output.find(s), std::string::npos) << s;
  // Status 2 marks a refused input, and a refused run must not claim success as well. Rows that
  // end with 0 may instead ask for PASS among their own words.
  if (r.status == 2) {
    EXPECT_EQ(run.output.find("PASS"), std::string::npos) << run.output;
  }
  // No input may reach a reader's last guard: its own checks must refuse it first.
  EXPECT_EQ(run.output.find("unexpected JSON error"), std::string::npos) << run.output;
  // This comes last because it looks at what the finished run left on disk. It is called even when
  // the expectations above have failed.
  if (r.after) r.after();
}

// The scene names are those of the badinput fixture. The row at the int's end is the one that must
// load: it shows that the range check still lets the limit through and does not refuse too much.
TEST_F(BadInputTest, ScenesAndTemplatesAreRefusedNamingFilePathAndField) {
  // The oversized numbers are ones that would look legal once cut down. 4294967304 is 2^32 + 8, so
  // its low 32 bits give layer 8, inside 0 to 31; 18446744073709551615 is 2^64 - 1, whose bits
  // read as a signed number are -1. Only a check made before narrowing can give the messages
  // expected here.
  const Row rows[] = {
      {"broken scene", loading("broken"), 2, {"broken.json:3: malformed JSON"}},
      {"unknown component",
       loading("unknown_component"),
       2,
       {"unknown_component.json: /thing: type: unknown component type \"Gizmo\""}},
      {"unknown field",
       loading("unknown_field"),
       2,
       {"unknown_field.json: /thing: Switchboard.colour: unknown field"}},
      {"wrong type",
       loading("wrong_type"),
       2,
       {"wrong_type.json: /thing: Switchboard.key: expected text, got an object"}},
      {"bad reference",
       loading("bad_reference"),
       2,
       {"bad_reference.json: /btn: Button.onClick: [0]: no object at \"/nobody\""}},
      // A template's name of another type used to end in an uncaught library exception.
      {"template name, an object",
       loading("template_name_object"),
       2,
       {"name_object.json: /?: name: expected text, got an object",
        "template_name_object.json: /holder/?: template"}},
      {"template name, a number",
       loading("template_name_number"),
       2,
       {"name_number.json: /?: name: expected text, got a whole number"}},
      {"template name, true",
       loading("template_name_bool"),
       2,
       {"name_bool.json: /?: name: expected text, got true/false"}},
      {"template name, null",
       loading("template_name_null"),
       2,
       {"name_null.json: /?: name: expected text, got null"}},
      {"number too large for a double",
       loading("huge_number"),
       2,
       {"huge_number.json: /far: position: ", "got inf"}},
      {"number too large for a float",
       loading("huge_float"),
       2,
       {"huge_float.json: /thing: Ticker.startDelay: expected a finite number"}},
      {"too deep, arrays",
       loading("deep_arrays"),
       2,
       {"deep_arrays.json:1: nested deeper than 128 arrays and objects"}},
      {"too deep, objects",
       loading("deep_objects"),
       2,
       {"deep_objects.json: /d0/d1/d2", "objects nested deeper than 50 levels"}},
      // Whole numbers beyond their field's type used to wrap (-1, layer 8, a call with 1).
      {"int beyond 64 bits",
       loading("star_wrap"),
       2,
       {"star_wrap.json: /timemanager: timeManager.star: expected a whole number from "
        "-2147483648 to 2147483647, got 18446744073709551615"}},
      {"layer beyond 32 bits",
       loading("layer_wrap"),
       2,
       {"layer_wrap.json: /thing: layer: expected a whole number from 0 to 31, got 4294967304"}},
      {"binding argument beyond an int",
       loading("binding_arg"),
       2,
       {"binding_arg.json: /btn: Button.onClick: [0]: store takes a whole number from "
        "-2147483648 to 2147483647"}},
      {"binding argument at the int's end", loading("binding_arg_max"), 0, {"PASS"}},
      {"key written twice",
       loading("duplicate_key"),
       2,
       {"duplicate_key.json: /thing: tag: the key is written twice"}},
      {"field written twice",
       loading("duplicate_field"),
       2,
       {"duplicate_field.json: /thing: Switchboard.key: the key is written twice"}},
      {"too many components",
       loading("many_colliders"),
       2,
       {"many_colliders.json: /crate: components: 1002 components; an object carries at most "
        "1000"}},
      {"two rigid bodies",
       loading("two_bodies"),
       2,
       {"two_bodies.json: /crate: Rigidbody: an object carries at most one Rigidbody"}},
      {"physics sizes and masses beyond Bullet's range",
       loading("huge_box"),
       2,
       {"huge_box.json: /crate: BoxCollider.size: every component must be above 0 and at most "
        "1e+06",
        "huge_box.json: /crate: Rigidbody.mass: must be above 0 and at most 1e+06"}},
  };
  for (const Row& r : rows) check(r);
}

TEST_F(BadInputTest, ScriptsAreRefusedNamingTheLine) {
  const std::string folder = dir_.string();
  // The limits are tried from just outside: 1e39 fits a double but exceeds the largest float,
  // about 3.4e38, and 1e999 exceeds the largest double, about 1.8e308. 4294967297 is 2^32 + 1,
  // which would pass as a harmless 1 if only its low 32 bits were kept.
  const Row rows[] = {
      {"bad script line", playing("tap \"/board\n"), 2, {"test.play:2: unterminated quote"}},
      {"unknown command", playing("frobnicate 3\n"), 2, {"test.play:2: unknown command"}},
      {"a folder as the script",
       [folder] {
         // runGame would write a script file of its own, so this row passes its arguments directly
         // to put a folder in the script's place.
         return testcommon::runGameWith({"play", folder, "--prefs", ":memory:"});
       },
       2,
       {folder + ": cannot read the script: it is a folder"}},
      {"a missing script",
       [folder] {
         // The folder exists but none.play is never written, so the message must carry the
         // system's own text for a missing file.
         return testcommon::runGameWith({"play", folder + "/none.play", "--prefs", ":memory:"});
       },
       2,
       {"none.play: cannot read the script: No such file or directory"}},
      {"wait inf", playing("wait inf\n"), 2, {"test.play:2: wait takes seconds from 0 to"}},
      {"wait nan", playing("wait nan\n"), 2, {"test.play:2: wait takes seconds"}},
      {"wait beyond the longest", playing("wait 1e300\n"), 2, {"test.play:2: wait takes"}},
      {"until within inf",
       playing("until exists /board true within inf\n"),
       2,
       {"test.play:2: within takes seconds from 0 to"}},
      {"move nan", playing("move /board nan 0 0\n"), 2, {"test.play:2: move takes X Y Z"}},
      {"move beyond a float", playing("move /board 0 1e39 0\n"), 2, {"test.play:2: move takes"}},
      {"set beyond a double",
       playing("set /board Ticker.startDelay 1e999\n"),
       2,
       {"test.play:2: Ticker.startDelay: expected a finite number"}},
      {"set beyond a float",
       playing("set /board Ticker.startDelay -1e39\n"),
       2,
       {"test.play:2: Ticker.startDelay: expected a finite number"}},
      {"set nan", playing("set /board Ticker.startDelay nan\n"), 2, {"test.play:2: "}},
      {"call beyond an int",
       playing("call /board Switchboard.store 4294967297\n"),
       2,
       {"test.play:2: store takes a whole number from -2147483648 to 2147483647"}},
      {"call beyond a float",
       playing("call /board Switchboard.setTimeScale 1e39\n"),
       2,
       {"test.play:2: setTimeScale takes a number"}},
  };
  for (const Row& r : rows) check(r);
}

TEST_F(BadInputTest, SettingsAreRefusedNamingTheSetting) {
  // The value 2 would lie within the allowed range; only its quotes, which make it text, are
  // wrong. A reader that converted text to numbers would let this file pass.
  const std::string typed = write("typed.json", R"({"probe": {"timeout": "2"}})");
  const std::string twice = write("twice.json", R"({"opener": "a", "opener": "b"})");
  // Only the path is built; leaving the file unwritten is the point of its row.
  const std::string missing = (dir_ / "missing.json").string();
  const Row rows[] = {
      {"a setting of the wrong type",
       playing("frames 1\n", {"--settings", typed}),
       2,
       {typed + ": probe.timeout: expected a number above 0 and at most 3600, got \"2\""}},
      {"a setting written twice",
       playing("frames 1\n", {"--settings", twice}),
       2,
       {twice + ": opener: the key is written twice"}},
      {"a missing settings file",
       playing("frames 1\n", {"--settings", missing}),
       2,
       {missing + ": cannot open file"}},
  };
  for (const Row& r : rows) check(r);
}

TEST_F(BadInputTest, PreferenceFilesAndLinks) {
  // Plain text lacks the header that a SQLite file begins with, so it cannot be read as a
  // database.
  const std::string corrupt = write("corrupt.sqlite", "this is not a database\n");
  const std::string kept = (dir_ / "kept.sqlite").string();
  // A real run makes a valid store, so that its row can fail for being read-only and for no other
  // reason. ASSERT ends the test here on failure, since the next line throws when the file does
  // not exist.
  ASSERT_EQ(testcommon::runGame("prefs set coin 280\n", {"--prefs", kept, "--quiet"}).status, 0);
  // Without further options the given bits replace the old ones, so no one keeps write permission.
  // This has to follow the run above, which writes the file.
  fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Root ignores permission bits: the read-only row runs as a user whose permissions hold.
  permtest::giveToUnprivileged(dir_);
  const std::string ftp = write("ftp.json", R"({"links": {"rate": "ftp://example.org/rate"}})");
  const Row rows[] = {
      // Moved aside under a new name, and the run starts with an empty store.
      {"corrupt preference file",
       [corrupt] {
         // The row is checked from three sides: the script looks at the log and the empty store
         // from inside the game, `says` reads the output, and `after` looks for the file that was
         // moved aside.
         return testcommon::runGame("expect log \"moved it to\"\nexpect pref coin absent\n",
                                    {"--prefs", corrupt});
       },
       0,
       {"was unreadable", "moved it to", "started empty", "PASS"},
       [corrupt] { EXPECT_TRUE(fs::exists(corrupt + ".corrupt-1")) << corrupt; }},
      {"read-only preference file",
       [kept] {
         // The object needs a name: a temporary would end at its semicolon, before the game
         // starts. As a local it lasts until the game has finished and its result has been built.
         permtest::Unprivileged user;
         return testcommon::runGame("expect pref coin == 280\n", {"--prefs", kept, "--quiet"});
       },
       2,
       {kept, "read-only"}},
      {"a link with another scheme",
       [ftp] {
         // No content folder is named, so this script plays on the runner's default content rather
         // than on the fixture.
         return testcommon::runGame(
             "load levelpage\nframes 2\ntap /Canvas/settingsbtn\ntap /Canvas/settings/rate\n"
             "expect log \"open refused\"\nexpect nolog \"ftp://example.org/rate\"\n",
             {"--prefs", ":memory:", "--settings", ftp});
       },
       0,
       {"open refused: \"ftp://example.org/rate\" is not an http or https address"}},
  };
  for (const Row& r : rows) check(r);
}

// A port nothing listens on: bound, then closed.
int closedPort() {
  // The socket is bound but never listens, so a connection to its port is refused. Call this
  // shortly before the port is needed, because after the close the system may give the number to
  // another process.
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  // Zeroing leaves the port at 0, which asks the system to pick a free one; getsockname then
  // writes the chosen port back into the same structure.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(s);
  // The port is stored in network byte order. Port 8080 is 0x1F90; read unconverted on a
  // little-endian machine it would come out as 0x901F, or 36895.
  return ntohs(a.sin_port);
}

// This row starts no game process: it drives the request within the test and packs the outcome
// into a GameRun, so that check can judge it like the others.
TEST_F(BadInputTest, AProbeThatFailsEndsWithItsError) {
  const std::string url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/";
  const Row rows[] = {
      // Status 1: the request ended, failed, and said why.
      {"a probe that fails",
       [url] {
         engine::WebRequest r;
         r.start(url, {1, 2});
         const auto t0 = std::chrono::steady_clock::now();
         // The five-second limit keeps a request that never ends from hanging the test. The loop
         // then stops with isDone still false, which gives status 0 below and fails the row.
         while (!r.isDone() && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(5))
           std::this_thread::sleep_for(std::chrono::milliseconds(5));
         // Status 1 needs both an ended request and an error text; success or a timeout gives 0.
         // The error becomes the output, where "onnect" matches whether or not the word starts
         // with a capital.
         return GameRun{r.isDone() && !r.error().empty() ? 1 : 0, r.error()};
       },
       1,
       {"onnect"}},
  };
  for (const Row& r : rows) check(r);
}

}  // namespace
}  // namespace badinput
