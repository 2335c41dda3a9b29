// The puzzle's options in the debug console while a game is on screen: win, lose or skip the
// level, reset the progression, show every hint, and the level's file. They go with the game.
#pragma once

#include <vector>

#include "foundation/scopes/initialization_adapter.h"

namespace tessary {
class CoreMetaProgressionUserStateModel;
class DebugConsole;
class IScopeInitializer;
class MetaApplicationSetting;
class UserStateController;
struct GameResultData;
}  // namespace tessary

namespace tessary::puzzle {

class GameState;
class GameStateController;
class GameStatePersistenceController;
class HintPowerUpButtonController;

// The references are borrowed: what they point to must outlive this object, because the console's
// callbacks use them and the destructor still calls the console.
class CoreDebuggerInitializationAdapter final : public InitializationAdapter {
 public:
  // Passed as the group of every option added here.
  static constexpr std::string_view kGroup = "Core";

  CoreDebuggerInitializationAdapter(DebugConsole& console,
                                    CoreMetaProgressionUserStateModel& userState,
                                    IScopeInitializer& scopeInitializer,
                                    GameStateController& gameStateController,
                                    GameStatePersistenceController& gameStatePersistenceController,
                                    UserStateController& userStateController, GameState& gameState,
                                    HintPowerUpButtonController& hintController,
                                    MetaApplicationSetting& metaApplicationSetting)
      : _console(console),
        _userState(userState),
        _scopeInitializer(scopeInitializer),
        _gameStateController(gameStateController),
        _gameStatePersistenceController(gameStatePersistenceController),
        _userStateController(userStateController),
        _gameState(gameState),
        _hintController(hintController),
        _metaApplicationSetting(metaApplicationSetting) {}
  ~CoreDebuggerInitializationAdapter() override { RemoveOptionDefinitions(); }

  // The returned task does not wait for the options, which may appear later.
  Task<> Initialize() override;

  // Stores the progress before ending the level, and reports a fixed 10 completed words.
  void SkipToUnlockMeta();
  // Does not end the current game through a result; it goes straight to the meta scene's scope.
  void ResetLevelProgress();
  // The count goes into the result as given, without a check against the board.
  void WinLevel(int wordsCompleted);
  // Reports the player's own word count against a fixed opponent score of 100.
  void LoseLevel();
  void DisplayAllHints();

 private:
  // Adds nothing when the wait for the console reports failure.
  Task<> TryEnableOptions();
  // Empties the list as well, so that a second call removes nothing twice.
  void RemoveOptionDefinitions();
  // Marks the game as finished by a cheat, whichever way it ended.
  void EndWith(const GameResultData& result);

  DebugConsole& _console;
  CoreMetaProgressionUserStateModel& _userState;
  IScopeInitializer& _scopeInitializer;
  GameStateController& _gameStateController;
  GameStatePersistenceController& _gameStatePersistenceController;
  UserStateController& _userStateController;
  GameState& _gameState;
  HintPowerUpButtonController& _hintController;
  MetaApplicationSetting& _metaApplicationSetting;
  // Ids that the console gave out, in the order of adding; empty until the registration has run.
  std::vector<int> _optionDefinitions;
};

}  // namespace tessary::puzzle
