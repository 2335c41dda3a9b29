/*
 * Plays whole turns by the real rules on the square level and checks what they score, what they
 * save and what a restart brings back. A test first changes `around`, because Launch builds the
 * game from it; launching again finds whatever was saved. PlayLocalTurn runs a complete turn,
 * while a test that cuts a turn short calls DealTurn, Place and EndTurn itself and launches again
 * before ShowTurn. Finished games arrive in `results`, and asynchronous ones are copied into
 * `timetable.Stored`.
 */
#include "foundation/storage/file_persistence.h"
#include "platform/core/data/json.h"
#include "platform/core/files/file_io.h"
#include "platform/core/support/loop_test.h"
#include "puzzle/model/addons/board_addons_onboarding_persistence.h"
#include "puzzle/model/addons/clue_block.h"
#include "puzzle/model/support/test_game.h"

namespace tessary::puzzle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PlayerType;
using AsyncState = AsyncGameModel::State;

struct Timetable : IAsyncGames {
  bool IsEnabled() const override { return true; }
  int SecondsUntilBotPlay(const AsyncGameModel&) const override { return SecondsLeft; }
  void SetNextBotMoveDt(AsyncGameModel&) override { SecondsLeft = 30; }
  void SaveAsyncGame(AsyncGameModel& game, bool) override { Stored = game; }
  std::optional<std::string> GetPlayTimeProfileName(const AsyncGameModel&) override { return {}; }

  int SecondsLeft = 0;
  AsyncGameModel Stored;
};

class TurnTest : public LoopTest {
 protected:
  // The player begins unless a test changes the script before Launch. Results are collected
  // outside the game, so they can be counted across restarts.
  TurnTest() {
    around.Script.emplace().FirstPlayer = Local;
    around.Output.OnCoreGameCompleted.Subscribe(owner,
                                                [this](const auto& r) { results.push_back(r); });
  }

  // As if the app had been killed and started again.
  void Launch() {
    game.reset();
    game.emplace(around);
    game->Start();
  }

  // Ends the bot's turn with no tile laid, which hands the move back to the player. Call it when
  // the bot is to move and nothing is placed.
  void BotPasses() { game->ShowTurn(game->EndTurn()); }

  // Changes the input for the next Launch. A game that is already running keeps the asynchronous
  // game it was launched with.
  void UseAsyncGame(int id, AsyncState state) {
    around.AsyncGames = &timetable;
    around.Input.AsyncGame = std::make_shared<AsyncGameModel>();
    around.Input.AsyncGame->Id = id;
    around.Input.AsyncGame->CurrentState = state;
  }

  // What the player sees, without the tiles' order.
  std::string Position() {
    Letters rack;
    for (const auto& tile : game->Deck.GetTilesFromDeckAndBoard()) {
      // The star keeps a wild tile apart from an ordinary one with the same letter.
      rack.push_back(tile->GetPersistedLetter() + (tile->IsWildTile ? "*" : ""));
    }
    std::ranges::sort(rack);
    game->State->PrepareForSaving();
    return ToJsonText(rack) + ToJsonText(*game->State);
  }

  Timetable timetable;
  TestSurroundings around;
  std::optional<TestGame> game;
  std::vector<GameResultData> results;
};

// The bot's A scores 1 and finishes nothing. B, C and D then complete the answer ABCD and empty
// the rack of three, with C's cell at (3, 3) counting double, so one turn meets three kinds of
// objective.
TEST_F(TurnTest, ThreeTilesWithADoubleAndAWordScoreThirteen) {
  around.Script->ForcedLocalPlayerDeckTileLetters = {"BCD"};
  around.Script->CustomAddOns = {{.Coordinate = SquareCell('C'), .ScoreMultiply = 2}};
  around.Script->FirstPlayer = Opponent;
  Launch();
  game->Place(std::make_shared<DeckTile>("A"), SquareCell('A'));
  game->ShowTurn(game->EndTurn());

  const EndTurnResult result = game->PlayLocalTurn();
  EXPECT_EQ(result.Score, 13);
  EXPECT_EQ(game->State->AggregatedScores, (PerPlayer<int>{13, 1}));
  EXPECT_EQ(game->State->CurrentRound, 2);
  EXPECT_THAT(
      GetTurnObjectives(result.BoardResult, 0),
      ElementsAre(ObjectiveProgress{"use_3_letters_in_a_turn"},
                  ObjectiveProgress{"get_a_word_bonus"}, ObjectiveProgress{"play_on_multiplier"}));
}

