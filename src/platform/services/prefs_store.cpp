#include "platform/services/prefs_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "platform/services/detail/move_aside.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

using detail::moveAside;
using detail::sqlite::columnText;
using detail::sqlite::exec;
using detail::sqlite::isDamage;
using detail::sqlite::query;

constexpr const char* kMemoryPath = ":memory:";

std::optional<std::uintmax_t> fileSize(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  return size;
}

// SQLite says "readonly" or "unable to open" when it is the folder that refuses a new -wal,
// -shm or database file; the message should say where to look.
std::string folderNote(const std::string& path, int code) {
  if ((code & 0xff) != SQLITE_READONLY && (code & 0xff) != SQLITE_CANTOPEN) return "";
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0) return "";
  return fmt::format(" (the folder {} is not writable)", folder.string());
}

}  // namespace

PrefsStore::PrefsStore(std::string path, PrefsEvents events) noexcept
    : path_(std::move(path)), events_(std::move(events)) {}

PrefsStore::~PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::open(const std::string& path, PrefsEvents events,
                                             std::string& error) {
  if (path.empty()) {
    error = "prefs path is empty";
    return nullptr;
  }
  if (path != kMemoryPath) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
      error = fmt::format("{}: is a directory", path);
      return nullptr;
    }
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
      fs::create_directories(parent, ec);
      if (ec) {
        error = fmt::format("{}: cannot create {}: {}", path, parent.string(), ec.message());
        return nullptr;
      }
    }
  }

  std::unique_ptr<PrefsStore> store(new PrefsStore(path, std::move(events)));
  std::string reason;
  OpenResult result = path == kMemoryPath ? OpenResult::Ok : store->inspect(reason);
  if (result == OpenResult::Ok) result = store->connect(reason);
  if (result == OpenResult::Damaged && path != kMemoryPath) {
    store->disconnect();
    std::string aside;
    if (!moveAside(path, aside, error)) return nullptr;
    store->notice(fmt::format("prefs file {} was unreadable ({}); moved it to {} and started empty",
                              path, reason, aside));
    result = store->connect(reason);
  }
  if (result != OpenResult::Ok) {
    error = fmt::format("{}: {}", path, reason);
    return nullptr;
  }
  return store;
}

// Opening a file lets SQLite act on what lies beside it before any check can run: a rollback
// journal is played back into the file and deleted, and a write-ahead log beside an empty file
// is deleted. Either would destroy what a damaged file left behind, so both are judged first:
// a journal is played back into a private copy, and the copy takes the checks.
PrefsStore::OpenResult PrefsStore::inspect(std::string& reason) const {
  const auto main = fileSize(path_);
  const auto wal = fileSize(path_ + "-wal");
  const auto journal = fileSize(path_ + "-journal");
  if (main.value_or(0) == 0 && (wal.value_or(0) > 0 || journal.value_or(0) > 0)) {
    reason = fmt::format("the file is {} but a {} lies beside it", main ? "empty" : "missing",
                         wal.value_or(0) > 0 ? "write-ahead log" : "rollback journal");
    return OpenResult::Damaged;
  }
  if (journal.value_or(0) == 0) return OpenResult::Ok;

  std::error_code ec;
  std::string folder = (fs::temp_directory_path(ec) / "prefs-check-XXXXXX").string();
  if (ec || !::mkdtemp(folder.data())) {
    reason = fmt::format("cannot check it and its journal on a copy: {}",
                         ec ? ec.message() : std::strerror(errno));
    return OpenResult::Failed;
  }
  const std::string copy = (fs::path(folder) / "prefs.sqlite").string();
  OpenResult result = OpenResult::Ok;
  for (const char* suffix : {"", "-journal", "-wal"}) {
    if (!fs::exists(path_ + suffix, ec)) continue;
    fs::copy_file(path_ + suffix, copy + suffix, ec);
    if (ec) {
      reason = fmt::format("cannot check it and its journal on a copy: {}", ec.message());
      result = OpenResult::Failed;
      break;
    }
  }
  if (result == OpenResult::Ok) {
    PrefsStore trial(copy, {});
    result = trial.connect(reason);
  }
  fs::remove_all(folder, ec);
  return result;
}

void PrefsStore::disconnect() {
  upsert_.reset();
  erase_.reset();
  clear_.reset();
  db_.reset();
  values_.clear();
}

