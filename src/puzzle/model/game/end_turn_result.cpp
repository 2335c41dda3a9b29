/*
 * Turns the outcome of a move on the board into points and quest progress. The score is fixed when
 * the result is built, from the board's part and the extra points earned during the turn. The
 * static scoring function needs only a board result, so a move can be scored without a turn being
 * recorded.
 */
#include "puzzle/model/game/end_turn_result.h"

namespace tessary::puzzle {

void AdditionalTurnScore::Describe(Fields& f) { f("ScoreType", ScoreType)("Score", Score); }

int AdditionalTurnScores::GetTotalScore() const {
  int total = 0;
  for (const AdditionalTurnScore& score : TurnScores) total += score.Score;
  return total;
}

void AdditionalTurnScores::Describe(Fields& f) { f("TurnScores", TurnScores); }

// Score reads the member, because the parameter has been moved from by then. This relies on
// BoardResult being declared before Score.
EndTurnResult::EndTurnResult(puzzle::PlayerType player, EndTurnBoardResult boardResult,
                             const AdditionalTurnScores& additional)
    : PlayerType(player),
      BoardResult(std::move(boardResult)),
      Score(GetScoreForBoardResult(BoardResult) + additional.GetTotalScore()) {}

// With every tile placed, three cells of tile score 2 and one completed three-letter word of word
// score 1 per cell, this gives 5 + 6 + 3 = 14. A cell that completes two words counts its word
// score in both.
int EndTurnResult::GetScoreForBoardResult(const EndTurnBoardResult& result) {
  int score = result.UsedAndPlaceAllTilesCorrectly ? kClearBonus : 0;
  for (const BoardTileLetter* cell : result.CorrectBoardTiles) score += cell->GetTileScore();
  for (const LetterCells& word : result.CompletedWords) {
    if (Count(word) < kMinWordLengthForWordScore) continue;
    for (const BoardTileLetter* cell : word) score += cell->GetWordScore();
  }
  return score;
}

std::vector<ObjectiveProgress> GetTurnObjectives(const EndTurnBoardResult& result, int streak) {
  constexpr int kFullRack = 5;
  constexpr int kStreakToKeep = 3;

  std::vector<ObjectiveProgress> progress;
  const int correct = Count(result.CorrectDeckTiles);
  // The steps add up: 5 correct tiles with a streak of 3 advance all four objectives, 4 tiles just
  // the first two. A rack beyond five advances none of them.
  if (correct <= kFullRack) {
    if (correct >= 3) progress.push_back({"use_3_letters_in_a_turn"});
    if (correct >= 4) progress.push_back({"use_4_letters_in_a_turn"});
    if (correct == kFullRack) progress.push_back({"use_5_letters_in_a_turn"});
    if (correct == kFullRack && streak >= kStreakToKeep) progress.push_back({"keep_streak"});
  }
  // One entry of amount 1 per word, whereas the multiplier cells below share one entry that
  // carries their number.
  progress.insert(progress.end(), result.CompletedWords.size(), {"get_a_word_bonus"});
  const auto multiplied = std::ranges::count_if(
      result.CorrectBoardTiles, [](const auto* cell) { return cell->GetMultiplierValue() >= 2; });
  if (multiplied > 0) progress.push_back({"play_on_multiplier", static_cast<int>(multiplied)});
  return progress;
}

}  // namespace tessary::puzzle