TEST_F(TurnTest, AScriptedLevelGivesTheBotItsWrittenMovesInTurn) {
  around.Script->FirstPlayer = Opponent;
  // Each inner list is one turn of the bot: A and F in its first, P in its second.
  around.Script->ForcedOpponentMove = {{SquareCell('A'), SquareCell('F')}, {SquareCell('P')}};
  Launch();
  EXPECT_THAT(CoordinatesOf(game->PlayBotTurn().BoardResult.CorrectBoardTiles),
              ElementsAre(SquareCell('A'), SquareCell('F')));
  game->PlayLocalTurn(0);
  EXPECT_THAT(CoordinatesOf(game->PlayBotTurn().BoardResult.CorrectBoardTiles),
              ElementsAre(SquareCell('P')));
}

TEST(TurnObjectivesTest, TurnsCountByTheirCorrectTilesStreakWordsAndMultipliers) {
  struct Case {
    int correct;
    int streak;
    int words;
    int multiplied;
    std::vector<std::string_view> keys;
  };
  // Three to five correct tiles earn a key for each count reached, so 4 gives the keys for 3 and
  // 4, while 2 and 6 give none of them. With five tiles a streak of 3 adds keep_streak and a
  // streak of 2 does not. Words repeat their key, once for each word, but multiplied cells share
  // one key that carries their number.
  const Case cases[] = {
      {2, 9, 0, 0, {}},
      {4, 0, 0, 0, {"use_3_letters_in_a_turn", "use_4_letters_in_a_turn"}},
      {5,
       2,
       0,
       0,
       {"use_3_letters_in_a_turn", "use_4_letters_in_a_turn", "use_5_letters_in_a_turn"}},
      {5,
       3,
       0,
       0,
       {"use_3_letters_in_a_turn", "use_4_letters_in_a_turn", "use_5_letters_in_a_turn",
        "keep_streak"}},
      {6, 3, 2, 2, {"get_a_word_bonus", "get_a_word_bonus", "play_on_multiplier"}},
  };
  for (const Case& turn : cases) {
    EndTurnBoardResult result;
    OwnedLetterCells cells;
    for (int i = 0; i < turn.correct; ++i) {
      result.CorrectDeckTiles.push_back(std::make_shared<DeckTile>("A"));
      // The result holds plain pointers, so `cells` owns the cells. Each has its own allocation
      // and stays put when the vector grows.
      BoardTileLetter& cell =
          *cells.emplace_back(std::make_unique<BoardTileLetter>(LetterData::Of("A"), Cell{i, 0}));
      if (i < turn.multiplied) cell.AddMultiplier(2);
      result.CorrectBoardTiles.push_back(&cell);
    }
    result.CompletedWords.resize(turn.words);
    std::vector<std::string_view> keys;
    int multipliedAmount = 0;
    for (const auto& [key, amount] : GetTurnObjectives(result, turn.streak)) {
      keys.push_back(key);
      if (key == "play_on_multiplier") multipliedAmount = amount;
    }
    EXPECT_EQ(keys, turn.keys) << turn.correct << " correct";
    EXPECT_EQ(multipliedAmount, turn.multiplied);
  }
}

