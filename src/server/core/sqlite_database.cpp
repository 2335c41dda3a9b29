// A connection to the embedded database file. The file is in WAL mode, so that readers go on beside
// the one writer, and a writer that finds another waits in SQLite, in short steps, for up to
// kBusyWaitMilliseconds. A commit is written to the journal before it is answered, so it outlives
// a kill of the process; the journal is flushed to the disk at each checkpoint, not at each commit,
// which would let one disk flush a commit bound every writer.
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>
#include <unordered_map>

#include "platform/core/lifetime/scope_exit.h"
#include "server/core/database.h"

namespace tessary::server {
namespace {

constexpr int kBusyWaitMilliseconds = 10'000;
constexpr int kBusyStepMicroseconds = 100;

// SQLite's own wait grows to steps of 100 ms, far longer than a writer holds the file.
int WaitWhileBusy(void*, int count) {
  if (count * kBusyStepMicroseconds >= kBusyWaitMilliseconds * 1000) return 0;
  std::this_thread::sleep_for(std::chrono::microseconds(kBusyStepMicroseconds));
  return 1;
}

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

// The file and its journals are the owner's alone whatever the mode of their folder: a missing
// file is made with that mode, and SQLite gives the journals it makes the file's own. This runs
// before the first connection, and beyond making a file that nothing holds yet it touches the
// files by their names only: on POSIX, closing any descriptor of a file drops every lock that the
// process holds on it, and another program would then find the file free while the connections
// are in the middle of their work, take the journal for its own and remove it from under them.
void MakeSqliteFilesPrivate(const std::filesystem::path& file) {
  const int created = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (created >= 0) {
    close(created);  // made just now, so no connection holds it yet
  } else if (errno != EEXIST) {
    throw DatabaseError(fmt::format("Cannot open the database {}", file.string()));
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path part = file.string() + suffix;
    if (chmod(part.c_str(), 0600) != 0 && errno != ENOENT)
      throw DatabaseError(fmt::format("Cannot protect {}", part.string()));
  }
}

namespace {

class SqliteDatabase final : public Database {
 public:
  SqliteDatabase(const std::filesystem::path& file, bool flushEveryCommit)
      : _connection(nullptr, sqlite3_close_v2) {
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(file.c_str(), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    _connection.reset(connection);
    Check(result);
    sqlite3_extended_result_codes(connection, 1);
    sqlite3_busy_handler(connection, WaitWhileBusy, nullptr);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
    if (flushEveryCommit) {
      RunScript("PRAGMA synchronous = FULL");
    } else {
      RunScript("PRAGMA synchronous = NORMAL");
    }
  }

  ~SqliteDatabase() override {
    for (const auto& [sql, statement] : _statements) sqlite3_finalize(statement);
  }

  Dialect Kind() const override { return Dialect::SQLite; }

  void RunScript(Sql script) override {
    Check(sqlite3_exec(_connection.get(), script.Text, nullptr, nullptr, nullptr));
  }

  std::vector<Row> Query(Sql sql, Values values) override {
    sqlite3_stmt* statement = Prepare(sql, values);
    const ScopeExit reset([statement] { sqlite3_reset(statement); });

    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
      Row& row = rows.emplace_back();
      for (int i = 0; i < sqlite3_column_count(statement); ++i)
        row.push_back(ColumnOf(statement, i));
    }
    if (result != SQLITE_DONE) Check(result);
    return rows;
  }

  int Execute(Sql sql, Values values) override {
    Query(sql, values);
    return sqlite3_changes(_connection.get());
  }

  void Begin(bool forWriting) override {
    _writer = forWriting;
    if (forWriting) {
      RunScript("BEGIN IMMEDIATE");
    } else {
      RunScript("BEGIN");
    }
    ++_depth;
  }

  void BeginAsWriter() override { Begin(true); }

  void Commit() override {
    RunScript("COMMIT");
    _depth = 0;
    _writer = false;
  }

  void Rollback() override {
    // Its result is of no use: after some failures SQLite has rolled back already.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    _depth = 0;
    _writer = false;
  }

 private:
  void Check(int result) const {
    if (result == SQLITE_OK) return;
    const std::string message =
        fmt::format("The server's database: {}", sqlite3_errmsg(_connection.get()));
    switch (result & 0xff) {
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
        throw DatabaseBusy(message);
      case SQLITE_FULL:
        throw DatabaseFull(message);
      case SQLITE_IOERR:
        if (result == SQLITE_IOERR_WRITE || result == SQLITE_IOERR_FSYNC ||
            result == SQLITE_IOERR_TRUNCATE || result == SQLITE_IOERR_SHMSIZE)
          throw DatabaseFull(message);
        throw DatabaseError(message);
      default:
        throw DatabaseError(message);
    }
  }

