/*
 * Shows the games list as a navigation layer and turns a press on a row into a result for whoever
 * opened it. While the view is up, the list is rebuilt when the app regains focus, when the
 * scheduler reports an update and when a row asks for it. OnCellClicked handles decline and remove
 * inside the list, while the other choices store a result, record a start code where one applies
 * and close the view. Removal first goes through a confirmation view with its own controller.
 */
#include "app/game/async_games/async_games_navigation_layer_controller.h"

#include "app/game/flow/core_meta_controller.h"
#include "app/meta/async_games/async_game_start_point.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/meta/async_games/async_games_scheduler.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/meta/tracking/game_tracking.h"
#include "app/ui/top_bar/top_bar_model.h"
#include "foundation/motor/motor_events_provider.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/scene/world.h"
#include "puzzle/model/contract/core_input.h"
#include "tracking/events/tracking_api.h"

namespace tessary {
namespace {

using State = AsyncGameCellData::State;
namespace StartPoint = AsyncGameStartPoint;

constexpr Seconds kShowDuration{0.3};
constexpr Seconds kFadeDuration{0.099};

void TrackMatchRequest(std::string value) {
  tracking::TrackingApi::Trackgui_interaction(
      {.GuiElement = "active_games", .GuiScreen = "match_request", .GuiValue = std::move(value)});
}

}  // namespace

void AsyncGamesViewBase::Describe(Fields& f) {
  ScrollListNavigationView::Describe(f);
  f("CellTemplate", _cellTemplate)("HeaderTemplate", _headerTemplate);
}

void AsyncGamesViewBase::OnDestroy() {
  // The tweens are stopped before the scale is restored, as a running one would write its own
  // value over it.
  Tween::KillAll(Object());
  GetTransform().SetLocalScale(1.0f);
  ScrollListNavigationView::OnDestroy();
}

void AsyncGamesView::Describe(Fields& f) {
  AsyncGamesViewBase::Describe(f);
  f("CanvasGroup", _canvasGroup);
}

Task<> AsyncGamesView::ShowAnimation() {
  ScrollListNavigationView::ShowAnimation().Forget();
  RectTransform& transform = GetTransform();
  // Read before the scale drops to 0.8, because it is the size that the tween grows back to.
  const Vec2 scale = transform.LocalScale();
  transform.SetLocalScale(0.8f);
  Tween::Scale(Object(), scale, kShowDuration).With(Ease::OutElastic, 0.01f, 0.25f);
  if (_canvasGroup) {
    _canvasGroup->SetAlpha(0);
    Tween::Fade(*_canvasGroup, 1, kFadeDuration).With(Ease::OutCubic);
  }
  // The wait matches the scale tween; the fade, at 0.099 seconds, is over well before. The base
  // animation runs alongside and is not awaited.
  co_await Delay(kShowDuration);
}

void RemoveGameConfirmationViewController::ViewWillShow() {
  auto& view = View<NavigationLayerView>().Object().RequireComponent<RemoveGameConfirmationView>();
  // The view can be shown more than once, and a second subscription would run ConfirmRemove twice
  // for one press.
  view.OnConfirmRemove.Unsubscribe(*this);
  view.OnConfirmRemove.Subscribe(*this, &RemoveGameConfirmationViewController::ConfirmRemove);
}

void RemoveGameConfirmationViewController::ConfirmRemove() {
  // Set before closing, so that the caller finds it. The list's controller removes the game on
  // this value alone.
  _viewResult = RemoveGameConfirmationViewResult::RemoveGame;
  CloseView();
}

AsyncGamesNavigationLayerControllerBase::AsyncGamesNavigationLayerControllerBase(
    UIFlowController& flow, device::AudioCenterController& audio, AsyncGamesModel& model,
    TopBarModel& topBarModel, RemoveGameConfirmationViewController& removeConfirmation,
    AsyncGamesScheduler& scheduler, IAsyncGameTracking& tracking,
    TessaryQuestObjectiveTrackerSystem& objectiveTracker, IMotorEventsProvider& motorEvents,
    const puzzle::CoreInput& coreInput)
    : ScrollListNavigationLayerController(flow, audio),
      _model(model),
      _topBarModel(topBarModel),
      _removeGameConfirmationViewController(removeConfirmation),
      _asyncGamesScheduler(scheduler),
      _trackingController(tracking),
      _objectiveTracker(objectiveTracker),
      _motorEvents(motorEvents),
      _coreInput(coreInput) {}

void AsyncGamesNavigationLayerControllerBase::ViewWillShow() {
  ScrollListNavigationLayerController::ViewWillShow();
  _topBarModel.SetVisibility(false, false);
  // Drops the choice from an earlier showing, which would otherwise still stand if the player now
  // closes without choosing.
  _viewResult.reset();
  ScrollListData->UpdateDataList();
  _motorEvents.OnApplicationFocusChanged.Subscribe(*this, [this](bool focused) {
    // Bots may have come due while the app was in the background, so the groups are worked out
    // afresh.
    if (focused) UpdateList();
  });
  _asyncGamesScheduler.OnUpdated.Subscribe(*this,
                                           &AsyncGamesNavigationLayerControllerBase::UpdateList);
}

void AsyncGamesNavigationLayerControllerBase::ViewShown() {
  _currentlyShowing = true;
  ScrollListNavigationLayerController::ViewShown();
}

void AsyncGamesNavigationLayerControllerBase::ViewWillHide() {
  ScrollListNavigationLayerController::ViewWillHide();
  _topBarModel.SetVisibility(true, true);
  _motorEvents.OnApplicationFocusChanged.Unsubscribe(*this);
  _asyncGamesScheduler.OnUpdated.Unsubscribe(*this);
}

void AsyncGamesNavigationLayerControllerBase::ViewHidden() {
  ScrollListNavigationLayerController::ViewHidden();
  _currentlyShowing = false;
}

AsyncGamePtr AsyncGamesNavigationLayerControllerBase::GetCurrentPlayingGame() const {
  return _coreInput.AsyncGame;
}

void AsyncGamesNavigationLayerControllerBase::CloseView() {
  // Closing works only from ViewShown until ViewHidden. A press during the opening animation can
  // therefore store a result but does not close the view.
  if (_currentlyShowing) ScrollListNavigationLayerController::CloseView();
}

void AsyncGamesNavigationLayerControllerBase::UpdateList() {
  if (!ScrollListData || !IsViewValid()) return;
  // The rows are rebuilt before the reload, because the scroller then asks for sizes and cells by
  // index, and GetDataForIndex throws on an index outside the list.
  ScrollListData->UpdateDataList();
  ReloadScroller();
}

float AsyncGamesNavigationLayerControllerBase::GetCellViewSize(ScrollList&, int dataIndex) {
  return ScrollListData->GetDataForIndex(dataIndex)->IsHeader ? kHeaderHeight : kRowHeight;
}

ScrollListCell& AsyncGamesNavigationLayerControllerBase::GetCellView(ScrollList& list,
                                                                     int dataIndex,
                                                                     int /*cellIndex*/) {
  const bool header = ScrollListData->GetDataForIndex(dataIndex)->IsHeader;
  auto& cell = static_cast<AsyncGamesCellView&>(GetCellViewOfType(
      list, dataIndex, header ? AsyncGamesCellView::TypeHeader : AsyncGamesCellView::TypeCell));
  // Cells are reused, and without this each reload would add a subscription, so that one refresh
  // would rebuild the list several times.
  cell.CellUpdated.Unsubscribe(*this);
  cell.CellUpdated.Subscribe(*this, &AsyncGamesNavigationLayerControllerBase::UpdateList);
  return cell;
}

void AsyncGamesNavigationLayerControllerBase::RemoveGame(const AsyncGamePtr& game) {
  _model.RemoveGame(game);
  // The rows are rebuilt even if the view has gone by the time a confirmation answers; only the
  // reload needs a valid view. Passing the core input again keeps the game in play marked.
  ScrollListData->SetModel(_model, &_coreInput);
  if (IsViewValid()) ReloadScroller();
}

void AsyncGamesNavigationLayerControllerBase::OnCellClicked(const AsyncGameCellPtr& row) {
  // The two flags are tested before the state, since the decline and remove buttons do not set
  // ClickedState.
  if (row->DidClickDeclineButton) {
    TrackMatchRequest("decline");
    return RemoveGame(row->AsyncGame);
  }
  if (row->DidClickRemoveButton) {
    // The callback holds the game itself, not the row, because the list may be rebuilt while the
    // confirmation is open.
    _removeGameConfirmationViewController.Setup()
        .AddToFlow<RemoveGameConfirmationViewResult>()
        .Then(*this,
              [this, game = row->AsyncGame](RemoveGameConfirmationViewResult result) {
                if (result != RemoveGameConfirmationViewResult::RemoveGame) return;
                TrackMatchRequest("remove");
                RemoveGame(game);
              })
        .Forget();
    return;
  }

  // Stays undefined for a game already running, so that going on with it records no start code.
  std::string startCode = StartPoint::NotDefined;
  if (row->IsCoreStartGameCell) {
    // A result without a game asks for a new one, which differs from no result at all, as left by
    // a plain close.
    _viewResult = std::optional(AsyncGamesViewResult{});
    startCode = GetStartPointNew();
  } else {
    switch (row->ClickedState) {
      case State::GameOverWon:
      case State::GameOverLost:
        _viewResult = std::optional(AsyncGamesViewResult{row->AsyncGame});
        startCode = GetStartPointRematch();
        _objectiveTracker.UpdateObjective(TessaryQuestObjectiveTypes::Type::rematch_opponent, 1);
        break;
      case State::YourTurn:
        _viewResult = std::optional(AsyncGamesViewResult{row->AsyncGame});
        break;
      case State::Challenged:
        _viewResult = std::optional(AsyncGamesViewResult{row->AsyncGame});
        startCode = row->AsyncGame->IsRematch ? GetStartPointChallengedRematch()
                                              : GetStartPointChallengedRandom();
        _objectiveTracker.UpdateObjective(TessaryQuestObjectiveTypes::Type::accept_a_challenge, 1);
        TrackMatchRequest("accept");
        break;
      // A waiting game has nothing to open, so the list stays up and no result is stored.
      case State::TheirTurn:
      case State::None:
        return;
    }
  }
  // Recorded before the view closes, so that the code is in place when the opener acts on the
  // result.
  if (startCode != StartPoint::NotDefined)
    _trackingController.SetGameStartCodeTrackingValue(startCode);
  CloseView();
}

namespace {

// A list opened in the puzzle names the game view in its start codes.
bool InPuzzle() {
  return World::Current().ActiveScene().Name() == CoreMetaController::CoreSceneName;
}

}  // namespace

// This and the three methods below look up the scene at each call and store nothing, so one
// controller gives the home view's code outside the puzzle and the game view's code inside it.
const char* AsyncGamesNavigationLayerController::GetStartPointNew() const {
  return InPuzzle() ? StartPoint::NewGamesListGameView : StartPoint::NewGamesListHomeView;
}

const char* AsyncGamesNavigationLayerController::GetStartPointRematch() const {
  return InPuzzle() ? StartPoint::RematchGamesListGameView : StartPoint::RematchGamesListHomeView;
}

const char* AsyncGamesNavigationLayerController::GetStartPointChallengedRandom() const {
  return InPuzzle() ? StartPoint::ChallengedRandomGamesListGameView
                    : StartPoint::ChallengedRandomGamesListHomeView;
}

const char* AsyncGamesNavigationLayerController::GetStartPointChallengedRematch() const {
  return InPuzzle() ? StartPoint::ChallengedRematchGamesListGameView
                    : StartPoint::ChallengedRematchGamesListHomeView;
}

}  // namespace tessary
