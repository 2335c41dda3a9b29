// Decides what the player is dealt. Every tile copies the letter of a hidden cell, so every tile
// has a place. A deal, a swap or a reward is stored whole before any of its tiles is shown.
#pragma once

#include <optional>
#include <vector>

#include "puzzle/model/game/game_state_controller.h"

namespace tessary::puzzle {

struct DeckTileSpawnModel {
  std::shared_ptr<puzzle::DeckTile> DeckTile;
  // For a streak's extra tile: the step of the streak bar that it comes from.
  std::optional<int> TriggerOnStreakSpawnIndex;
};
using Deal = std::vector<DeckTileSpawnModel>;

struct StreakRewards {
  Deal Tiles;
  // A point for each extra tile that the board has no letter left for; already in the turn's score.
  int ScoreTiles = 0;
  // Gets its multiplier when the badge lands; see GameStateController::StreakMultiplierLanded.
  BoardTileLetter* MultiplierCell = nullptr;
};

class DeckModel {
 public:
  static constexpr int kMinDeckTilesCount = StreakSettings::kMinDeckTilesCount;
  static constexpr int kMaxDeckTilesCount = StreakSettings::kMaxDeckTilesCount;

  DeckModel(BoardModel& board, GameState& state, GameStateController& controller,
            const ITileTable& table, const CoreGameConfig& config, const CoreInput& input);

  // The turn's basic tiles; in a resumed turn, the saved rack.
  Deal DealTurn();
  // Whether the turn's deal is to be followed by TakeStreakRewards.
  bool AreStreakRewardsDue() const;
  StreakRewards TakeStreakRewards();
  bool CanSwap() const;
  // The tiles that replace those in the rack. Wild tiles stay.
  Deal Swap();

  // The cells for `count` tiles, besides those already on the table.
  struct Draw {
    int Count = 0;
    // The cells behind the rack's tiles may be drawn again.
    bool IncludeLettersInDeck = false;
    bool IsSwap = false;
    Letters ForcedLetters;
    Letters LettersToExclude;
  };
  LetterCells GetRandomAvailableBoardLetters(Draw draw);

  // The turn's tiles, in the rack or on the board.
  const std::vector<DealtLetter>& PersistedDeckBoardLetters() const { return _state.DeckTiles; }
  int GetPersistedDeckTilesCount() const { return Count(_state.DeckTiles); }
  DeckTiles GetTilesAddedToDeck() const { return _table.GetRackTiles(); }
  DeckTiles GetTilesAddedToBoard() const;
  DeckTiles GetTilesFromDeckAndBoard() const;
  int GetNumItemsAddedToDeck() const { return Count(_table.GetRackTiles()); }

  bool IsSwappingTiles() const { return _isSwappingTiles; }
  void SetIsSwappingTiles(bool swapping) { _isSwappingTiles = swapping; }

  // Tiles went back from the board to the rack without being dragged.
  Event<> OnReturnTilesToDeck;

 private:
  Letters GetUnavailableLetters(const Draw& draw) const;
  Letters GetLettersToExcludeWhenSwapping() const;
  LetterCells CompleteWordsIfNeeded(LetterCells drawn, int count,
                                    const LetterCells& available) const;
  Deal AddToRack(const LetterCells& cells);
  Deal RestoreRack() const;

  BoardModel& _board;
  GameState& _state;
  GameStateController& _controller;
  const ITileTable& _table;
  const CoreGameConfig& _config;
  const std::optional<LevelOverride> _levelOverride;
  const int _seed;
  bool _isSwappingTiles = false;
};

}  // namespace tessary::puzzle
