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

  static bool IsInMenu();
  static puzzle::CoreScope* Puzzle();
  static bool IsPlaying() { return Puzzle() && Puzzle()->Initialized(); }
  bool IsAGameOn();
  bool IsTappable(std::string_view name) const;

 private:
  bool SeesAnAside() const;
  // Names the test's snapshot when the road is blocked.
  [[noreturn]] void Stuck(const std::string& what);
};

}  // namespace tessary
