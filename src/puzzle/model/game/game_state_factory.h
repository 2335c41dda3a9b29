// Makes the state of the game that the input describes: the saved one if there is one, or else a
// new one with its multipliers and starter letters.
#pragma once

#include <memory>

#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/contract/core_output.h"
#include "puzzle/model/contract/core_progression.h"
#include "puzzle/model/game/game_state.h"
#include "puzzle/model/game/game_state_persistence_controller.h"
#include "puzzle/model/settings/core_game_config.h"

namespace tessary::puzzle {

class GameStateFactory {
 public:
  GameStateFactory(const CoreInput& input, CoreOutput& output, const CoreGameConfig& config,
                   ICoreProgression& progression, GameStatePersistenceController& store);

  // `script` may be null. Throws InvalidLevel when a new game has no playable level.
  std::unique_ptr<GameState> Create(const CoreOnboardingLevelData* script = nullptr);

 private:
  std::unique_ptr<GameState> TryResume();
  void Init(GameState& state);
  void InitLevel(GameState& state) const;
  // The default multipliers leave out the starter cells.
  BoardTileAddOns GetTileAddOns(const GameState& state, const LetterCells& cells,
                                const CellList& starters) const;
  BoardTileAddOns CreateDefaultTileAddOns(const GameState& state, const LetterCells& cells,
                                          const CellList& starters) const;
  CellList ChooseStarterLetters(const LevelData& level, const CellList& cells) const;

  const CoreInput& _input;
  CoreOutput& _output;
  const CoreGameConfig& _config;
  ICoreProgression& _progression;
  GameStatePersistenceController& _store;
};

}  // namespace tessary::puzzle
