/*
 * Ties the footer's buttons to the course of the game. Events from the game, the drag and the deck
 * arrive through the constructor's subscriptions and change either the flags that switch the
 * buttons on and off or the end-turn button's model, which the view follows. A press of that
 * button runs OnEndTurn, which asks for confirmation and then hands the turn to the game;
 * PlayerTurnChanged makes the button usable again when the local player is next to move. The lists
 * of other games are opened from here as well, by a press or by a long wait for the bot.
 */
#include "puzzle/view/footer/footer_controller.h"

#include <fmt/format.h>

#include "app/shell/language/script_localization.h"
#include "platform/core/async/waits.h"
#include "puzzle/view/board/board_controller.h"
#include "puzzle/view/boosters/booster_controller.h"
#include "puzzle/view/drag/drag_controller.h"
#include "puzzle/view/footer/footer_controller_config.h"
#include "puzzle/view/power_ups/hint_power_up_button_controller.h"
#include "puzzle/view/power_ups/swap_power_up_button_controller.h"
#include "puzzle/view/streak/restore_streak_controller.h"
#include "puzzle/view/turn/end_turn_view_controller.h"
#include "puzzle/view/turn/puzzle_feedback.h"

namespace tessary::puzzle {
namespace {

constexpr Seconds kRestoreStreakDelay = 1s;
// The short list of the other games is worth opening only for a wait as long as this.
constexpr int kMiniListSeconds = 3;

}  // namespace

// Most of the arguments are kept as references, so they must outlive the controller. The level
// override is copied, and is a default one when the input has none.
FooterController::FooterController(FooterView& view, DeckModel& deck, GameStateController& game,
                                   EndTurnViewController& endTurnPopup,
                                   RestoreStreakController& restoreStreak, PuzzleFeedback& feedback,
                                   SwapPowerUpButtonController& swap,
                                   HintPowerUpButtonController& hint, BoardController& board,
                                   BoosterController& boosters, DragController& drag,
                                   const CoreGameConfig& config, const CoreInput& input,
                                   CoreOutput& output, const FooterControllerConfig& looks,
                                   AsyncGamesModel& asyncGames, IAsyncGamesLists& asyncGamesLists)
    : _view(view),
      _deck(deck),
      _game(game),
      _endTurnPopup(endTurnPopup),
      _restoreStreak(restoreStreak),
      _feedback(feedback),
      _swap(swap),
      _hint(hint),
      _board(board),
      _boosters(boosters),
      _config(config),
      _looks(looks),
      _levelOverride(input.LevelOverride.value_or(LevelOverride{})),
      _endTurnModel([this] { OnEndTurn().Forget(); }),
      _asyncGames(asyncGames),
      _asyncGamesLists(asyncGamesLists) {
  // From here on the view follows the model, so whatever SetEndTurnButton puts into it reaches the
  // button without another call.
  view.Setup(_endTurnModel);
  if (config.UseAlternativeButtonLayout) view.SetAlternativeButtonLayout();
  SetEndTurnButton();
  hint.SetVisible(!_levelOverride.HideHintButton);
  swap.SetVisible(!_levelOverride.HideSwapButton);

  game.OnPlayerTurnChanged.Subscribe(*this, &FooterController::PlayerTurnChanged);
  game.OnEndTurnStarted.Subscribe(*this,
                                  [this](PlayerType player) { _view->EndTurnStarted(player); });
  game.OnSecondsUntilBotPlay.Subscribe(*this, &FooterController::WaitingForBot);
  // A finished board is nobody's turn, whatever opens over it.
  game.OnGameFinished.Subscribe(*this, [this] { _view->GameEnded(); });
  restoreStreak.OnHide.Subscribe(*this, [this] { OnRestoreStreakHide().Forget(); });
  // The buttons stay off from here until OnTryDropTile, whether or not the tile finds a place.
  drag.OnStartDrag.Subscribe(*this, [this](auto&&...) { Set(_isDragging, true); });
  drag.OnTryDropTile.Subscribe(*this, [this](auto&&...) { OnTryDropTile().Forget(); });
  deck.OnReturnTilesToDeck.Subscribe(*this, &FooterController::SetEndTurnButton);
  FollowActiveGamesButton();
  _homeButton = view.OnHomeButtonClick.Subscribe(*this, [this, &output] {
    // Both subscriptions end before the output is raised, so a second press does not ask to leave
    // again.
    _homeButton.Cancel();
    _activeGamesButton.Cancel();
    output.OnCoreBackToMeta.Raise();
  });
}

void FooterController::FollowActiveGamesButton() {
  _activeGamesButton = _view->OnAsyncActiveGamesButtonClick.Subscribe(
      *this, [this] { AsyncActiveGamesButtonClicked().Forget(); });
}

// Only in games against a bot, while its move is not due yet; once more with 0 when it is.
void FooterController::WaitingForBot(int seconds) {
  // A wait of 5 opens the short list, one of 2 or 1 opens nothing, and 0 closes whatever list is
  // open. The view is told in each case.
  if (seconds <= 0) {
    _asyncGamesLists.CloseLists();
  } else if (seconds >= kMiniListSeconds) {
    _asyncGamesLists.OpenMiniGamesList()
        .Then(*this,
              [this](const AsyncGamesListChoice& choice) {
                // Without a choice no game is loaded, so the bot must not be held back.
                if (!choice) return;
                // The bot holds back while another game is being opened.
                _game.SetInPreGameView(true);
                // Loading may outlast this controller, so the callback holds a handle and does
                // nothing once that is empty. Otherwise it must release the bot held back above.
                _asyncGamesLists.LoadGame(*choice, [self = Handle<FooterController>(*this)] {
                  if (self) self->_game.SetInPreGameView(false);
                });
              })
        .Forget();
  }
  _view->WaitForBot(seconds, _asyncGames);
}

Task<> FooterController::AsyncActiveGamesButtonClicked() {
  // A second press while the list is open does nothing.
  _activeGamesButton.Cancel();
  const AsyncGamesListChoice choice = co_await _asyncGamesLists.OpenAsyncGamesList();
  // Listens again whether or not a game was chosen, since the subscription was cancelled for as
  // long as the list was open.
  FollowActiveGamesButton();
  if (choice) _asyncGamesLists.LoadGame(*choice, {});
}

void FooterController::Set(bool& flag, bool value) {
  flag = value;
  // The flags are independent: a drag that ends while the input is locked leaves the buttons off.
  // A turn that is ending switches off only the end-turn button, not swap and hint.
  const bool interactable = _isInputInteractable && !_isDragging;
  _swap.SetInteractable(interactable);
  _endTurnModel.SetInteractable(interactable && !_isEndingTurn);
  _hint.SetInteractable(interactable);
}

void FooterController::PlayerTurnChanged(PlayerType player) {
  const bool isLocal = player == PlayerType::Local;
  if (isLocal) {
    _hint.UpdateCost();
    _swap.UpdateCost();
    // After a confirmed end of turn this is what clears the flag; OnEndTurn clears it itself only
    // when the player backs out.
    Set(_isEndingTurn, false);
    _boosters.TryApplyBoosters().Forget();
    SetEndTurnButton();
  }
  // With an offer, the view leaves the buttons as they are, and OnRestoreStreakHide brings them up
  // later.
  const bool offersRestore =
      isLocal && _config.GetStreakSettings().IsEnabled && _game.CanRestoreStreak();
  if (offersRestore) _restoreStreak.Show(kRestoreStreakDelay);
  _view->PlayerTurn(player, offersRestore);
}

// A restored streak deals its tiles first: the buttons come back once the rack has them, so that a
// second press meant for the offer does not find Pass rising under it.
Task<> FooterController::OnRestoreStreakHide() {
  co_await WaitUntil(*this, [this] { return !_game.IsTurnHeld(); });
  // Asked only after the wait, because the turn may have passed to the other player meanwhile.
  _view->SetButtonsActive(_game.IsToMove(PlayerType::Local));
}

void FooterController::SetEndTurnButton() {
  if (!_config.UseAlternativeButtonLayout) return;
  const int placed = Count(_deck.GetTilesAddedToBoard());
  const int dealt = _deck.GetPersistedDeckTilesCount();
  // With no tile placed the button passes, in grey. With 3 of 7 placed it is green and its label
  // ends in 3/7; at 7/7 it also plays its animation. Returning here keeps 0/0 from counting as all
  // tiles used.
  if (placed == 0) {
    _endTurnModel.SetText(ScriptLocalization::core_end_turn_pass());
    _endTurnModel.SetVisualOverrides(_looks.EndTurnGrey);
    return;
  }
  _endTurnModel.SetText(
      fmt::format("{} {}/{}", ScriptLocalization::core_end_turn_submit(), placed, dealt));
  _endTurnModel.SetVisualOverrides(_looks.EndTurnGreen);
  if (placed == dealt) _view->AnimateEndTurnButtonAllTilesUsed();
}

Task<> FooterController::OnTryDropTile() {
  Set(_isDragging, false);
  // By then the tile has its place.
  co_await NextFrame();
  SetEndTurnButton();
}

Task<> FooterController::OnEndTurn() {
  const bool isRackChanging = _game.IsTurnHeld() || _deck.IsSwappingTiles();
  if (_isEndingTurn || isRackChanging || !_game.IsToMove(PlayerType::Local)) co_return;
  // Buttons that are still sliding in do not take a press, so one meant for whatever was there
  // before cannot end the turn.
  if (!_view->AreButtonsInPlace()) co_return;
  // Set before the first wait, so that a second press during the popup is turned away by the check
  // above.
  Set(_isEndingTurn, true);
  _feedback.Play(_feedback.Sounds.EndTurnButton);
  _hint.TryResetHint();

  // Any answer other than EndTurn gives the button back and leaves the turn with the player. On
  // EndTurn the flag stays set.
  if (co_await _endTurnPopup.Ask(GetEndTurnWarnings()) != EndTurnViewResult::EndTurn) {
    Set(_isEndingTurn, false);
    co_return;
  }
  // The marks must be gone before the turn reveals their cells.
  _hint.EndTurnStarted();
  _game.EndTurnStarted(PlayerType::Local);
}

EndTurnViewData FooterController::GetEndTurnWarnings() const {
  if (_levelOverride.HideEndTurnPopups) return {};
  const EndTurnPopupSetting& popups = _config.EndTurnPopupSetting;
  // Several warnings can hold at once: with tiles left and a streak of 2, both the unused-tiles
  // and the lose-streak ones are set unless their settings hide them. With no tiles left neither
  // is, whatever the streak.
  const bool hasTilesLeft = _deck.GetNumItemsAddedToDeck() > 0;
  const bool hasStreak =
      _config.GetStreakSettings().IsEnabled && _game.GetStreak(PlayerType::Local) > 0;
  return {
      .ShowTilesUnused = hasTilesLeft && !popups.HideUnusedTilesPopup,
      .ShowTilesMisplaced = !_board.GetMisplacedTiles().empty() && !popups.HideMisplacedTilesPopup,
      .ShowLoseStreakPopup = hasTilesLeft && hasStreak && !popups.HideStreakReminderPopup};
}

}  // namespace tessary::puzzle
