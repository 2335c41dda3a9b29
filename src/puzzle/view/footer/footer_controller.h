// Opens each of the player's turns, and decides what a press of the end-turn button does.
#pragma once

#include "puzzle/model/contract/async_games_lists.h"
#include "puzzle/model/rack/deck_model.h"
#include "puzzle/view/footer/footer_view.h"

namespace tessary::puzzle {

class BoardController;
class BoosterController;
class DragController;
class EndTurnViewController;
class FooterControllerConfig;
class HintPowerUpButtonController;
class PuzzleFeedback;
class RestoreStreakController;
class SwapPowerUpButtonController;
struct EndTurnViewData;

class FooterController final : public Owner {
 public:
  FooterController(FooterView& view, DeckModel& deck, GameStateController& game,
                   EndTurnViewController& endTurnPopup, RestoreStreakController& restoreStreak,
                   PuzzleFeedback& feedback, SwapPowerUpButtonController& swap,
                   HintPowerUpButtonController& hint, BoardController& board,
                   BoosterController& boosters, DragController& drag, const CoreGameConfig& config,
                   const CoreInput& input, CoreOutput& output, const FooterControllerConfig& looks,
                   AsyncGamesModel& asyncGames, IAsyncGamesLists& asyncGamesLists);

  // For BoardInputLocks, which knows everyone who wants the input off.
  void SetInputInteractable(bool interactable) { Set(_isInputInteractable, interactable); }

 private:
  // Changes one of the reasons for which the buttons are off.
  void Set(bool& flag, bool value);
  void PlayerTurnChanged(PlayerType player);
  void SetEndTurnButton();
  Task<> OnTryDropTile();
  Task<> OnEndTurn();
  Task<> OnRestoreStreakHide();
  EndTurnViewData GetEndTurnWarnings() const;
  void WaitingForBot(int seconds);
  Task<> AsyncActiveGamesButtonClicked();
  void FollowActiveGamesButton();

  Handle<FooterView> _view;
  DeckModel& _deck;
  GameStateController& _game;
  EndTurnViewController& _endTurnPopup;
  RestoreStreakController& _restoreStreak;
  PuzzleFeedback& _feedback;
  SwapPowerUpButtonController& _swap;
  HintPowerUpButtonController& _hint;
  BoardController& _board;
  BoosterController& _boosters;
  const CoreGameConfig& _config;
  const FooterControllerConfig& _looks;
  const LevelOverride _levelOverride;
  ButtonModel _endTurnModel;
  Subscription _homeButton;
  AsyncGamesModel& _asyncGames;
  IAsyncGamesLists& _asyncGamesLists;
  Subscription _activeGamesButton;

  bool _isInputInteractable = true;
  bool _isDragging = false;
  // From the press until the player is to move again.
  bool _isEndingTurn = false;
};

}  // namespace tessary::puzzle
