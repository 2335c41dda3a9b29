/*
 * Registers the console options of one running game and carries them out. Initialize starts the
 * registration without waiting for it, and the id of each option is kept so that it can be removed
 * later. Winning and losing both pass through EndWith, which hands a result to the game state
 * controller, while resetting clears the stored progress and opens the meta scene's scope.
 */
#include "puzzle/view/debug/core_debugger_initialization_adapter.h"

#include "app/shell/game/game_result_data.h"
#include "app/shell/settings/meta_settings.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/user_state_controller.h"
#include "app/ui/debug_console/debug_console.h"
#include "foundation/scopes/scope_initializer.h"
#include "puzzle/model/game/cheat_result.h"
#include "puzzle/model/game/game_state.h"
#include "puzzle/model/game/game_state_controller.h"
#include "puzzle/model/game/game_state_persistence_controller.h"
#include "puzzle/view/power_ups/hint_power_up_button_controller.h"

namespace tessary::puzzle {

Task<> CoreDebuggerInitializationAdapter::Initialize() {
  // Waiting here would hold up the initialization until the console has started.
  TryEnableOptions().Forget();
  co_return;
}

Task<> CoreDebuggerInitializationAdapter::TryEnableOptions() {
  if (!co_await _console.WaitUntilStarted()) co_return;
  const std::string group(kGroup);
  // The setter does nothing, so the text only shows the file name, read afresh through the getter.
  _optionDefinitions.push_back(_console.AddText(
      "Level data", group, 0,
      [this] { return std::optional<std::string>(_gameState.LevelFileName); },
      [](std::optional<std::string>) {}));
  // This is decided once, at registration: a player already at the unlock level does not get the
  // button.
  if (_userState.WonLevels() < _metaApplicationSetting.GetMetaUnlockLevel()) {
    _optionDefinitions.push_back(
        _console.AddButton("Skip to unlock meta", group, 0, [this] { SkipToUnlockMeta(); }));
  }
  _optionDefinitions.push_back(
      _console.AddButton("Reset Level Progression", group, 0, [this] { ResetLevelProgress(); }));
  // The word count is read when the button is pressed, not when it is added.
  _optionDefinitions.push_back(_console.AddButton(
      "Win current level", group, 0, [this] { WinLevel(_gameState.CompletedWordsByPlayer); }));
  _optionDefinitions.push_back(
      _console.AddButton("Lose current level", group, 0, [this] { LoseLevel(); }));
  _optionDefinitions.push_back(
      _console.AddButton("Display all hints", group, 0, [this] { DisplayAllHints(); }));
}

// The options belong to this game's scope, which ends with its scene.
void CoreDebuggerInitializationAdapter::RemoveOptionDefinitions() {
  // The callbacks hold this object, so none may stay in the console after it is gone.
  for (const int option : _optionDefinitions) _console.RemoveOption(option);
  _optionDefinitions.clear();
}

void CoreDebuggerInitializationAdapter::SkipToUnlockMeta() {
  // One win short of the unlock level, as the current level is then ended as won: for an unlock at
  // 5, 4 is stored.
  _userState.SetWonLevels(_metaApplicationSetting.GetMetaUnlockLevel() - 1);
  _userStateController.WritePlayerUserState(_userState, true);
  WinLevel(10);
}

void CoreDebuggerInitializationAdapter::ResetLevelProgress() {
  _gameStatePersistenceController.ClearAll();
  _userState.ResetProgress();
  _userStateController.WritePlayerUserState(_userState, true);
  // The scope is opened last, after the saved game and the progress have been cleared.
  _scopeInitializer.InitializeScope(_metaApplicationSetting.Settings().MetaScene).Forget();
}

void CoreDebuggerInitializationAdapter::WinLevel(int wordsCompleted) {
  // The streak in the result already counts this win, so 2 before it gives 3.
  EndWith(CheatWinResult(_gameState, _userState.RoundStreak() + 1, wordsCompleted));
}

void CoreDebuggerInitializationAdapter::LoseLevel() {
  EndWith({.GameResult = GameResult::Lose,
           .HardBot = _gameState.IsHardBot,
           .WordsCompleted = _gameState.CompletedWordsByPlayer,
           .OpponentScore = 100,
           .BoardId = _gameState.LevelName,
           .GameFinishReason = GameFinishReason::Cheat});
}

void CoreDebuggerInitializationAdapter::EndWith(const GameResultData& result) {
  // The reason is set first, so that it is in the state by the time the game over is handled.
  _gameState.FinishReason = GameFinishReason::Cheat;
  _gameStateController.GameOver(result);
}

void CoreDebuggerInitializationAdapter::DisplayAllHints() { _hintController.DisplayAllHints(); }

}  // namespace tessary::puzzle
