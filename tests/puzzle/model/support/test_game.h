// A game without a scene: the real rules, a table that is two lists, and a presentation that takes
// no time. The saved games outlive it, so ending one TestGame and making another is a restart.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/support/temp_directory.h"
#include "puzzle/model/addons/board_addons.h"
#include "puzzle/model/bots/bot_opponent.h"
#include "puzzle/model/game/game_state_factory.h"
#include "puzzle/model/rack/deck_model.h"

namespace tessary::puzzle {

//  # # # # #     Four across and four down answers, with clues along the top and the left.
//  # A B C D     Every letter is different, so a tile fits exactly one cell.
//  # E F G H
//  # I J K L
//  # M N O P
std::string SquareLevel();
constexpr Cell SquareCell(char letter) { return {1 + (letter - 'A') % 4, 3 - (letter - 'A') / 4}; }

// The text of a shipped remote setting, and the paths of the shipped boards.
std::string ShippedSetting(std::string_view key);
std::vector<std::filesystem::path> ShippedBoards();
// The text of the one with the most letters.
std::string LargestShippedBoard();

struct TestProgression : ICoreProgression {
  int StartedLevels() const override { return Started; }
  std::string Locale() const override { return Language; }
  void IncreaseProgressionTrack(const std::string& track) override { Tracks.push_back(track); }
  int CurrentRound() const override { return Round; }
  void SetCurrentRound(int round) override { Round = round; }
  int RoundStreak() const override { return Streak; }
  void IncreaseRoundStreak() override { ++Streak; }
  void ResetRoundStreak() override { Streak = 0; }
  void Write() override {}

  std::string Language = "en_US";
  int Started = 1;
  int Round = 1;
  int Streak = 0;
  std::vector<std::string> Tracks;
};

// What lies around a game and outlives it.
struct TestSurroundings {
  // The square level, streaks on, no multipliers and no starter letters.
  TestSurroundings();
  void UseShippedSettings(int startedLevels);

  TempAppDirectory Directory;
  GameStatePersistenceController Store;
  CoreGameConfig Config;
  CoreInput Input;
  CoreOutput Output;
  TestProgression Progression;
  IAsyncGames* AsyncGames = nullptr;
  BoardAddonsDefinitionSource AddonDefinitions;
  std::vector<BoardAddonDefinitionConfig> Addons;
  std::optional<CoreOnboardingLevelData> Script;
};

class TestGame : public Owner, public ITileTable, public IGameStage {
 public:
  explicit TestGame(TestSurroundings& around);

  // Runs the opening; the first player may move afterwards.
  void Start();
  // The turn's tiles and streak rewards go into the rack.
  StreakRewards DealTurn();
  void Place(std::shared_ptr<DeckTile> tile, Cell cell);
  // Lays a rack tile on a cell where it is right; false when no such cell can be played.
  bool PlaceCorrectly(std::shared_ptr<DeckTile> tile);
  // Evaluates the turn, without showing it.
  EndTurnResult EndTurn();
  void ShowTurn(const EndTurnResult& result);
  // Deals, places up to `correctTiles`, and ends and shows the turn.
  EndTurnResult PlayLocalTurn(int correctTiles = DeckModel::kMaxDeckTilesCount);
  // Throws when the bot makes an illegal move.
  EndTurnResult PlayBotTurn();

  DeckTiles GetRackTiles() const override { return Rack; }
  PlacedTiles GetPlacedTiles() const override { return Placed; }

  DeckTiles Rack;
  PlacedTiles Placed;
  GameStatePersistenceController& Store;
  std::unique_ptr<GameState> State;
  BoardModel Board;
  BoardAddons Addons;
  GameStateController Controller;
  DeckModel Deck;
  BotOpponent Bot;

 private:
  Task<> ShowOpening() override { return Task<>::Resolved(); }
  void LockBoard(PlayerType) override {}
  Task<> ShowInterlude(PlayerType, int) override { return Task<>::Resolved(); }
  void UnlockBoard(PlayerType) override {}
  void GameEnded() override {}

  std::optional<EndTurnResult> _result;
};

}  // namespace tessary::puzzle
