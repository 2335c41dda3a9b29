// A developer's tool that walks through the level sequence and saves two pictures of each board,
// as dealt and with every hint shown. It plays no game: it declares each level won and starts the
// next, until the tester's number of levels has been started. One follows every game, and only in
// a development run with the export switched on does it act.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/async/task.h"
#include "platform/core/time/seconds.h"

namespace tessary {

namespace puzzle {
class BoardController;
class CoreInput;
class CoreOutput;
class GameState;
class GameStateController;
class HintPowerUpButtonController;
}  // namespace puzzle
class CoreMetaController;
class GameOverScreenController;
struct GameResultData;
struct LevelTester;
struct LoadedLevelData;

class LevelExportSystem final : public Owner {
 public:
  LevelExportSystem(const LevelTester& levelTester, puzzle::CoreInput& coreInput,
                    puzzle::CoreOutput& coreOutput, CoreMetaController& coreMetaController,
                    puzzle::BoardController& boardController, puzzle::GameState& gameState,
                    puzzle::GameStateController& gameStateController,
                    GameOverScreenController& gameOverScreenController,
                    puzzle::HintPowerUpButtonController& hintController);

  // `prefix`, the number of started levels, "_", the level's name and ".png". A name that is
  // missing becomes "UnknownLevel", and what a file name may not hold becomes "-".
  static std::filesystem::path FileName(const std::string& prefix, int startedLevels,
                                        const std::optional<LoadedLevelData>& level);

  // Captures the screen as it is drawn now.
  void ExportBoardImage(const std::string& path);

 private:
  bool ShouldGoOn() const;
  void OnBoardInitialized();
  void OnCoreGameCompleted(const GameResultData& result);
  Task<> OnBoardInitializedAsync();
  Task<> WinLevel(Seconds delay);
  Task<> LoadNextLevel(Seconds delay);

  const LevelTester& _levelTester;
  puzzle::CoreInput& _coreInput;
  CoreMetaController& _coreMetaController;
  puzzle::GameState& _gameState;
  puzzle::GameStateController& _gameStateController;
  GameOverScreenController& _gameOverScreenController;
  puzzle::HintPowerUpButtonController& _hintController;
  bool _starterLettersShown = false;
};

}  // namespace tessary
