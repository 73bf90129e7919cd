// A change the store cannot commit is a failure: the caller hears it, the value read back stays
// the one the file holds, the reason is told, and a run of the game that met it fails. Shown with
// a file that another connection holds locked, a disk that takes no more bytes and a read-only
// folder.

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/game_run.h"
#include "common/test_engine.h"
#include "common/unprivileged.h"
#include "platform/services/prefs_store.h"
#include "services/support/prefs_files.h"

namespace engine {
namespace {

using prefstest::Folder;
using prefstest::onDisk;
namespace fs = std::filesystem;

// Another connection holding the file's write lock (in WAL mode readers still read).
class Locker {
 public:
  explicit Locker(const fs::path& path) {
    sqlite3_open(path.c_str(), &db_);
    locked_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~Locker() { sqlite3_close(db_); }  // closing ends the transaction and the lock
  bool locked() const { return locked_; }

 private:
  sqlite3* db_ = nullptr;
  bool locked_ = false;
};

// What a store told its owner.
struct Heard {
  std::vector<std::string> stored;
  std::vector<std::string> failed;
  PrefsEvents events() {
    PrefsEvents e;
    e.onWrite = [this](const std::string& k, int v) {
      stored.push_back(k + " = " + std::to_string(v));
    };
    e.onDelete = [this](const std::string& k) { stored.push_back(k + " deleted"); };
    e.onClear = [this] { stored.push_back("all keys deleted"); };
    e.onFailure = [this](const std::string& change, const std::string& reason) {
      failed.push_back(change + " failed: " + reason);
    };
    return e;
  }
};

std::unique_ptr<PrefsStore> openAt(const fs::path& path, PrefsEvents events = {}) {
  std::string error;
  auto store = PrefsStore::open(path.string(), std::move(events), error);
  EXPECT_TRUE(store) << error;
  return store;
}

TEST(PrefsWriteFailure, ALockedFileRefusesTheWriteAndSaysWhy) {
  Folder dir;
  const fs::path path = dir / "prefs.sqlite";
  Heard heard;
  auto store = openAt(path, heard.events());
  ASSERT_TRUE(store->setInt("coin", 3));
  heard.stored.clear();
  {
    Locker other(path);
    ASSERT_TRUE(other.locked());
    EXPECT_FALSE(store->setInt("coin", 5));
    EXPECT_EQ(store->getInt("coin"), 3);
    EXPECT_EQ(onDisk(path, "coin"), 3);
  }
  EXPECT_TRUE(heard.stored.empty()) << heard.stored.front();
  EXPECT_EQ(heard.failed, std::vector<std::string>{"coin = 5 failed: database is locked"});
  EXPECT_EQ(store->failures(), 1);
  EXPECT_EQ(store->lastFailure(), "coin = 5 failed: database is locked");
  // Once the lock is gone the same write goes through.
  EXPECT_TRUE(store->setInt("coin", 5));
  EXPECT_EQ(onDisk(path, "coin"), 5);
  EXPECT_EQ(heard.stored, std::vector<std::string>{"coin = 5"});
}

// A disk that takes no more bytes: under a file-size limit of 0 every write to a file fails at
// once (SQLite says "disk I/O error"), with no lock to wait for.
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  sighandler_t previous_ = SIG_DFL;
};

TEST(PrefsWriteFailure, EveryKindOfChangeThatFailsLeavesTheStoredValues) {
  const struct {
    const char* change;
    std::function<bool(PrefsStore&)> make;
  } cases[] = {
      {"a = 9", [](PrefsStore& s) { return s.setInt("a", 9); }},
      {"c = 3", [](PrefsStore& s) { return s.setInt("c", 3); }},
      {"a deleted", [](PrefsStore& s) { return s.deleteKey("a"); }},
      {"all keys deleted", [](PrefsStore& s) { return s.deleteAll(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    Folder dir;
    const fs::path path = dir / "prefs.sqlite";
    Heard heard;
    auto store = openAt(path, heard.events());
    ASSERT_TRUE(store->setInt("a", 1) && store->setInt("b", 2));
    heard.stored.clear();
    {
      FullDisk full;
      EXPECT_FALSE(c.make(*store));
    }
    EXPECT_EQ(store->getInt("a"), 1);
    EXPECT_EQ(store->getInt("b"), 2);
    EXPECT_FALSE(store->hasKey("c"));
    EXPECT_TRUE(heard.stored.empty()) << heard.stored.front();
    ASSERT_EQ(heard.failed.size(), 1u);
    EXPECT_EQ(heard.failed[0].rfind(std::string(c.change) + " failed: ", 0), 0u) << heard.failed[0];
    EXPECT_EQ(store->failures(), 1);
    // The file agrees with what the store says, and takes changes again once there is room.
    EXPECT_EQ(onDisk(path, "a"), 1);
    EXPECT_EQ(onDisk(path, "c"), std::nullopt);
    EXPECT_TRUE(c.make(*store));
    store.reset();
    EXPECT_EQ(prefstest::integrity(path), "ok");
  }
}

TEST(PrefsWriteFailure, AReadOnlyFolderRefusesTheStoreAtOpen) {
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "a file from an earlier run" : "no file yet");
    Folder dir;
    const fs::path path = dir / "prefs.sqlite";
    if (existing) openAt(path)->setInt("coin", 3);
    permtest::giveToUnprivileged(dir.path());
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    permtest::Unprivileged nobody;
    if (!permtest::cannotWriteInto(dir.path())) GTEST_SKIP() << "permissions do not hold here";
    std::string error;
    // In WAL mode even a read needs a new -shm beside the file: nothing could be stored.
    EXPECT_FALSE(PrefsStore::open(path.string(), {}, error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_NE(error.find("the folder " + dir.path().string() + " is not writable"),
              std::string::npos)
        << error;
  }
}

TEST(PrefsWriteFailure, AFolderMadeReadOnlyWhileOpenStillTakesEveryWrite) {
  Folder dir;
  const fs::path path = dir / "prefs.sqlite";
  permtest::giveToUnprivileged(dir.path());
  {
    permtest::Unprivileged nobody;
    auto store = openAt(path);
    ASSERT_TRUE(store->setInt("coin", 3));
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (!permtest::cannotWriteInto(dir.path())) GTEST_SKIP() << "permissions do not hold here";
    // The log is open already: a write that returns true is in it.
    for (int v = 4; v < 50; ++v) ASSERT_TRUE(store->setInt("coin", v)) << store->lastFailure();
    EXPECT_EQ(store->failures(), 0);
  }
  EXPECT_EQ(onDisk(path, "coin"), 49);
  EXPECT_EQ(prefstest::integrity(path), "ok");
}

// The game's own runs: the timeline says the change failed and why, never that it was stored,
// and the run ends with status 3.
class GameRunWithAFailedWrite : public ::testing::Test {
 protected:
  void SetUp() override { openAt(path_)->setInt("visits", 3); }
  testcommon::GameRun play(const std::string& script) {
    return testcommon::runGame(
        script, {"--prefs", path_.string(), "--content", testcommon::fixture("engine")},
        testcommon::Runner::GameWithToys);
  }
  Folder dir_;
  fs::path path_ = dir_ / "prefs.sqlite";
};

TEST_F(GameRunWithAFailedWrite, AComponentsWriteToALockedFileFailsTheRun) {
  testcommon::GameRun run;
  {
    Locker other(path_);
    ASSERT_TRUE(other.locked());
    run = play(
        "load toy_start\nframes 1\n"
        "call /board Switchboard.store 7\n"
        "expect pref visits == 3\n"
        "expect log \"pref visits = 7 failed: database is locked\"\n"
        "frames 1\n");
  }
  EXPECT_EQ(run.status, 3) << run.output;
  EXPECT_NE(run.output.find("error     pref visits = 7 failed: database is locked"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("pref      visits = 7"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("FAIL"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("PASS"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("1 preference change was not stored"), std::string::npos) << run.output;
  EXPECT_EQ(onDisk(path_, "visits"), 3);
}

TEST_F(GameRunWithAFailedWrite, TheScriptsOwnWriteToALockedFileEndsTheRunAtItsLine) {
  testcommon::GameRun run;
  {
    Locker other(path_);
    ASSERT_TRUE(other.locked());
    run = play("prefs set visits 7\nexpect pref visits == 7\n");
  }
  EXPECT_EQ(run.status, 3) << run.output;
  EXPECT_NE(run.output.find("test.play:1: prefs set: visits = 7 failed: database is locked"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(onDisk(path_, "visits"), 3);
}

TEST_F(GameRunWithAFailedWrite, AReadOnlyFolderIsRefusedBeforeTheFirstFrame) {
  permtest::giveToUnprivileged(dir_.path());
  fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  permtest::Unprivileged nobody;  // the game it starts runs as this user too
  if (!permtest::cannotWriteInto(dir_.path())) GTEST_SKIP() << "permissions do not hold here";
  const testcommon::GameRun run =
      play("load toy_start\nframes 1\ncall /board Switchboard.store 7\n");
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find(path_.string()), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("is not writable"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("pref "), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("PASS"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace engine
