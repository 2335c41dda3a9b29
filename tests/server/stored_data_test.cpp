// Where the server's data lies: files that only their owner may read and that may fill up, or a
// PostgreSQL database that several servers share.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <tuple>

#include "backend/connector/records/commerce_records.h"
#include "backend/connector/records/user_state_records.h"
#include "platform/core/files/file_io.h"
#include "platform/core/lifetime/scope_exit.h"
#include "platform/core/random/random.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"
#include "server/local_server.h"
#include "server/server_program.h"
#include "server/support/postgres_instance.h"
#include "server/support/protocol_client.h"
#include "server/support/server_process.h"

namespace tessary::server {
namespace {

namespace fs = std::filesystem;

orbell::RequestWriteUserState2 Document(std::string nameSpace, std::string data) {
  orbell::RequestWriteUserState2 request;
  request.UserStateType = "private_client_read_write_type";
  request.UserStateNamespace = std::move(nameSpace);
  request.UserStateData = std::move(data);
  return request;
}

std::string Read(ProtocolClient& player, std::string nameSpace) {
  orbell::RequestReadUserState2 request;
  request.UserStateType = "private_client_read_write_type";
  request.UserStateNamespace = std::move(nameSpace);
  return TryGetMember<std::string>(player.Send(request), "userStateData").value_or("");
}

// What the sqlite3 program, a reader in a process of its own, prints for `command` on `file`.
std::string OutsideSqlite(const fs::path& file, const std::string& command) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("No pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  std::vector<std::string> words{"sqlite3", "-cmd", ".timeout 10000", file.string(), command};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t process = 0;
  const int failed = posix_spawnp(&process, "sqlite3", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  std::string output;
  char chunk[4096];
  for (ssize_t got; !failed && (got = read(ends[0], chunk, sizeof chunk)) > 0;)
    output.append(chunk, got);
  close(ends[0]);
  int status = 0;
  if (failed || waitpid(process, &status, 0) != process || status != 0)
    return "sqlite3 failed: " + output;
  return output;
}

// Clients of one player who deposit a coin each, again and again, until they are stopped.
class Depositors {
 public:
  Depositors(const std::string& address, const ProtocolClient& player, int count) {
    for (int i = 0; i < count; ++i) {
      _clients.push_back(std::async(std::launch::async, [this, address, &player] {
        ProtocolClient client(address);
        client.UserId = player.UserId;
        client.Session = player.Session;
        orbell::RequestPurchase2 deposit;
        deposit.Product.Name = "deposit_coin";
        deposit.NumberOfProducts = 1;
        while (!_stopping) {
          ++Sent;
          const std::string error = ErrorOf(client.Send(deposit));
          if (error.empty()) {
            ++Answered;
          } else {
            const std::lock_guard lock(_mutex);
            _errors.push_back(error);
            ++_refused;
          }
        }
      }));
    }
  }
  ~Depositors() { Stop(); }

  // Until `more` further deposits have been answered or refused.
  void WaitFor(int more) {
    const int until = Answered + _refused + more;
    while (Answered + _refused < until) std::this_thread::yield();
  }

  // The refusals, once every client has stopped.
  std::vector<std::string> Stop() {
    _stopping = true;
    for (auto& client : _clients) client.wait();
    const std::lock_guard lock(_mutex);
    return _errors;
  }

  std::atomic<int> Sent = 0, Answered = 0;

 private:
  std::atomic<bool> _stopping = false;
  std::atomic<int> _refused = 0;
  std::mutex _mutex;
  std::vector<std::string> _errors;
  std::vector<std::future<void>> _clients;
};

std::int64_t CoinsOf(const std::string& address, const ProtocolClient& player) {
  ProtocolClient client(address);
  client.UserId = player.UserId;
  client.Session = player.Session;
  orbell::RequestGetMultipleBalances balances;
  balances.Currencies = {1};
  const auto wallets = FromJson<orbell::GetMultipleBalancesResponse>(client.Send(balances)).Wallet;
  return wallets.size() == 1 ? wallets[0].Amount : -1;
}

class StoredDataTest : public LoopTest {
 protected:
  TempDirectory files;
};

TEST_F(StoredDataTest, TheServersFilesAreItsOwnersAloneWhateverTheFolder) {
  fs::create_directories(files / "data");
  fs::permissions(files / "data", fs::perms::all);
  const auto expectPrivate = [&](int least) {
    int seen = 0;
    for (const auto& file : fs::directory_iterator(files / "data")) {
      EXPECT_EQ(file.status().permissions() & (fs::perms::group_all | fs::perms::others_all),
                fs::perms::none)
          << file.path().filename();
      ++seen;
    }
    EXPECT_GE(seen, least);
  };
  {
    LocalServer server({.DataDirectory = files / "data"});
    ProtocolClient ada(server.Address());
    ASSERT_EQ(ErrorOf(ada.Register("Ada", "pass-word")), "");
    expectPrivate(3);  // The database, its journal and the port at least.
  }

  // A later start too, after a kill left both journals behind and they were opened to all.
  std::optional<ServerProcess> server(std::in_place, files / "data");
  ASSERT_EQ(ErrorOf(ProtocolClient(server->Address()).Register("Bea", "pass-word")), "");
  server->Kill();
  ASSERT_TRUE(fs::exists(files / "data" / "server.db-wal"));
  for (const char* name : {"server.db", "server.db-wal", "server.db-shm"})
    fs::permissions(files / "data" / name, fs::perms::owner_read | fs::perms::owner_write |
                                               fs::perms::group_read | fs::perms::others_read);
  server.emplace(files / "data");
  ASSERT_EQ(ErrorOf(ProtocolClient(server->Address()).Register("Cai", "pass-word")), "");
  expectPrivate(4);
}

// An operator's slips beside a running server: a second one started on its folder, and a backup
// with no file named. Each is refused before it writes anything, and the first goes on as it was.
TEST_F(StoredDataTest, ASecondServerOnAHeldFolderAndABackupWithNoFileAreRefused) {
  const fs::path data = files / "data";
  ServerProcess server(data);
  ASSERT_EQ(ErrorOf(ProtocolClient(server.Address()).Register("Ada", "pass-word")), "");
  const auto listing = [&] {
    std::map<std::string, std::string> seen;
    for (const auto& file : fs::directory_iterator(data)) {
      seen[file.path().filename().string()] =
          file.path().filename() == "port" ? ReadFileText(file.path()) : "";
    }
    return seen;
  };
  const auto before = listing();

  const std::string folder = data.string();
  const struct {
    std::vector<const char*> Flags;
    const char* Said;
  } kSlips[] = {
      {{"--port", "0"}, "A server is already running on"},
      {{}, "A server is already running on"},
      {{"--backup", ""}, "--backup needs the name of the file to write"},
  };
  for (const auto& slip : kSlips) {
    std::vector<const char*> argv{"tessary-server", "--data-dir", folder.c_str()};
    argv.insert(argv.end(), slip.Flags.begin(), slip.Flags.end());
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunServerProgram(int(argv.size()), argv.data()), 1) << slip.Said;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(slip.Said));
    EXPECT_EQ(listing(), before) << slip.Said;
  }
  EXPECT_EQ(ErrorOf(ProtocolClient(server.Address()).Register("Bea", "pass-word")), "");

