// The server's SQLite database. Statements are literals and values are bound, so no outside text
// can become SQL. One thread at a time.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tessary::server {

class DatabaseError : public std::runtime_error {
  using runtime_error::runtime_error;
};

struct Sql {
  consteval Sql(const char* text) : Text(text) {}
  const char* Text;
};

class SqlValue {
 public:
  SqlValue(std::nullptr_t) {}
  SqlValue(std::integral auto number) : _value(static_cast<std::int64_t>(number)) {}
  SqlValue(double number) : _value(number) {}
  SqlValue(std::convertible_to<std::string_view> auto const& text) : _value(std::string(text)) {}

  bool IsNull() const { return _value.index() == 0; }
  // Null reads as 0 and as the empty text.
  std::int64_t Int() const { return IsNull() ? 0 : std::get<std::int64_t>(_value); }
  double Real() const { return IsNull() ? 0 : std::get<double>(_value); }
  std::string Text() const { return IsNull() ? "" : std::get<std::string>(_value); }

 private:
  friend class Database;
  std::variant<std::monostate, std::int64_t, double, std::string> _value;
};

using Row = std::vector<SqlValue>;

class Database {
 public:
  using Values = std::initializer_list<SqlValue>;

  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Several statements without values, such as a schema.
  void RunScript(Sql script);

  std::vector<Row> Query(Sql sql, Values values = {});
  // The first column of the first row.
  std::optional<SqlValue> QueryValue(Sql sql, Values values = {});
  bool Exists(Sql sql, Values values = {}) { return QueryValue(sql, values).has_value(); }
  // Gives the number of rows that changed.
  int Execute(Sql sql, Values values = {});

  // What `work` changes is on disk when this returns, or is undone if it throws.
  void InTransaction(const std::function<void()>& work);

 private:
  void Check(int result) const;
  sqlite3_stmt* Prepare(Sql sql, Values values);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
  std::unordered_map<const char*, sqlite3_stmt*> _statements;
};

}  // namespace tessary::server
