// What a turn did on the board and what that scores. The bot scores its candidate moves the same
// way.
#pragma once

#include <string_view>
#include <vector>

#include "puzzle/model/game/player_type.h"
#include "puzzle/model/rack/deck_tile.h"

namespace tessary::puzzle {

struct EndTurnBoardResult {
  // In the order placed; correct tile i lies on correct cell i.
  DeckTiles CorrectDeckTiles;
  DeckTiles FaultyDeckTiles;
  LetterCells CorrectBoardTiles;
  // The multiplier cells that were there to be taken in this turn.
  LetterCells AvailableMultiplierBoardTiles;
  // The words whose last hidden letter this move revealed.
  std::vector<LetterCells> CompletedWords;
  int AvailableDeckTiles = 0;
  int UnrevealedTilesLeft = 0;
  bool UsedAndPlaceAllTilesCorrectly = false;
};

enum class AdditionalTurnScoreType { StreakExtraTile };

struct AdditionalTurnScore {
  AdditionalTurnScoreType ScoreType = AdditionalTurnScoreType::StreakExtraTile;
  int Score = 0;

  void Describe(Fields& f);
};

// Points earned during a turn apart from the board.
struct AdditionalTurnScores {
  std::vector<AdditionalTurnScore> TurnScores;

  void AddScore(AdditionalTurnScoreType type, int score) { TurnScores.push_back({type, score}); }
  int GetTotalScore() const;
  void Describe(Fields& f);
};

struct EndTurnResult {
  static constexpr int kClearBonus = 5;
  static constexpr int kMinWordLengthForWordScore = 2;
  static constexpr int kStreakExtraTileScore = 1;

  EndTurnResult(puzzle::PlayerType player, EndTurnBoardResult boardResult,
                const AdditionalTurnScores& additional = {});

  static int GetScoreForBoardResult(const EndTurnBoardResult& result);

  puzzle::PlayerType PlayerType;
  EndTurnBoardResult BoardResult;
  int Score;
};

struct ObjectiveProgress {
  std::string_view Key;
  int Amount = 1;

  bool operator==(const ObjectiveProgress&) const = default;
};

// The quest objectives that a turn of the player advances, given the streak before that turn.
std::vector<ObjectiveProgress> GetTurnObjectives(const EndTurnBoardResult& result, int streak);

}  // namespace tessary::puzzle
