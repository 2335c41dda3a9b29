// tessary-device-server: the device-automation server of a desktop test host.
//
//   tessary-device-server [--address A] [--port N] [-pa BASE] [--agent-port N] [-- GAME WORDS]
#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/automation/service_addresses.h"
#include "tools/device_server/desktop_device_server.h"

int main(int argc, char** argv) {
  // The launcher names the base path "-pa", which is no short option here.
  std::vector<char*> words(argv, argv + argc);
  std::string longForm = "--base-path";
  for (char*& word : words)
    if (std::string_view(word) == "-pa") word = longForm.data();

  tessary::automation::DesktopDeviceServer::Options options;
  options.AgentPort = tessary::automation::ServiceAddresses::FromEnvironment().AgentPort;
  CLI::App app("The device-automation server of a desktop test host", "tessary-device-server");
  app.add_option("--address", options.Address, "Where to listen (loopback by default)");
  app.add_option("--port", options.Port, "The port");
  app.add_option("--base-path", options.BasePath, "The WebDriver base path (-pa)");
  app.add_option("--agent-port", options.AgentPort, "The game's agent port");
  app.add_option("game", options.GameArguments, "More words for the game, after --");
  try {
    app.parse(static_cast<int>(words.size()), words.data());
  } catch (const CLI::ParseError& failure) {
    return app.exit(failure);
  }
  // A test host without a display runs the game without a window.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    options.GameArguments.push_back("--headless");
  try {
    tessary::automation::DesktopDeviceServer server(options);
    server.Bind();
    // Stopping ends the games of open sessions, which is no work for a signal handler.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    std::thread([&server, stops] {
      int number = 0;
      sigwait(&stops, &number);
      server.Stop();
    }).detach();
    std::cout << "listening on http://" << options.Address << ":" << options.Port
              << options.BasePath << std::endl;
    server.Serve();
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << std::endl;
    return 1;
  }
}
