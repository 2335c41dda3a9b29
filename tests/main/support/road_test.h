// The base of tests that walk the game as it ships, by finger: they put aside what stands between
// the player and the next move, and play every tile where it belongs.
#pragma once

#include "main/support/puzzle_test.h"
#include "puzzle/view/scope/core_scope.h"

namespace tessary {

class RoadTest : public puzzle::PuzzleTest {
 protected:
  explicit RoadTest(int seed);

  // Consent, terms and the notification prompt of a first start.
  void AcceptFirstStart();
  // Every tile goes where it belongs, until the game is over and its result is on screen, or
  // until the player has ended `turns` turns.
  void PlayTheGame(std::optional<int> turns = std::nullopt);
  // Taps away tutorials, prompts and warnings until none is left.
  void PutAsideWhatStandsInTheWay();
  // The games of a first start, by finger, until the menu opens.
  void PlayUntilTheMenuOpens();

  // The menu's guide points at the task list, and lets only that place be tapped: its first task
  // is done, and the list closed.
  void DoTheGuidedTask();

  // A line for a step of the road: what the player holds, the score of a game under way, where
  // the player is and in which language, and what `more` adds.
  void Note(std::string step, std::string_view more = {});
  const std::vector<std::string>& Notes() const { return _notes; }

  // Either menu, as the profile names it.
  static bool IsInMenu();
  static puzzle::CoreScope* Puzzle();
  static bool IsPlaying() { return Puzzle() && Puzzle()->Initialized(); }
  bool IsAGameOn();
  bool IsTappable(std::string_view name) const;

 private:
  bool SeesAnAside() const;
  // A bot of the games' menu may take a break in the middle of a game, and the player comes back
  // once it has played. False when no bot is on a break.
  bool WaitForABotOnABreak();
  // Names the test's snapshot when the road is blocked.
  [[noreturn]] void Stuck(const std::string& what);

  std::vector<std::string> _notes;
};

}  // namespace tessary