  sqlite3_stmt* Prepare(Sql sql, Values values) {
    sqlite3_stmt*& statement = _statements[sql.Text];
    if (!statement) Check(sqlite3_prepare_v2(_connection.get(), sql.Text, -1, &statement, nullptr));
    if (sqlite3_bind_parameter_count(statement) != std::ssize(values)) {
      throw DatabaseError(fmt::format("The wrong number of values for: {}", sql.Text));
    }

    int index = 0;
    for (const SqlValue& value : values) {
      ++index;
      if (const auto* number = value.IfInt()) {
        Check(sqlite3_bind_int64(statement, index, *number));
      } else if (const auto* real = value.IfReal()) {
        Check(sqlite3_bind_double(statement, index, *real));
      } else if (const auto* text = value.IfText()) {
        Check(sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC,
                                  SQLITE_UTF8));
      } else {
        Check(sqlite3_bind_null(statement, index));
      }
    }
    return statement;
  }

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
  std::unordered_map<const char*, sqlite3_stmt*> _statements;
};

// The files that SQLite keeps beside a database, by the suffixes of their names.
constexpr std::array kFilesBesideTheDatabase{"", "-wal", "-shm", "-journal"};
// A partial copy is the copy's name behind a dot and before six letters or digits, which mkostemp
// fills in.
constexpr std::string_view kPartialLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::optional<struct stat> StatOf(const std::filesystem::path& path) {
  struct stat found{};
  if (stat(path.c_str(), &found) != 0) return std::nullopt;
  return found;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A copy renamed over the database or a journal beside it would take the place of what the
// servers hold open, and undo or break what they write. Whatever path names the copy, the file it
// replaces is the entry of that name in the folder it resolves to, and a link to the database
// shares its inode: both are compared, never the texts of the paths.
void RequireNotLive(const std::filesystem::path& file, const std::filesystem::path& copy,
                    const std::filesystem::path& folder) {
  const auto copyFound = StatOf(copy);
  if (copy.filename().empty() || (copyFound && S_ISDIR(copyFound->st_mode))) {
    throw DatabaseError(
        fmt::format("{} is a folder: the backup needs the name of a file to write", copy.string()));
  }
  const auto folderFound = StatOf(folder);
  if (!folderFound || !S_ISDIR(folderFound->st_mode))
    throw DatabaseError(
        fmt::format("There is no folder {} to write the backup in", folder.string()));
  const auto databaseFolder = StatOf(std::filesystem::absolute(file).parent_path());
  const std::string name = copy.filename().string();
  for (const char* suffix : kFilesBesideTheDatabase) {
    const std::filesystem::path live = file.string() + suffix;
    const auto liveFound = StatOf(live);
    const bool sameEntry = databaseFolder && SameFile(*databaseFolder, *folderFound) &&
                           name == live.filename().string();
    if (sameEntry || (liveFound && copyFound && SameFile(*liveFound, *copyFound))) {
      const std::string also = copy == live ? "" : fmt::format(" {},", live.string());
      throw DatabaseError(
          fmt::format("{} is{} a file of the live database: a copy there would destroy it, so "
                      "name another file",
                      copy.string(), also));
    }
  }
}

// What a backup that was killed left of the same copy: only files of the partial's pattern, owned
// by this user, that no running backup holds.
void RemoveStalePartials(const std::filesystem::path& folder, const std::string& prefix) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix) ||
        name.find_first_not_of(kPartialLetters, prefix.size()) != std::string::npos)
      continue;
    // Not a link, nor a device or a pipe that opening would wait on or act upon.
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    const int partial = open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (partial < 0) continue;
    const ScopeExit closePartial([partial] { close(partial); });
    struct stat found{};
    if (fstat(partial, &found) == 0 && S_ISREG(found.st_mode) && found.st_uid == geteuid() &&
        flock(partial, LOCK_EX | LOCK_NB) == 0)
      unlink(entry.path().c_str());
  }
}

}  // namespace

// VACUUM INTO reads one snapshot from start to end, beside the writers: unlike a copy of the pages,
// which starts again whenever another connection commits, it ends however busy the server is. It
// writes into an empty file that is made the owner's alone, and that takes the copy's name only
// once it is whole and on the disk. The partial file is locked while it is written, so that a later
// backup to the same name clears it only once its writer is gone.
void BackUpSqlite(const std::filesystem::path& file, const std::filesystem::path& copy) {
  if (!std::filesystem::is_regular_file(file))
    throw DatabaseError(fmt::format("There is no database at {}", file.string()));
  // As the system resolves it, which may differ from the text where a step of it is a link.
  const std::filesystem::path folder = std::filesystem::absolute(copy).parent_path();
  RequireNotLive(file, copy, folder);
  const std::string prefix = "." + copy.filename().string() + ".";
  RemoveStalePartials(folder, prefix);
  std::string partial = (folder / prefix).string() + "XXXXXX";
  const int made = mkostemp(partial.data(), O_CLOEXEC);
  if (made < 0) throw DatabaseError(fmt::format("Cannot write in {}", folder.string()));
  const ScopeExit closeMade([made] { close(made); });
  flock(made, LOCK_EX);
  ScopeExit removePartial([&partial] { unlink(partial.c_str()); });

  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close_v2);
  const auto check = [&](int code) {
    if (code != SQLITE_OK && code != SQLITE_DONE)
      throw DatabaseError(fmt::format("The backup: {}", sqlite3_errmsg(connection.get())));
  };
  check(result);
  sqlite3_busy_handler(connection.get(), WaitWhileBusy, nullptr);
  sqlite3_stmt* vacuum = nullptr;
  check(sqlite3_prepare_v2(connection.get(), "VACUUM INTO ?", -1, &vacuum, nullptr));
  const ScopeExit finalize([vacuum] { sqlite3_finalize(vacuum); });
  check(sqlite3_bind_text(vacuum, 1, partial.c_str(), -1, SQLITE_STATIC));
  check(sqlite3_step(vacuum));

  // SQLite leaves the copy in the page cache.
  const int written = open(partial.c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = written >= 0 && fsync(written) == 0;
  if (written >= 0) close(written);
  if (!synced || std::rename(partial.c_str(), copy.c_str()) != 0)
    throw DatabaseError(fmt::format("Cannot write {}", copy.string()));
  removePartial.Dismiss();
  if (const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      directory >= 0) {
    fsync(directory);
    close(directory);
  }
}

std::unique_ptr<Database> OpenSqlite(const std::filesystem::path& file, bool flushEveryCommit) {
  return std::make_unique<SqliteDatabase>(file, flushEveryCommit);
}

}  // namespace tessary::server
