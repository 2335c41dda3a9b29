#include "menu/debug/async_meta_debugger_initialization_adapter.h"

#include "app/meta/async_games/async_games_model.h"
#include "app/ui/debug_console/debug_console.h"

namespace tessary::menu {

AsyncMetaDebuggerInitializationAdapter::~AsyncMetaDebuggerInitializationAdapter() {
  for (const int option : _optionDefinitions) _console.RemoveOption(option);
}

Task<> AsyncMetaDebuggerInitializationAdapter::Initialize() {
  TryEnableOptions().Forget();
  co_return;
}

Task<> AsyncMetaDebuggerInitializationAdapter::TryEnableOptions() {
  if (!co_await _console.WaitUntilStarted()) co_return;
  const std::string group(kCategory);
  _optionDefinitions.push_back(
      _console.AddButton("Add a challenge", group, 0, [this] { AddChallenge(); }));
  _optionDefinitions.push_back(
      _console.AddButton("Remove all games", group, 0, [this] { RemoveAllGames(); }));
}

void AsyncMetaDebuggerInitializationAdapter::AddChallenge() {
  _asyncGamesModel.CreateInvitation(std::nullopt);
}

void AsyncMetaDebuggerInitializationAdapter::RemoveAllGames() {
  _asyncGamesModel.RemoveGames(_asyncGamesModel.GetAllGames());
}

}  // namespace tessary::menu
