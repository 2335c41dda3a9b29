// tessary-server: the game server on its own, until it is interrupted. Several of them may share
// one PostgreSQL database, and so serve one population of players.
#include <fmt/format.h>

#include <sys/stat.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

#include "platform/core/config/app_config.h"
#include "server/core/database.h"
#include "server/local_server.h"

int main(int argc, char** argv) {
  using namespace tessary;

  server::ServerOptions options;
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
  flags.add_option("--backup", backup,
                   "Writes a copy of the database in --data-dir to this file, beside the server "
                   "that runs on it, and ends");
  CLI11_PARSE(flags, argc, argv);
  // A shared server writes for many: its commits reach the disk at the checkpoints.
  options.FlushEveryCommit = false;

  // Whatever the server writes is its owner's alone.
  umask(077);

  // Blocked before any thread starts, so that they reach only the wait below.
  sigset_t interruptions;
  sigemptyset(&interruptions);
  sigaddset(&interruptions, SIGINT);
  sigaddset(&interruptions, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

  try {
    if (!backup.empty()) {
      if (!options.Database.empty())
        throw std::runtime_error("A database in PostgreSQL is backed up with its own tools");
      server::BackUpSqlite(options.DataDirectory / "server.db", backup);
      fmt::print("backed up to {}\n", backup.string());
      return 0;
    }
    AppConfig::Use(AppConfig::Load(config));
    const server::LocalServer server(options);
    fmt::print("listening on {}\n", server.ApiUrl());
    std::fflush(stdout);
    int received = 0;
    sigwait(&interruptions, &received);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tessary-server: {}\n", error.what());
    return 1;
  }
}
