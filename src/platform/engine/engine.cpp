/*
 * Drives the game frame by frame, either through a desktop window or headless on a virtual clock.
 * Both run loops end on a signal or a quit request, and then call World::Quit once. Agent commands
 * go through the driver, whose callback runs a frame and then looks for a reason to stop, so even
 * a long command learns of it.
 */
#include "platform/engine/engine.h"

#include <unistd.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "platform/engine/agent/agent.h"
#include "platform/engine/agent/agent_port.h"
#include "platform/engine/agent/line_reader.h"
#include "platform/engine/animation/motion_types.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/desktop.h"
#include "platform/engine/draw/draw_types.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/physics/physics_space.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/ui_types.h"

namespace tessary {
namespace {

// How long a waiting agent may take to notice a signal.
constexpr std::chrono::milliseconds kAgentPatience = 100ms;

// A signal handler may portably write little more than this type, so it only sets the flag and the
// loops poll it.
volatile std::sig_atomic_t wasSignalled = 0;

// So that an interrupted game still saves.
void CatchSignals() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP})
    std::signal(number, [](int) { wasSignalled = 1; });
  // Writing to a pipe or socket whose reader has gone then fails with an error instead of ending
  // the process.
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

void EquipWorld() {
  TypeRegistry& types = AssetCatalog::Current().Types();
  RegisterDrawTypes(types);
  RegisterUiTypes(types);
  RegisterMotionTypes(types);
  RegisterPhysicsTypes(types);
  EventSystem::Current();
}

Engine::Engine(const EngineOptions& options)
    : _loop(options.Headless ? TimeMode::Virtual : TimeMode::Real) {
  EquipWorld();
  if (options.Headless) {
    _clock.emplace();
    Screen::Resize(options.WindowSize.value_or(Screen::kDefaultSize));
  } else {
    _desktop = std::make_unique<Desktop>(options.Title, options.WindowSize);
  }
  _driver = std::make_unique<Driver>([this] {
    RunFrame();
    HearStop();
  });
  if (options.AgentPort) _agentPort = std::make_unique<AgentPort>(*options.AgentPort);
}

// Defined here because the unique_ptr members need the complete types, which the header only
// forward-declares.
Engine::~Engine() = default;

void Engine::RunFrame() { _desktop ? _desktop->RunFrame() : _loop.RunFrame(); }

bool Engine::ShouldStop() const { return wasSignalled || _world.IsQuitRequested(); }

// Between the frames of a long command, which would otherwise hold the loops below.
void Engine::HearStop() {
  if (_agentInput) _agentInput->Collect();
  if (wasSignalled || (_agentInput && _agentInput->HasEnded())) _world.RequestQuit();
}

void Engine::ServeAgentPort() {
  if (_agentPort) _agentPort->Serve(*_driver);
}

void Engine::Run() {
  CatchSignals();
  while (!ShouldStop()) {
    RunFrame();
    ServeAgentPort();
    // Headless frames return at once, so without this pause the loop would spin.
    if (!_desktop) std::this_thread::sleep_for(MainLoop::kFrame);
  }
  _world.Quit();
}

void Engine::RunWithAgent() {
  CatchSignals();
  _agentInput = std::make_unique<LineReader>(STDIN_FILENO);
  while (!ShouldStop() && !_agentInput->HasEnded()) {
    // With a window the read must not wait, or frames would stall; headless it waits up to 100 ms
    // before the loop checks for a signal again.
    if (const auto command = _agentInput->Read(_desktop ? 0ms : kAgentPatience)) {
      std::cout << AnswerAgentCommand(*_driver, *command) << std::endl;
    } else if (_desktop) {
      RunFrame();
    }
    ServeAgentPort();
  }
  _world.Quit();
}

}  // namespace tessary
