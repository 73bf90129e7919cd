// One committed preference write against a bare SQLite program doing the same upsert on the
// same disk with WAL and synchronous=FULL, timed in turn in one run; the ratio is the figure
// (goal: at most 1.3).
//
// The files go to the store's default directory (the user's data directory), or to the
// directory named by PREFS_BENCH_DIR. On a tmpfs a sync costs nothing, so the ratio there says
// little about a real disk: the run is labelled so.

#include <linux/magic.h>
#include <sqlite3.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_stats.h"
#include "platform/services/prefs_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path benchDir() {
  const char* dir = std::getenv("PREFS_BENCH_DIR");
  if (dir && *dir) return dir;
  return fs::path(engine::PrefsStore::defaultPath("carparking")).parent_path();
}

bool onTmpfs(const fs::path& dir) {
  struct statfs info {};
  return ::statfs(dir.c_str(), &info) == 0 && info.f_type == TMPFS_MAGIC;
}

// The baseline: the store's table and upsert, straight on SQLite.
class BareUpsert {
 public:
  bool open(const std::string& path, std::string& error) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK ||
        sqlite3_exec(
            db_,
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)",
            nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &stmt_, nullptr) != SQLITE_OK) {
      error = path + ": " + sqlite3_errmsg(db_);
      return false;
    }
    return true;
  }
  void write(const char* key, int value) {
    sqlite3_bind_text(stmt_, 1, key, -1, SQLITE_STATIC);
    sqlite3_bind_int(stmt_, 2, value);
    if (sqlite3_step(stmt_) != SQLITE_DONE) std::abort();
    sqlite3_reset(stmt_);
  }
  ~BareUpsert() {
    sqlite3_finalize(stmt_);
    sqlite3_close(db_);
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

void removeWithCompanions(const fs::path& file) {
  std::error_code ec;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"})
    fs::remove(file.string() + suffix, ec);
}

void BM_PrefsWriteVsBareSqlite(benchmark::State& state) {
  const fs::path dir = benchDir();
  std::error_code ec;
  fs::create_directories(dir, ec);
  const std::string stem = "engine_bench_prefs_" + std::to_string(::getpid());
  const fs::path storeFile = dir / (stem + ".sqlite");
  const fs::path bareFile = dir / (stem + "_bare.sqlite");
  if (onTmpfs(dir)) {
    state.SetLabel("tmpfs: syncs cost nothing");
    std::fprintf(stderr, "prefs bench: %s is a tmpfs, where a sync costs nothing\n", dir.c_str());
  }
  Clock::duration storeTime{}, bareTime{};
  {
    std::string error;
    auto store = engine::PrefsStore::open(storeFile.string(), {}, error);
    BareUpsert bare;
    if (!store || !bare.open(bareFile.string(), error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    int i = 0;
    for (auto _ : state) {
      ++i;
      // Alternating which goes first, so neither always follows the other's sync.
      const auto t0 = Clock::now();
      if (i % 2)
        store->setInt("score", i);
      else
        bare.write("score", i);
      const auto t1 = Clock::now();
      if (i % 2)
        bare.write("score", i);
      else
        store->setInt("score", i);
      const auto t2 = Clock::now();
      storeTime += i % 2 ? t1 - t0 : t2 - t1;
      bareTime += i % 2 ? t2 - t1 : t1 - t0;
    }
  }
  removeWithCompanions(storeFile);
  removeWithCompanions(bareFile);
  const double n = static_cast<double>(state.iterations());
  state.counters["store_us"] = std::chrono::duration<double, std::micro>(storeTime).count() / n;
  state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bareTime).count() / n;
  state.counters["ratio"] = static_cast<double>(storeTime.count()) / bareTime.count();
}
BENCHMARK(BM_PrefsWriteVsBareSqlite)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5)
    ->Apply(bench::repeated);

}  // namespace