TEST_F(TurnTest, AStreakGrowsTheDealAndEndsInItsRewards) {
  Launch();
  for (int tiles : {3, 4, 5}) {
    // Placing the whole rack lengthens the streak, which adds a tile to the next deal: 3 + 4 + 5
    // takes 12 of the 16 cells.
    EXPECT_EQ(game->PlayLocalTurn().BoardResult.AvailableDeckTiles, tiles);
    BotPasses();
  }
  // Four cells are left: one extra tile fits, the other becomes a point.
  const StreakRewards rewards = game->DealTurn();
  EXPECT_EQ(rewards.Tiles.size(), 1u);
  EXPECT_EQ(rewards.ScoreTiles, 1);
  // The coordinate is copied because the cell belongs to a board that the next Launch destroys.
  const Cell multiplied = rewards.MultiplierCell->Coordinate;

  // Killed while the rewards are flying in.
  Launch();
  // The multiplier was saved when it was dealt, so the new game does not hand out a second one;
  // the cell has it already and scores 3.
  EXPECT_FALSE(game->DealTurn().MultiplierCell);
  EXPECT_EQ(game->Rack.size(), 4u);
  EXPECT_EQ(game->Board.LetterAt(multiplied)->GetTileScore(), 3);
  // Nothing has been placed, so this 1 is the point from the tile that did not fit, kept across
  // the restart.
  EXPECT_EQ(game->EndTurn().Score, 1);
}

TEST_F(TurnTest, AWrongTileBreaksTheStreakAndARestoreBringsItBack) {
  Launch();
  game->PlayLocalTurn();
  BotPasses();
  game->DealTurn();
  // The letters of the square level are all different, so the second tile's cell is wrong for the
  // first tile.
  game->Place(game->Rack[0], SquareCell(game->Rack[1]->Letter()[0]));
  const EndTurnResult result = game->EndTurn();
  EXPECT_EQ(result.Score, 0);
  EXPECT_EQ(result.BoardResult.FaultyDeckTiles.size(), 1u);
  game->ShowTurn(result);
  BotPasses();

  game->DealTurn();
  EXPECT_EQ(game->Rack.size(), 3u);
  ASSERT_TRUE(game->Controller.CanRestoreStreak());
  // Restoring brings back the one extra tile and cannot be repeated straight away. The game still
  // does not count as perfect.
  game->Controller.RestoreStreak();
  EXPECT_EQ(game->Deck.TakeStreakRewards().Tiles.size(), 1u);
  EXPECT_FALSE(game->Controller.CanRestoreStreak());
  EXPECT_FALSE(game->Controller.GetResult().PerfectGame);
}

TEST_F(TurnTest, AResumedTurnHasTheSameRackWildTilesHintsAndIce) {
  around.Config.StreakSettings->MaxStreakRewardType = "WildTile";
  around.Config.MinNumMultipliersPerLevel = 3;
  around.Addons = {{.Id = "ClueBlock", .Amounts = {5}}, {.Id = "LetterBlock", .Amounts = {2}}};
  Launch();
  game->Controller.SetStreak(3);
  EXPECT_TRUE(game->DealTurn().Tiles.at(0).DeckTile->IsWildTile);
  game->Controller.UpdateActiveHints({SquareCell('F')});
  const Deal swapped = game->Deck.Swap();
  // Swap works on the deck, but Rack is the test's own list and is brought in line by hand: the
  // wild tile stays and the swapped tiles replace the others.
  std::erase_if(game->Rack, [](const auto& tile) { return !tile->IsWildTile; });
  EXPECT_FALSE(game->Deck.CanSwap());
  for (const auto& dealt : swapped) game->Rack.push_back(dealt.DeckTile);
  ASSERT_EQ(game->Rack.size(), 5u);
  const std::string before = Position();

  Launch();
  game->DealTurn();
  EXPECT_EQ(Position(), before);
}

TEST_F(TurnTest, ATurnKilledWhileItIsShownCountsOnceAndStillBreaksIce) {
  around.Script->ForcedLocalPlayerDeckTileLetters = {"AFG"};
  around.Addons = {{.Id = "ClueBlock", .Amounts = {8}}};
  Launch();
  game->DealTurn();
  // Loops over a copy, so that a change to Rack while tiles are laid cannot upset the iteration.
  for (const auto& tile : DeckTiles(game->Rack)) game->PlaceCorrectly(tile);
  int saves = 0;
  game->Controller.OnSaved.Subscribe(owner, [&] { ++saves; });
  game->EndTurn();
  EXPECT_EQ(saves, 1);

  Launch();
  EXPECT_TRUE(game->Controller.IsToMove(Opponent));
  EXPECT_EQ(game->State->AggregatedScores.Local, 8);
  EXPECT_EQ(game->State->BestRoundScore, 8);
  const auto& ice = dynamic_cast<BoardAddonBehaviourClueBlock&>(*game->Addons.Addons().at(0));
  // A at (1, 3) touches two clue cells, (0, 3) and (1, 4), while F and G touch none, so 8 blocks
  // of ice become 6 although the turn was not shown before the restart.
  EXPECT_EQ(ice.Amount(), 6);
  EXPECT_THAT(ice.UnblockPendingCoordinates(), IsEmpty());
}

