// The running engine: the main loop, the world, and the window unless it is headless.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/async/main_loop.h"
#include "platform/core/time/virtual_clock.h"
#include "platform/engine/scene/world.h"

namespace tessary {

class AgentPort;
class Desktop;
class Driver;
class LineReader;

// Registers the engine's own types and starts the systems that must run from the first frame.
void EquipWorld();

struct EngineOptions {
  std::string Title;
  // No window and no sound device; time is virtual.
  bool Headless = false;
  std::optional<IVec2> WindowSize;
  // Also obey the test agent on this loopback port, for a test process outside the game.
  std::optional<std::uint16_t> AgentPort;
};

class Engine {
 public:
  // Throws, with one line for the player, if the window cannot be opened.
  explicit Engine(const EngineOptions& options);
  ~Engine();

  // Runs frames until the window is closed, the game asks to quit or the process is told to end.
  void Run();
  // The same, while obeying the test agent's commands on standard input. Headless, frames run only
  // on command.
  void RunWithAgent();

  // Null unless headless.
  VirtualClock* GetVirtualClock() { return _clock ? &*_clock : nullptr; }

  // With a window this takes as long as a frame of the display; headless it returns at once.
  void RunFrame();

 private:
  bool ShouldStop() const;
  // A signal, or the end of the agent's input, asks the world to quit.
  void HearStop();
  void ServeAgentPort();

  MainLoop _loop;
  std::optional<VirtualClock> _clock;
  // Outlives the world, whose systems may still use the display or the sound device as they end.
  std::unique_ptr<Desktop> _desktop;
  World _world;
  std::unique_ptr<Driver> _driver;
  std::unique_ptr<tessary::AgentPort> _agentPort;
  // Standard input, while the agent obeys it.
  std::unique_ptr<LineReader> _agentInput;
};

}  // namespace tessary
