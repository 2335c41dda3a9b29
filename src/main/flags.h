// The program's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "platform/engine/math/vector.h"

namespace tessary {

// What is not given is empty.
struct Flags {
  std::filesystem::path DataDir;
  std::string Server;
  std::string Profile;
  std::filesystem::path Content;
  std::filesystem::path Config;
  std::filesystem::path LevelTester;
  std::optional<IVec2> Window;
  std::optional<std::uint32_t> Seed;
  // For a development run driven by a test process: the agent's loopback port.
  std::optional<std::uint16_t> AgentPort;
  // A link that opens the game at a feature, as a phone opens it.
  std::string Link;
  bool TapNotification = false;
  bool Headless = false;
  bool Agent = false;
};

// The flags, or the code to exit with once the help or a mistake has been printed.
std::variant<Flags, int> ParseFlags(int argc, const char* const* argv);

}  // namespace tessary
