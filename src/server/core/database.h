// The server's database: an embedded SQLite file, or a PostgreSQL server that several server
// processes share. Statements are literals and values are bound, so no outside text can become SQL.
//
// Each statement must mean the same on both, so the areas keep to a common subset:
// - values are `?` placeholders, or `?N` for the N-th value;
// - `INSERT ... ON CONFLICT (...) DO NOTHING` or `DO UPDATE SET col = excluded.col`, never
//   `INSERT OR IGNORE/REPLACE`; `COALESCE`, not `IFNULL`; `CASE`, not the two-value `MAX`/`MIN`;
//   `LIMIT n` with a count, never `LIMIT -1`;
// - column types `INTEGER` (stored as 64 bits on both), `TEXT` and `DOUBLE PRECISION`; a generated
//   key is `id INTEGER PRIMARY KEY AUTOINCREMENT`, and inserts name their columns rather than pass
//   it NULL;
// - `rowid` gives the order of insertion of a table without such a key: PostgreSQL keeps it in a
//   column that the store adds to every such table;
// - `COLLATE NOCASE` compares without regard to case on both;
// - a statement is bounded: it touches a limited number of rows, and a request makes a limited
//   number of statements.
// A Database is one connection, used by one thread at a time; a ConnectionPool lends them out.
#pragma once

#include <concepts>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tessary::server {

class DatabaseError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Another transaction holds what this one needs. The whole transaction may be tried again.
class DatabaseBusy : public DatabaseError {
  using DatabaseError::DatabaseError;
};

// The disk is full, or a file may grow no more.
class DatabaseFull : public DatabaseError {
  using DatabaseError::DatabaseError;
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

  const std::int64_t* IfInt() const { return std::get_if<std::int64_t>(&_value); }
  const double* IfReal() const { return std::get_if<double>(&_value); }
  const std::string* IfText() const { return std::get_if<std::string>(&_value); }

 private:
  std::variant<std::monostate, std::int64_t, double, std::string> _value;
};

using Row = std::vector<SqlValue>;

enum class Dialect { SQLite, PostgreSQL };

class Database {
 public:
  using Values = std::initializer_list<SqlValue>;

  virtual ~Database() = default;

  virtual Dialect Kind() const = 0;

  // Several statements without values, such as a schema.
  virtual void RunScript(Sql script) = 0;

  virtual std::vector<Row> Query(Sql sql, Values values = {}) = 0;
  // The first column of the first row.
  std::optional<SqlValue> QueryValue(Sql sql, Values values = {});
  bool Exists(Sql sql, Values values = {}) { return QueryValue(sql, values).has_value(); }
  // Gives the number of rows that changed.
  virtual int Execute(Sql sql, Values values = {}) = 0;

  // What `work` changes is on disk when this returns, or is undone if it throws. Within another
  // transaction, it is part of that one.
  void InTransaction(const std::function<void()>& work);

  // Begins a transaction that is serialisable with every other. `forWriting` takes the right to
  // write at once, so that it cannot be refused later.
  virtual void Begin(bool forWriting) = 0;
  // Begins a transaction that changes a row that many others change too, such as a shared room:
  // on SQLite it takes the right to write at once; on PostgreSQL each statement reads what is
  // committed when it runs, and the transaction locks that row as it first reads it
  // (LocksRows), so that its writers wait for each other in turn instead of meeting each other's
  // changes and starting again.
  virtual void BeginAsWriter() = 0;
  // Within such a transaction on PostgreSQL, where a read of the shared row must lock it.
  bool LocksRows() const { return _locksRows; }
  // Whether the transaction began as a writer or took the right to write at once: then no other
  // transaction changes what it has read of a shared row, locked where LocksRows, until it ends.
  bool IsWriter() const { return _writer; }
  virtual void Commit() = 0;
  // Never throws.
  virtual void Rollback() = 0;
  bool InsideTransaction() const { return _depth > 0; }

