/*
 * Runs an SQLite-backed store of named integers against real files, so that what survives a close
 * is judged from disk and not from memory. The plain tests write through one store, drop it and
 * read through a second one opened on the same path. The damage tests plant a bad file first, then
 * expect the open to rename it with its companion logs, report that once and carry on empty. Some
 * runs go through the whole game to see the same notice in its output. The last tests cover paths:
 * ones that cannot be opened, missing parents, the in-memory name and the default location.
 */
#include "platform/services/prefs_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "common/game_run.h"
#include "services/support/prefs_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using prefstest::garbleHeader;
using prefstest::leaveHotJournal;
using prefstest::leaveWalMode;
using prefstest::onDisk;
using prefstest::readBytes;
using prefstest::sql;
using prefstest::writeBytes;

// Gives each test a directory of its own. Nothing exists at path_ after SetUp, so a test can plant
// a file there before its first open().
class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and a random number keep parallel runs apart; with a shared name, one run's
    // TearDown would delete files another is still using.
    dir_ = fs::temp_directory_path() / ("prefs_store_test_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    path_ = dir_ / "prefs.sqlite";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Uses EXPECT because a fatal ASSERT can only return from a void function, and this one has to
  // hand back the store.
  std::unique_ptr<PrefsStore> open(PrefsEvents events = {}) {
    std::string error;
    auto store = PrefsStore::open(path_.string(), std::move(events), error);
    EXPECT_TRUE(store) << error;
    return store;
  }

  fs::path dir_;
  fs::path path_;
};

TEST_F(PrefsStoreTest, ValuesSurviveReopen) {
  // The cases take in both ends of int, a stored zero, an empty key and a key with spaces and
  // non-ASCII letters.
  const std::vector<std::pair<std::string, int>> cases = {
      {"coins", 120}, {"negative", -7}, {"lowest", INT_MIN},        {"highest", INT_MAX},
      {"zero", 0},    {"", 3},          {"with space and ключ", 9},
  };
  {
    // The block ends this store's life before the second open, so the values checked below must
    // come from the file.
    auto store = open();
    // An unset key reads as 0, the same as a stored zero, so only hasKey tells the two apart.
    EXPECT_EQ(store->getInt("coins"), 0);
    EXPECT_FALSE(store->hasKey("coins"));
    store->setInt("coins", 5);  // Overwritten below.
    store->setInt("doomed", 1);
    for (const auto& [key, value] : cases) store->setInt(key, value);
    store->deleteKey("doomed");
    store->deleteKey("never-set");
  }
  auto store = open();
  for (const auto& [key, value] : cases) {
    EXPECT_TRUE(store->hasKey(key)) << key;
    EXPECT_EQ(store->getInt(key), value) << key;
  }
  EXPECT_FALSE(store->hasKey("doomed"));
  EXPECT_EQ(store->getInt("doomed"), 0);
  EXPECT_FALSE(store->hasKey("coin"));  // Prefix of a stored key.
}

TEST_F(PrefsStoreTest, DeleteAllEmptiesTheFile) {
  {
    auto store = open();
    store->setInt("a", 1);
    store->setInt("b", 2);
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("a"));
    // Written after the clear: the store has to stay usable, and a reopen must find this row but
    // not the two before it.
    store->setInt("c", 3);
  }
  auto store = open();
  EXPECT_FALSE(store->hasKey("a"));
  EXPECT_FALSE(store->hasKey("b"));
  EXPECT_EQ(store->getInt("c"), 3);
}

