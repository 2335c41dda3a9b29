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
#include <cctype>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/crypto/digest.h"
#include "platform/core/lifetime/scope_exit.h"
#include "platform/core/random/secure_random.h"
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

// Every database of a server says so in SQLite's application id, and carries an id of its own in
// store_identity, which every copy of it carries too: a backup replaces a file only where that
// says it is an earlier copy of the same database. The id is written once, when a server first
// opens the database, whether it made it or an older server did.
constexpr std::int64_t kApplicationId = 0x54737279;  // "Tsry"
constexpr Sql kIdentitySchema = R"(
  PRAGMA application_id = 1416852089;
  CREATE TABLE IF NOT EXISTS store_identity(only INTEGER PRIMARY KEY CHECK (only = 1), id TEXT NOT NULL);
)";
constexpr std::size_t kIdentityBytes = 16;

std::optional<std::string> IdOf(Database& db) {
  if (!db.Exists("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'store_identity'"))
    return std::nullopt;
  const auto id = db.QueryValue("SELECT id FROM store_identity WHERE only = 1");
  if (!id) return std::nullopt;
  return id->Text();
}

}  // namespace

std::string GiveSqliteItsIdentity(Database& db) {
  const auto isOurs = [&db] {
    const auto application = db.QueryValue("PRAGMA application_id");
    return application && application->Int() == kApplicationId;
  };
  if (auto id = IdOf(db); id && isOurs()) return *id;
  db.Begin(true);
  ScopeExit undo([&db] { db.Rollback(); });
  db.RunScript(kIdentitySchema);
  db.Execute("INSERT INTO store_identity(only, id) VALUES(1, ?) ON CONFLICT(only) DO NOTHING",
             {ToHex(SecureRandomBytes(kIdentityBytes))});
  std::string id = IdOf(db).value_or("");
  db.Commit();
  undo.Dismiss();
  return id;
}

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
// The journals that SQLite replays into a database when it next opens it.
constexpr std::array kJournals{"-wal", "-journal"};
// What every SQLite database begins with.
constexpr std::string_view kDatabaseHeader{"SQLite format 3\0", 16};
// A partial copy is the copy's name behind a dot, then this word and six letters or digits, which
// mkostemp fills in. SQLite may keep a journal beside it, of the same name and kJournalSuffix.
constexpr std::string_view kPartialWord = "tessary-partial-";
constexpr std::string_view kPartialLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kPartialLetterCount = 6;
constexpr std::string_view kJournalSuffix = "-journal";

// What a backup will not replace, by the type of the entry at the copy's name.
constexpr std::pair<mode_t, const char*> kKindsRefused[] = {
    {S_IFIFO, "a named pipe"}, {S_IFCHR, "a character device"}, {S_IFBLK, "a block device"},
    {S_IFSOCK, "a socket"},    {S_IFDIR, "a folder"},           {S_IFLNK, "a symbolic link"},
};

std::optional<struct stat> StatOf(const std::filesystem::path& path) {
  struct stat found{};
  if (stat(path.c_str(), &found) != 0) return std::nullopt;
  return found;
}

