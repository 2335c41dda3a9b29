// The base of tests that go from the splash scene through games and home, as a player does. Games
// are ended by decree.
#pragma once

#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "competitions/core/competition.h"
#include "main/support/game_test.h"
#include "platform/engine/math/rect.h"
#include "puzzle/model/game/game_state_controller.h"
#include "tracking/support/tracked_events.h"

namespace tessary {

class GameFlowTest : public GameTest {
 protected:
  GameFlowTest();

  // From a launch to the puzzle or the menu.
  void Open();
  // Opens the menu for a player who has won that many games.
  void OpenAsVeteran(int level);
  void WaitForPuzzle();
  void WaitForMenu();
  // Ends the game with that score against 40, and waits for the screen to have its say.
  void Finish(int score);
  // The same without waiting: the end is settled, and the screen still to come.
  void End(int score);
  void OpenPreGame();
  // From the pre-game popup through a game that ends with that score, back to the menu.
  void PlayAWholeGame(int score);
  // From the pre-game popup through a won game to its game-over screen: where each of its buttons
  // stands, the thumbs-up first.
  std::vector<std::pair<std::string, Rect>> PlayToTheGameOversButtons();
  void SetBalance(const std::string& currency, int amount);
  // Taps away what stands open with a close button, five at the most.
  void CloseWhatIsOpen();
  // Opens the screen layer of that template over the main screen.
  void OpenLayer(const std::string& key);

  // Opens the menu for a veteran of five games, waits for the collection leaderboard's badge and
  // collects that many items, which join it; false if the badge does not come.
  bool JoinTheCollectionLeaderboard(int items);
  // The first competition of that game type for which the player is registered.
  competitions::CompetitionPtr Registered(std::string_view gameType);
  // Accepts the requests of the players whom the server seeds; false unless two friends are
  // listed then.
  bool BefriendTheSeededPlayers();

  int Balance(std::string_view currency);
  CoreMetaProgressionUserStateModel& Progress() {
    return Service<CoreMetaProgressionUserStateModel>();
  }
  const puzzle::GameState& Puzzle();

  // Since the last launch.
  std::optional<tracking::TrackedEvents> events;
};

}  // namespace tessary
