/*
 * Chooses the letters for the local player's rack at the start of a turn, as a streak reward or in
 * a swap. The three paths pick board cells through GetRandomAvailableBoardLetters, record them
 * with AddToRack and then save the game. The saved state holds the dealt letters and which of them
 * are wild, while the table tells which tiles now lie on the rack or on the board. A rack that is
 * already saved is rebuilt from the state instead of drawn again.
 */
#include "puzzle/model/rack/deck_model.h"

#include "foundation/logging/report_error.h"
#include "platform/core/math/rounding.h"
#include "platform/core/random/random.h"
#include "platform/core/random/shuffle.h"
#include "platform/core/text/unicode.h"

namespace tessary::puzzle {
namespace {

constexpr int kMaxExtraTiles = DeckModel::kMaxDeckTilesCount - DeckModel::kMinDeckTilesCount;

template <typename T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

void RemoveLetters(LetterCells& cells, const Letters& letters) {
  std::erase_if(cells, [&](const auto* cell) { return Contains(letters, cell->Letter()); });
}

// Replaces the excluded letters of a draw by letters that it does not hold yet.
LetterCells FilterAndRefillNewLetters(LetterCells drawn, LetterCells available,
                                      const Letters& excluded, int count) {
  if (excluded.empty()) return drawn;
  RemoveLetters(drawn, excluded);
  // Letters that survived the exclusion leave the pool first, so the refill cannot bring them in a
  // second time.
  for (const BoardTileLetter* cell : drawn) RemoveLetters(available, {cell->Letter()});
  for (BoardTileLetter* cell : available) {
    if (Count(drawn) < count) drawn.push_back(cell);
  }
  return drawn;
}

// The cells that finish a word: words lacking one letter before those lacking two, long words
// first.
LetterCells FindCompletingCells(std::vector<LetterCells> words, const LetterCells& available,
                                int limit) {
  // Sorting has to come before the erasing below, while the size is still the full word length.
  // Afterwards the size is the number of cells that can still be dealt, which is what the loop
  // compares with 1 and 2.
  std::ranges::stable_sort(words, std::greater{}, &LetterCells::size);
  for (LetterCells& word : words) {
    std::erase_if(word, [&](const auto* cell) { return !Contains(available, cell); });
  }
  LetterCells taken;
  for (int lacking : {1, 2}) {
    for (const LetterCells& open : words) {
      if (Count(open) != lacking) continue;
      for (BoardTileLetter* cell : open) {
        // The limit counts cells, not words, so it can cut off a word lacking two letters after
        // its first cell.
        if (Count(taken) < limit && !Contains(taken, cell)) taken.push_back(cell);
      }
    }
  }
  return taken;
}

}  // namespace

DeckModel::DeckModel(BoardModel& board, GameState& state, GameStateController& controller,
                     const ITileTable& table, const CoreGameConfig& config, const CoreInput& input)
    : _board(board),
      _state(state),
      _controller(controller),
      _table(table),
      _config(config),
      _levelOverride(input.LevelOverride),
      _seed(input.StartedLevels) {}

Deal DeckModel::DealTurn() {
  // A rack in the saved state means that this turn was already dealt, so a resumed game gets the
  // same letters back.
  if (!_state.DeckTiles.empty()) return RestoreRack();
  Deal deal = AddToRack(GetRandomAvailableBoardLetters(
      {.Count = _config.GetStreakSettings().GetTileCount(0),
       .ForcedLetters = std::exchange(_state.LocalPlayerNonPlacedTiles, {})}));
  _controller.Save();
  return deal;
}

// The stored round number keeps a reward from being given twice in one round. TakeStreakRewards
// sets it but does not test it, so this check belongs before that call.
bool DeckModel::AreStreakRewardsDue() const {
  return _config.GetStreakSettings().IsEnabled && _state.LocalStreak > 0 &&
         _state.LastRoundReceivedRewardIndex != _state.CurrentRound;
}

StreakRewards DeckModel::TakeStreakRewards() {
  const int streak = _state.LocalStreak;
  if (streak < 1) return {};
  const int held = GetPersistedDeckTilesCount();
  const int earned = std::min(streak, kMaxExtraTiles);
  // Extra tiles for which no letter is left turn into score. With 3 earned, 6 held and 8 letters
  // available, 2 can be dealt and 1 becomes a score tile.
  const int dealable = std::clamp(_board.GetNumAvailableLetters() - held, 0, earned);

  StreakRewards rewards{.ScoreTiles = earned - dealable};
  // The rack's maximum size limits the draw as well.
  if (const int count = std::min(dealable, kMaxDeckTilesCount - held); count > 0) {
    rewards.Tiles = AddToRack(GetRandomAvailableBoardLetters({.Count = count}));
  }
  for (int i = 0; i < Count(rewards.Tiles); ++i) rewards.Tiles[i].TriggerOnStreakSpawnIndex = i;
  for (int i = 0; i < rewards.ScoreTiles; ++i) {
    _state.AdditionalTurnScores.Local.AddScore(AdditionalTurnScoreType::StreakExtraTile,
                                               EndTurnResult::kStreakExtraTileScore);
  }

  if (streak >= StreakSettings::kMaxStreak) {
    const bool givesWildTile = ToLower(_config.GetStreakSettings().MaxStreakRewardType) ==
                               StreakSettings::kMaxRewardWildTileId;
    if (givesWildTile && !rewards.Tiles.empty()) {
      DeckTile& tile = *rewards.Tiles.front().DeckTile;
      tile.MakeWildTile();
      // The entry in DeckTiles stays a plain letter, so the wild tile is noted here for
      // RestoreRack to mark again.
      _state.WildTileLetters.push_back(tile.Letter());
    } else if (!givesWildTile && !_board.UnRevealedTiles().empty()) {
      rewards.MultiplierCell = Random::Shared().Pick(_board.UnRevealedTiles());
      _state.PendingStreakMultipliers.push_back(rewards.MultiplierCell->Coordinate);
    }
  }
  // The round is marked before saving, so the reward and the mark that it was given reach the
  // saved game together.
  _state.LastRoundReceivedRewardIndex = _state.CurrentRound;
  _controller.Save();
  return rewards;
}

bool DeckModel::CanSwap() const {
  const DeckTiles rack = _table.GetRackTiles();
  // There must be more available letters than rack tiles. An empty rack is refused too, because
  // all_of is true for an empty list.
  return !_isSwappingTiles && Count(rack) < _board.GetNumAvailableLetters() &&
         !std::ranges::all_of(rack, &DeckTile::IsWildTile);
}

Deal DeckModel::Swap() {
  DeckTiles rack = _table.GetRackTiles();
  // The count still includes wild tiles, which are kept and leave the list only after the draw. A
  // rack of 7 with one wild tile asks for 7 cells, and the resize below trims them to 6.
  Draw draw{.Count = Count(rack), .IsSwap = true};
  // In the first mode the swapped letters are not excluded outright, and the number of paid swaps
  // decides whether the rack's letters may be drawn. In the second they are excluded.
  if (_config.GetSwapSettings().AffectsLetterInstanceOnly) {
    draw.IncludeLettersInDeck = _config.IncludeLettersInDeckWhenSwapping(_state.PaidSwapsUsed);
  } else {
    draw.LettersToExclude = GetLettersToExcludeWhenSwapping();
  }
  LetterCells cells = GetRandomAvailableBoardLetters(std::move(draw));

  std::erase_if(rack, [](const auto& tile) { return tile->IsWildTile; });
  if (cells.size() < rack.size()) {
    CrashReporter::LogException(
        fmt::format("Removed {0} tiles from deck, but only {1} tiles were available to add to deck",
                    rack.size(), cells.size()));
  }
  cells.resize(std::min(cells.size(), rack.size()));
  // One saved entry goes for each swapped tile, so a repeated letter loses only as many entries as
  // there are tiles.
  for (const auto& tile : rack) {
    const auto saved = std::ranges::find(_state.DeckTiles, tile->Letter(), &DealtLetter::Letter);
    if (saved != _state.DeckTiles.end()) _state.DeckTiles.erase(saved);
  }
  Deal deal = AddToRack(cells);
  _controller.Save();
  return deal;
}

LetterCells DeckModel::GetRandomAvailableBoardLetters(Draw draw) {
  // A scripted deal sets its own size, whatever the caller asked for. This has to precede
  // GetUnavailableLetters, which reads the count.
  if (const int scripted = _board.GetForcedPlayerDeckTilesCount()) draw.Count = scripted;
  const Letters unavailable = GetUnavailableLetters(draw);
  LetterCells cells = _board.GetLettersIfUnrevealed(draw.ForcedLetters);
  LetterCells available = _board.GetAvailableLetters(unavailable);
  RemoveLetters(available, draw.LettersToExclude);

  // Forced letters count toward the total, and only the remainder is drawn, up to the number of
  // available cells.
  const int needed = std::clamp(draw.Count - Count(cells), 0, Count(available));
  LetterCells drawn = FilterAndRefillNewLetters(
      _board.GetRandomUnusedBoardTiles(needed, unavailable, PlayerType::Local,
                                       ShuffleUtils::kFreshSeed),
      available, draw.LettersToExclude, needed);
  if (!draw.IsSwap) drawn = CompleteWordsIfNeeded(std::move(drawn), needed, available);
  Append(cells, drawn);
  // The shuffle mixes forced and word-completing cells with the others, so their place in the rack
  // does not give them away.
  return ShuffleUtils::Shuffle(cells, ShuffleUtils::kAll, _seed);
}

DeckTiles DeckModel::GetTilesAddedToBoard() const {
  DeckTiles tiles;
  for (const PlacedTile& placed : _table.GetPlacedTiles()) tiles.push_back(placed.Tile);
  return tiles;
}

DeckTiles DeckModel::GetTilesFromDeckAndBoard() const {
  DeckTiles tiles = GetTilesAddedToDeck();
  Append(tiles, GetTilesAddedToBoard());
  return tiles;
}

Letters DeckModel::GetUnavailableLetters(const Draw& draw) const {
  Letters unavailable;
  for (const auto& tile : GetTilesAddedToBoard()) unavailable.push_back(tile->Letter());
  if (!draw.IncludeLettersInDeck) {
    // Near the end of the game the rack's own letters must stay drawable.
    for (const auto& tile : _table.GetRackTiles()) {
      // Rack letters are blocked only while more than the needed number would remain. With 10
      // available, 7 to draw and nothing placed, three are blocked and the others stay drawable.
      if (_board.GetNumAvailableLetters() - Count(unavailable) > draw.Count) {
        unavailable.push_back(tile->Letter());
      }
    }
  }
  Append(unavailable, draw.ForcedLetters);
  Append(unavailable, draw.LettersToExclude);
  return unavailable;
}

Letters DeckModel::GetLettersToExcludeWhenSwapping() const {
  Letters letters = _state.GetDeckLetters();
  // One occurrence goes for each wild tile, so a plain tile with the same letter still excludes
  // it.
  for (const std::string& wild : _state.WildTileLetters) RemoveFirst(letters, wild);
  return letters;
}

LetterCells DeckModel::CompleteWordsIfNeeded(LetterCells drawn, int count,
                                             const LetterCells& available) const {
  const RoundOverride* round =
      _levelOverride ? _levelOverride->GetRoundOverride(_state.AggregatedTurns.Local) : nullptr;
  if (!round) return drawn;
  // The setting works as a share of the draw, not as a roll of dice: 0.5 of 6 tiles lets up to 3
  // cells complete words. The random draw then fills the remaining places.
  const int limit =
      RoundToInt(round->PlayerChanceOfLettersCanCompleteWords * static_cast<float>(count));
  LetterCells cells =
      FindCompletingCells(_board.AllBoardWords(), available, std::min(limit, count));
  if (cells.empty()) return drawn;
  for (BoardTileLetter* cell : drawn) {
    if (Count(cells) < count && !Contains(cells, cell)) cells.push_back(cell);
  }
  return cells;
}

// Records each cell in the state and makes its tile, but does not save; callers do that once their
// other changes are in place.
Deal DeckModel::AddToRack(const LetterCells& cells) {
  Deal deal;
  for (const BoardTileLetter* cell : cells) {
    _state.DeckTiles.push_back({cell->LetterData, cell->Coordinate});
    deal.push_back({std::make_shared<DeckTile>(cell->Letter())});
  }
  return deal;
}

Deal DeckModel::RestoreRack() const {
  Letters wild = _state.WildTileLetters;
  Deal deal;
  for (const DealtLetter& dealt : _state.DeckTiles) {
    // Each match uses up one entry of the copied list, so with one wild E saved and two E tiles
    // dealt, only the first becomes wild.
    deal.push_back({std::make_shared<DeckTile>(dealt.Letter(), RemoveFirst(wild, dealt.Letter()))});
  }
  return deal;
}

}  // namespace tessary::puzzle
