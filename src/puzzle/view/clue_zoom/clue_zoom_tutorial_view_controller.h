// On one level, holds the game until the player has opened and closed a clue's zoom.
#pragma once

#include "puzzle/model/game/game_state_controller.h"
#include "puzzle/view/clue_zoom/clue_zoom_tutorial_view.h"

namespace tessary::puzzle {

class BoardAddons;
class BoardController;
class BoardInputLocks;

class ClueZoomTutorialViewController final : public Owner {
 public:
  ClueZoomTutorialViewController(ClueZoomTutorialView& view, BoardController& board,
                                 BoardInputLocks& locks, const GameState& state,
                                 GameStateController& game, const CoreInput& input,
                                 const CoreGameConfig& config, const BoardAddons& addons);

  // For every press, whether or not the tutorial runs.
  void AdvanceTutorial(bool isOnClue);

 private:
  enum class State { NotStarted, Started, InProgress, Finished };

  void TryStartTutorial();

  Handle<ClueZoomTutorialView> _view;
  BoardController& _board;
  BoardInputLocks& _locks;
  const GameState& _state;
  const BoardAddons& _addons;
  bool _lettersSettled = false;
  State _tutorialState = State::NotStarted;
};

}  // namespace tessary::puzzle
