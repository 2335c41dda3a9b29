// tessary-server: the local game server on its own, until it is interrupted.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "platform/core/config/app_config.h"
#include "server/local_server.h"

int main(int argc, char** argv) {
  using namespace tessary;

  server::ServerOptions options;
  std::filesystem::path config;
  CLI::App flags("The local game server of Tessary");
  flags.add_option("--data-dir", options.DataDirectory, "Where the database lies")->required();
  flags.add_option("--port", options.Port, "0 picks a free one")->check(CLI::Range(0, 65535));
  flags.add_option("--profile", options.Profile, "A set of overrides in the content's profiles/");
  flags.add_option("--content", options.ContentDirectory, "Settings, catalogue and boards");
  flags.add_option("--config", config, "Overrides config/tessary.json");
  CLI11_PARSE(flags, argc, argv);

  // Blocked before any thread starts, so that they reach only the wait below.
  sigset_t interruptions;
  sigemptyset(&interruptions);
  sigaddset(&interruptions, SIGINT);
  sigaddset(&interruptions, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

  try {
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
