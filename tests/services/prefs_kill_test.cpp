// A child process writes a burst through the store and says each write it was told is stored;
// it is killed with SIGKILL at a random moment, again and again on the same file. After every
// kill the file must pass its integrity check and hold every write the child acknowledged.
//
// PREFS_KILL_RUNS sets the number of kills (default 30, a few seconds); PREFS_KILL_SEED the
// seed of the moments, printed so that a failure can be played again.

#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/prefs_store.h"
#include "services/support/prefs_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 37;              // writes go round these keys, updating rows in place
constexpr int kWritesPerRun = 100000;  // more than a run ever reaches before its kill

long envNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

std::string keyOf(long write) {
  return "k" + std::to_string(write % kKeys);
}

// The child: every write `first`, `first` + 1, ... stores its own number under keyOf(number),
// and its number goes down the pipe once the store has said it is stored.
[[noreturn]] void writer(const fs::path& path, long first, int ack) {
  std::string error;
  long pending = 0;
  PrefsEvents events;
  events.onWrite = [&](const std::string&, int) {
    const std::string line = std::to_string(pending) + "\n";
    if (::write(ack, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(4);
  };
  auto store = PrefsStore::open(path.string(), events, error);
  if (!store) ::_exit(3);
  if (::write(ack, "open\n", 5) != 5) ::_exit(4);
  for (long w = first; w < first + kWritesPerRun; ++w) {
    pending = w;
    if (!store->setInt(keyOf(w), static_cast<int>(w))) ::_exit(5);
  }
  ::_exit(0);
}

struct KilledRun {
  long acknowledged = -1;  // the last write the child acknowledged, -1 for none
  long count = 0;          // how many it acknowledged
  bool opened = false;
  int status = 0;  // as waitpid reports it
};

// Starts a child on `path`, lets it get through a random share of its burst and kills it.
KilledRun killedRun(const fs::path& path, long first, std::mt19937& rng) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    writer(path, first, fds[1]);
  }
  ::close(fds[1]);
  // Kill after a random number of acknowledgements (0 is during the open) plus a random
  // number of microseconds, so kills land before, inside and after commits.
  const long acksBeforeKill = std::uniform_int_distribution<long>(0, 40)(rng);
  const auto lateness = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng));
  KilledRun run;
  std::string buffered;
  auto take = [&](bool block) {
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, block ? 2000 : 0) <= 0) return false;
    char buf[4096];
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) return false;
    buffered.append(buf, static_cast<std::size_t>(n));
    for (std::size_t nl; (nl = buffered.find('\n')) != std::string::npos;) {
      const std::string line = buffered.substr(0, nl);
      buffered.erase(0, nl + 1);
      if (line == "open") {
        run.opened = true;
      } else {
        run.acknowledged = std::stol(line);
        ++run.count;
      }
    }
    return true;
  };
  while (run.count < acksBeforeKill && take(true)) {
  }
  const auto until = std::chrono::steady_clock::now() + lateness;
  while (std::chrono::steady_clock::now() < until) take(false);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &run.status, 0);
  while (take(false)) {
  }  // what the child said before it died still counts
  ::close(fds[0]);
  return run;
}

// The integrity check's verdict and the rows, through another connection that leaves the log
// as it found it, so that the next child recovers what the last one left.
std::map<std::string, long> rowsOf(const fs::path& path, std::string& verdict) {
  std::map<std::string, long> rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_stmt* stmt = nullptr;
  verdict = sqlite3_errmsg(db);
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW)
    rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
        sqlite3_column_int64(stmt, 1);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

std::string journalMode(const fs::path& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
  std::string mode = sqlite3_step(stmt) == SQLITE_ROW
                         ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                         : sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return mode;
}

TEST(PrefsKillTest, EveryAcknowledgedWriteSurvivesAKillAtAnyMoment) {
  const long runs = envNumber("PREFS_KILL_RUNS", 30);
  const auto seed =
      static_cast<std::uint32_t>(envNumber("PREFS_KILL_SEED", std::random_device{}()));
  std::printf("PREFS_KILL_SEED=%u PREFS_KILL_RUNS=%ld\n", seed, runs);
  std::mt19937 rng(seed);
  prefstest::Folder dir;
  const fs::path path = dir / "prefs.sqlite";

  std::map<std::string, long> expected;  // what the file must hold: every acknowledged write
  long next = 1;
  long acknowledged = 0, killedInOpen = 0, unacknowledgedKept = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (long r = 0; r < runs; ++r) {
    SCOPED_TRACE("run " + std::to_string(r) + ", seed " + std::to_string(seed));
    const KilledRun run = killedRun(path, next, rng);
    ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
        << "the writer ended by itself with status " << run.status;
    killedInOpen += run.opened ? 0 : 1;
    acknowledged += run.count;
    for (long w = next; w <= run.acknowledged; ++w) expected[keyOf(w)] = w;
    // A kill early in the first open may come before the file exists; then nothing was said.
    if (!fs::exists(path)) {
      ASSERT_TRUE(expected.empty()) << "the file is gone with acknowledged writes in it";
      continue;
    }

    std::string verdict;
    const std::map<std::string, long> rows = rowsOf(path, verdict);
    ASSERT_EQ(verdict, "ok");
    // The one write in flight at the kill may or may not have landed; nothing else may differ.
    const long inFlight = std::max(next, run.acknowledged + 1);
    for (const auto& [key, value] : expected) {
      auto it = rows.find(key);
      ASSERT_NE(it, rows.end()) << key << " = " << value << " was acknowledged and is gone";
      if (it->second == inFlight && key == keyOf(inFlight)) {
        ++unacknowledgedKept;
        continue;
      }
      ASSERT_EQ(it->second, value) << key;
    }
    for (const auto& [key, value] : rows) {
      if (expected.count(key)) continue;
      ASSERT_TRUE(key == keyOf(inFlight) && value == inFlight) << key << " = " << value;
      ++unacknowledgedKept;
    }
    // Carry on from what the file holds.
    if (auto it = rows.find(keyOf(inFlight)); it != rows.end() && it->second == inFlight)
      expected[keyOf(inFlight)] = inFlight;
    next = inFlight + 1;
    if (run.opened) {
      ASSERT_EQ(journalMode(path), "wal");
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf(
      "%ld kills in %.1f s: %ld writes acknowledged, all found; %ld kills during the open; "
      "%ld in-flight writes landed unacknowledged\n",
      runs, seconds, acknowledged, killedInOpen, unacknowledgedKept);

  // The store itself opens what the kills left without moving anything aside.
  std::vector<std::string> notices;
  std::string error;
  auto store = prefstest::openNoting(path, notices, error);
  ASSERT_TRUE(store) << error;
  EXPECT_TRUE(notices.empty()) << notices.front();
  for (const auto& [key, value] : expected) EXPECT_EQ(store->getInt(key), value) << key;
}

}  // namespace
}  // namespace engine
