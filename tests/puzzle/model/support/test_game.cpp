/*
 * Sets up puzzle games on the real model and plays them without a screen. TestSurroundings holds
 * the configuration and inputs, which a test adjusts before it builds a TestGame. In a turn, tiles
 * are placed on the board, the controller scores them and its result arrives through an event; the
 * right letters are then revealed and the turn is completed. Start has to come before the first
 * turn of a played game.
 */
#include "puzzle/model/support/test_game.h"

#include "platform/core/data/json.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"

namespace tessary::puzzle {

// Sixteen different letters, a to p, fill a square of four by four, with row 0 and column 0 left
// for the clues. No letter occurs twice on the board, so a letter alone names its cell.
std::string SquareLevel() {
  return R"({"Width": 5, "Height": 5, "Padding": [{"x": 0, "y": 0}],
    "HorizontalWords": [{"X": 1, "Y": 1, "W": "abcd"}, {"X": 1, "Y": 2, "W": "efgh"},
                        {"X": 1, "Y": 3, "W": "ijkl"}, {"X": 1, "Y": 4, "W": "mnop"}],
    "VerticalWords": [{"X": 1, "Y": 1, "W": "aeim"}, {"X": 2, "Y": 1, "W": "bfjn"},
                      {"X": 3, "Y": 1, "W": "cgko"}, {"X": 4, "Y": 1, "W": "dhlp"}]})";
}

std::string ShippedSetting(std::string_view key) {
  return ReadFileText(InstallPaths::Content() / "settings" / fmt::format("{}.json", key));
}

std::vector<std::filesystem::path> ShippedBoards() {
  std::vector<std::filesystem::path> boards;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(InstallPaths::Content() / "boards")) {
    if (entry.path().extension() == ".json") boards.push_back(entry.path());
  }
  // The directory iterator promises no order. Sorting makes an index or a seeded pick mean the
  // same board on each run.
  std::ranges::sort(boards);
  return boards;
}

std::string LargestShippedBoard() {
  std::string largest;
  std::size_t mostLetters = 0;
  for (const auto& path : ShippedBoards()) {
    std::string text = ReadFileText(path);
    LevelData level;
    level.InitBoard(text, false, false);
    // Only a strictly larger board replaces the best so far, so of equals the first in sorted
    // order stays.
    if (const std::size_t letters = level.GetLetters().size(); letters > mostLetters) {
      mostLetters = letters;
      largest = std::move(text);
    }
  }
  return largest;
}

TestSurroundings::TestSurroundings() {
  // The optional groups of settings start out empty; emplace fills them with defaults, so that
  // those features take part.
  Config.SwapSettings.emplace().AffectsLetterInstanceOnly = true;
  Config.HintSettings.emplace();
  Config.BoosterSettings.emplace();
  Config.StreakSettings.emplace().IsEnabled = true;
  Input.LevelData = LoadedLevelData{SquareLevel(), "square"};
  Input.StartedLevels = 1;
  AddonDefinitions.BoardAddonDefinitions = {
      {.Id = "ClueBlock", .Kind = BoardAddonKind::ClueBlock},
      {.Id = "LetterBlock", .Kind = BoardAddonKind::LetterBlock}};
}

// Replaces the whole configuration, so a test has to make its own changes afterwards. The board
// text is not touched.
void TestSurroundings::UseShippedSettings(int startedLevels) {
  Config = FromJsonText<CoreGameConfig>(ShippedSetting("CoreGameConfig"));
  Input.StartedLevels = Progression.Started = startedLevels;
  // Started levels count from 1 and games from 0. The override below is looked up by the first
  // number, the addons by the second.
  Input.GameIndex = startedLevels - 1;
  *Input.DifficultySettings = GetMember<DifficultySettings>(
      ParseJson(ShippedSetting("PreGameConfig")), "DifficultySettings");
  Input.LevelOverride = FromJsonText<LevelOverrideConfig>(ShippedSetting("LevelOverrideConfig"))
                            .GetLevelOverrideSetting(startedLevels);
  Addons = FromJsonText<BoardAddonsSettings>(ShippedSetting("BoardAddonsConfig"))
               .AddonsForLevel(Input.GameIndex, {});
}