TEST_F(PrefsStoreTest, EachChangeIsOnDiskBeforeItsEventFires) {
  std::vector<std::string> log;
  PrefsEvents events;
  // The callbacks look the key up by path instead of asking the store. If the event for the second
  // write of "a" came before its commit, the lookup would find 1 and not -2.
  events.onWrite = [&](const std::string& key, int value) {
    log.push_back("write " + key + "=" + std::to_string(value));
    EXPECT_EQ(onDisk(path_, key), value);
  };
  events.onDelete = [&](const std::string& key) {
    log.push_back("delete " + key);
    EXPECT_EQ(onDisk(path_, key), std::nullopt);
  };
  // "b" is the row to look for, since "a" is already deleted by the time deleteAll runs.
  events.onClear = [&] {
    log.push_back("clear");
    EXPECT_EQ(onDisk(path_, "b"), std::nullopt);
  };
  // Notices join the same log, so an unexpected one breaks the exact comparison at the end.
  events.onNotice = [&](const std::string& notice) { log.push_back("notice " + notice); };
  // The callbacks hold log by reference. It is declared before the store and so outlives it.
  auto store = open(events);
  store->setInt("a", 1);
  store->setInt("a", -2);
  store->setInt("b", 3);
  store->deleteKey("a");
  store->deleteAll();
  EXPECT_EQ(
      log, (std::vector<std::string>{"write a=1", "write a=-2", "write b=3", "delete a", "clear"}));
}

TEST_F(PrefsStoreTest, SharesTheTableFormatWithOtherClients) {
  // The table is made with plain SQL before the store sees the file; -2147483648 is the lowest
  // value an int can hold.
  ASSERT_TRUE(sql(path_,
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                  "INSERT INTO prefs VALUES('level', 4), ('debt', -2147483648);"));
  auto store = open();
  EXPECT_EQ(store->getInt("level"), 4);
  EXPECT_EQ(store->getInt("debt"), INT_MIN);
  store.reset();

  // A second path with no file yet, so that the store has to create the table itself.
  fs::path fresh = dir_ / "fresh.sqlite";
  std::string error;
  auto created = PrefsStore::open(fresh.string(), {}, error);
  ASSERT_TRUE(created) << error;
  created->setInt("k", 1);
  sqlite3* db = nullptr;
  sqlite3_open(fresh.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  // SQLite keeps the column list in sqlite_master as it was typed, so even a change of spacing
  // there fails the comparison.
  sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'prefs'", -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
  // The text pointer belongs to the statement and dies with it, so the comparison has to come
  // before this call.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST_F(PrefsStoreTest, WritesThroughAWriteAheadLog) {
  auto store = open();
  store->setInt("level", 3);
  // Checked while the store is open, because SQLite normally removes the log when the last
  // connection closes.
  EXPECT_TRUE(fs::exists(path_.string() + "-wal"));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  // WAL mode is recorded in the database file, which is why a fresh connection reports it without
  // setting it.
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  // With the store still open, the row may sit only in the log; a reader going by the path must
  // find it all the same.
  EXPECT_EQ(onDisk(path_, "level"), 3);
}

struct DamageCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits, without
  // spaces.
  const char* name;
  // A plain function pointer, which means the lambdas below cannot capture anything; all they get
  // is the path.
  void (*damage)(const fs::path& path);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamageCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

class PrefsDamageTest : public PrefsStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsDamageTest, MovesTheFileAsideAndStartsEmpty) {
  GetParam().damage(path_);
  const std::string bytes = readBytes(path_);
  // A failed ASSERT inside a damage function leaves only that function, so the test checks here
  // that there is content to move.
  ASSERT_FALSE(bytes.empty());
  std::map<std::string, std::string> companions;  // those beside the file, with their bytes
  // Taken before the open, since SQLite may change or delete these files as soon as it uses the
  // database.
  for (const char* suffix : {"-journal", "-wal", "-shm"})
    if (fs::exists(path_.string() + suffix))
      companions[suffix] = readBytes(path_.string() + suffix);

  std::vector<std::string> notices;
  std::string error;
  auto store = prefstest::openNoting(path_, notices, error);
  ASSERT_TRUE(store) << error;
  EXPECT_FALSE(store->hasKey("level"));

  // A companion's suffix goes after the new name, as in "prefs.sqlite.corrupt-1-wal", because
  // SQLite looks for a log under the database's full name.
  const fs::path aside = path_.string() + ".corrupt-1";
  EXPECT_EQ(readBytes(aside), bytes);
  for (const auto& [suffix, content] : companions) {
    EXPECT_TRUE(fs::exists(aside.string() + suffix)) << suffix;
    // The shared-memory index is rebuilt by whoever opens the file; the logs stay as found.
    if (suffix != "-shm") {
      EXPECT_EQ(readBytes(aside.string() + suffix), content) << suffix;
    }
  }
  ASSERT_EQ(notices.size(), 1u);
  // The trailing space makes this match the original path itself; without it, the moved file's
  // longer name would satisfy the search too.
  EXPECT_NE(notices[0].find(path_.string() + " "), std::string::npos) << notices[0];
  EXPECT_NE(notices[0].find(aside.string()), std::string::npos) << notices[0];

