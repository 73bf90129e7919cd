#include "platform/services/prefs_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "common/game_run.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL through a separate connection, as another process would see the file.
void sql(const fs::path& path, const char* statements) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The value another connection reads for `key`, or nullopt when it has no row.
std::optional<long long> onDisk(const fs::path& path, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::optional<long long> value;
  if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int64(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return value;
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("prefs_store_test_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    path_ = dir_ / "prefs.sqlite";
  }
  void TearDown() override { fs::remove_all(dir_); }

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
  const std::vector<std::pair<std::string, int>> cases = {
      {"coins", 120}, {"negative", -7}, {"lowest", INT_MIN},        {"highest", INT_MAX},
      {"zero", 0},    {"", 3},          {"with space and ключ", 9},
  };
  {
    auto store = open();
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
  events.onWrite = [&](const std::string& key, int value) {
    log.push_back("write " + key + "=" + std::to_string(value));
    EXPECT_EQ(onDisk(path_, key), value);
  };
  events.onDelete = [&](const std::string& key) {
    log.push_back("delete " + key);
    EXPECT_EQ(onDisk(path_, key), std::nullopt);
  };
  events.onClear = [&] {
    log.push_back("clear");
    EXPECT_EQ(onDisk(path_, "b"), std::nullopt);
  };
  events.onNotice = [&](const std::string& notice) { log.push_back("notice " + notice); };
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
  sql(path_,
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
      "INSERT INTO prefs VALUES('level', 4), ('debt', -2147483648);");
  auto store = open();
  EXPECT_EQ(store->getInt("level"), 4);
  EXPECT_EQ(store->getInt("debt"), INT_MIN);
  store.reset();

  fs::path fresh = dir_ / "fresh.sqlite";
  std::string error;
  auto created = PrefsStore::open(fresh.string(), {}, error);
  ASSERT_TRUE(created) << error;
  created->setInt("k", 1);
  sqlite3* db = nullptr;
  sqlite3_open(fresh.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'prefs'", -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

// What a crash leaves of a store in WAL mode: rows in the file, a later one only in the -wal
// beside it, and the -shm index; copied while the writing connection is still open.
void leaveWalMode(const fs::path& path) {
  const fs::path live = path.string() + ".live";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(live.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode=WAL;"
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                         "INSERT INTO prefs VALUES('level', 4);"
                         "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA wal_autocheckpoint=0;"
                         "INSERT INTO prefs VALUES('coin', 9);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  for (const char* suffix : {"", "-wal", "-shm"})
    fs::copy_file(live.string() + suffix, path.string() + suffix);
  sqlite3_close(db);
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(live.string() + suffix);
}

// Overwrites the SQLite header, so that the file is no database at all.
void garbleHeader(const fs::path& path) {
  std::string bytes = readBytes(path);
  ASSERT_GT(bytes.size(), 100u);
  for (std::size_t i = 0; i < 100; ++i) bytes[i] = static_cast<char>(i * 37 + 11);
  writeBytes(path, bytes);
}

TEST_F(PrefsStoreTest, WritesThroughAWriteAheadLog) {
  auto store = open();
  store->setInt("level", 3);
  EXPECT_TRUE(fs::exists(path_.string() + "-wal"));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  EXPECT_EQ(onDisk(path_, "level"), 3);
}

struct DamageCase {
  const char* name;
  void (*damage)(const fs::path& path);
};

void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

class PrefsDamageTest : public PrefsStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsDamageTest, MovesTheFileAsideAndStartsEmpty) {
  GetParam().damage(path_);
  const std::string bytes = readBytes(path_);
  ASSERT_FALSE(bytes.empty());
  std::map<std::string, std::string> companions;  // those beside the file, with their bytes
  for (const char* suffix : {"-journal", "-wal", "-shm"})
    if (fs::exists(path_.string() + suffix))
      companions[suffix] = readBytes(path_.string() + suffix);

  std::vector<std::string> notices;
  PrefsEvents events;
  events.onNotice = [&](const std::string& notice) { notices.push_back(notice); };
  auto store = open(events);
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->hasKey("level"));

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
  EXPECT_NE(notices[0].find(path_.string() + " "), std::string::npos) << notices[0];
  EXPECT_NE(notices[0].find(aside.string()), std::string::npos) << notices[0];

  store->setInt("level", 7);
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
                     for (int i = 0; i < 3000; ++i) junk += static_cast<char>(i * 37 + 11);
                     writeBytes(p, junk);
                   }},
        DamageCase{"ShortText", [](const fs::path& p) { writeBytes(p, "hello"); }},
        DamageCase{"WalModeHeader",
                   [](const fs::path& p) {
                     leaveWalMode(p);
                     garbleHeader(p);
                     ASSERT_TRUE(fs::exists(p.string() + "-wal") &&
                                 fs::exists(p.string() + "-shm"));
                   }},
        DamageCase{"WrongColumns",
                   [](const fs::path& p) {
                     sql(p,
                         "CREATE TABLE prefs(name TEXT, level REAL); INSERT INTO prefs "
                         "VALUES('level', 1.5);");
                   }},
        DamageCase{"TextValue",
                   [](const fs::path& p) {
                     sql(p,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                         "INSERT INTO prefs VALUES('level', 'high');");
                   }},
        DamageCase{"ValueBeyond32Bits",
                   [](const fs::path& p) {
                     sql(p,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                         "INSERT INTO prefs VALUES('level', 4294967296);");
                   }},
        DamageCase{
            "StaleIndex",
            [](const fs::path& p) {
              // Pages read fine but the index disagrees with its table.
              sql(p,
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                  "CREATE TABLE t(x, y); INSERT INTO t VALUES (1, 10), (2, 20);"
                  "CREATE INDEX i ON t(x); PRAGMA writable_schema = ON;"
                  "UPDATE sqlite_master SET sql = 'CREATE INDEX i ON t(y)' WHERE name = 'i';");
            }},
        DamageCase{"DamagedPage",
                   [](const fs::path& p) {
                     sql(p,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                         "WHERE i < 2000) INSERT INTO prefs SELECT 'key' || i, i FROM n;");
                     std::string bytes = readBytes(p);
                     ASSERT_GT(bytes.size(), 3 * 4096u);
                     for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = '\x5a';
                     writeBytes(p, bytes);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, TheGameStartsEmptyFromADamagedWalModeFile) {
  leaveWalMode(path_);
  garbleHeader(path_);
  const testcommon::GameRun run = testcommon::runGame(
      "expect log \"moved it to\"\nexpect pref level == 0\nexpect pref coin == 0\n",
      {"--prefs", path_.string(), "--quiet"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::exists(path_.string() + ".corrupt-1-wal"));
}

TEST_F(PrefsStoreTest, RepeatedDamageNeverReusesAName) {
  writeBytes(path_, std::string(2048, '\x01'));
  open();
  writeBytes(path_, std::string(2048, '\x02'));
  open();
  EXPECT_EQ(readBytes(path_.string() + ".corrupt-1"), std::string(2048, '\x01'));
  EXPECT_EQ(readBytes(path_.string() + ".corrupt-2"), std::string(2048, '\x02'));
}

TEST_F(PrefsStoreTest, UnopenablePathReturnsNullWithError) {
  fs::create_directories(dir_ / "folder");
  writeBytes(dir_ / "plain", "x");
  for (const fs::path& bad : {dir_ / "folder", dir_ / "plain" / "prefs.sqlite"}) {
    std::string error;
    auto store = PrefsStore::open(bad.string(), {}, error);
    EXPECT_FALSE(store) << bad;
    EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  EXPECT_EQ(readBytes(dir_ / "plain"), "x");
}

TEST_F(PrefsStoreTest, CreatesMissingParentDirectories) {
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
  store = PrefsStore::open(":memory:", {}, error);
  ASSERT_TRUE(store) << error;
  EXPECT_FALSE(store->hasKey("k"));
  EXPECT_FALSE(fs::exists(":memory:"));
}

TEST(PrefsStoreDefaultPathTest, FollowsXdgThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/u", "/data/game/prefs.sqlite"},
      {"", "/home/u", "/home/u/.local/share/game/prefs.sqlite"},
      {"relative", "/home/u", "/home/u/.local/share/game/prefs.sqlite"},
      {nullptr, "/home/u", "/home/u/.local/share/game/prefs.sqlite"},
      {nullptr, nullptr, "./prefs.sqlite"},
  };
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto put = [](const char* name, const char* value) {
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  };
  const auto xdg = saved("XDG_DATA_HOME");
  const auto home = saved("HOME");
  for (const Case& c : cases) {
    put("XDG_DATA_HOME", c.xdg);
    put("HOME", c.home);
    EXPECT_EQ(PrefsStore::defaultPath("game"), c.expected)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
  put("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
  put("HOME", home ? home->c_str() : nullptr);
}

}  // namespace
}  // namespace engine