TestGame::TestGame(TestSurroundings& around)
    : Store(around.Store),
      State(GameStateFactory(around.Input, around.Output, around.Config, around.Progression, Store)
                .Create(around.Script ? &*around.Script : nullptr)),
      Board(*State),
      Addons(*State, Board, *this, around.AddonDefinitions),
      Controller(*State, Board, *this, *this, Store, around.Config, around.Input, around.Output,
                 around.Progression, around.AsyncGames),
      Deck(Board, *State, Controller, *this, around.Config, around.Input),
      Bot(Board, *State, around.Config, around.Input) {
  // Owned here for the rest of the constructor, since both the choice of addons and their setup
  // borrow it as a plain pointer.
  const auto request = around.Input.GetExternalBoardPropertiesRequest();
  Addons.Init(ChooseBoardAddons(around.Addons, around.AddonDefinitions, request.get(), nullptr),
              request.get());
  Controller.OnCorrectTileConfirmedAndAdded.Subscribe(Addons,
                                                      &BoardAddons::CorrectTileConfirmedAndAdded);
  // EndTurnStarted hands nothing back, so the result is caught here for EndTurn to collect.
  Controller.OnEndTurnResult.Subscribe(*this, [this](const auto& result) { _result = result; });
}

void TestGame::Start() { Controller.GameInitialized().Result(); }

StreakRewards TestGame::DealTurn() {
  // The regular tiles are dealt before any streak rewards. Reward tiles join the rack here, but a
  // reward multiplier is only returned, and the caller has to put it on the board.
  for (const auto& dealt : Deck.DealTurn()) Rack.push_back(dealt.DeckTile);
  const StreakRewards rewards =
      Deck.AreStreakRewardsDue() ? Deck.TakeStreakRewards() : StreakRewards();
  for (const auto& dealt : rewards.Tiles) Rack.push_back(dealt.DeckTile);
  return rewards;
}

void TestGame::Place(std::shared_ptr<DeckTile> tile, Cell cell) {
  if (!Board.CanDrop(cell, Placed)) throw std::logic_error("illegal move to " + ToString(cell));
  // The bot's tiles are made on the spot and were never in the rack, so nothing is found to remove
  // for them.
  RemoveFirst(Rack, tile);
  // Recorded before the board is told, because DidDrop receives the cells of the whole move with
  // the new one among them.
  Placed.push_back({cell, tile});
  Board.DidDrop(cell, CoordinatesOf(Placed));
  tile->Drop(*Board.LetterAt(cell));
}

bool TestGame::PlaceCorrectly(std::shared_ptr<DeckTile> tile) {
  // Takes the first hidden cell with the same letter where a drop is legal beside the tiles
  // already placed. If there is none, the tile stays in the rack and the answer is false.
  for (const BoardTileLetter* cell : Board.UnRevealedTiles()) {
    if (cell->Letter() != tile->Letter() || !Board.CanDrop(cell->Coordinate, Placed)) continue;
    Place(std::move(tile), cell->Coordinate);
    return true;
  }
  return false;
}

EndTurnResult TestGame::EndTurn() {
  Controller.EndTurnStarted(State->CurrentPlayerTurn);
  Rack.clear();
  Placed.clear();
  // Emptying the stored result means that a turn without a new one throws here instead of
  // returning the last turn's score.
  return std::exchange(_result, {}).value();
}

void TestGame::ShowTurn(const EndTurnResult& result) {
  for (BoardTileLetter* cell : result.BoardResult.CorrectBoardTiles) {
    cell->SetLetterVisible(true);
    Controller.CorrectTileConfirmedAndAdded(cell->Coordinate);
  }
  Controller.EndTurnCompleted();
}

EndTurnResult TestGame::PlayLocalTurn(int correctTiles) {
  // The multiplier goes onto its cell before any tile is placed, so that it already counts for
  // this turn.
  if (BoardTileLetter* cell = DealTurn().MultiplierCell) {
    State->LevelData.AddAddon(cell->AddMultiplier(StreakSettings::kRewardMultiplier));
    Controller.StreakMultiplierLanded(cell->Coordinate);
  }
  // Walks over a copy, because Place removes tiles from the rack itself. A tile that fits nowhere
  // is passed over and the next one tried, so fewer than correctTiles may end up on the board.
  for (const auto& tile : DeckTiles(Rack)) {
    if (Count(Placed) < correctTiles) PlaceCorrectly(tile);
  }
  const EndTurnResult result = EndTurn();
  ShowTurn(result);
  return result;
}

EndTurnResult TestGame::PlayBotTurn() {
  // Read before the move is chosen and played, so the limit is the one that held at the start of
  // the turn.
  const int allowance = Bot.GetMaxPlayableTilesBot();
  for (const BotMoveTile& move : Bot.ChooseMove()) {
    // The letter comes from the tile and the cell from the move; the two do not match when the bot
    // guesses wrong.
    Place(std::make_shared<DeckTile>(move.Tile->Letter()), move.Coordinate);
  }
  // Has to be checked before EndTurn, which clears the placed tiles.
  if (Count(Placed) > allowance) throw std::logic_error("the bot played too many tiles");
  const EndTurnResult result = EndTurn();
  ShowTurn(result);
  return result;
}

}  // namespace tessary::puzzle
