// The whole state of one game that survives the app being closed. The game-state controller drives
// it and saves it after every change.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/game/game_result_data.h"
#include "puzzle/model/game/end_turn_result.h"
#include "puzzle/model/level/level_data.h"
#include "puzzle/model/onboarding/core_onboarding_config.h"

namespace tessary::puzzle {

class BoardAddons;

// A letter of the rack, with the hidden cell it was drawn from.
struct DealtLetter {
  puzzle::LetterData LetterData;
  Cell Coordinate{};

  const std::string& Letter() const { return LetterData.Letter; }
  void Describe(Fields& f);
};

struct BoardAddonPersistData {
  std::string Id;
  std::string JSON;

  void Describe(Fields& f);
};

class GameState {
 public:
  // Completes a state that was read back. Throws InvalidLevel when it cannot be played on.
  void InitAsDeserialized(const CategoriesData* categories);
  // Gives the level its category's look, if the category is known.
  void CreateCustomBoardData(const CategoriesData* categories, bool showIntroView);
  // The add-ons whose state is saved with the game from now on.
  void SetBoardAddons(const BoardAddons& addons) { _boardAddons = &addons; }
  void PrepareForSaving();

  // Accounts for one turn: streak, counters, revealed cells, score, and what lasted for that turn.
  void AddResult(const EndTurnResult& result);
  int GetStreak(PlayerType player) const;
  bool UseFreeSwap();
  void UsePaidSwap();
  void UsePaidHint();

  Letters GetDeckLetters() const;
  std::string GetBoardId() const { return LevelName + "_" + BoardBucket; }
  void Describe(Fields& f);

  std::string LevelName;
  std::string Language;
  std::string LevelFileName;
  std::string TrackingLevelId;
  std::string BoardBucket;
  puzzle::LevelData LevelData;
  std::string OpponentProfile;
  // Whom the game is against, so that a resumed game is against the same opponent.
  std::string OpponentId;
  std::vector<std::string> BoostersAtStartOfLevel;
  std::string ExternalRequesterId;
  bool IsHardBot = false;
  bool IntroShown = false;

  PlayerType CurrentPlayerTurn = PlayerType::Local;
  int CurrentRound = 0;
  PerPlayer<int> AggregatedScores;
  PerPlayer<int> AggregatedTurns;
  // Starter letters first.
  CellList RevealedTiles;
  std::vector<CellList> CompletedWords;
  int UnrevealedTilesLeft = 0;
  int BotScoreRandomModifier = 0;
  // None until the game's add-ons have been chosen.
  std::optional<std::vector<BoardAddonPersistData>> PersistedBoardAddons;

  // The running turn's rack, tiles laid on the board included, and which of its letters are wild.
  std::vector<DealtLetter> DeckTiles;
  Letters WildTileLetters;
  // Left over from the last turn, when the settings keep unused letters.
  Letters LocalPlayerNonPlacedTiles;
  PerPlayer<puzzle::AdditionalTurnScores> AdditionalTurnScores;

  int LocalStreak = 0;
  // The streak that a restore brings back.
  int LocalStreakRestore = 0;
  int OpponentStreak = 0;
  int LastRoundReceivedRewardIndex = 0;

  // Effects that are decided but wait for their animation; a resumed game applies them at once.
  CellList UnconfirmedTiles;
  CellList PendingStreakMultipliers;

  CellList ActiveHints;
  int NumberOfSwapsLeft = 0;
  int NumberOfFreeHintsLeft = 0;
  int PaidSwapsUsed = 0;
  int PaidSwapsUsedCurrentTurn = 0;
  int PaidHintsUsed = 0;
  int PaidHintsUsedCurrentTurn = 0;

  // For the result; these count the local player only.
  int TilesPlayedCorrectly = 0;
  int MultipliersUsed = 0;
  int MultipliersValueUsed = 0;
  int CompletedWordsByPlayer = 0;
  int BestRoundScore = 0;
  bool PerfectGame = false;
  bool Conceded = false;
  GameFinishReason FinishReason = GameFinishReason::GameEnd;

  // Not saved.
  bool IsResumed = false;
  std::optional<CoreOnboardingLevelData> OnboardingLevel;

 private:
  void UpdateStreak(const EndTurnResult& result);
  void CountLocalTurn(const EndTurnResult& result);

  const BoardAddons* _boardAddons = nullptr;
};

}  // namespace tessary::puzzle
