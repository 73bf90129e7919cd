/*
 * Builds and inspects SQLite files for tests of the preference store. Each helper works on a path:
 * sql, onDisk and integrity open a short-lived connection of their own, while readBytes and
 * writeBytes go round SQLite altogether. The two leave functions build a database under a second
 * name, copy it while its connection is still open, and so keep a state that a normal close would
 * tidy away. The damage helpers then rewrite bytes of a finished file, which has to exist already
 * and be long enough.
 */
#include "services/support/prefs_files.h"

#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace prefstest {

// The process id and a random number in the name keep test runs going on side by side out of each
// other's folders.
Folder::Folder() {
  path_ = fs::temp_directory_path() / ("prefs_test_" + std::to_string(::getpid()) + "_" +
                                       std::to_string(std::random_device{}()));
  fs::create_directories(path_);
}

Folder::~Folder() {
  std::error_code ec;
  // Entries cannot be removed from a folder whose owner may not write to it, so the rights come
  // back before remove_all. The error_code overloads keep a failure from throwing out of the
  // destructor.
  fs::permissions(path_, fs::perms::owner_all, ec);
  fs::remove_all(path_, ec);
}

std::string readBytes(const fs::path& path) {
  // A file that cannot be opened reads as an empty string, the same as an empty file.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool sql(const fs::path& path, const char* statements, std::string* error) {
  sqlite3* db = nullptr;
  // sqlite3_open creates the file when it is missing, so statements may build a database from
  // nothing.
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, statements, nullptr, nullptr, nullptr) == SQLITE_OK;
  // The message belongs to the connection and has to be copied before the close below.
  if (!ok && error) *error = sqlite3_errmsg(db);
  sqlite3_close(db);
  return ok;
}

std::optional<long long> onDisk(const fs::path& path, const std::string& key) {
  sqlite3* db = nullptr;
  // Read-only, so looking at a missing file does not create it. If the open or prepare fails, the
  // step returns no row and the result is nullopt, just as for an absent key.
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

std::unique_ptr<engine::PrefsStore> openNoting(const fs::path& path,
                                               std::vector<std::string>& notices,
                                               std::string& error) {
  engine::PrefsEvents events;
  events.onNotice = [&notices](const std::string& notice) { notices.push_back(notice); };
  return engine::PrefsStore::open(path.string(), std::move(events), error);
}

std::string integrity(const fs::path& path) {
  sqlite3* db = nullptr;
  // Write access lets SQLite roll back a hot journal before it checks; without the create flag a
  // missing file stays missing and its error becomes the verdict.
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* stmt = nullptr;
  std::string verdict = "no answer";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  else
    verdict = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return verdict;
}

namespace {

// Copies `live` and the companions named to `path` while the connection that made them is
// still open, then closes it and removes the originals.
void copyWhileOpen(sqlite3* db, const fs::path& live, const fs::path& path,
                   std::initializer_list<const char*> suffixes) {
  // The copies must come before the close: closing the last connection would roll back an open
  // transaction and delete its journal, or checkpoint the WAL and delete it.
  for (const char* suffix : suffixes) {
    // A missing companion means the wanted state never arose, so the setup stops here instead of
    // letting a test run on an ordinary file.
    if (!fs::exists(live.string() + suffix))
      throw std::runtime_error(live.string() + suffix + " was not made");
    fs::copy_file(live.string() + suffix, path.string() + suffix);
  }
  sqlite3_close(db);
  // Removing a name that does not exist is no error, so one list serves both journal modes.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(live.string() + suffix);
}

void run(sqlite3* db, const char* statements) {
  if (sqlite3_exec(db, statements, nullptr, nullptr, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db));
}

}  // namespace

void leaveWalMode(const fs::path& path) {
  const fs::path live = path.string() + ".live";
  sqlite3* db = nullptr;
  sqlite3_open(live.c_str(), &db);
  // The checkpoint moves the table and "level" into the main file and empties the WAL. With
  // automatic checkpoints then off, "coin" stays in the WAL.
  run(db,
      "PRAGMA journal_mode=WAL;"
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
      "INSERT INTO prefs VALUES('level', 4);"
      "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA wal_autocheckpoint=0;"
      "INSERT INTO prefs VALUES('coin', 9);");
  copyWhileOpen(db, live, path, {"", "-wal", "-shm"});
}

// The copy is taken with the UPDATE still uncommitted. The page size set here must match the 4096
// bytes damagePage counts in.
int leaveHotJournal(const fs::path& path) {
  const fs::path live = path.string() + ".live";
  sqlite3* db = nullptr;
  sqlite3_open(live.c_str(), &db);
  // Without syncs the journal's header is final from the start, so a copy of it is hot; a
  // tiny cache spills changed pages into the file before the commit.
  run(db,
      "PRAGMA page_size=4096; PRAGMA journal_mode=DELETE; PRAGMA synchronous=OFF;"
      "CREATE TABLE untouched(x); INSERT INTO untouched VALUES('left alone');"
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
      " INSERT INTO prefs SELECT 'key' || i, i FROM n;"
      "INSERT INTO prefs VALUES('level', 4);"
      "PRAGMA cache_size=2; BEGIN; UPDATE prefs SET value = value + 1000000;");
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'untouched'", -1, &stmt,
                     nullptr);
  // Zero stands for "not found" and is reported after copyWhileOpen, once the connection is closed
  // and the live files are gone.
  const int page = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
  sqlite3_finalize(stmt);
  copyWhileOpen(db, live, path, {"", "-journal"});
  if (page <= 0) throw std::runtime_error("no untouched page");
  return page;
}

void damagePage(const fs::path& path, int page) {
  std::string bytes = readBytes(path);
  // Page 3, for example, starts at byte 8192, and the file must hold at least 12288 bytes.
  const std::size_t at = static_cast<std::size_t>(page - 1) * 4096;
  if (bytes.size() < at + 4096) throw std::runtime_error(path.string() + " has no such page");
  for (std::size_t i = at; i < at + 4096; ++i) bytes[i] = '\x5a';
  writeBytes(path, bytes);
}

void garbleHeader(const fs::path& path) {
  std::string bytes = readBytes(path);
  if (bytes.size() <= 100) throw std::runtime_error(path.string() + " is too short to garble");
  // A fixed pattern, the same on each run: 11, 48, 85 and so on, cut to one byte. It replaces the
  // 100-byte header with its identifying text; the pages' remaining bytes stay as they were.
  for (std::size_t i = 0; i < 100; ++i) bytes[i] = static_cast<char>(i * 37 + 11);
  writeBytes(path, bytes);
}

}  // namespace prefstest
