/*
 * Plays short games from damaged level files and from damaged saves. Both tests drive a TestGame
 * through PlayTurns, on surroundings that the fixture sets up once and the inputs of a run share.
 */
#include "foundation/storage/file_persistence.h"
#include "fuzz/fuzzer.h"
#include "platform/core/files/file_io.h"
#include "platform/core/support/loop_test.h"
#include "puzzle/model/support/test_game.h"

namespace tessary::puzzle {
namespace {

class PuzzleFuzz : public LoopTest {
 protected:
  // Late enough in the player's life for multipliers, streaks and add-ons.
  static constexpr int kStartedLevels = 40;

  PuzzleFuzz() { around.UseShippedSettings(kStartedLevels); }

  static void PlayTurns(TestGame& game, int turns) {
    game.Start();
    // The turn limit keeps each input short, and a game that is already over plays none.
    for (; turns > 0 && !game.Controller.IsGameOver(); --turns) {
      game.State->CurrentPlayerTurn == PlayerType::Opponent ? game.PlayBotTurn()
                                                            : game.PlayLocalTurn();
    }
  }

  TestSurroundings around;
};

TEST_F(PuzzleFuzz, ALevelFileIsRefusedOrPlayable) {
  const auto boards = ShippedBoards();
  Fuzz({SquareLevel(), ReadFileText(boards.front()), ReadFileText(boards.back())}, 100,
       [this](const std::string& level) {
         const LogCapture quiet;
         // The surroundings outlive each input, so what an earlier game stored is cleared before
         // the next level.
         around.Store.ClearAll();
         around.Input.LevelData->BoardJSON = level;
         try {
           // InvalidLevel is the one accepted refusal, while building or playing; another
           // exception leaves the reader and counts as a finding.
           TestGame game(around);
           PlayTurns(game, 4);
         } catch (const InvalidLevel&) {
         }
       });
}

TEST_F(PuzzleFuzz, ASavedGameIsDroppedOrPlayable) {
  FileOnlyPersistence files(GameRecordsDirectory());
  const std::string key = GameStatePersistenceController::GetKey(std::nullopt);
  std::vector<std::string> saves;
  for (const std::string& level : {SquareLevel(), ReadFileText(ShippedBoards().back())}) {
    around.Store.ClearAll();
    around.Input.LevelData->BoardJSON = level;
    TestGame game(around);
    PlayTurns(game, 3);
    // Seeds are real saves, read back under the game's own key after up to three turns.
    saves.push_back(WriteJson(files.Get<Json>(key)));
  }

  Fuzz(saves, 50, [&](const std::string& save) {
    const LogCapture quiet;
    try {
      files.Put(key, ParseJson(save));
    } catch (const DataError&) {
      return;
    }
    // Stands outside the try: once the save parses as JSON, an exception from loading or playing
    // it is a finding.
    TestGame game(around);
    PlayTurns(game, 4);
  });
}

}  // namespace
}  // namespace tessary::puzzle