// The entry itself, not what a link at its end leads to.
std::optional<struct stat> EntryOf(const std::filesystem::path& path) {
  struct stat found{};
  if (lstat(path.c_str(), &found) != 0) return std::nullopt;
  return found;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The first bytes of the regular file `entry` names, at most `count`; none if it is no longer
// that file. It is opened so that nothing put in its place meanwhile, a pipe or a link, is waited
// on or followed.
std::optional<std::string> HeadOf(const std::filesystem::path& path, const struct stat& entry,
                                  std::size_t count) {
  const int opened = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (opened < 0) return std::nullopt;
  const ScopeExit closeOpened([opened] { close(opened); });
  struct stat found{};
  if (fstat(opened, &found) != 0 || !S_ISREG(found.st_mode) || !SameFile(found, entry))
    return std::nullopt;
  std::string head(count, '\0');
  const ssize_t got = pread(opened, head.data(), count, 0);
  if (got < 0) return std::nullopt;
  head.resize(got);
  return head;
}

// A link at the copy's name is followed to the file it names, which must itself be fit to replace,
// so that the link stays as it is. A folder on the way is left to the system to resolve.
std::filesystem::path Followed(const std::filesystem::path& copy) {
  const auto entry = EntryOf(copy);
  if (!entry || !S_ISLNK(entry->st_mode)) return copy;
  std::error_code error;
  const std::filesystem::path target = std::filesystem::canonical(copy, error);
  if (error) {
    throw DatabaseError(
        fmt::format("{} is a symbolic link to nothing that may be written: name the copy itself",
                    copy.string()));
  }
  return target;
}

// What a database file says of itself, as read without a lock and without writing anything
// beside it: immutable, SQLite neither locks it nor looks for a journal, which the caller has
// refused already. None where SQLite cannot read it as a database.
struct FileIdentity {
  std::int64_t Application = 0;
  std::optional<std::string> Id;
  bool HasServerTables = false;  // as a server's database has had since its first version
};

std::optional<FileIdentity> IdentityOfFile(const std::filesystem::path& path) {
  // A URI, so that SQLite reads the file as immutable: every byte of the path but the plain ones
  // is escaped, so that nothing in it reads as a parameter.
  std::string uri = "file:";
  for (const unsigned char letter : std::filesystem::absolute(path).string()) {
    if (std::isalnum(letter) || std::string_view("-._~/").find(letter) != std::string_view::npos) {
      uri += static_cast<char>(letter);
    } else {
      uri += fmt::format("%{:02X}", letter);
    }
  }
  uri += "?immutable=1";
  sqlite3* opened = nullptr;
  const int result =
      sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close_v2);
  if (result != SQLITE_OK) return std::nullopt;
  const auto valueOf = [&](const char* sql) -> std::optional<std::string> {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
      return std::nullopt;
    const ScopeExit finalize([statement] { sqlite3_finalize(statement); });
    if (sqlite3_step(statement) != SQLITE_ROW) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return text ? std::string(text) : std::string();
  };
  // Reading the list of tables reads the whole schema: a file that only begins as a database
  // fails here.
  const auto tables = valueOf("SELECT count(*) FROM sqlite_master");
  const auto application = valueOf("PRAGMA application_id");
  if (!tables || !application) return std::nullopt;
  FileIdentity identity;
  identity.Application = std::stoll(*application);
  identity.HasServerTables =
      valueOf("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'accounts'").has_value();
  identity.Id = valueOf("SELECT id FROM store_identity WHERE only = 1");
  return identity;
}

// Wherever `copy` resolves to, it names a new file, or an earlier copy of the database whose id is
// `id`: a file that says it is one, and that nothing has open or left a journal of, which a copy
// renamed over it would undo or break.
void RequireReplaceable(const std::filesystem::path& copy, const std::string& shown,
                        const std::string& id) {
  const auto entry = EntryOf(copy);
  if (!entry) {
    if (errno == ENOENT) return;
    throw DatabaseError(fmt::format("Cannot look at {}", shown));
  }
  const auto refuse = [&shown](std::string_view what) {
    throw DatabaseError(
        fmt::format("{} is {}: a backup writes a new file or replaces an earlier "
                    "copy, so name another",
                    shown, what));
  };
  for (const auto& [type, kind] : kKindsRefused) {
    if ((entry->st_mode & S_IFMT) == type) refuse(kind);
  }
  if (!S_ISREG(entry->st_mode)) refuse("not a regular file");
  const auto head = HeadOf(copy, *entry, kDatabaseHeader.size());
  if (!head) throw DatabaseError(fmt::format("Cannot read {}", shown));
  if (head->empty()) refuse("an empty file, not a copy of a database");
  if (*head != kDatabaseHeader) refuse("a file that is not a database");
  for (const char* journal : kJournals) {
    if (EntryOf(copy.string() + journal)) {
      refuse(
          fmt::format("a database with {}{} beside it, which would undo the new copy when it is "
                      "opened",
                      copy.filename().string(), journal));
    }
  }
  const auto identity = IdentityOfFile(copy);
  if (!identity) refuse("a file that begins as a database but cannot be read as one");
  if (identity->Application == kApplicationId && identity->Id == id) return;
  if (identity->Application == kApplicationId)
    refuse("another server's database, or a copy of one");
  if (identity->Application == 0 && identity->HasServerTables) {
    throw DatabaseError(fmt::format(
        "{} is a copy of a server's database made before copies carried the id of their "
        "database, so it cannot be told from another server's: remove it or name a new file",
        shown));
  }
  refuse("another program's database");
}

