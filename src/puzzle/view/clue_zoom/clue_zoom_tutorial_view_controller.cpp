#include "puzzle/view/clue_zoom/clue_zoom_tutorial_view_controller.h"

#include "puzzle/model/addons/board_addons.h"
#include "puzzle/view/board/board_controller.h"
#include "puzzle/view/common/board_input_locks.h"
#include "puzzle/view/sub_views/board_tile_clues_view.h"

namespace tessary::puzzle {
namespace {

constexpr std::string_view kZoomLock = "ZoomTutorialZoomLock";

bool IsTutorialDue(const GameState& state, const CoreInput& input, const CoreGameConfig& config) {
  const auto& asyncGame = input.AsyncGame;
  const int level = asyncGame ? asyncGame->Id + 1 : input.StartedLevels;
  const int score = asyncGame ? asyncGame->PlayerScore : state.AggregatedScores.Local;
  return config.HowToPlayTutorial && level == config.HowToPlayTutorial->ShowZoomTutorialAtLevel &&
         score == 0;
}

}  // namespace

ClueZoomTutorialViewController::ClueZoomTutorialViewController(
    ClueZoomTutorialView& view, BoardController& board, BoardInputLocks& locks,
    const GameState& state, GameStateController& game, const CoreInput& input,
    const CoreGameConfig& config, const BoardAddons& addons)
    : _view(view), _board(board), _locks(locks), _state(state), _addons(addons) {
  if (!IsTutorialDue(state, input, config)) return;
  // The tip darkens the board, so it waits for the player's own move: when the bot opens the
  // game, its letters land in plain sight first.
  board.OnAnyStarterLettersAnimationCompleted.Subscribe(*this, [this] {
    _lettersSettled = true;
    TryStartTutorial();
  });
  game.OnPlayerTurnChanged.Subscribe(*this, [this](PlayerType) { TryStartTutorial(); });
}

void ClueZoomTutorialViewController::TryStartTutorial() {
  if (_tutorialState != State::NotStarted || !_lettersSettled ||
      _state.CurrentPlayerTurn != PlayerType::Local) {
    return;
  }
  // A frozen clue does not open, so the hand points at the highest that does; with none, this
  // game has no tutorial.
  const Handle<BoardTileCluesView> clue =
      _board.GetTopLeftClueView([this](Cell cell) { return _addons.IsClueBlocked(cell); });
  _tutorialState = State::Finished;
  if (!clue) return;
  _tutorialState = State::Started;
  _locks.SetLocked(kZoomLock, true, true);
  _view->ShowStart(_board.TilesContainer(), clue->GetCoords());
}

void ClueZoomTutorialViewController::AdvanceTutorial(bool isOnClue) {
  if (_tutorialState == State::Started && isOnClue) {
    _tutorialState = State::InProgress;
    _view->ShowClose();
  } else if (_tutorialState == State::InProgress) {
    _tutorialState = State::Finished;
    _view->Hide();
    _locks.SetLocked(kZoomLock, false, true);
  }
}

}  // namespace tessary::puzzle
