/*
 * Runs SQL for the preference store through one prepare, step, finalize loop; exec() is query()
 * with a row callback that does nothing.
 */
#include "platform/services/detail/sqlite.h"

#include <sqlite3.h>

namespace engine::detail::sqlite {

void Close::operator()(sqlite3* db) const {
  sqlite3_close(db);
}

void Finalize::operator()(sqlite3_stmt* stmt) const {
  sqlite3_finalize(stmt);
}

bool isDamage(int rc) {
  // The low byte is the primary code, so extended codes match too: 267 & 0xff is 11,
  // SQLITE_CORRUPT.
  return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT;
}

std::string columnText(sqlite3_stmt* stmt, int column) {
  auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, sqlite3_column_bytes(stmt, column)) : std::string();
}

int query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) row(stmt);
  }
  // A failed prepare leaves stmt null, making this a no-op.
  sqlite3_finalize(stmt);
  return rc;
}

int exec(sqlite3* db, const char* sql) {
  return query(db, sql, [](sqlite3_stmt*) {});
}

}  // namespace engine::detail::sqlite
