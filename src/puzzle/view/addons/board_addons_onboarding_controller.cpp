/*
 * Runs a scripted introduction for one add-on as a chain of steps, each moved on by a tap or by a
 * timer. The constructor decides whether there is anything to introduce; if so, it hides the top
 * bar, takes the board lock, stops taps from reaching the add-ons and schedules the first step.
 * ApplyStep then sends the view just what changes from step to step. Both endings go through
 * Close, which undoes that setup, but only a completed run saves progress.
 */
#include "puzzle/view/addons/board_addons_onboarding_controller.h"

#include "app/ui/top_bar/top_bar_controller.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/terms/terms.h"
#include "puzzle/model/game/game_state_controller.h"
#include "puzzle/view/common/board_input_locks.h"
#include "puzzle/view/onboarding/core_onboarding_view.h"
#include "puzzle/view/tutorial/intro_view_controller.h"
#include "puzzle/view/tutorial/tutorial_view_controller.h"

namespace tessary::puzzle {
namespace {

// The lock is taken in the constructor and released in Close under this one name, so both calls
// must go on using the same constant.
constexpr std::string_view kLockName = "OnboardingZoomLock";
constexpr float kTilesRadius = 0.01f;
constexpr float kTargetRadius = 0.025f;
constexpr float kTargetPadding = 0.01f;
// The board and the tiles share one cut-out: closing the tiles' closes the board's too.
constexpr float kClosedTilesRadius = 0.005f;
constexpr float kClosedTilesPadding = 0.001f;
constexpr float kClosedTargetRadius = 0.03f;

}  // namespace

BoardAddonsOnboardingController::BoardAddonsOnboardingController(
    CoreOnboardingView& view, TopBarController& topBar, const BoardModel& board, GameState& state,
    GameStateController& game, const BoardAddons& addons, BoardInputLocks& locks,
    TutorialViewController& tutorial, IntroViewController& intro,
    BoardAddonsController& addonsController)
    : _view(view),
      _topBar(topBar),
      _locks(locks),
      _tutorial(tutorial),
      _intro(intro),
      _addonsController(addonsController),
      _activeAddon(addons.GetAddonWithOnboarding()) {
  // Without an add-on to introduce, the object stays inert: _isActive is false, nothing is
  // subscribed and the view is untouched. The null test has to come first, because the second test
  // dereferences the pointer.
  if (!_activeAddon || !_persistenceManager.CanStartOnboarding(*_activeAddon)) return;
  const BoardAddonDefinition& definition = _activeAddon->Definition();
  // A resumed game keeps the turn it already has; only a new one starts with the player named by
  // the add-on's definition.
  if (!state.IsResumed) state.CurrentPlayerTurn = definition.OnboardingStartPlayer;

  _isActive = true;
  view.Setup(board.BoardSize());
  topBar.SetVisible(false);
  locks.SetLocked(kLockName, true, false);
  addonsController.SetTouchable(false);
  // Taps before the first step and after Close find _currentStep null and do nothing. In between,
  // a step without ContinueOnClick leaves the tap unanswered.
  view.OnAnyClick.Subscribe(*this, [this] {
    if (_currentStep && _currentStep->ContinueOnClick) ShowNextStep();
  });
  // A game that ends before the introduction does, as one won from the debug console, takes it
  // away unfinished: it would otherwise stand over the game-over screen and the next game's
  // popup, and step on at their taps. It comes again with the next board of its kind.
  game.OnGameFinished.Subscribe(*this, [this] {
    // The subscription outlives a completed introduction. The flag keeps the end of the game from
    // closing it a second time, which would show the top bar and release the taps again.
    if (_isActive) Close();
  });
  Init(Count(definition.OnboardingSteps));
  Tween::DelayedCall(*this, 0.1s, [this] { ShowNextStep(); });
}

// A step shows what differs from the step before it; the first one therefore shows nothing.
void BoardAddonsOnboardingController::ApplyStep(int index) {
  const BoardAddonDefinition& definition = _activeAddon->Definition();
  const BoardAddonOnboardingStep& step = definition.OnboardingSteps[index];
  // This must be bound before _currentStep moves on. Bound afterwards, it would refer to the new
  // step itself, and no comparison below would ever find a change.
  const BoardAddonOnboardingStep& previous = _currentStep ? *_currentStep : step;
  _currentStep = &step;

  if (step.ShowOverlay != previous.ShowOverlay) _view->SetOverlayActive(step.ShowOverlay);
  // New words alone are enough to send the whole dialogue again, even when it was already showing.
  if (step.ShowDialogue != previous.ShowDialogue || step.DialogueText != previous.DialogueText) {
    _view->SetDialogueActive({.Active = step.ShowDialogue,
                              .Position = step.DialoguePosition,
                              .Text = Term{step.DialogueText}.Translate(),
                              .CharacterSprite = definition.OnboardingCharacterSprite,
                              .CharacterScale = definition.OnboardingCharacterSpriteScale});
  }
  ApplyTileCutout(step, previous);
  if (step.ShowRectTransform != previous.ShowRectTransform) {
    _view->SetRectTransformActive(step.ShowRectTransform, EnumName(step.RectTransformTarget),
                                  kTargetRadius, kTargetPadding);
  }
  // Zero or less means that the step has no timer. The step's address goes along so that the timer
  // can later tell whether it is still the one on show.
  if (step.AutoStep > 0) AdvanceAfter(Seconds(step.AutoStep), &step).Forget();
}

// Unscaled time keeps the wait running while game time is slowed or stopped. If the wait is 2 s
// and slides that are up at that point close at 5 s, the step moves on at 7 s. The loop then tests
// again, in case another introduction opened during the second wait.
Task<> BoardAddonsOnboardingController::AdvanceAfter(Seconds wait,
                                                     const BoardAddonOnboardingStep* shown) {
  co_await UnscaledDelay(wait);
  while (IsAnotherIntroductionShowing()) {
    co_await WaitUntil([this] { return !IsAnotherIntroductionShowing(); });
    // Closing the slides shows the top bar again.
    _topBar.SetVisible(false);
    co_await UnscaledDelay(wait);
  }
  // A tap may have moved the steps on during the wait, or Close may have set the pointer to null.
  // The late timer then does nothing, instead of skipping a step that the player has not read.
  if (_currentStep == shown) ShowNextStep();
}

bool BoardAddonsOnboardingController::IsAnotherIntroductionShowing() const {
  return _tutorial.ViewIsActive() || _intro.ViewIsActive();
}

// One cut-out serves both the add-on's own cell and the tiles that a step names, so at most one
// branch runs. A change to the add-on's cell takes precedence, and the named tiles are left alone
// if the step before was lighting that cell. An add-on without a coordinate never takes the first
// branch.
void BoardAddonsOnboardingController::ApplyTileCutout(const BoardAddonOnboardingStep& step,
                                                      const BoardAddonOnboardingStep& previous) {
  const std::optional<Cell> cell = _activeAddon->GetOnboardingCoordinate();
  if (cell && step.ShowCustomBoardAddonTile != previous.ShowCustomBoardAddonTile) {
    _view->SetTilesActive(step.ShowCustomBoardAddonTile, *cell, {1, 1}, kTilesRadius, 0);
  } else if (!previous.ShowCustomBoardAddonTile && step.ShowTiles != previous.ShowTiles) {
    _view->SetTilesActive(step.ShowTiles, step.TilesStartPos, step.TilesCutoutSize, kTilesRadius,
                          0);
  }
}

// Close leaves _activeAddon set, so progress can still be recorded after it.
void BoardAddonsOnboardingController::OnboardingCompleted() {
  Close();
  _persistenceManager.SaveProgress(*_activeAddon);
}

// Switches each part off without comparing it with the last step, so it works from whichever step
// the introduction had reached.
void BoardAddonsOnboardingController::Close() {
  _isActive = false;
  _currentStep = nullptr;
  _view->SetOverlayActive(false);
  _view->SetDialogueActive({});
  _view->SetTilesActive(false, {}, {}, kClosedTilesRadius, kClosedTilesPadding);
  _view->SetRectTransformActive(false, "None", kClosedTargetRadius, kTargetPadding);
  _topBar.SetVisible(true);
  _locks.SetLocked(kLockName, false, false);
  _addonsController.SetTouchable(true);
}

}  // namespace tessary::puzzle
