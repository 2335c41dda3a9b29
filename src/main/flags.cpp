/*
 * Turns the command line into a Flags value. The options write into one local Flags while CLI11
 * parses, and ParseFlags returns it, or an exit code if the parse stops early. ParseWindowSize
 * reports a bad size with CLI11's own error type, so it leaves by the same path as any other
 * mistake.
 */
#include "main/flags.h"

#include "platform/engine/agent/agent_port.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace tessary {
namespace {

// Both limits are allowed values and hold for the width and the height alike.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

IVec2 ParseWindowSize(const std::string& text) {
  IVec2 size{0};
  char between = 0;
  std::istringstream input(text);
  input >> size.x >> between >> size.y;
  // The whole text has to be used up: 540x1080 passes, but 540x1080px leaves letters over and is
  // refused. A size out of range is refused, not corrected: 32x1080 clamps to 64x1080, which
  // differs from what was read.
  if (!input || !input.eof() || between != 'x' ||
      size != glm::clamp(size, kSmallestSide, kLargestSide)) {
    throw CLI::ValidationError("--window", "expected a size such as 540x1080");
  }
  return size;
}

}  // namespace

std::variant<Flags, int> ParseFlags(int argc, const char* const* argv) {
  Flags flags;
  CLI::App app("Tessary, the arrow-word game", "tessary");
  app.add_option("--data-dir", flags.DataDir, "Where the game keeps its data")->type_name("DIR");
  app.add_option("--server", flags.Server, "Use this server, not the embedded one")
      ->type_name("URL");
  app.add_option("--profile", flags.Profile, "The embedded server's settings profile")
      ->type_name("NAME");
  app.add_option("--content", flags.Content, "What the embedded server serves")
      ->check(CLI::ExistingDirectory);
  app.add_option("--config", flags.Config, "Overrides of config/tessary.json")
      ->check(CLI::ExistingFile);
  app.add_option("--level-tester", flags.LevelTester, "Play the board that this JSON file names")
      ->check(CLI::ExistingFile);
  app.add_option_function<std::string>(
         "--window", [&](const std::string& size) { flags.Window = ParseWindowSize(size); },
         "The window's size in pixels")
      ->type_name("WxH");
  app.add_option("--seed", flags.Seed, "Makes chance repeatable")->type_name("N");
  app.add_flag("--tap-notification", flags.TapNotification,
               "Start as if from a tap on the newest notification that is due");
  app.add_flag("--headless", flags.Headless, "No window and no sound; time is virtual");
  app.add_flag("--agent", flags.Agent, "Obey JSON commands on standard input");
  // The value may be left out, in which case the default text supplies the port. Without the
  // option, AgentPort stays empty.
  app.add_option_function<std::uint16_t>(
         "--agent-port", [&](std::uint16_t port) { flags.AgentPort = port; },
         "Also obey them on this loopback port (a development run; 13000 if no port is given)")
      ->type_name("PORT")
      ->expected(0, 1)
      ->default_str(std::to_string(AgentPort::kDefaultPort));
  // A name without dashes makes this a positional argument.
  app.add_option("link", flags.Link,
                 "A link to open; with the game already running on the data, it goes to that game")
      ->type_name("LINK");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return std::string(error.what()) + " (see --help)\n";
  });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& failure) {
    // A request for help also arrives here, as an error whose exit code is 0.
    return app.exit(failure);
  }
  return flags;
}

}  // namespace tessary
