/*
 * Plays whole games between a simulated player and the bot, and asks the bots for single moves, to
 * check that games end, moves are legal and the difficulty settings take effect. The fixture holds
 * the surroundings from which a TestGame is built, so a test changes settings and board first and
 * builds the game afterwards. PlayWholeGame lets the two sides take turns until the controller
 * reports the end, then returns the last result. Seeded random numbers make the runs repeatable.
 */
#include "foundation/storage/memory_persistence.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/core/random/random.h"
#include "platform/core/support/loop_test.h"
#include "puzzle/model/bots/bot_move_a.h"
#include "puzzle/model/bots/bot_move_b.h"
#include "puzzle/model/settings/level_override.h"
#include "puzzle/model/support/test_game.h"

namespace tessary::puzzle {
namespace {

class BotTest : public LoopTest {
 protected:
  // Saved game state goes to memory, so the games leave nothing on the disk.
  BotTest() {
    around.Store = GameStatePersistenceController(std::make_shared<MemoryPersistence>());
  }

  // The player gets each tile right with the chance `skill`.
  GameResultData PlayWholeGame(double skill) {
    TestGame game(around);
    game.Start();
    // Adds up the scores of the single turns. They must equal the final result, so points lost or
    // counted twice between turns show up here.
    PerPlayer<int> sums;
    // The limit of 200 turns makes a game that never finishes fail at the check below instead of
    // hanging the test.
    for (int turn = 0; turn < 200 && !game.Controller.IsGameOver(); ++turn) {
      int correct = 0;
      // One draw for each tile the player may place: with 4 allowed and a skill of 0.75, about 3
      // come out right. The sum is the most that PlayLocalTurn will place.
      for (int i = 0; i < game.Bot.GetMaxSpawnCount(PlayerType::Local); ++i) {
        correct += random.Chance(skill);
      }
      const EndTurnResult result = game.Controller.IsToMove(PlayerType::Local)
                                       ? game.PlayLocalTurn(correct)
                                       : game.PlayBotTurn();
      sums[result.PlayerType] += result.Score;
    }
    EXPECT_TRUE(game.Controller.IsGameOver());
    const GameResultData result = around.Output.LastResult();
    EXPECT_EQ(sums, (PerPlayer<int>{result.Score, result.OpponentScore}));
    return result;
  }

