/*
 * Runs work in transactions and lends database connections to threads. Take hands over an idle
 * connection, or opens one while fewer than _most are open, and the Lease puts it back when
 * destroyed and wakes one waiting thread. _mutex guards the idle list and the count of opened
 * connections; the Own connection is in neither.
 */
#include "server/core/database.h"

#include <algorithm>

#include "platform/core/lifetime/scope_exit.h"

namespace tessary::server {

std::optional<SqlValue> Database::QueryValue(Sql sql, Values values) {
  auto rows = Query(sql, values);
  // A row whose first value is NULL still gives a value, so Exists is true for it.
  if (rows.empty() || rows.front().empty()) return std::nullopt;
  return std::move(rows.front().front());
}

void Database::InTransaction(const std::function<void()>& work) {
  if (_depth > 0) {
    work();
    return;
  }
  Begin(false);
  ScopeExit undo([this] { Rollback(); });
  work();
  Commit();
  // Only after Commit has returned: if Commit throws, the rollback still runs.
  undo.Dismiss();
}

// At least one connection may be lent, or Take would wait for ever.
ConnectionPool::ConnectionPool(const std::string& location, int connections, bool flushEveryCommit)
    : _location(location),
      _kind(IsAddress(location) ? Dialect::PostgreSQL : Dialect::SQLite),
      _flushEveryCommit(flushEveryCommit),
      _most(std::max(1, connections)) {
  if (_kind == Dialect::SQLite) MakeSqliteFilesPrivate(_location);
  _own = Open();
  if (_kind == Dialect::SQLite) GiveSqliteItsIdentity(*_own);
}

ConnectionPool::~ConnectionPool() = default;

bool ConnectionPool::IsAddress(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::unique_ptr<Database> ConnectionPool::Open() const {
  return _kind == Dialect::PostgreSQL ? OpenPostgres(_location)
                                      : OpenSqlite(_location, _flushEveryCommit);
}

ConnectionPool::Lease ConnectionPool::Take() {
  std::unique_lock lock(_mutex);
  _returned.wait(lock, [this] { return !_idle.empty() || _opened < _most; });
  if (_idle.empty()) {
    // Counted before the lock is released, so that threads opening at once cannot pass _most; a
    // failed opening gives the place back.
    ++_opened;
    lock.unlock();
    try {
      return {*this, Open()};
    } catch (...) {
      lock.lock();
      --_opened;
      _returned.notify_one();
      throw;
    }
  }
  std::unique_ptr<Database> connection = std::move(_idle.back());
  _idle.pop_back();
  return {*this, std::move(connection)};
}

ConnectionPool::Lease::~Lease() {
  if (!_connection) return;
  // A connection is never lent out in the middle of a transaction.
  if (_connection->InsideTransaction()) _connection->Rollback();
  {
    const std::lock_guard lock(_store->_mutex);
    _store->_idle.push_back(std::move(_connection));
  }
  _store->_returned.notify_one();
}

}  // namespace tessary::server