  // Once it has stopped, a server starts on the folder again.
  server.Kill();
  LocalServer again({.DataDirectory = data});
  EXPECT_EQ(again.Port(), server.Port);
}

// As an operator checks and backs up a live server at its full rate: its own connections keep
// their hold on the file while another program reads it, and a backup ends in seconds with every
// write that was answered before it began.
TEST_F(StoredDataTest, AnOutsideReaderAndBackupsBesideWritersAtFullRateCostNoAnsweredWrite) {
  const fs::path file = files / "data" / "server.db";
  std::optional<ServerProcess> server(std::in_place, files / "data", "", std::nullopt, nullptr,
                                      true);
  ProtocolClient ada(server->Address());
  ASSERT_EQ(ErrorOf(ada.Register("Ada", "pass-word")), "");
  // 15 MB, so that a copy takes many steps: one that starts again whenever the server commits,
  // as the sqlite3 program's ".backup" does, takes its chance of a gap between commits, and at
  // this rate it took 5 s once and never ended at others.
  Random random(3);
  std::string bulk(250 << 10, ' ');
  for (int i = 0; i < 60; ++i) {
    for (char& letter : bulk) letter = static_cast<char>('a' + random.Range(0, 25));
    ASSERT_EQ(ErrorOf(ada.Send(Document(fmt::format("n{}", i), bulk))), "");
  }

  Depositors depositors(server->Address(), ada, 6);
  depositors.WaitFor(100);
  EXPECT_EQ(OutsideSqlite(file, "PRAGMA integrity_check"), "ok\n");
  EXPECT_EQ(OutsideSqlite(file, "SELECT count(*) > 0 FROM wallets"), "1\n");

  // The server's own backup, and the same by the sqlite3 program.
  const std::function<void(const fs::path&)> ways[] = {
      [&](const fs::path& copy) { BackUpSqlite(file, copy); },
      [&](const fs::path& copy) {
        EXPECT_EQ(OutsideSqlite(file, "VACUUM INTO '" + copy.string() + "'"), "");
      },
  };
  struct Copy {
    fs::path Folder;
    int AnsweredBefore, SentAfter;
  };
  std::vector<Copy> copies;
  for (const auto& backUp : ways) {
    depositors.WaitFor(100);
    const fs::path folder = files / fmt::format("copy{}", copies.size());
    fs::create_directories(folder);
    const int answeredBefore = depositors.Answered;
    const auto started = std::chrono::steady_clock::now();
    backUp(folder / "server.db");
    const auto took = std::chrono::steady_clock::now() - started;
    copies.push_back({folder, answeredBefore, depositors.Sent});
    EXPECT_LT(took, std::chrono::seconds(3));
    RecordProperty(
        fmt::format("copy{}Milliseconds", copies.size() - 1),
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  }
  depositors.WaitFor(300);
  EXPECT_EQ(depositors.Stop(), std::vector<std::string>{});
  EXPECT_EQ(fs::status(copies[0].Folder / "server.db").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  // Each copy is a database that a server starts on, with the deposits answered before it was
  // taken.
  for (const Copy& copy : copies) {
    EXPECT_EQ(OutsideSqlite(copy.Folder / "server.db", "PRAGMA integrity_check"), "ok\n");
    const ServerProcess restored(copy.Folder);
    const std::int64_t coins = CoinsOf(restored.Address(), ada);
    EXPECT_GE(coins, 500 + copy.AnsweredBefore);
    EXPECT_LE(coins, 500 + copy.SentAfter);
    ProtocolClient reader(restored.Address());
    reader.UserId = ada.UserId;
    reader.Session = ada.Session;
    EXPECT_TRUE(Read(reader, "n59") == bulk);
  }
  // And the live one keeps every answered deposit through a kill.
  server->Kill();
  server.emplace(files / "data");
  const std::int64_t coins = CoinsOf(server->Address(), ada);
  EXPECT_GE(coins, 500 + depositors.Answered);
  EXPECT_LE(coins, 500 + depositors.Sent);
}

// A copy renamed over the live database or a journal beside it destroys what the server writes, by
// whatever path it is named: it is refused before anything is written, and the writers lose
// nothing.
TEST_F(StoredDataTest, ABackupOntoTheLiveDatabaseByAnyNameIsRefusedAndCostsNoWrite) {
  const fs::path data = files / "data";
  const fs::path file = data / "server.db";
  std::optional<ServerProcess> server(std::in_place, data, "", std::nullopt, nullptr, true);
  ProtocolClient ada(server->Address());
  ASSERT_EQ(ErrorOf(ada.Register("Ada", "pass-word")), "");
  Depositors depositors(server->Address(), ada, 6);
  depositors.WaitFor(100);
  ASSERT_TRUE(fs::exists(data / "server.db-wal"));

  const fs::path links = files / "links";
  fs::create_directories(links / "folder");
  fs::create_symlink(file, links / "symbolic.db");
  fs::create_hard_link(file, links / "hard.db");
  fs::create_directory_symlink(data, links / "data");
  const fs::path away = fs::current_path();
  const ScopeExit back([&away] { fs::current_path(away); });
  fs::current_path(data);
  struct stat before{};
  ASSERT_EQ(stat(file.c_str(), &before), 0);

  const std::string live = "a file of the live database", folder = "is a folder";
  const std::pair<fs::path, std::string> targets[] = {
      {file, live},
      {"server.db", live},
      {data / ".." / "data" / "server.db", live},
      {"./server.db-wal", live},
      {data / "server.db-shm", live},
      {data / "server.db-journal", live},  // Not there now, but SQLite's own name.
      {links / "data" / "server.db-wal", live},
      {links / "symbolic.db", live},
      {links / "hard.db", live},
      {data, folder},
      {".", folder},
      {data.string() + "/", folder},
      {links / "folder", folder},
      {links / "data", folder},
  };
  for (const auto& [target, refusal] : targets) {
    depositors.WaitFor(20);
    try {
      BackUpSqlite(file, target);
      ADD_FAILURE() << "backed up to " << target;
    } catch (const DatabaseError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(refusal)) << target;
    }
  }
  // Nothing was written: no partial copy beside it, and the database is the file it was.
  for (const auto& entry : fs::directory_iterator(data))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
  struct stat after{};
  ASSERT_EQ(stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  // A copy of another name beside it is a copy as any other.
  BackUpSqlite(file, "copy.db");
  EXPECT_EQ(OutsideSqlite(data / "copy.db", "PRAGMA integrity_check"), "ok\n");

  depositors.WaitFor(200);
  EXPECT_EQ(depositors.Stop(), std::vector<std::string>{});
  server->Kill();
  EXPECT_EQ(OutsideSqlite(file, "PRAGMA integrity_check"), "ok\n");
  server.emplace(data);
  const std::int64_t coins = CoinsOf(server->Address(), ada);
  EXPECT_GE(coins, 500 + depositors.Answered);
  EXPECT_LE(coins, 500 + depositors.Sent);
}

// A backup writes a new file or replaces an earlier copy, through a link too, which stays a link.
// Whatever else bears the copy's name is refused before anything is written, and stays as it was.
TEST_F(StoredDataTest, ABackupReplacesOnlyAnEarlierCopyAndRefusesAnythingElseUntouched) {
  const fs::path data = files / "data";
  const fs::path file = data / "server.db";
  const fs::path folder = files / "copies";
  fs::create_directories(folder);
  LocalServer server({.DataDirectory = data});
  ASSERT_EQ(ErrorOf(ProtocolClient(server.Address()).Register("Ada", "pass-word")), "");
  ASSERT_TRUE(fs::exists(data / kPortFileName));
  BackUpSqlite(file, folder / "earlier.db");
  BackUpSqlite(file, folder / "open.db");
  std::ofstream(folder / "open.db-journal") << "a journal that the next open would replay";
  std::ofstream(folder / "notes.txt") << "the operator's notes";
  std::ofstream(folder / "empty.db");
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  const bool device = mknod((folder / "device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
  const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const ScopeExit closeListening([listening] { close(listening); });
  sockaddr_un address{.sun_family = AF_UNIX};
  const std::string socketPath = (folder / "socket").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  fs::create_symlink("notes.txt", folder / "to-notes");
  fs::create_symlink("missing.db", folder / "to-nothing");
  // Databases that are not copies of this one: another program's, closed cleanly in either
  // journal mode; a file that only begins as a database; another server's, once it has stopped;
  // and a copy whose identity is gone, as one made by an older server.
  ASSERT_EQ(
      OutsideSqlite(folder / "program.db", "CREATE TABLE notes(t); INSERT INTO notes VALUES(1)"),
      "");
  ASSERT_EQ(OutsideSqlite(folder / "program-wal.db",
                          "PRAGMA journal_mode = WAL; CREATE TABLE notes(t); INSERT INTO notes "
                          "VALUES(1)"),
            "wal\n");
  std::ofstream(folder / "header.db", std::ios::binary)
      << std::string("SQLite format 3\0", 16) << std::string(4080, '\x5a');
  {
    LocalServer other({.DataDirectory = files / "other"});
  }
  BackUpSqlite(file, folder / "older.db");
  ASSERT_EQ(
      OutsideSqlite(folder / "older.db", "DROP TABLE store_identity; PRAGMA application_id = 0"),
      "");

  // Each entry as lstat sees it, and a digest of a regular file's bytes.
  const auto snapshot = [](const fs::path& where) {
    std::map<std::string, std::tuple<ino_t, mode_t, std::size_t>> seen;
    for (const auto& entry : fs::directory_iterator(where)) {
      struct stat found{};
      lstat(entry.path().c_str(), &found);
      std::string bytes;
      if (S_ISREG(found.st_mode)) {
        std::ifstream in(entry.path(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
      }
      seen[entry.path().filename().string()] = {found.st_ino, found.st_mode,
                                                std::hash<std::string>()(bytes)};
    }
    return seen;
  };
  const auto folderBefore = snapshot(folder);
  const auto dataBefore = snapshot(data);
  const auto otherBefore = snapshot(files / "other");

  std::vector<std::pair<fs::path, std::string>> refused = {
      {folder / "pipe", "is a named pipe"},
      {folder / "socket", "is a socket"},
      {folder / "notes.txt", "is a file that is not a database"},
      {folder / "empty.db", "is an empty file"},
      {data / kPortFileName, "where the server keeps its port"},
      {data / kLockFileName, "by which the server holds its folder"},
      {folder / "to-notes", "to-notes (a link to"},
      {folder / "to-notes", "is a file that is not a database"},
      {folder / "to-nothing", "is a symbolic link to nothing"},
      {folder / "open.db", "open.db-journal beside it"},
      {folder / "program.db", "is another program's database"},
      {folder / "program-wal.db", "is another program's database"},
      {folder / "header.db", "begins as a database but cannot be read as one"},
      {files / "other" / "server.db", "is another server's database, or a copy of one"},
      {folder / "older.db", "remove it or name a new file"},
  };
  if (device) {
    refused.emplace_back(folder / "device", "is a character device");
  } else {
    RecordProperty("deviceNode", "not made: mknod needs the right to");
  }
  for (const auto& [target, refusal] : refused) {
    try {
      BackUpSqlite(file, target);
      ADD_FAILURE() << "backed up to " << target;
    } catch (const DatabaseError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(refusal)) << target;
    }
  }
  EXPECT_EQ(snapshot(folder), folderBefore);
  EXPECT_EQ(snapshot(data), dataBefore);
  EXPECT_EQ(snapshot(files / "other"), otherBefore);

  // A new file, an earlier copy and a link to one: each then holds what was written since.
  ASSERT_EQ(ErrorOf(ProtocolClient(server.Address()).Register("Bea", "pass-word")), "");
  const auto holdsBea = [&folder](const char* name) {
    return OutsideSqlite(folder / name, "SELECT count(*) FROM accounts WHERE username = 'Bea'");
  };
  ASSERT_EQ(holdsBea("earlier.db"), "0\n");
  for (const char* name : {"new.db", "earlier.db"}) {
    BackUpSqlite(file, folder / name);
    EXPECT_EQ(holdsBea(name), "1\n") << name;
  }
  // Through a link, to the copy that had a journal beside it once that is gone.
  fs::remove(folder / "open.db-journal");
  ASSERT_EQ(holdsBea("open.db"), "0\n");
  fs::create_symlink("open.db", folder / "latest.db");
  BackUpSqlite(file, folder / "latest.db");
  EXPECT_EQ(holdsBea("open.db"), "1\n");
  EXPECT_TRUE(fs::is_symlink(folder / "latest.db"));
  EXPECT_EQ(fs::read_symlink(folder / "latest.db"), "open.db");
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

// A database that an older server made, with no identity of its own, gets one when a server next
// opens it: the copies made since are known as its own, and one made before is refused with a
// word on what to do.
TEST_F(StoredDataTest, ADatabaseOfAnOlderServerGetsItsIdentityWhenNextOpened) {
  const fs::path data = files / "data";
  const fs::path file = data / "server.db";
  const fs::path folder = files / "copies";
  fs::create_directories(folder);
  const auto forget = [](const fs::path& database) {
    return OutsideSqlite(database, "DROP TABLE store_identity; PRAGMA application_id = 0");
  };
  const auto idOf = [](const fs::path& database) {
    return OutsideSqlite(database, "SELECT id FROM store_identity");
  };
  {
    LocalServer server({.DataDirectory = data});
    ASSERT_EQ(ErrorOf(ProtocolClient(server.Address()).Register("Ada", "pass-word")), "");
  }
  ASSERT_EQ(forget(file), "");
  BackUpSqlite(file, folder / "before.db");
  ASSERT_EQ(forget(folder / "before.db"), "");

  LocalServer server({.DataDirectory = data});
  const std::string id = idOf(file);
  EXPECT_EQ(id.size(), 33u) << id;
  EXPECT_EQ(OutsideSqlite(file, "PRAGMA application_id"), "1416852089\n");
  EXPECT_THAT([&] { BackUpSqlite(file, folder / "before.db"); },
              testing::ThrowsMessage<DatabaseError>(
                  testing::HasSubstr("made before copies carried the id of their database")));
  BackUpSqlite(file, folder / "after.db");
  EXPECT_EQ(idOf(folder / "after.db"), id);
  EXPECT_EQ(OutsideSqlite(folder / "after.db", "PRAGMA application_id"), "1416852089\n");
  ASSERT_EQ(ErrorOf(ProtocolClient(server.Address()).Register("Bea", "pass-word")), "");
  BackUpSqlite(file, folder / "after.db");
  EXPECT_EQ(
      OutsideSqlite(folder / "after.db", "SELECT count(*) FROM accounts WHERE username = 'Bea'"),
      "1\n");
  // The backup itself gives the identity to a database that a server older than ids still runs.
  ASSERT_EQ(forget(file), "");
  BackUpSqlite(file, folder / "while-old.db");
  EXPECT_EQ(idOf(folder / "while-old.db").size(), 33u);
  EXPECT_EQ(idOf(folder / "while-old.db"), idOf(file));
}

// A backup that was killed leaves its partial copy, and the journal that SQLite kept of it, hidden
// beside the copy's name: the next one to that name clears them, and nothing else: not a partial
// that a backup still writes, another copy's, an operator's file of a name like it, nor a link.
TEST_F(StoredDataTest, ABackupClearsWhatKilledOnesOfTheSameNameLeft) {
  LocalServer server({.DataDirectory = files / "data"});
  ASSERT_EQ(ErrorOf(ProtocolClient(server.Address()).Register("Ada", "pass-word")), "");
  const fs::path folder = files / "copies";
  fs::create_directories(folder);
  const auto make = [](const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  };
  const std::string database("SQLite format 3\0 and its pages", 30);
  const std::string unwritten(4096, '\0');
  const std::string journal("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7 and the pages it keeps", 31);
  const std::string partial = ".daily.db.tessary-partial-";
  const fs::path stale[] = {
      make(folder / (partial + "a1B2c3"), database),
      make(folder / (partial + "a1B2c3-journal"), journal),
      make(folder / (partial + "zzzzzz"), unwritten),
      make(folder / (partial + "zzzzzz-journal"), std::string(512, '\0')),
      make(folder / (partial + "000000"), ""),
      make(folder / (partial + "gone00-journal"), journal),  // Its partial is gone already.
  };
  const fs::path kept[] = {
      // The operator's own, of names like the partials of other programs.
      make(folder / ".daily.db.backup", database),
      make(folder / ".daily.db.latest", database),
      make(folder / ".daily.db.abc123", unwritten),
      make(folder / ".daily.db.abc123-journal", journal),
      // A partial's name on what no backup writes, and one that a running backup holds.
      make(folder / (partial + "notes1"), "the operator's notes"),
      make(folder / (partial + "held00"), database),
      make(folder / (partial + "held00-journal"), journal),
      // Not quite a partial's name, or another copy's.
      make(folder / (partial + "a1B2c"), database),
      make(folder / (partial + "a1B2c3d"), database),
      make(folder / (partial + "a1-2c3"), database),
      make(folder / (partial + "a1B2c3-journal2"), journal),
      make(folder / ".weekly.db.tessary-partial-a1B2c3", database),
      make(folder / "daily.db.tessary-partial-a1B2c3", database),
      make(files / "elsewhere", database),
  };
  fs::create_symlink(files / "elsewhere", folder / (partial + "linked"));
  fs::create_hard_link(files / "elsewhere", folder / (partial + "hard00"));
  const int held = open((folder / (partial + "held00")).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  for (int round = 0; round < 3; ++round)
    BackUpSqlite(files / "data" / "server.db", folder / "daily.db");
  close(held);
  for (const fs::path& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
  for (const fs::path& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_TRUE(fs::is_symlink(folder / (partial + "linked")));
  EXPECT_TRUE(fs::exists(folder / (partial + "hard00")));
  EXPECT_EQ(OutsideSqlite(folder / "daily.db", "PRAGMA integrity_check"), "ok\n");
  // Its own partial is gone too: what is left is what was kept there, the links and the copy.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
            std::ssize(kept) - 1 + 3);
}

// Backups killed as they write, and one that finds the disk full, each leave at most what the next
// backup to that name clears: then the folder holds the copy and what the operator keeps there.
TEST_F(StoredDataTest, AKilledOrFailedBackupLeavesNothingOnceTheNextHasRun) {
  const fs::path file = files / "data" / "server.db";
  {
    LocalServer server({.DataDirectory = files / "data"});
    ProtocolClient ada(server.Address());
    ASSERT_EQ(ErrorOf(ada.Register("Ada", "pass-word")), "");
    Random random(5);
    std::string bulk(200 << 10, ' ');
    for (int i = 0; i < 8; ++i) {
      for (char& letter : bulk) letter = static_cast<char>('a' + random.Range(0, 25));
      ASSERT_EQ(ErrorOf(ada.Send(Document(fmt::format("n{}", i), bulk))), "");
    }
  }
  const fs::path folder = files / "copies";
  fs::create_directories(folder);
  BackUpSqlite(file, folder / ".copy.db.backup");
  std::ofstream(folder / ".copy.db.latest") << "2026-12-30";
  std::ofstream(folder / ".copy.db.abc123") << "the operator's notes";
  const auto names = [&folder] {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
      found.insert(entry.path().filename().string());
    return found;
  };
  const std::set<std::string> before = names();

  // In a process of its own that may write files of `largest` bytes at most: beyond, it is killed
  // or its write fails.
  const auto backUpWithin = [&](rlim_t largest, bool killed) {
    const pid_t child = fork();
    if (child == 0) {
      std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
      const rlimit limit{largest, largest};
      setrlimit(RLIMIT_FSIZE, &limit);
      try {
        BackUpSqlite(file, folder / "copy.db");
      } catch (const DatabaseError&) {
        _exit(2);
      }
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  };
  for (int kill = 0; kill < 4; ++kill) {
    const int status = backUpWithin(256 << 10, true);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    // The last one's partial and its journal; the one before cleared those of the others.
    const std::set<std::string> left = names();
    EXPECT_EQ(left.size(), before.size() + 2);
    EXPECT_EQ(std::ranges::count_if(
                  left, [](const std::string& name) { return name.ends_with("-journal"); }),
              1);
  }
  const int failed = backUpWithin(256 << 10, false);
  EXPECT_TRUE(WIFEXITED(failed) && WEXITSTATUS(failed) == 2) << failed;
  EXPECT_EQ(names(), before);

  BackUpSqlite(file, folder / "copy.db");
  std::set<std::string> after = before;
  after.insert("copy.db");
  EXPECT_EQ(names(), after);
  EXPECT_EQ(OutsideSqlite(folder / "copy.db", "PRAGMA integrity_check"), "ok\n");
  EXPECT_EQ(OutsideSqlite(folder / ".copy.db.backup", "PRAGMA integrity_check"), "ok\n");
}

TEST_F(StoredDataTest, AFileThatMayGrowNoMoreGivesErrorAnswersAndTheServerGoesOn) {
  LocalServer server({.DataDirectory = files / "data", .Workers = 2});
  ProtocolClient ada(server.Address());
  ASSERT_EQ(ErrorOf(ada.Register("Ada", "pass-word")), "");

  std::uintmax_t largest = 0;
  for (const auto& file : fs::directory_iterator(files / "data"))
    largest = std::max(largest, file.file_size());
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit tight = before;
  tight.rlim_cur = largest + 8192;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  std::string error;
  int kept = 0;
  for (; kept < 16 && error.empty(); ++kept)
    error = ErrorOf(ada.Send(Document(fmt::format("n{}", kept), std::string(200 << 10, 'x'))));
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_EQ(error, "internal error");
  EXPECT_EQ(Read(ada, fmt::format("n{}", kept - 1)), "");  // Nothing of the refused write.
  EXPECT_EQ(ErrorOf(ada.Send(Document("after", "{}"))), "");
  EXPECT_EQ(Read(ada, "after"), "{}");
}

TEST_F(StoredDataTest, ADatabaseThatMayGrowNoMoreGivesErrorAnswersAndTheServerGoesOn) {
  PostgresInstance confined(4 << 20);
  LocalServer server({.DataDirectory = files / "data", .Database = confined.NewDatabase()});
  ProtocolClient ada(server.Address());
  ASSERT_EQ(ErrorOf(ada.Register("Ada", "pass-word")), "");

  // Letters that PostgreSQL cannot compress, so that each document takes its full size.
  Random random(7);
  const auto document = [&] {
    std::string text(200 << 10, ' ');
    for (char& letter : text) letter = static_cast<char>('a' + random.Range(0, 25));
    return text;
  };
  std::string error;
  int kept = 0;
  for (; kept < 40 && error.empty(); ++kept)
    error = ErrorOf(ada.Send(Document(fmt::format("n{}", kept), document())));

  EXPECT_EQ(error, "internal error");
  EXPECT_EQ(Read(ada, fmt::format("n{}", kept - 1)), "");  // Nothing of the refused write.
  EXPECT_EQ(ErrorOf(ada.Send(Document("after", "{}"))), "");
  EXPECT_EQ(Read(ada, "after"), "{}");
}

// Each store: SQLite in the server's folder, and a PostgreSQL database.
class EachStoreTest : public StoredDataTest, public testing::WithParamInterface<bool> {
 protected:
  std::string Database() const {
    return GetParam() ? PostgresInstance::Shared().NewDatabase() : std::string();
  }
};

INSTANTIATE_TEST_SUITE_P(Stores, EachStoreTest, testing::Bool(),
                         [](const auto& store) { return store.param ? "PostgreSQL" : "SQLite"; });

TEST_P(EachStoreTest, AKillInTheMiddleOfABurstLosesNoAnsweredWriteAndDoublesNone) {
  const std::string database = Database();
  std::optional<ServerProcess> server(std::in_place, files / "data", database);
  ProtocolClient ada(server->Address());
  ASSERT_EQ(ErrorOf(ada.Register("Ada", "pass-word")), "");

  std::atomic<int> sent = 0, answered = 0, stopped = 0;
  std::vector<std::future<void>> depositors;
  for (int i = 0; i < 8; ++i) {
    depositors.push_back(std::async(std::launch::async, [&] {
      ProtocolClient client(server->Address());
      client.UserId = ada.UserId;
      client.Session = ada.Session;
      orbell::RequestPurchase2 deposit;
      deposit.Product.Name = "deposit_coin";
      deposit.NumberOfProducts = 1;
      while (true) {
        ++sent;
        const std::string error = ErrorOf(client.Send(deposit));
        if (!error.empty()) {
          if (answered < 300) ADD_FAILURE() << error;
          ++stopped;
          return;
        }
        ++answered;
      }
    }));
  }
  while (answered < 300 && stopped == 0) std::this_thread::yield();
  server->Kill();
  for (auto& depositor : depositors) depositor.get();

  server.emplace(files / "data", database);
  ProtocolClient after(server->Address());
  after.UserId = ada.UserId;
  after.Session = ada.Session;
  orbell::RequestGetMultipleBalances balances;
  balances.Currencies = {1};
  const auto wallets = FromJson<orbell::GetMultipleBalancesResponse>(after.Send(balances)).Wallet;
  ASSERT_EQ(wallets.size(), 1u);
  EXPECT_GE(wallets[0].Amount, 500 + answered);
  EXPECT_LE(wallets[0].Amount, 500 + sent);
}

TEST_F(StoredDataTest, TwoServersOnOneDatabaseServeOnePopulation) {
  const std::string database = PostgresInstance::Shared().NewDatabase();
  // Started together, they lay out the tables in turn.
  auto starting = std::async(std::launch::async, [&] {
    return std::make_unique<LocalServer>(
        ServerOptions{.DataDirectory = files / "a", .Database = database, .Workers = 4});
  });
  LocalServer b({.DataDirectory = files / "b", .Database = database, .Workers = 4});
  const std::unique_ptr<LocalServer> a = starting.get();

  ProtocolClient onA(a->Address());
  ASSERT_EQ(ErrorOf(onA.Register("Ada", "pass-word")), "");
  ProtocolClient onB(b.Address());
  onB.UserId = onA.UserId;
  onB.Session = onA.Session;
  ASSERT_EQ(ErrorOf(onB.Send(Document("n", R"({"from":"b"})"))), "");
  EXPECT_EQ(Read(onA, "n"), R"({"from":"b"})");

  // Deposits through both at once all count, once each.
  std::vector<std::future<void>> depositors;
  for (int i = 0; i < 8; ++i) {
    depositors.push_back(std::async(std::launch::async, [&, i] {
      ProtocolClient client(i % 2 ? a->Address() : b.Address());
      client.UserId = onA.UserId;
      client.Session = onA.Session;
      orbell::RequestPurchase2 deposit;
      deposit.Product.Name = "deposit_coin";
      deposit.NumberOfProducts = 1;
      for (int j = 0; j < 10; ++j) EXPECT_EQ(ErrorOf(client.Send(deposit)), "");
    }));
  }
  for (auto& depositor : depositors) depositor.get();
  orbell::RequestGetMultipleBalances balances;
  balances.Currencies = {1};
  const auto wallets = FromJson<orbell::GetMultipleBalancesResponse>(onB.Send(balances)).Wallet;
  ASSERT_EQ(wallets.size(), 1u);
  EXPECT_EQ(wallets[0].Amount, 500 + 80);
}

}  // namespace
}  // namespace tessary::server
