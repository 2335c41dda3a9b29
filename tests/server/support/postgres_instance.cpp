#include "server/support/postgres_instance.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "server/core/http_server.h"

namespace tessary::server {
namespace {

namespace fs = std::filesystem;

// Debian keeps each major version's programs apart; the newest is taken.
fs::path FindPrograms() {
  if (const char* given = std::getenv("TESSARY_POSTGRES_BIN")) return given;
  fs::path newest;
  std::error_code missing;
  for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", missing)) {
    if (fs::exists(version.path() / "bin/initdb") && version.path() > newest)
      newest = version.path() / "bin";
  }
  if (newest.empty()) throw std::runtime_error("PostgreSQL is not installed (see packages.txt)");
  return newest;
}

// Runs a program, as `user` when this process is root, and waits for it. A `largestFile` other than
// 0 limits the size of every file that it and its children write.
void Run(const std::vector<std::string>& command, const passwd* user,
         std::uintmax_t largestFile = 0) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("Cannot start a program");
  if (child == 0) {
    if (user &&
        (setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0))
      _exit(126);
    const rlimit limit{.rlim_cur = largestFile, .rlim_max = largestFile};
    if (largestFile > 0 && setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    std::vector<char*> arguments;
    for (const std::string& argument : command)
      arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execv(arguments[0], arguments.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(fmt::format("{} failed", command[0]));
}

const passwd* Unprivileged() {
  if (geteuid() != 0) return nullptr;
  for (const char* name : {"postgres", "nobody"}) {
    if (const passwd* user = getpwnam(name)) return user;
  }
  throw std::runtime_error("There is no unprivileged user to run PostgreSQL as");
}

constexpr int kStartAttempts = 5;

int FreePort() {
  const auto socket = HttpServer::Listen("127.0.0.1", 0);
  if (!socket) throw std::runtime_error("No free port");
  const int port = HttpServer::PortOf(*socket);
  close(*socket);
  return port;
}

void Execute(const std::string& address, const std::string& statement) {
  const std::unique_ptr<PGconn, void (*)(PGconn*)> connection(PQconnectdb(address.c_str()),
                                                              PQfinish);
  if (PQstatus(connection.get()) != CONNECTION_OK)
    throw std::runtime_error(PQerrorMessage(connection.get()));
  const std::unique_ptr<PGresult, void (*)(PGresult*)> result(
      PQexec(connection.get(), statement.c_str()), PQclear);
  if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
    throw std::runtime_error(PQerrorMessage(connection.get()));
}

}  // namespace

PostgresInstance& PostgresInstance::Shared() {
  static PostgresInstance instance;
  return instance;
}

PostgresInstance::PostgresInstance(std::uintmax_t largestFile) : _programs(FindPrograms()) {
  const passwd* user = Unprivileged();
  std::string folder = (fs::temp_directory_path() / "tessary-postgres-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make a temporary folder");
  _folder = folder;
  if (user && chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0)
    throw std::runtime_error("Cannot hand the folder to PostgreSQL's user");

  const std::string data = (_folder / "data").string();
  Run({(_programs / "initdb").string(), "-D", data, "-U", "tessary", "-A", "trust", "-E", "UTF8",
       "--locale=C", "--no-sync", "--wal-segsize=1"},
      user);
  // A port found free may be taken by another test's server before PostgreSQL binds it: then it
  // starts on another.
  for (int attempt = 1;; ++attempt) {
    _port = FreePort();
    try {
      Run({(_programs / "pg_ctl").string(), "-D", data, "-l", (_folder / "log").string(), "-w",
           "-o",
           fmt::format("-p {} -k {} -c listen_addresses=127.0.0.1 -c fsync=off -c "
                       "synchronous_commit=off -c full_page_writes=off -c max_connections=100 -c "
                       "shared_buffers=16MB",
                       _port, _folder.string()),
           "start"},
          user, largestFile);
      return;
    } catch (const std::runtime_error&) {
      if (attempt == kStartAttempts) throw;
    }
  }
}

PostgresInstance::~PostgresInstance() {
  try {
    Run({(_programs / "pg_ctl").string(), "-D", (_folder / "data").string(), "-m", "immediate",
         "-w", "stop"},
        Unprivileged());
  } catch (const std::exception&) {
    // What is left is removed below all the same.
  }
  std::error_code ignored;
  fs::remove_all(_folder, ignored);
}

std::string PostgresInstance::NewDatabase() {
  const std::string name = fmt::format("test_{}_{}", getpid(), ++_databases);
  Execute(fmt::format("postgresql://tessary@127.0.0.1:{}/postgres", _port),
          fmt::format("CREATE DATABASE {}", name));
  return fmt::format("postgresql://tessary@127.0.0.1:{}/{}", _port, name);
}

std::string TestDatabase() {
  const char* kind = std::getenv("TESSARY_TEST_DATABASE");
  if (!kind || std::string_view(kind) != "postgresql") return "";
  return PostgresInstance::Shared().NewDatabase();
}

}  // namespace tessary::server