PrefsStore::OpenResult PrefsStore::connect(std::string& reason) {
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);  // A failed open still hands back a handle to close.
  if (rc != SQLITE_OK) {
    reason = (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)) + folderNote(path_, rc);
    return OpenResult::Failed;
  }
  sqlite3* db = db_.get();
  auto failure = [&](int code) {
    reason = sqlite3_errmsg(db);
    if (isDamage(code)) return OpenResult::Damaged;
    reason += folderNote(path_, code);
    return OpenResult::Failed;
  };
  if (sqlite3_db_readonly(db, "main") == 1) {
    reason = "file is read-only";
    return OpenResult::Failed;
  }
  sqlite3_busy_timeout(db, 2000);
  // Until the file has passed its checks, closing must not fold a log left beside it into it:
  // a damaged file and its -wal go aside exactly as they were found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  std::string verdict;
  rc = query(db, "PRAGMA integrity_check", [&](sqlite3_stmt* s) {
    if (verdict.empty()) verdict = columnText(s, 0);
  });
  if (rc != SQLITE_DONE) return failure(rc);
  if (verdict != "ok") {
    reason = "integrity check failed: " + verdict;
    return OpenResult::Damaged;
  }

  std::vector<std::string> columns;
  rc = query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* s) {
    columns.push_back(fmt::format("{} {} {} {}", columnText(s, 1), columnText(s, 2),
                                  sqlite3_column_int(s, 3), sqlite3_column_int(s, 5)));
  });
  if (rc != SQLITE_DONE) return failure(rc);
  if (columns.empty()) {
    rc = exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    if (rc != SQLITE_DONE) return failure(rc);
  } else if (columns != std::vector<std::string>{"key TEXT 0 1", "value INTEGER 1 0"}) {
    reason = "prefs table has the wrong shape";
    return OpenResult::Damaged;
  }

  bool wellTyped = true;
  rc = query(db, "SELECT key, value FROM prefs", [&](sqlite3_stmt* s) {
    sqlite3_int64 value = sqlite3_column_int64(s, 1);
    wellTyped = wellTyped && sqlite3_column_type(s, 1) == SQLITE_INTEGER && value >= INT_MIN &&
                value <= INT_MAX;
    values_.emplace(columnText(s, 0), static_cast<int>(value));
  });
  if (rc != SQLITE_DONE) return failure(rc);
  if (!wellTyped) {
    reason = "prefs holds a value that is not a 32-bit integer";
    return OpenResult::Damaged;
  }

  // Write-ahead logging: a commit appends to the log and syncs it once. FULL keeps that sync,
  // so a write that returned survives a power cut. Where WAL is refused (":memory:") the mode
  // stays as it is.
  rc = exec(db, "PRAGMA journal_mode=WAL");
  if (rc != SQLITE_DONE) return failure(rc);
  rc = exec(db, "PRAGMA synchronous=FULL");
  if (rc != SQLITE_DONE) return failure(rc);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  auto prepare = [&](const char* sql, Stmt& out) {
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    out.reset(stmt);
    return code;
  };
  for (auto [sql, stmt] : {std::pair{"INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                     &upsert_},
                           std::pair{"DELETE FROM prefs WHERE key = ?1", &erase_},
                           std::pair{"DELETE FROM prefs", &clear_}}) {
    rc = prepare(sql, *stmt);
    if (rc != SQLITE_OK) return failure(rc);
  }
  return OpenResult::Ok;
}

std::string PrefsStore::defaultPath(std::string_view appName) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  fs::path base;
  // The XDG base-directory convention says to ignore a relative XDG_DATA_HOME.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else if (home && *home) {
    base = fs::path(home) / ".local" / "share";
  } else {
    return "./prefs.sqlite";
  }
  return (base / appName / "prefs.sqlite").string();
}

int PrefsStore::getInt(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool PrefsStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

// Runs a write statement with `key` bound first; returns SQLite's message, empty on success.
std::string PrefsStore::commit(sqlite3_stmt* stmt, std::string_view key) {
  // An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
  sqlite3_bind_text(stmt, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                    SQLITE_STATIC);
  int rc = sqlite3_step(stmt);
  std::string message = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_.get());
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return message;
}

void PrefsStore::notice(const std::string& text) const {
  if (events_.onNotice) events_.onNotice(text);
}

// A change that did not commit leaves the values in memory as they were: SQLite has rolled
// the statement back, so they are still what the file holds.
bool PrefsStore::failed(const std::string& change, const std::string& reason) {
  ++failures_;
  lastFailure_ = fmt::format("{} failed: {}", change, reason);
  if (events_.onFailure) events_.onFailure(change, reason);
  return false;
}

bool PrefsStore::setInt(std::string_view key, int value) {
  sqlite3_bind_int(upsert_.get(), 2, value);
  if (auto error = commit(upsert_.get(), key); !error.empty())
    return failed(fmt::format("{} = {}", key, value), error);
  auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  if (events_.onWrite) events_.onWrite(std::string(key), value);
  return true;
}

bool PrefsStore::deleteKey(std::string_view key) {
  if (auto error = commit(erase_.get(), key); !error.empty())
    return failed(fmt::format("{} deleted", key), error);
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  if (events_.onDelete) events_.onDelete(std::string(key));
  return true;
}

bool PrefsStore::deleteAll() {
  const int rc = sqlite3_step(clear_.get());
  const std::string error = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_.get());
  sqlite3_reset(clear_.get());
  if (!error.empty()) return failed("all keys deleted", error);
  values_.clear();
  if (events_.onClear) events_.onClear();
  return true;
}

}  // namespace engine