  // Declared before the override that is built on it, so it exists first and is destroyed last. A
  // test can assign a new Random to it and so reseed without touching the override.
  Random random{2024};
  SharedRandomOverride seeded{random};
  TestSurroundings around;
};

// The boards are dealt out over several tests, which can run side by side.
constexpr int kShares = 8;

class EveryBoardTest : public BotTest,
                       public testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(EveryBoardTest, IsPlayedToItsEndWithLegalMoves) {
  const auto& [version, share] = GetParam();
  const auto boards = ShippedBoards();
  // With fewer boards than shares, some share would pass without playing anything.
  ASSERT_GE(Count(boards), kShares);
  // Share 3 plays boards 3, 11, 19 and so on. The level rises by one with each step and starts
  // again after 12: board 19 is played at level 1 + 19 / 8 = 3.
  for (int i = share; i < Count(boards); i += kShares) {
    SCOPED_TRACE(boards[i]);
    around.UseShippedSettings(1 + i / kShares % 12);
    // Has to follow UseShippedSettings, which replaces the difficulty settings as a whole and
    // would undo the version.
    around.Input.DifficultySettings->BotVersion = version;
    around.Input.LevelData->BoardJSON = ReadFileText(boards[i]);
    PlayWholeGame(0.85);
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Bots, EveryBoardTest,
                         testing::Combine(testing::Values("A", "B"), testing::Range(0, kShares)));

TEST_F(BotTest, APlayerWhoPlacesMostTilesWinsMostEarlyGames) {
  constexpr int kGames = 40;
  auto boards = ShippedBoards();
  int wins = 0;
  for (int i = 0; i < kGames; ++i) {
    around.UseShippedSettings(1 + i % 8);
    around.Input.LevelData->BoardJSON = ReadFileText(random.Pick(boards));
    wins += PlayWholeGame(0.75).DidWin();
  }
  // Puts the count into the test report even when the test passes, so a drift towards the limit of
  // 30 wins in 40 can be seen.
  RecordProperty("wins", wins);
  EXPECT_GE(wins, kGames * 3 / 4);
}

// The first games teach the rules, and the menu opens only after enough of them are won: whatever
// the bot draws, a player who places every tile right wins each of them, in either language.
TEST_F(BotTest, APlayerWhoPlacesEveryTileRightWinsEveryTeachingGame) {
  // The number of overrides in the shipped settings says how many teaching games there are. Boards
  // are numbered from 0 and levels from 1, so start_0 is played at level 1.
  const int teachingGames = Count(
      FromJsonText<LevelOverrideConfig>(ShippedSetting("LevelOverrideConfig")).LevelOverrides);
  for (const char* language : {"en_US", "es_ES"}) {
    for (int game = 0; game < teachingGames; ++game) {
      const auto board = InstallPaths::Content() / "boards" / language / "Boards" /
                         fmt::format("start_{}.json", game);
      for (int seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(fmt::format("{} seed {}", board.string(), seed));
        // Reseeding for each game keeps its draws independent of how many numbers the games before
        // it used up.
        random = Random(seed);
        around.UseShippedSettings(game + 1);
        around.Progression.Language = language;
        around.Input.LevelData->BoardJSON = ReadFileText(board);
        const GameResultData result = PlayWholeGame(1);
        EXPECT_TRUE(result.DidWin()) << result.Score << " to " << result.OpponentScore;
      }
    }
  }
}

TEST_F(BotTest, BotAHitsItsTargetAndMindsWhoMayFinish) {
  TestGame game(around);
  BotMoveA bot(*game.State);
  const auto tilesPlayed = [&](BotTurn turn) {
    return Count(bot.GetTilesToAddToBoard(game.Board, turn).Tiles);
  };
  BotTurn turn{.MaxSpawnCountBot = 4, .Difficulty = {.CanEndGameIfPossibleBotA = true}};
  // The bot aims at the score set here: for 2 it stops at two tiles, although it may place four.
  turn.Scores.Local = 2;
  EXPECT_EQ(tilesPlayed(turn), 2);

  // Only a whole row or column scores 13, and 8 of the 1,820 full moves are one.
  turn.Scores.Local = 13;
  turn.Difficulty.UseAllLetters = true;
  LetterCells move;
  // The move names cells, but scoring wants the letters that belong there, so they are looked up
  // on the board. One completed word proves that the four tiles form a row or a column.
  for (const auto& tile : bot.GetTilesToAddToBoard(game.Board, turn).Tiles) {
    move.push_back(game.Board.LetterAt(tile.Coordinate));
  }
  EXPECT_EQ(game.Board.GetBoardResultForPotentialMove(move, true).CompletedWords.size(), 1u);

  // The board has 16 letters. A bot that is not allowed to finish stops one short of them, even
  // with an allowance of 16.
  EXPECT_EQ(tilesPlayed({.MaxSpawnCountBot = 16}), 15);
  EXPECT_EQ(tilesPlayed(
                {.MaxSpawnCountBot = 16,
                 .Difficulty = {.EndGameIfPossibleBotA = true, .CanEndGameIfPossibleBotA = true}}),
            16);
  // The bot's 4 tiles leave 12 cells open, just what the player may place, so the player can
  // finish the game next.
  EXPECT_EQ(tilesPlayed({.MaxSpawnCountBot = 4,
                         .MaxSpawnCountLocalPlayer = 12,
                         .Difficulty = {.LetPlayerEndGameIfPossibleBotA = true,
                                        .CanEndGameIfPossibleBotA = true}}),
            4);
}

// After the multiplying booster the bot's draws leave every multiplier alone, also one under a
// letter that the player keeps for the next turn, which would otherwise be drawn last.
TEST_F(BotTest, ExcludedMultipliersStayOutOfKeptLetters) {
  TestGame game(around);
  game.Board.LetterAt(SquareCell('A'))->AddMultiplier(2);
  game.Board.LetterAt(SquareCell('F'))->AddMultiplier(3);
  for (const bool exclude : {false, true}) {
    SCOPED_TRACE(exclude);
    const LetterCells drawn = game.Board.GetRandomUnusedBoardTilesForOpponent(16, {"A"}, exclude);
    // All 16 letters are asked for; leaving out the cells of A and F gives 14.
    EXPECT_EQ(Count(drawn), exclude ? 14 : 16);
    EXPECT_EQ(Contains(drawn, game.Board.LetterAt(SquareCell('A'))), !exclude);
    EXPECT_EQ(Contains(drawn, game.Board.LetterAt(SquareCell('F'))), !exclude);
    if (!exclude) EXPECT_EQ(drawn.back(), game.Board.LetterAt(SquareCell('A')));
  }
}

TEST_F(BotTest, BotBStartsBesideTheCluesAndMayGuessWrong) {
  TestGame game(around);
  BotMoveB bot(*game.State);
  // The lists hold the chances for the number of tiles, one list for each allowance. Their weight
  // is all on the first entry, so the bot places one right tile even when it may place three.
  BotTurn turn{
      .MaxSpawnCountBot = 1,
      .Difficulty = {.NumTilesChances = {{1}, {1, 0}, {1, 0, 0}}, .NeighbourConceptStrength = 1}};
  // A lies in the corner, where it touches both an across clue and a down clue.
  EXPECT_EQ(bot.GetTilesToAddToBoard(game.Board, turn).Tiles.at(0).Coordinate, SquareCell('A'));

  turn.MaxSpawnCountBot = 3;
  turn.Difficulty.ShowIncorrectLetters = true;
  std::set<int> wrongCounts;
  for (int i = 0; i < 30; ++i) {
    const BotMoveTiles tiles = bot.GetTilesToAddToBoard(game.Board, turn).Tiles;
    // A tile is wrong when its letter belongs to another cell than the one it is put on. Such
    // tiles come on top of the one right tile, so an allowance of 3 leaves room for 0, 1 or 2, and
    // 30 draws must show each of these.
    const auto wrong = std::ranges::count_if(
        tiles, [](const BotMoveTile& move) { return move.Tile->Coordinate != move.Coordinate; });
    EXPECT_EQ(Count(tiles) - wrong, 1);
    wrongCounts.insert(static_cast<int>(wrong));
  }
  EXPECT_THAT(wrongCounts, testing::ElementsAre(0, 1, 2));
}

TEST_F(BotTest, AnOverrideLeavesAWordLackingOneLetter) {
  TestGame game(around);
  const BotMoveTiles moves =
      GetMoveWithLevelOverride(3, {}, {.BotChanceCreateAlmostCompletedWords = 1}, 5, game.Board);
  ASSERT_EQ(moves.size(), 3u);
  // Adds the distances from the first tile to the other two. Cells (1,3), (2,3) and (4,3) give x =
  // 4 and y = 0, so they share a row. Three tiles in one line of this square leave a four-letter
  // word one letter short.
  const Cell spread = glm::abs(moves[0].Coordinate - moves[1].Coordinate) +
                      glm::abs(moves[0].Coordinate - moves[2].Coordinate);
  EXPECT_TRUE(spread.x == 0 || spread.y == 0);
}

TEST_F(BotTest, DifficultyAddsLevelStreakAndKeys) {
  DifficultySettings settings{.Modifiers = {0, 1, 2},
                              .ModifiersLooped = {3, 4},
                              .ModifiersForKeys = {{"WildTile", -2}, {"AllTilesUsed", 5}}};
  // Level 4 lies beyond the three plain modifiers and takes 3 from the looped pair; level 3,
  // checked below, takes 4.
  EXPECT_EQ(settings.GetTotalDifficultyModifier(4, {"WildTile"}, true, -5), 3 - 2 - 2 + 5);
  EXPECT_EQ(settings.GetDifficultyModifierForStreak(40, true), 10);
  EXPECT_FALSE(settings.IsHardBot(4, 2));
  // A hard bot gets nothing for the streak.
  EXPECT_THAT(settings.GetDifficultyComponents(3, {}, false, 8), testing::ElementsAre(4, 0, 0, 0));

  // At level 2 neither profile can be drawn: one has no chance set and the other starts at level
  // 3. The name then falls back to "easy", which is not in the list.
  settings.BotProfiles = {{.Name = "never"}, {.Name = "late", .Chance = 1, .FromLevel = 3}};
  EXPECT_EQ(settings.GetBotProfile(2).Name, "easy");
  EXPECT_EQ(settings.GetBotProfile(3).Name, "late");
}

}  // namespace
}  // namespace tessary::puzzle
