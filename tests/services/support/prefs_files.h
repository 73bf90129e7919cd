#pragma once
// Preference files as the store's tests need them: a fresh folder per test, bytes in and out,
// another connection's view, and the states a crash or damage leaves behind.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/prefs_store.h"

namespace prefstest {

namespace fs = std::filesystem;

/// A fresh folder, removed with everything in it at the end.
class Folder {
 public:
  Folder();
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

std::string readBytes(const fs::path& path);
void writeBytes(const fs::path& path, const std::string& bytes);

/// Runs SQL through a separate connection, as another process would; false with the message
/// in `error`.
bool sql(const fs::path& path, const char* statements, std::string* error = nullptr);

/// The value another connection reads for `key`, or nullopt when it has no row.
std::optional<long long> onDisk(const fs::path& path, const std::string& key);

/// Opens the store at `path`, collecting what it says into `notices` (which must outlive it);
/// null with `error` when it cannot be opened.
std::unique_ptr<engine::PrefsStore> openNoting(const fs::path& path,
                                               std::vector<std::string>& notices,
                                               std::string& error);

/// The first row of PRAGMA integrity_check through another connection ("ok" when sound).
std::string integrity(const fs::path& path);

/// What a crash leaves of a store in WAL mode: rows in the file ("level" 4), a later one
/// ("coin" 9) only in the -wal beside it, and the -shm index.
void leaveWalMode(const fs::path& path);

/// What a crash in the middle of a transaction leaves of a file in rollback-journal mode: the
/// file, holding some of the transaction's pages, and its hot -journal. The committed rows
/// are "key1" to "key2000" with values 1 to 2000 and "level" 4; the transaction was adding
/// 1000000 to every value. Returns the number of a page (counted from 1) that the transaction
/// did not touch, so that the journal cannot mend damage there.
int leaveHotJournal(const fs::path& path);

/// Overwrites page `page` (counted from 1, 4096 bytes) of the file.
void damagePage(const fs::path& path, int page);

/// Overwrites the SQLite header, so that the file is no database at all.
void garbleHeader(const fs::path& path);

}  // namespace prefstest
