#pragma once
// The SQLite calls of the preference store, with handles that close themselves.

#include <functional>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::detail::sqlite {

struct Close {
  void operator()(sqlite3* db) const;
};
struct Finalize {
  void operator()(sqlite3_stmt* stmt) const;
};
/// A connection, closed when the handle goes.
using Db = std::unique_ptr<sqlite3, Close>;
/// A prepared statement, finalized when the handle goes.
using Stmt = std::unique_ptr<sqlite3_stmt, Finalize>;

/// True for the codes of a file that is no database or a damaged one.
bool isDamage(int rc);
/// The text in `column` of the current row; "" for NULL.
std::string columnText(sqlite3_stmt* stmt, int column);
/// Steps `sql` to completion, handing each row to `row`; returns the final SQLite code.
int query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row);
/// Steps `sql` to completion; returns the final SQLite code.
int exec(sqlite3* db, const char* sql);

}  // namespace engine::detail::sqlite