TEST_F(TurnTest, TheLastCellEndsTheGameOnceEvenAcrossAKill) {
  Launch();
  while (game->Board.GetNumAvailableLetters() > 4) {
    game->PlayLocalTurn();
    BotPasses();
  }
  game->DealTurn();
  for (const auto& tile : DeckTiles(game->Rack)) game->PlaceCorrectly(tile);
  game->EndTurn();
  // The result is held back while the last turn has not been shown; the restart below completes
  // it.
  EXPECT_THAT(results, IsEmpty());

  Launch();
  game->Controller.ForfeitGame();
  game->Controller.Save();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].DidWin());
  EXPECT_EQ(results[0].TilesPlayed, 16);
  EXPECT_EQ(results[0].WordsCompleted, 8);
  Launch();
  EXPECT_FALSE(game->State->IsResumed);
}

TEST_F(TurnTest, AForfeitIsALossForTheRequesterToo) {
  std::optional<GameResult> told;
  const auto post = [&](std::string id, int priority, std::function<void()> discarded) {
    around.Input.Requests.AddExternalRequest(
        std::make_shared<ExternalBoardPropertiesRequest>(ExternalBoardPropertiesRequest{
            .RequesterId = id,
            .Priority = priority,
            .OnRequestDiscarded = discarded,
            .OnRequestApproved = [&](GameResult result, auto&) { told = result; }}));
  };
  int discarded = 0;
  // With equal priorities the request added first is kept. Its empty callback would throw if it
  // were called, so a wrong choice cannot pass unnoticed.
  post("race", 5, nullptr);
  post("theme", 5, [&] { ++discarded; });
  around.Input.Requests.SetPrioritisedRequestAndDiscardRest();
  EXPECT_EQ(discarded, 1);

  Launch();
  EXPECT_EQ(game->State->ExternalRequesterId, "race");
  game->PlayLocalTurn();
  game->Controller.ForfeitGame();
  EXPECT_EQ(told, GameResult::Lose);
  EXPECT_EQ(results.at(0).Score, 0);
  EXPECT_EQ(results[0].GameFinishReason, GameFinishReason::Forfeit);
}

TEST_F(TurnTest, ADamagedSaveStartsANewGame) {
  // Three kinds of damage: a file that is no record, a state with nothing in it, and a readable
  // state that reveals a cell without a letter, since (0, 0) lies left of M at (1, 0).
  const std::function<void()> damages[] = {
      [&] { WriteFileAtomically(GameRecordsDirectory() / "GameState", "junk"); },
      [&] { game->Store.Put(*std::make_unique<GameState>(), {}); },
      [&] { game->State->RevealedTiles.push_back({0, 0}), game->Controller.Save(); },
  };
  for (const auto& damage : damages) {
    Launch();
    game->PlayLocalTurn();
    damage();
    // Start is not called, so the checks see what construction alone made of the save.
    game.reset();
    game.emplace(around);
    EXPECT_FALSE(game->State->IsResumed);
    EXPECT_EQ(game->Board.GetNumAvailableLetters(), 16);
  }
}

TEST_F(TurnTest, AnAsynchronousGameIsStoredAtOnceAndUnderItsOwnKey) {
  around.Script.reset();
  UseAsyncGame(7, AsyncState::NewPlayerInitiated);
  Launch();
  EXPECT_EQ(timetable.Stored.CurrentState, AsyncState::PlayerTurn);
  Launch();
  EXPECT_TRUE(game->State->IsResumed);

  // The input names game 8 while game 7 is running, so the turn must still be stored under 7 and
  // nothing under 8.
  UseAsyncGame(8, AsyncState::NewInvite);
  game->PlayLocalTurn();
  EXPECT_EQ(timetable.Stored.Id, 7);
  EXPECT_EQ(timetable.Stored.CurrentState, AsyncState::BotTurn);
  EXPECT_FALSE(game->Store.Get(8));
}

