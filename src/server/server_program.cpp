/*
 * Turns the command line into ServerOptions, then either copies the SQLite database to a file or
 * runs a LocalServer until SIGINT or SIGTERM comes. The order of the run matters: the
 * configuration is set before the server is built, and the signals are blocked before the server
 * starts its threads, which inherit the mask. On the way out the server goes first, then the
 * signal mask, and last the umask. An exception after parsing becomes one line on standard error
 * and status 1.
 */
#include "server/server_program.h"

#include <fmt/format.h>

#include <pthread.h>
#include <sys/stat.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

#include "platform/core/config/app_config.h"
#include "server/core/database.h"
#include "server/local_server.h"

namespace tessary::server {
namespace {

// Interruptions reach only the wait of the thread that blocks them, as threads started meanwhile
// block them too; the mask that was there before comes back when this ends.
class BlockedInterruptions {
 public:
  BlockedInterruptions() {
    sigemptyset(&_blocked);
    sigaddset(&_blocked, SIGINT);
    sigaddset(&_blocked, SIGTERM);
    // A blocked signal stays pending, so an interruption during startup does not kill the process
    // halfway: Wait finds it and returns at once.
    pthread_sigmask(SIG_BLOCK, &_blocked, &_before);
  }
  ~BlockedInterruptions() { pthread_sigmask(SIG_SETMASK, &_before, nullptr); }
  BlockedInterruptions(const BlockedInterruptions&) = delete;
  BlockedInterruptions& operator=(const BlockedInterruptions&) = delete;

  void Wait() const {
    // Which of the two came makes no difference. sigwait also takes the signal off the pending
    // set, so it does not strike when the old mask returns.
    int received = 0;
    sigwait(&_blocked, &received);
  }

 private:
  sigset_t _blocked;
  sigset_t _before;
};

}  // namespace

int RunServerProgram(int argc, const char* const* argv) {
  ServerOptions options;
  std::filesystem::path config;
  CLI::App flags("The local game server of Tessary");
  flags.add_option("--data-dir", options.DataDirectory, "Where server.db and the port lie")
      ->required();
  flags.add_option("--port", options.Port, "0 picks a free one")->check(CLI::Range(0, 65535));
  flags.add_option("--profile", options.Profile, "A set of overrides in the content's profiles/");
  flags.add_option("--content", options.ContentDirectory, "Settings, catalogue and boards");
  flags.add_option("--config", config, "Overrides config/tessary.json");
  flags.add_option("--database", options.Database,
                   "A postgresql:// address to keep the data in, instead of server.db");
  flags.add_option("--listen", options.ListenAddress,
                   "The IPv4 address to take connections on, such as 0.0.0.0 for all");
  flags.add_option("--public-address", options.PublicAddress,
                   "Where players reach it through a proxy, such as https://games.example.org");
  std::filesystem::path backup;
  // Kept so that an empty file name can be told from a missing flag: both leave `backup` empty.
  const CLI::Option* backupFlag =
      flags.add_option("--backup", backup,
                       "Writes a copy of the database in --data-dir to this file, beside the "
                       "server that runs on it, and ends");
  try {
    flags.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help this way too; exit prints the text and gives 0 for help, another status
    // for a real mistake.
    return flags.exit(error);
  }
  // A shared server writes for many: its commits reach the disk at the checkpoints.
  options.FlushEveryCommit = false;

  // Whatever the server writes is its owner's alone.
  struct RestoredMask {
    ~RestoredMask() { umask(Before); }
    // What umask(077) returned, that is, the mask it replaced. Under 077 a file requested with
    // mode 0666 is created as 0600.
    mode_t Before;
  } const mask{umask(077)};
  try {
    if (backupFlag->count() > 0) {
      if (backup.empty()) throw std::runtime_error("--backup needs the name of the file to write");
      if (!options.Database.empty())
        throw std::runtime_error("A database in PostgreSQL is backed up with its own tools");
      BackUpSqlite(options.DataDirectory / "server.db", backup);
      fmt::print("backed up to {}\n", backup.string());
      return 0;
    }
    AppConfig::Use(AppConfig::Load(config));
    const BlockedInterruptions interruptions;
    const LocalServer server(options);
    fmt::print("listening on {}\n", server.ApiUrl());
    // Standard output to a pipe is buffered in full, and the next call blocks: without this, a
    // process waiting to read the address would not see it.
    std::fflush(stdout);
    interruptions.Wait();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tessary-server: {}\n", error.what());
    return 1;
  }
}

}  // namespace tessary::server
