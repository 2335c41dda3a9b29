// The games' menu's options in the debug console: a challenge from a random bot, and the removal of
// every game. They go with the menu's scene.
#pragma once

#include <vector>

#include "foundation/scopes/initialization_adapter.h"

namespace tessary {
class AsyncGamesModel;
class DebugConsole;
}  // namespace tessary

namespace tessary::menu {

class AsyncMetaDebuggerInitializationAdapter final : public InitializationAdapter {
 public:
  static constexpr std::string_view kCategory = "Async Games";

  AsyncMetaDebuggerInitializationAdapter(DebugConsole& console, AsyncGamesModel& asyncGamesModel)
      : _console(console), _asyncGamesModel(asyncGamesModel) {}
  ~AsyncMetaDebuggerInitializationAdapter() override;

  Task<> Initialize() override;
  void AddChallenge();
  void RemoveAllGames();

 private:
  Task<> TryEnableOptions();

  DebugConsole& _console;
  AsyncGamesModel& _asyncGamesModel;
  std::vector<int> _optionDefinitions;
};

}  // namespace tessary::menu