  store->setInt("level", 7);
  // Needed before the next line: the assignment calls open() first, so the old store would
  // otherwise still be open during the reopen.
  store.reset();
  store = open();
  EXPECT_EQ(store->getInt("level"), 7);
  EXPECT_FALSE(store->hasKey("coin"));  // an old log never replays into the fresh file
  EXPECT_EQ(readBytes(aside), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, PrefsDamageTest,
    ::testing::Values(
        DamageCase{"Garbage",
                   [](const fs::path& p) {
                     std::string junk;
                     // The bytes run 11, 48, 85 and so on, wrapping at 256. An SQLite file starts
                     // with 'S', which is 83, so the very first byte rules it out.
                     for (int i = 0; i < 3000; ++i) junk += static_cast<char>(i * 37 + 11);
                     writeBytes(p, junk);
                   }},
        DamageCase{"ShortText", [](const fs::path& p) { writeBytes(p, "hello"); }},
        DamageCase{"WalModeHeader",
                   [](const fs::path& p) {
                     leaveWalMode(p);
                     garbleHeader(p);
                     // The case is about three files moving together, so it is void unless both
                     // companions are there.
                     ASSERT_TRUE(fs::exists(p.string() + "-wal") &&
                                 fs::exists(p.string() + "-shm"));
                   }},
        // Opening lets SQLite play a hot journal back into the file and delete it; both must
        // go aside as they were found.
        DamageCase{"HotJournalBesideADamagedPage",
                   [](const fs::path& p) { prefstest::damagePage(p, leaveHotJournal(p)); }},
        DamageCase{"WrongColumns",
                   [](const fs::path& p) {
                     // A sound SQLite file whose prefs table has other columns counts as damage as
                     // well.
                     ASSERT_TRUE(sql(p,
                                     "CREATE TABLE prefs(name TEXT, level REAL); INSERT INTO prefs "
                                     "VALUES('level', 1.5);"));
                   }},
        DamageCase{"TextValue",
                   [](const fs::path& p) {
                     // An INTEGER column in SQLite still stores text that does not look like a
                     // number, so the insert succeeds and leaves 'high' where an int is expected.
                     ASSERT_TRUE(
                         sql(p,
                             "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                             "INSERT INTO prefs VALUES('level', 'high');"));
                   }},
        DamageCase{"ValueBeyond32Bits",
                   [](const fs::path& p) {
                     // 4294967296 is 2^32. Cut to 32 bits it would read as 0, a believable level,
                     // so the range has to be checked on the wide value.
                     ASSERT_TRUE(
                         sql(p,
                             "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                             "INSERT INTO prefs VALUES('level', 4294967296);"));
                   }},
        DamageCase{
            "StaleIndex",
            [](const fs::path& p) {
              // Pages read fine but the index disagrees with its table.
              ASSERT_TRUE(
                  sql(p,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                      "CREATE TABLE t(x, y); INSERT INTO t VALUES (1, 10), (2, 20);"
                      "CREATE INDEX i ON t(x); PRAGMA writable_schema = ON;"
                      "UPDATE sqlite_master SET sql = 'CREATE INDEX i ON t(y)' WHERE name = 'i';"));
            }},
        DamageCase{"DamagedPage",
                   [](const fs::path& p) {
                     ASSERT_TRUE(
                         sql(p,
                             "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                             "WHERE i < 2000) INSERT INTO prefs SELECT 'key' || i, i FROM n;"));
                     std::string bytes = readBytes(p);
                     // Makes sure the 2000 rows filled enough of the file for the overwrite below
                     // to stay inside it.
                     ASSERT_GT(bytes.size(), 3 * 4096u);
                     // Overwrites bytes 4096 to 12287 and leaves the first 4096 alone, so the
                     // header still reads as SQLite and the damage shows only deeper in.
                     for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = '\x5a';
                     writeBytes(p, bytes);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, TheGameStartsEmptyFromADamagedWalModeFile) {
  leaveWalMode(path_);
  garbleHeader(path_);
  // The script does the checking inside the game: the notice must reach the log even with --quiet,
  // and both prefs must read as 0.
  const testcommon::GameRun run = testcommon::runGame(
      "expect log \"moved it to\"\nexpect pref level == 0\nexpect pref coin == 0\n",
      {"--prefs", path_.string(), "--quiet"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::exists(path_.string() + ".corrupt-1-wal"));
}

// The notice comes before the game's first frame, and the timeline and `expect log` see it.
TEST_F(PrefsStoreTest, TheMoveAsideIsOnTheTimelineBeforeTheFirstScene) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* companion;
  } cases[] = {
      {"WAL-mode file",
       [](const fs::path& p) {
         leaveWalMode(p);
         garbleHeader(p);
       },
       "-wal"},
      {"hot journal", [](const fs::path& p) { prefstest::damagePage(p, leaveHotJournal(p)); },
       "-journal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases use one path. Without a clean directory the second would find ".corrupt-1" taken
    // and its file would get the next number.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.damage(path_);
    const std::string companion = readBytes(path_.string() + c.companion);
    const testcommon::GameRun run = testcommon::runGame(
        "expect log \"moved it to " + path_.string() + ".corrupt-1\"\nframes 1\n",
        {"--prefs", path_.string()});
    EXPECT_EQ(run.status, 0) << run.output;
    const auto notice = run.output.find("warning   prefs file " + path_.string());
    ASSERT_NE(notice, std::string::npos) << run.output;
    // Both are offsets into the output, so the smaller one was printed first.
    EXPECT_LT(notice, run.output.find("scene     ")) << run.output;
    EXPECT_EQ(readBytes(path_.string() + ".corrupt-1" + c.companion), companion);
  }
}

TEST_F(PrefsStoreTest, AHotJournalBesideASoundFileIsPlayedBack) {
  // Same journal as in the damage case, but no page is spoiled, so the open must recover the file
  // and not move it.
  leaveHotJournal(path_);
  std::vector<std::string> notices;
  std::string error;
  auto store = prefstest::openNoting(path_, notices, error);
  ASSERT_TRUE(store) << error;
  // The transaction that never committed is undone, as SQLite undoes it.
  EXPECT_EQ(store->getInt("key1"), 1);
  EXPECT_EQ(store->getInt("key2000"), 2000);
  EXPECT_EQ(store->getInt("level"), 4);
  // GoogleTest evaluates the streamed part only on failure, so front() is not called on an empty
  // list.
  EXPECT_TRUE(notices.empty()) << notices.front();
  EXPECT_FALSE(fs::exists(path_.string() + ".corrupt-1"));
  // SQLite deletes the journal once it has rolled the file back.
  EXPECT_FALSE(fs::exists(path_.string() + "-journal"));
  EXPECT_TRUE(store->setInt("level", 5));
  store.reset();
  EXPECT_EQ(open()->getInt("level"), 5);
}

// SQLite deletes a write-ahead log it finds beside an empty or missing file, and would then
// start empty without a word: that log may hold every committed row.
TEST_F(PrefsStoreTest, ALogBesideAnEmptyOrMissingFileGoesAsideWithIt) {
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "missing file" : "empty file");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    leaveWalMode(path_);
    // Kept from before the open, to prove that the log was moved whole.
    const std::string wal = readBytes(path_.string() + "-wal");
    if (missing)
      fs::remove(path_);
    else
      writeBytes(path_, "");
    std::vector<std::string> notices;
    std::string error;
    auto store = prefstest::openNoting(path_, notices, error);
    ASSERT_TRUE(store) << error;
    EXPECT_FALSE(store->hasKey("coin"));
    const std::string aside = path_.string() + ".corrupt-1";
    EXPECT_EQ(readBytes(aside + "-wal"), wal);
    // When the file is missing there is nothing to rename, so only the log appears under the new
    // name.
    EXPECT_EQ(fs::exists(aside), !missing);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find(missing ? "missing" : "empty"), std::string::npos) << notices[0];
    EXPECT_NE(notices[0].find("write-ahead log"), std::string::npos) << notices[0];
  }
}

TEST_F(PrefsStoreTest, RepeatedDamageNeverReusesAName) {
  writeBytes(path_, std::string(2048, '\x01'));
  // The unnamed store is destroyed at the end of the statement, so the file is closed before the
  // next line overwrites it.
  open();
  writeBytes(path_, std::string(2048, '\x02'));
  open();
  // The two fills differ, so the contents show which damaged file got which number.
  EXPECT_EQ(readBytes(path_.string() + ".corrupt-1"), std::string(2048, '\x01'));
  EXPECT_EQ(readBytes(path_.string() + ".corrupt-2"), std::string(2048, '\x02'));
}

TEST_F(PrefsStoreTest, UnopenablePathReturnsNullWithError) {
  fs::create_directories(dir_ / "folder");
  writeBytes(dir_ / "plain", "x");
  // One path is itself a directory; the other has a plain file where its parent directory should
  // be.
  for (const fs::path& bad : {dir_ / "folder", dir_ / "plain" / "prefs.sqlite"}) {
    std::string error;
    auto store = PrefsStore::open(bad.string(), {}, error);
    EXPECT_FALSE(store) << bad;
    EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
  }
  // Neither obstacle counts as a damaged prefs file, so both must stay where they were.
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  EXPECT_EQ(readBytes(dir_ / "plain"), "x");
}

TEST_F(PrefsStoreTest, CreatesMissingParentDirectories) {
  // Redirects the open() helper to a path two levels below any existing directory.
  path_ = dir_ / "a" / "b" / "prefs.sqlite";
  open()->setInt("k", 2);
  EXPECT_EQ(open()->getInt("k"), 2);
}

TEST(PrefsStoreMemoryTest, MemoryPathKeepsNothing) {
  std::string error;
  auto store = PrefsStore::open(":memory:", {}, error);
  ASSERT_TRUE(store) << error;
  store->setInt("k", 5);
  EXPECT_EQ(store->getInt("k"), 5);
  // The new store opens before the old one is released, so two in-memory stores exist for a moment
  // and must not share rows.
  store = PrefsStore::open(":memory:", {}, error);
  ASSERT_TRUE(store) << error;
  EXPECT_FALSE(store->hasKey("k"));
  // Had the name been taken as an ordinary path, a file called ":memory:" would be in the working
  // directory.
  EXPECT_FALSE(fs::exists(":memory:"));
}

TEST(PrefsStoreDefaultPathTest, FollowsXdgThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset and HOME takes over. With neither, the file
  // goes in the working directory and the game's name is left out.
  const Case cases[] = {
      {"/data", "/home/u", "/data/game/prefs.sqlite"},
      {"", "/home/u", "/home/u/.local/share/game/prefs.sqlite"},
      {"relative", "/home/u", "/home/u/.local/share/game/prefs.sqlite"},
      {nullptr, "/home/u", "/home/u/.local/share/game/prefs.sqlite"},
      {nullptr, nullptr, "./prefs.sqlite"},
  };
  // Copies the text, because the pointer from getenv may not survive the setenv calls below.
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto put = [](const char* name, const char* value) {
    // Null removes the variable, which is a different case from setting it to an empty string.
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  };
  const auto xdg = saved("XDG_DATA_HOME");
  const auto home = saved("HOME");
  for (const Case& c : cases) {
    put("XDG_DATA_HOME", c.xdg);
    put("HOME", c.home);
    // EXPECT lets the loop run on after a mismatch, so the restore below is still reached.
    EXPECT_EQ(PrefsStore::defaultPath("game"), c.expected)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
  // The environment belongs to the whole process, so later tests would otherwise see the last
  // case's values.
  put("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
  put("HOME", home ? home->c_str() : nullptr);
}

}  // namespace
}  // namespace engine
