#pragma once
// Integer preferences kept in a SQLite file, mirrored in memory so reads never touch the disk.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/services/detail/sqlite.h"

namespace engine {

/// Callbacks fired after each change is committed, or when one is not; any may be empty.
struct PrefsEvents {
  std::function<void(const std::string& key, int value)> onWrite;
  std::function<void(const std::string& key)> onDelete;
  std::function<void()> onClear;
  std::function<void(const std::string& notice)> onNotice;
  /// A change that was not stored ("coin = 5", "coin deleted", "all keys deleted") and why.
  std::function<void(const std::string& change, const std::string& reason)> onFailure;
};

class PrefsStore {
 public:
  /// Opens or creates the store at `path` (":memory:" keeps nothing); null with `error` on failure.
  [[nodiscard]] static std::unique_ptr<PrefsStore> open(const std::string& path, PrefsEvents events,
                                                        std::string& error);
  /// The per-user location: $XDG_DATA_HOME or ~/.local/share, then <appName>/prefs.sqlite.
  [[nodiscard]] static std::string defaultPath(std::string_view appName);

  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;
  ~PrefsStore();

  /// The stored value, or 0 when the key is absent.
  [[nodiscard]] int getInt(std::string_view key) const;
  /// True when the key has a stored value.
  [[nodiscard]] bool hasKey(std::string_view key) const;
  /// Stores a value, committed before returning; false when the commit failed, and then the
  /// value read back stays the one the file holds.
  bool setInt(std::string_view key, int value);
  /// Removes one key, committed before returning; false (the key kept) when that failed.
  bool deleteKey(std::string_view key);
  /// Removes every key, committed before returning; false (every key kept) when that failed.
  bool deleteAll();
  /// How many changes failed to commit since the store was opened.
  int failures() const { return failures_; }
  /// Why the last change that failed was not stored ("" when none failed).
  const std::string& lastFailure() const { return lastFailure_; }
  /// The file this store writes to.
  const std::string& path() const { return path_; }

 private:
  using Db = detail::sqlite::Db;
  using Stmt = detail::sqlite::Stmt;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  enum class OpenResult { Ok, Damaged, Failed };

  PrefsStore(std::string path, PrefsEvents events) noexcept;
  OpenResult connect(std::string& reason);
  OpenResult inspect(std::string& reason) const;
  void disconnect();
  std::string commit(sqlite3_stmt* stmt, std::string_view key);
  bool failed(const std::string& change, const std::string& reason);
  void notice(const std::string& text) const;

  std::string path_;
  PrefsEvents events_;
  std::unordered_map<std::string, int, KeyHash, std::equal_to<>> values_;
  int failures_ = 0;
  std::string lastFailure_;
  // Declared before the statements so they are finalized first.
  Db db_;
  Stmt upsert_;
  Stmt erase_;
  Stmt clear_;
};

}  // namespace engine
