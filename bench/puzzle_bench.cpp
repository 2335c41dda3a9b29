// A bot's move has to fit into half a frame, and a save happens several times in every turn.
#include <benchmark/benchmark.h>

#include "puzzle/model/support/test_game.h"

namespace tessary::puzzle {
namespace {

void UseLargestBoard(TestSurroundings& around) {
  around.UseShippedSettings(100);
  around.Input.LevelData->BoardJSON = LargestShippedBoard();
}

void BotMoveOnLargestBoard(benchmark::State& state, const char* version) {
  TestSurroundings around;
  UseLargestBoard(around);
  around.Input.DifficultySettings->BotVersion = version;
  TestGame game(around);
  game.State->OpponentStreak = StreakSettings::kMaxStreak;
  // Out of reach, so that the search runs to its end.
  game.State->AggregatedScores.Local = 1000;
  for (auto _ : state) benchmark::DoNotOptimize(game.Bot.ChooseMove());
}
BENCHMARK_CAPTURE(BotMoveOnLargestBoard, A, "A")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BotMoveOnLargestBoard, B, "B")->Unit(benchmark::kMillisecond);

void SaveLargestGame(benchmark::State& state) {
  TestSurroundings around;
  UseLargestBoard(around);
  TestGame game(around);
  game.State->RevealedTiles = CoordinatesOf(game.Board.AllBoardTileLetters());
  for (const LetterCells& word : game.Board.AllBoardWords()) {
    game.State->CompletedWords.push_back(CoordinatesOf(word));
  }
  for (auto _ : state) game.Controller.Save();
}
BENCHMARK(SaveLargestGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessary::puzzle
