/*
 * Drives one game by a chain of timed coroutines. The board's initialisation starts it: wait for
 * the starter letters, save the plain picture, show the hints, save the second picture, then end
 * the game as a cheated win. The completion event closes the game-over screen and starts the next
 * level. Each game has its own instance, so the starter-letter flag begins as false every time,
 * and the shared count of started levels is what ends the walk.
 */
#include "app/game/levels/level_export_system.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/game/flow/core_meta_controller.h"
#include "app/game/game_over/game_over_screen_controller.h"
#include "app/game/levels/level_tester.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/engine/draw/bitmap.h"
#include "platform/engine/draw/renderer.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/contract/core_output.h"
#include "puzzle/model/game/cheat_result.h"
#include "puzzle/model/game/game_state.h"
#include "puzzle/model/game/game_state_controller.h"
#include "puzzle/view/board/board_controller.h"
#include "puzzle/view/power_ups/hint_power_up_button_controller.h"

namespace tessary {
namespace {

// The pause around each capture, which gives the screen time to be drawn anew.
constexpr Seconds kCaptureStep = 250ms;
// Long enough for the hints to have shown and the won game to have been seen.
constexpr Seconds kWinDelay = 3s;
// Long enough for the game-over screen to have opened.
constexpr Seconds kNextLevelDelay = 4s;
constexpr std::string_view kUnknownLevel = "UnknownLevel";

// The characters that no file name may hold here.
bool IsForbiddenInFileName(char c) { return c == '/' || c == '\0'; }

}  // namespace

LevelExportSystem::LevelExportSystem(const LevelTester& levelTester, puzzle::CoreInput& coreInput,
                                     puzzle::CoreOutput& coreOutput,
                                     CoreMetaController& coreMetaController,
                                     puzzle::BoardController& boardController,
                                     puzzle::GameState& gameState,
                                     puzzle::GameStateController& gameStateController,
                                     GameOverScreenController& gameOverScreenController,
                                     puzzle::HintPowerUpButtonController& hintController)
    : _levelTester(levelTester),
      _coreInput(coreInput),
      _coreMetaController(coreMetaController),
      _gameState(gameState),
      _gameStateController(gameStateController),
      _gameOverScreenController(gameOverScreenController),
      _hintController(hintController) {
  // Without subscriptions the object stays idle for the whole game, so these conditions are the
  // only switch it needs.
  if (!_levelTester.DevelopmentRun || !_levelTester.EnableExport || !ShouldGoOn()) return;
  boardController.OnBoardInitialized.Subscribe(*this, [this] { OnBoardInitialized(); });
  // Kept as a flag because the letters may finish before or after the coroutine begins to wait.
  // Subscribing here catches both cases.
  boardController.OnAnyStarterLettersAnimationCompleted.Subscribe(
      *this, [this] { _starterLettersShown = true; });
  coreOutput.OnCoreGameCompleted.Subscribe(*this, &LevelExportSystem::OnCoreGameCompleted);
}

std::filesystem::path LevelExportSystem::FileName(const std::string& prefix, int startedLevels,
                                                  const std::optional<LoadedLevelData>& level) {
  // A level without a name is treated like a missing level.
  std::string name = level && !level->Name.empty() ? level->Name : std::string(kUnknownLevel);
  // Only the level's name is cleaned, so separators in the prefix still lead to a folder. Prefix
  // "out/", 3 started levels and the name "a/b" give "out/3_a-b.png".
  std::ranges::replace_if(name, IsForbiddenInFileName, '-');
  return fmt::format("{}{}_{}.png", prefix, startedLevels, name);
}

void LevelExportSystem::ExportBoardImage(const std::string& path) {
  const std::filesystem::path file = FileName(path, _coreInput.StartedLevels, _coreInput.LevelData);
  try {
    Renderer::Current().Capture().SavePng(file);
  } catch (const std::exception& failure) {
    // A picture that fails is logged and the walk goes on, so one bad path does not stop the
    // remaining levels.
    CDebug::LogError(fmt::format("The board could not be exported: {}", failure.what()), this);
  }
}

bool LevelExportSystem::ShouldGoOn() const {
  // The limit counts levels, not pictures, of which each level gives two. With a limit of 5, a
  // count of 5 still passes and 6 does not.
  return _levelTester.NumImagesToExport >= _coreInput.StartedLevels;
}

// An event handler cannot await, so the coroutine is left to run by itself.
void LevelExportSystem::OnBoardInitialized() { OnBoardInitializedAsync().Forget(); }

void LevelExportSystem::OnCoreGameCompleted(const GameResultData& /*result*/) {
  // Asked again here because the constructor's answer dates from the start of this game.
  if (ShouldGoOn()) LoadNextLevel(kNextLevelDelay).Forget();
}

Task<> LevelExportSystem::OnBoardInitializedAsync() {
  // The starter letters are part of the deal, and while they come the board lies dimmed under
  // their banner.
  co_await WaitUntil([this] { return _starterLettersShown; });
  // The banner has only just finished, so the screen gets one more step to clear.
  co_await Delay(kCaptureStep);
  ExportBoardImage(_levelTester.ExportPath);
  co_await Delay(kCaptureStep);
  _hintController.DisplayAllHints();
  // The capture takes what is on the screen, so the hints need time to appear first.
  co_await Delay(kCaptureStep);
  ExportBoardImage(_levelTester.ExportPathHints);
  WinLevel(kWinDelay).Forget();
}

Task<> LevelExportSystem::WinLevel(Seconds delay) {
  co_await Delay(delay);
  // Set before the result is built, since CheatWinResult is given this same state.
  _gameState.FinishReason = GameFinishReason::Cheat;
  _gameStateController.GameOver(
      puzzle::CheatWinResult(_gameState, 0, _gameState.CompletedWordsByPlayer));
}

Task<> LevelExportSystem::LoadNextLevel(Seconds delay) {
  co_await Delay(delay);
  // The old game's screen is closed before the next game is asked for.
  _gameOverScreenController.CloseView();
  _coreMetaController.PlayForExport();
}

}  // namespace tessary