// A copy renamed over the database or a journal beside it would take the place of what the
// servers hold open, and undo or break what they write. Whatever path names the copy, the file it
// replaces is the entry of that name in the folder it resolves to, and a link to the database
// shares its inode: both are compared, never the texts of the paths. The server keeps its port in
// the same folder, which a copy must not take the place of either.
void RequireNotLive(const std::filesystem::path& file, const std::filesystem::path& copy,
                    const std::filesystem::path& folder, const std::string& shown) {
  const auto copyFound = StatOf(copy);
  if (copy.filename().empty() || (copyFound && S_ISDIR(copyFound->st_mode))) {
    throw DatabaseError(
        fmt::format("{} is a folder: the backup needs the name of a file to write", shown));
  }
  const auto folderFound = StatOf(folder);
  if (!folderFound || !S_ISDIR(folderFound->st_mode))
    throw DatabaseError(
        fmt::format("There is no folder {} to write the backup in", folder.string()));
  const std::filesystem::path databaseFolder = std::filesystem::absolute(file).parent_path();
  const auto databaseFolderFound = StatOf(databaseFolder);
  const bool inDatabaseFolder = databaseFolderFound && SameFile(*databaseFolderFound, *folderFound);
  const std::string name = copy.filename().string();
  for (const char* suffix : kFilesBesideTheDatabase) {
    const std::filesystem::path live = file.string() + suffix;
    const auto liveFound = StatOf(live);
    const bool sameEntry = inDatabaseFolder && name == live.filename().string();
    if (sameEntry || (liveFound && copyFound && SameFile(*liveFound, *copyFound))) {
      const std::string also = copy == live ? "" : fmt::format(" {},", live.string());
      throw DatabaseError(
          fmt::format("{} is{} a file of the live database: a copy there would destroy it, so "
                      "name another file",
                      shown, also));
    }
  }
  // The server's own files beside the database.
  static constexpr std::pair<std::string_view, std::string_view> kServerFiles[] = {
      {kPortFileName, "the file where the server keeps its port: a copy there would change it"},
      {kLockFileName,
       "the file by which the server holds its folder: a copy there would let a second server in"},
  };
  for (const auto& [fileName, what] : kServerFiles) {
    const std::filesystem::path own = databaseFolder / fileName;
    const auto ownFound = StatOf(own);
    if ((inDatabaseFolder && name == fileName) ||
        (ownFound && copyFound && SameFile(*ownFound, *copyFound))) {
      const bool named =
          std::filesystem::absolute(copy).lexically_normal() == own.lexically_normal();
      const std::string also = named ? "" : fmt::format(" {},", own.string());
      throw DatabaseError(fmt::format("{} is{} {}, so name another file", shown, also, what));
    }
  }
}