// The list of games shows the stored record: a turn's score is there while the turn is still
// being shown, which is when a player may leave the game.
TEST_F(TurnTest, AnAsynchronousGameStoresATurnsScoreBeforeTheTurnHasBeenShown) {
  around.Script->FirstPlayer = Opponent;
  UseAsyncGame(5, AsyncState::NewInvite);
  Launch();
  game->Place(std::make_shared<DeckTile>("A"), SquareCell('A'));
  const EndTurnResult bot = game->EndTurn();
  ASSERT_GT(bot.Score, 0);
  EXPECT_EQ(std::tuple(timetable.Stored.PlayerScore, timetable.Stored.OpponentScore),
            std::tuple(0, bot.Score));
  game->ShowTurn(bot);

  const EndTurnResult player = game->PlayLocalTurn();
  EXPECT_EQ(std::tuple(timetable.Stored.PlayerScore, timetable.Stored.OpponentScore),
            std::tuple(player.Score, bot.Score));
}

TEST_F(TurnTest, TheBotWaitsForItsTimeAndForThePlayerToComeBack) {
  UseAsyncGame(1, AsyncState::NewPlayerInitiated);
  Launch();
  std::vector<int> announced;
  game->Controller.OnSecondsUntilBotPlay.Subscribe(owner, [&](int s) { announced.push_back(s); });
  game->PlayLocalTurn();
  // The bot's time runs out while the player is in the view before the game, and the bot must hold
  // back until that view is left.
  game->Controller.SetInPreGameView(true);
  timetable.SecondsLeft = 0;
  loop.Advance(1s);
  EXPECT_FALSE(game->Controller.IsToMove(Opponent));

  game->Controller.SetInPreGameView(false);
  loop.Advance(1s);
  EXPECT_TRUE(game->Controller.IsToMove(Opponent));
  EXPECT_THAT(announced, ElementsAre(30, 0));
}

TEST_F(TurnTest, ATurnEndsOnlyAfterItsHolds) {
  Launch();
  game->DealTurn();
  auto hold = game->Controller.HoldTurn();
  // The turn is ended twice while it is held; it must count once, and not before the hold is
  // released.
  game->Controller.EndTurnStarted(Local);
  game->Controller.EndTurnStarted(Local);
  loop.Advance(1s);
  EXPECT_EQ(game->State->AggregatedTurns.Local, 0);
  hold.reset();
  loop.Advance(1s);
  EXPECT_EQ(game->State->AggregatedTurns.Local, 1);
}

TEST_F(TurnTest, WithStreaksOffTheBotsBonusGoesByTheTilesItWasDealt) {
  around.Config.StreakSettings = {.IsEnabled = false, .TileCountIfDisabled = 4};
  around.Script->FirstPlayer = Opponent;
  Launch();
  // These four lie on the diagonal, one in each row and column, so no word is finished and the
  // score is one point a tile plus the bonus. They do not come from a rack, so the bonus has to go
  // by the 4 tiles of the setting.
  for (char letter : {'A', 'F', 'K', 'P'}) {
    game->Place(std::make_shared<DeckTile>(std::string(1, letter)), SquareCell(letter));
  }
  EXPECT_EQ(game->EndTurn().Score, 4 + EndTurnResult::kClearBonus);
}

TEST_F(TurnTest, MissingSettingsSwitchFeaturesOffWithOneLineEach) {
  around.Config = {};
  Launch();
  EXPECT_EQ(game->PlayLocalTurn().BoardResult.AvailableDeckTiles, 3);
  game->PlayBotTurn();
  // Four lines after a turn of each player: a missing setting is reported once, not at each use.
  EXPECT_EQ(log.Errors().size(), 4u);
}

