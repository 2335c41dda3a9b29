/*
 * Keeps the books of one game: each finished turn is folded into streaks, counters, revealed cells
 * and totals, and the rack is emptied for the next. A state read back from storage is checked
 * against its level before play goes on. Before saving, the add-ons hand over their own state, and
 * Describe lists what is stored.
 */
#include "puzzle/model/game/game_state.h"

#include "puzzle/model/addons/board_addons.h"
#include "puzzle/model/settings/core_game_config.h"

namespace tessary::puzzle {

// Throws before IsResumed is set, so a rejected state is never marked as resumed. The level is
// validated first because the checks below rely on its letters.
void GameState::InitAsDeserialized(const CategoriesData* categories) {
  LevelData.Validate();
  const CellList letterCells = CoordinatesOf(Borrow(LevelData.GetLetters()));
  const bool fitsBoard =
      std::ranges::all_of(RevealedTiles, [&](Cell cell) { return Contains(letterCells, cell); });
  // A stored turn may hold a value that is neither player, and such a state is refused.
  const bool isPlayer =
      CurrentPlayerTurn == PlayerType::Local || CurrentPlayerTurn == PlayerType::Opponent;
  // No game comes near a million points; a total beyond it is damage, and would overflow the sums.
  constexpr int kMostTotal = 1'000'000;
  // Bounded on both sides: 1,000,000 and -1,000,000 still pass, one point further does not.
  const auto plausible = [](int total) { return total >= -kMostTotal && total <= kMostTotal; };
  const bool plausibleScores =
      plausible(AggregatedScores.Local) && plausible(AggregatedScores.Opponent);
  if (!fitsBoard || !isPlayer || !plausibleScores ||
      Count(DeckTiles) > StreakSettings::kMaxDeckTilesCount) {
    throw InvalidLevel("The saved game does not fit its level.");
  }
  IsResumed = true;
  // The look is rebuilt from the current categories, without the intro view since the game is
  // already under way.
  CreateCustomBoardData(categories, false);
}

void GameState::CreateCustomBoardData(const CategoriesData* categories, bool showIntroView) {
  const std::optional<std::string>& id = LevelData.Category();
  const CategoryData* category = categories && id ? categories->GetCategory(*id) : nullptr;
  // A missing catalogue, a level without a category and an unknown id all end here, and any
  // earlier look is cleared.
  if (!category) return LevelData.SetCustomData(std::nullopt);
  LevelData.SetCustomData(BoardCustomData{.Text1 = category->CategoryName,
                                          .Sprite = category->Icon,
                                          .Color = category->Color,
                                          .ColorTint = category->ColorTint,
                                          .ShowIntroView = showIntroView});
}

void GameState::PrepareForSaving() {
  // Until add-ons are set, the state that was read back stays as it is, so an early save does not
  // wipe it.
  if (_boardAddons) PersistedBoardAddons = _boardAddons->GetPersistedBoardAddons();
}

// Whoever needs the streak from before the turn, as GetTurnObjectives does, must read it before
// this call. The result must also be complete by then, since the rack and the extra scores it was
// built from are cleared at the end.
void GameState::AddResult(const EndTurnResult& result) {
  const EndTurnBoardResult& board = result.BoardResult;
  UpdateStreak(result);
  if (result.PlayerType == PlayerType::Local) CountLocalTurn(result);

  // Replaces the previous turn's cells instead of adding to them, while RevealedTiles grows over
  // the whole game.
  UnconfirmedTiles = CoordinatesOf(board.CorrectBoardTiles);
  RevealedTiles.insert(RevealedTiles.end(), UnconfirmedTiles.begin(), UnconfirmedTiles.end());
  // A hint is used up once its cell is revealed, whichever player revealed it.
  std::erase_if(ActiveHints, [this](Cell cell) { return Contains(UnconfirmedTiles, cell); });
  for (const LetterCells& word : board.CompletedWords) {
    CompletedWords.push_back(CoordinatesOf(word));
  }
  UnrevealedTilesLeft = board.UnrevealedTilesLeft;
  AggregatedScores[result.PlayerType] += result.Score;
  ++AggregatedTurns[result.PlayerType];

  // Clears both players' extra points; this turn's are already part of result.Score and would
  // otherwise count again.
  AdditionalTurnScores = {};
  DeckTiles.clear();
  WildTileLetters.clear();
}

int GameState::GetStreak(PlayerType player) const {
  return player == PlayerType::Local ? LocalStreak : OpponentStreak;
}

bool GameState::UseFreeSwap() {
  if (NumberOfSwapsLeft < 1) return false;
  --NumberOfSwapsLeft;
  return true;
}

void GameState::UsePaidSwap() {
  // One counter runs for the whole game, the other until the local player's turn is accounted for
  // in CountLocalTurn. Paid hints work the same way.
  ++PaidSwapsUsed;
  ++PaidSwapsUsedCurrentTurn;
}

void GameState::UsePaidHint() {
  ++PaidHintsUsed;
  ++PaidHintsUsedCurrentTurn;
}

Letters GameState::GetDeckLetters() const {
  Letters letters;
  for (const DealtLetter& dealt : DeckTiles) letters.push_back(dealt.Letter());
  return letters;
}

void GameState::UpdateStreak(const EndTurnResult& result) {
  const bool kept = result.BoardResult.UsedAndPlaceAllTilesCorrectly;
  if (result.PlayerType == PlayerType::Opponent) {
    OpponentStreak = kept ? OpponentStreak + 1 : 0;
  } else if (kept) {
    // The restore value follows the streak up but is left alone when the streak breaks. After four
    // full turns and a miss, LocalStreak is 0 and LocalStreakRestore still 4; the next full turn
    // sets both to 1.
    LocalStreakRestore = ++LocalStreak;
  } else {
    LocalStreak = 0;
    // One incomplete turn of the local player ends the perfect game for good, as nothing here sets
    // it back. The opponent's misses do not touch it.
    PerfectGame = false;
  }
}

void GameState::CountLocalTurn(const EndTurnResult& result) {
  for (const BoardTileLetter* cell : result.BoardResult.CorrectBoardTiles) {
    ++TilesPlayedCorrectly;
    if (!cell->HasMultiplier()) continue;
    ++MultipliersUsed;
    // Counts and values are kept apart: cells multiplying by 2 and by 3 add 2 to MultipliersUsed
    // and 5 to this sum.
    MultipliersValueUsed += cell->GetMultiplierValue();
  }
  CompletedWordsByPlayer += Count(result.BoardResult.CompletedWords);
  // Uses the full turn score, extra points included. It starts at 0, so a turn below zero never
  // becomes the best.
  BestRoundScore = std::max(BestRoundScore, result.Score);
  PaidHintsUsedCurrentTurn = 0;
  PaidSwapsUsedCurrentTurn = 0;
}

void DealtLetter::Describe(Fields& f) { f("LetterData", LetterData)("Coordinate", Coordinate); }

void BoardAddonPersistData::Describe(Fields& f) { f("Id", Id)("JSON", JSON); }

// A new field that must survive a restart has to be listed here. IsResumed, OnboardingLevel and
// the add-ons pointer are left out and must be set again after loading.
void GameState::Describe(Fields& f) {
  f("LevelName", LevelName)("Language", Language)("LevelFileName", LevelFileName);
  f("TrackingLevelId", TrackingLevelId)("BoardBucket", BoardBucket)("LevelData", LevelData);
  f("OpponentProfile", OpponentProfile)("OpponentId", OpponentId);
  f("BoostersAtStartOfLevel", BoostersAtStartOfLevel);
  f("ExternalRequesterId", ExternalRequesterId)("IsHardBot", IsHardBot)("IntroShown", IntroShown);
  f("CurrentPlayerTurn", CurrentPlayerTurn)("CurrentRound", CurrentRound);
  f("AggregatedScores", AggregatedScores)("AggregatedTurns", AggregatedTurns);
  f("RevealedTiles", RevealedTiles)("CompletedWords", CompletedWords);
  f("UnrevealedTilesLeft", UnrevealedTilesLeft)("BotScoreRandomModifier", BotScoreRandomModifier);
  f("PersistedBoardAddons", PersistedBoardAddons)("DeckTiles", DeckTiles);
  f("WildTileLetters", WildTileLetters)("LocalPlayerNonPlacedTiles", LocalPlayerNonPlacedTiles);
  f("AdditionalTurnScores", AdditionalTurnScores)("LocalStreak", LocalStreak);
  f("LocalStreakRestore", LocalStreakRestore)("OpponentStreak", OpponentStreak);
  f("LastRoundReceivedRewardIndex", LastRoundReceivedRewardIndex);
  f("UnconfirmedTiles", UnconfirmedTiles)("PendingStreakMultipliers", PendingStreakMultipliers);
  f("ActiveHints", ActiveHints)("NumberOfSwapsLeft", NumberOfSwapsLeft);
  f("NumberOfFreeHintsLeft", NumberOfFreeHintsLeft)("PaidSwapsUsed", PaidSwapsUsed);
  f("PaidSwapsUsedCurrentTurn", PaidSwapsUsedCurrentTurn)("PaidHintsUsed", PaidHintsUsed);
  f("PaidHintsUsedCurrentTurn", PaidHintsUsedCurrentTurn);
  f("TilesPlayedCorrectly", TilesPlayedCorrectly)("MultipliersUsed", MultipliersUsed);
  f("MultipliersValueUsed", MultipliersValueUsed);
  f("CompletedWordsByPlayer", CompletedWordsByPlayer)("BestRoundScore", BestRoundScore);
  f("PerfectGame", PerfectGame)("Conceded", Conceded)("FinishReason", FinishReason);
}

}  // namespace tessary::puzzle