// Whether `name` is a partial copy's for `prefix`, or that partial's journal.
bool IsPartialName(std::string_view name, std::string_view prefix, bool& journal) {
  if (!name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  journal =
      name.size() == kPartialLetterCount + kJournalSuffix.size() && name.ends_with(kJournalSuffix);
  if (journal) name.remove_suffix(kJournalSuffix.size());
  return name.size() == kPartialLetterCount &&
         name.find_first_not_of(kPartialLetters) == std::string_view::npos;
}

// A regular file of this user's, under no other name, that holds what SQLite writes: a database
// that a backup began, or the journal it kept of it, or nothing yet. An operator's file never
// bears a partial's name, and the mark keeps one that does by chance.
bool IsMarked(const std::filesystem::path& path, bool journal) {
  const auto entry = EntryOf(path);
  if (!entry || !S_ISREG(entry->st_mode) || entry->st_uid != geteuid() || entry->st_nlink != 1)
    return false;
  // A copy's first page, with its header, is written last, and a journal's mark once the pages
  // that it keeps are on the disk: zeros stand in their place until then.
  static constexpr std::string_view kJournalMark{"\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8};
  const std::string_view mark = journal ? kJournalMark : kDatabaseHeader;
  const auto head = HeadOf(path, *entry, mark.size());
  return head && (head->empty() || *head == mark || *head == std::string(mark.size(), '\0'));
}

// What backups to the same copy left when they were killed: their partial copies, once no running
// backup holds them, and the journals that SQLite kept of those. A running backup's journal lies
// only beside its partial, which it holds.
void RemoveStalePartials(const std::filesystem::path& folder, const std::string& prefix) {
  std::error_code error;
  std::vector<std::filesystem::path> partials, journals;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    bool journal = false;
    if (!IsPartialName(entry.path().filename().string(), prefix, journal)) continue;
    if (IsMarked(entry.path(), journal)) (journal ? journals : partials).push_back(entry.path());
  }
  for (const std::filesystem::path& partial : partials) {
    const int opened = open(partial.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) continue;
    const ScopeExit closeOpened([opened] { close(opened); });
    if (flock(opened, LOCK_EX | LOCK_NB) != 0) continue;
    // The journal first: while the partial stands, no new backup can take its name.
    const std::filesystem::path journal = partial.string() + std::string(kJournalSuffix);
    if (IsMarked(journal, true)) unlink(journal.c_str());
    unlink(partial.c_str());
  }
  for (const std::filesystem::path& journal : journals) {
    const std::string journalName = journal.string();
    const std::string partial = journalName.substr(0, journalName.size() - kJournalSuffix.size());
    if (!EntryOf(partial) && errno == ENOENT) unlink(journalName.c_str());
  }
}

}  // namespace

// VACUUM INTO reads one snapshot from start to end, beside the writers: unlike a copy of the pages,
// which starts again whenever another connection commits, it ends however busy the server is. It
// writes into an empty file that is made the owner's alone, and that takes the copy's name only
// once it is whole and on the disk. The partial file is locked while it is written, so that a later
// backup to the same name clears it, and the journal that SQLite keeps beside it, only once its
// writer is gone. Nothing is written before the copy's name is found fit.
void BackUpSqlite(const std::filesystem::path& file, const std::filesystem::path& named) {
  if (!std::filesystem::is_regular_file(file))
    throw DatabaseError(fmt::format("There is no database at {}", file.string()));
  const std::filesystem::path copy = Followed(named);
  const std::string shown = copy == named
                                ? named.string()
                                : fmt::format("{} (a link to {})", named.string(), copy.string());
  // As the system resolves it, which may differ from the text where a step of it is a link.
  const std::filesystem::path folder = std::filesystem::absolute(copy).parent_path();
  RequireNotLive(file, copy, folder, shown);
  // The database of a server older than ids gets its id here, so that this copy carries it.
  const std::unique_ptr<Database> live = OpenSqlite(file, true);
  const std::string id = GiveSqliteItsIdentity(*live);
  RequireReplaceable(copy, shown, id);
  const std::string prefix = "." + copy.filename().string() + "." + std::string(kPartialWord);
  RemoveStalePartials(folder, prefix);
  std::string partial = (folder / prefix).string() + std::string(kPartialLetterCount, 'X');
  const int made = mkostemp(partial.data(), O_CLOEXEC);
  if (made < 0) throw DatabaseError(fmt::format("Cannot write in {}", folder.string()));
  const ScopeExit closeMade([made] { close(made); });
  flock(made, LOCK_EX);
  ScopeExit removePartial([&partial] {
    unlink((partial + std::string(kJournalSuffix)).c_str());
    unlink(partial.c_str());
  });

  live->Query("VACUUM INTO ?", {partial});

  // SQLite leaves the copy in the page cache.
  const int written = open(partial.c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = written >= 0 && fsync(written) == 0;
  if (written >= 0) close(written);
  // Once more, for what may have taken the copy's name while it was written.
  RequireReplaceable(copy, shown, id);
  if (!synced || std::rename(partial.c_str(), copy.c_str()) != 0)
    throw DatabaseError(fmt::format("Cannot write {}", shown));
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