TEST_F(TurnTest, KeptLettersAndTheAssistShareADeal) {
  around.Config.KeepUnusedLetters = true;
  around.Script->ForcedLocalPlayerDeckTileLetters = {"ABCP"};
  // The first entry is empty, so the assist begins with the second round.
  around.Input.LevelOverride = {
      .RoundsOverrides = {{}, {.PlayerChanceOfLettersCanCompleteWords = 0.5f}}};
  Launch();
  game->DealTurn();
  for (const auto& tile : DeckTiles(game->Rack)) {
    // With A, B and C laid, D is the one letter that finishes an answer. The next deal of three
    // must hold that D as well as the P that was kept.
    if (tile->Letter() != "P") game->PlaceCorrectly(tile);
  }
  game->ShowTurn(game->EndTurn());
  BotPasses();
  game->DealTurn();
  EXPECT_EQ(game->Rack.size(), 3u);
  EXPECT_THAT(game->State->GetDeckLetters(), testing::IsSupersetOf({"P", "D"}));
}

TEST_F(TurnTest, BlockersRefuseTilesJumpAndLeaveACrowdedBoard) {
  around.Addons = {{.Id = "LetterBlock", .Amounts = {3}}, {.Id = "LetterBlock", .Amounts = {0}}};
  Launch();
  BoardAddonBehaviour& blockers = *game->Addons.Addons().at(0);
  const CellList before = blockers.Coordinates();
  ASSERT_EQ(before.size(), 3u);
  int refusals = 0;
  blockers.OnCouldNotDrop.Subscribe(owner, [&] { ++refusals; });
  // Both calls refuse the cell, but the third argument keeps the second one silent, so one refusal
  // is heard.
  EXPECT_FALSE(game->Board.CanDrop(before[0]));
  EXPECT_FALSE(game->Board.CanDrop(before[0], {}, true));
  EXPECT_EQ(refusals, 1);

  game->Addons.PowerUpUsed();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(blockers.Coordinates()[i], before[i]);
    EXPECT_EQ(std::ranges::count(blockers.Coordinates(), blockers.Coordinates()[i]), 1);
  }
  while (game->Board.GetNumAvailableLetters() > 8) {
    EXPECT_TRUE(blockers.IsActive());
    // One tile a turn walks down from 16 letters, so the blockers are seen active at 9 and gone at
    // 8.
    game->PlayLocalTurn(1);
    BotPasses();
  }
  EXPECT_FALSE(blockers.IsActive());
}

TEST_F(TurnTest, ACompetitionsAddonFollowsItsProgressAndEndsWithIt) {
  around.Input.Requests.AddExternalRequest(
      std::make_shared<ExternalBoardPropertiesRequest>(ExternalBoardPropertiesRequest{
          .RequesterId = "cup",
          .HappeningsId = "week1",
          .BoardAddons = {{.Id = "ClueBlock", .Amounts = {2, -1}, .CompetitionId = "cup"}},
          .Progress = 10}));
  Launch();
  Launch();
  EXPECT_EQ(game->Addons.Addons().at(0)->Amount(), 7);
  // Removal goes by the HappeningsId, not by the RequesterId.
  around.Input.Requests.RemoveExternalRequest("week1");
  Launch();
  EXPECT_THAT(game->Addons.Addons(), IsEmpty());
}

TEST_F(TurnTest, AnAddonsIntroductionCountsEvenOutsideAnEvent) {
  Launch();
  const auto introduces = [&](std::vector<std::string> events) {
    const BoardAddonBehaviourClueBlock ice(
        {&around.AddonDefinitions.BoardAddonDefinitions[0], {.OnboardingTimes = 2}, events},
        game->Board);
    // A new manager for each call, so what counts is what was stored and not what an object
    // remembers.
    BoardAddonsOnboardingPersistenceManager memory;
    if (!memory.CanStartOnboarding(ice)) return false;
    memory.SaveProgress(ice);
    return true;
  };
  // The event is introduced once. The introduction without an event is the second one saved, and
  // OnboardingTimes is 2, so the last call is refused.
  EXPECT_TRUE(introduces({"week1"}));
  EXPECT_FALSE(introduces({"week1"}));
  EXPECT_TRUE(introduces({}));
  EXPECT_FALSE(introduces({}));
}

}  // namespace
}  // namespace tessary::puzzle
