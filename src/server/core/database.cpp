#include "server/core/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/core/lifetime/scope_exit.h"

namespace tessary::server {
namespace {

SqlValue ColumnOf(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return nullptr;
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    default:
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string_view(text, sqlite3_column_bytes(statement, column));
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close_v2) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  _connection.reset(connection);
  Check(result);
  RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

Database::~Database() {
  for (const auto& [sql, statement] : _statements) sqlite3_finalize(statement);
}

void Database::RunScript(Sql script) {
  Check(sqlite3_exec(_connection.get(), script.Text, nullptr, nullptr, nullptr));
}

std::vector<Row> Database::Query(Sql sql, Values values) {
  sqlite3_stmt* statement = Prepare(sql, values);
  const ScopeExit reset([statement] { sqlite3_reset(statement); });

  std::vector<Row> rows;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(ColumnOf(statement, i));
  }
  if (result != SQLITE_DONE) Check(result);
  return rows;
}

std::optional<SqlValue> Database::QueryValue(Sql sql, Values values) {
  auto rows = Query(sql, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front().front());
}

int Database::Execute(Sql sql, Values values) {
  Query(sql, values);
  return sqlite3_changes(_connection.get());
}

void Database::InTransaction(const std::function<void()>& work) {
  Execute("BEGIN");
  // Its result is of no use: after some failures SQLite has rolled back already.
  ScopeExit undo(
      [this] { sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); });
  work();
  Execute("COMMIT");
  undo.Dismiss();
}

void Database::Check(int result) const {
  if (result == SQLITE_OK) return;
  throw DatabaseError(fmt::format("The server's database: {}", sqlite3_errmsg(_connection.get())));
}

sqlite3_stmt* Database::Prepare(Sql sql, Values values) {
  sqlite3_stmt*& statement = _statements[sql.Text];
  if (!statement) Check(sqlite3_prepare_v2(_connection.get(), sql.Text, -1, &statement, nullptr));
  if (sqlite3_bind_parameter_count(statement) != std::ssize(values)) {
    throw DatabaseError(fmt::format("The wrong number of values for: {}", sql.Text));
  }

  int index = 0;
  for (const SqlValue& value : values) {
    ++index;
    if (const auto* number = std::get_if<std::int64_t>(&value._value)) {
      Check(sqlite3_bind_int64(statement, index, *number));
    } else if (const auto* real = std::get_if<double>(&value._value)) {
      Check(sqlite3_bind_double(statement, index, *real));
    } else if (const auto* text = std::get_if<std::string>(&value._value)) {
      Check(sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC,
                                SQLITE_UTF8));
    } else {
      Check(sqlite3_bind_null(statement, index));
    }
  }
  return statement;
}

}  // namespace tessary::server