 protected:
  int _depth = 0;
  bool _locksRows = false;
  bool _writer = false;
};

// The connections to one database, each lent to one thread at a time. They are opened as they are
// first needed, up to the number given, so that a server starts at once.
class ConnectionPool {
 public:
  // `location` is a file for SQLite, or a "postgresql://" address. Throws if it cannot be opened.
  // `flushEveryCommit`: SQLite puts each commit on the disk before it returns; otherwise at its
  // checkpoints, which a killed process survives but a crash of the machine may undo.
  ConnectionPool(const std::string& location, int connections, bool flushEveryCommit = true);
  ~ConnectionPool();

  static bool IsAddress(std::string_view location);

  Dialect Kind() const { return _kind; }

  class Lease {
   public:
    Lease(ConnectionPool& store, std::unique_ptr<Database> connection)
        : _store(&store), _connection(std::move(connection)) {}
    Lease(Lease&&) = default;
    ~Lease();
    Database& operator*() const { return *_connection; }
    Database* operator->() const { return _connection.get(); }

   private:
    ConnectionPool* _store;
    std::unique_ptr<Database> _connection;
  };

  // Waits for a connection while as many as may be opened are lent.
  Lease Take();

  // One more connection, kept aside for the server's set-up and for tests between requests.
  Database& Own() { return *_own; }

 private:
  std::unique_ptr<Database> Open() const;

  std::string _location;
  Dialect _kind;
  bool _flushEveryCommit;
  std::unique_ptr<Database> _own;
  const int _most;
  int _opened = 0;
  std::mutex _mutex;
  std::condition_variable _returned;
  std::vector<std::unique_ptr<Database>> _idle;
};

// The connection of one kind or the other. A pool makes the SQLite file private before it opens
// the first.
void MakeSqliteFilesPrivate(const std::filesystem::path& file);
std::unique_ptr<Database> OpenSqlite(const std::filesystem::path& file, bool flushEveryCommit);
// Marks a SQLite database as a server's and gives it an id of its own, unless it has them: every
// copy of it carries both, by which a backup tells an earlier copy of it from any other file.
// Gives the id.
std::string GiveSqliteItsIdentity(Database& db);
// The file in which a server keeps its last port, beside its SQLite file.
inline constexpr std::string_view kPortFileName = "port";
// The file by which a running server holds its folder, so that no second one starts on it.
inline constexpr std::string_view kLockFileName = "lock";
// Writes a consistent copy of the SQLite `file` to `copy`, which only its owner may read, while
// servers go on writing to it: with every commit made before it began, and in seconds however
// busy they are. Writes a new file, or replaces an earlier copy (a file that carries the id of this
// database, with no journal beside it) only once the new one is whole; a link is followed to such
// a copy and stays a link. Refuses, before it writes anything, a `copy` that names anything else
// (a folder, a pipe, a device, a socket, a file that is not a database, another program's or
// another server's database, a link to anything but a copy), `file`, a file that SQLite
// keeps beside it or the server's port file, by whatever path or link. Clears the partial copies
// that killed backups to the same name left, and their journals, and nothing else.
void BackUpSqlite(const std::filesystem::path& file, const std::filesystem::path& copy);
std::unique_ptr<Database> OpenPostgres(const std::string& address);

// Held while a server lays out its tables and fills them, so that servers that share a database do
// that one at a time, each after the one before has finished.
class SchemaLock {
 public:
  explicit SchemaLock(Database& db);
  ~SchemaLock();
  SchemaLock(const SchemaLock&) = delete;
  SchemaLock& operator=(const SchemaLock&) = delete;

 private:
  Database& _db;
};

// Within the transaction that lays out the tables, before them: what the schemas need.
void PrepareSchema(Database& db);

// How PostgreSQL is told a schema and a statement's placeholders; with the number of values.
std::string PostgresSchema(std::string_view script);
std::pair<std::string, int> PostgresPlaceholders(std::string_view sql);

}  // namespace tessary::server
