/*
 * Runs the collection leaderboard's standings popup and its welcome popup. For the standings,
 * Setup turns the popup data into a model and list data, ViewWillShow wires the view to them, and
 * ViewShown records the rank on display as the popup's result. A claim closes the standings, opens
 * the reward popup and reports back through OnClaimFlowDone. The welcome popup hands Play on with
 * the popup scheduler and the core meta controller, and dismisses itself from the scheduler when
 * it hides.
 */
#include "app/game/flow/core_meta_controller.h"
#include "app/shell/statistics/statistics_records.h"
#include "app/shell/statistics/statistics_system.h"
#include "app/ui/rewards/customizable_boxes.h"
#include "app/ui/rewards/reward_popup_controller.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_info_popup_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_views.h"
#include "features/live_events/leaderboard/leaderboard_collection_welcome_popup_controller.h"

namespace tessary {

// The standings.

LeaderboardCollectionController::LeaderboardCollectionController(
    TopBarController& topBarController,
    LeaderboardCollectionInfoPopupController& infoPopupController,
    RewardPopupController& rewardPopupController, const AvatarConfig& avatarConfig,
    vantor::IUserMethods& userMethods, economy::ICurrencyApi& currencyApi,
    UIFlowController& flowController, TessaryStatisticsSystem& statisticsSystem,
    device::AudioCenterController& audioCenterController)
    : CompetitionScrollListNavigationLayerController(flowController, audioCenterController),
      _topBarController(topBarController),
      _infoPopupController(infoPopupController),
      _rewardPopupController(rewardPopupController),
      _avatarConfig(avatarConfig),
      _userMethods(userMethods),
      _currencyApi(currencyApi),
      _tessaryStatisticsSystem(statisticsSystem) {
  _viewResource = "LeaderboardCollectionView";
}

// The controller is reused, so everything left from the previous showing is cleared first. Data of
// another type, or without a competition, goes to the base class unchanged and leaves _model null,
// which is why the other methods test it.
CompetitionPopupController& LeaderboardCollectionController::Setup(
    CompetitionPopupDataPtr popupData) {
  _viewData = std::dynamic_pointer_cast<const LeaderboardCollectionPopupData>(popupData);
  _viewResult.reset();
  _model.reset();
  _playerCell = nullptr;
  if (!_viewData || !_viewData->Competition) {
    return CompetitionScrollListNavigationLayerController::Setup(std::move(popupData));
  }
  auto listData = std::make_shared<LeaderboardCollectionScrollListData>(
      _viewData->Competition, _viewData->ApplicationSetting, _viewData->Player);
  LeaderboardCollectionGameEventData eventData;
  // Settings of another type leave the event data at its defaults; the competition comes from the
  // popup data in either case.
  if (const auto* settings = dynamic_cast<const LeaderboardCollectionGameEventData*>(
          _viewData->ApplicationSetting.get()))
    eventData = *settings;
  eventData.Competition = _viewData->Competition;
  _model = std::make_shared<LeaderboardCollectionModel>(_avatarConfig, _userMethods, *_viewData,
                                                        std::move(eventData), _currencyApi);
  return CompetitionScrollListNavigationLayerController::Setup(std::move(listData));
}

void LeaderboardCollectionController::ViewWillShow() {
  if (!_viewData || !_model) {
    CompetitionScrollListNavigationLayerController::ViewWillShow();
    return;
  }
  auto& view = View<LeaderboardCollectionView>();
  view.SetViewData(*_viewData);
  view.OnInfoButtonClicked.Subscribe(*this, &LeaderboardCollectionController::InfoButtonClicked);
  view.OnClaimButtonClicked.Subscribe(*this, &LeaderboardCollectionController::ClaimButtonClicked);
  _topBarController.SetVisible(false);
  view.Setup(_model, *_viewData);
  // The result is a copy of the player state with only the last seen rank changed. The badge
  // compares against that field, so a result that is stored clears its mark until the rank moves
  // again.
  auto state = _viewData->PlayerState;
  state.LastSeenPosition = _model->GetPlayerCellData().Position;
  _viewResult = state;
  // No highlight is shown until the visible rows are known; VisibleCellsChanged then sets it.
  view.UpdatePlayerHighlight(PlayerHighlightCellPosition::None);
  view.OnPlayerHighlightCellClicked.Subscribe(
      *this, &LeaderboardCollectionController::PlayerHighlightCellClicked);
  // This event belongs to the controller and outlives a view, so the old subscription is removed
  // first; otherwise a second showing could handle each change twice.
  OnVisibleCellsChanged.Unsubscribe(*this);
  OnVisibleCellsChanged.Subscribe(*this, &LeaderboardCollectionController::VisibleCellsChanged);
  // The view becomes the list, which asks this controller for its rows.
  CompetitionScrollListNavigationLayerController::ViewWillShow();
}

// The base class supplies the row, and this override only remembers which view currently shows the
// player. The static_cast relies on the list's rows being LeaderboardParticipantCellView.
ScrollListCell& LeaderboardCollectionController::GetCellView(ScrollList& list, int dataIndex,
                                                             int cellIndex) {
  ScrollListCell& cell =
      CompetitionScrollListNavigationLayerController::GetCellView(list, dataIndex, cellIndex);
  if (_model && dataIndex == _model->GetPlayerPositionIndex())
    _playerCell = static_cast<LeaderboardParticipantCellView*>(&cell);
  return cell;
}

// Row views are reused, so the remembered one is checked against the player's index. If the player
// is at index 7 and the view now shows row 20, the result is null.
LeaderboardParticipantCellView* LeaderboardCollectionController::PlayerCell() const {
  LeaderboardParticipantCellView* cell = _playerCell.Get();
  // A row view that scrolled away shows another row by now.
  if (!cell || !_model || cell->DataIndex() != _model->GetPlayerPositionIndex()) return nullptr;
  return cell;
}

void LeaderboardCollectionController::VisibleCellsChanged(int first, int last) {
  if (!IsViewValid() || !_model) return;
  View<LeaderboardCollectionView>().UpdatePlayerHighlight(
      PlayerHighlightFor(first, last, _model->GetPlayerPositionIndex()));
}

// The scroll is given a duration of zero, and its callback works out the highlight again from the
// rows then visible. The view is tested once more there because it may have closed in the
// meantime.
void LeaderboardCollectionController::PlayerHighlightCellClicked(
    const LeaderboardParticipantCellData& row) {
  if (!IsViewValid() || !_model) return;
  View<LeaderboardCollectionView>()
      .ScrollToIndex(row.Position, _model->GetPlayerPositionIndex(), Seconds(0),
                     [this] {
                       if (!IsViewValid()) return;
                       const auto [first, last] = View<LeaderboardCollectionView>().VisibleRows();
                       VisibleCellsChanged(first, last);
                     })
      .Forget();
}

// The rank is read again now that the standings are on screen, replacing the one ViewWillShow
// stored. The any_cast throws on any other type, so _viewResult must keep holding a
// LeaderboardCompetitionPlayerState.
void LeaderboardCollectionController::ViewShown() {
  CompetitionScrollListNavigationLayerController::ViewShown();
  if (!_model || !IsViewValid() || !_viewResult.has_value()) return;
  auto state = std::any_cast<LeaderboardCompetitionPlayerState>(_viewResult);
  state.LastSeenPosition = _model->GetPlayerCellData().Position;
  _viewResult = state;
  const auto [first, last] = View<LeaderboardCollectionView>().VisibleRows();
  VisibleCellsChanged(first, last);
}

// Brings back the top bar that ViewWillShow hid.
void LeaderboardCollectionController::ViewWillHide() {
  CompetitionScrollListNavigationLayerController::ViewWillHide();
  _topBarController.SetVisible(true);
  if (IsViewValid()) View<LeaderboardCollectionView>().OnInfoButtonClicked.Unsubscribe(*this);
}

void LeaderboardCollectionController::Dispose() {
  OnVisibleCellsChanged.Unsubscribe(*this);
  CompetitionScrollListNavigationLayerController::Dispose();
}

void LeaderboardCollectionController::InfoButtonClicked() {
  _infoPopupController.Setup(_viewData).AddToFlow().Forget();
}

std::string LeaderboardCollectionController::CompetitionIdOfView() const {
  return _viewData && _viewData->Competition ? _viewData->Competition->Definition().Id : "";
}

// Without rewards the flow is reported done at once and no popup opens. Otherwise the flag is set
// before the flow starts, so a second click neither records the medal again nor opens another
// reward popup.
void LeaderboardCollectionController::ClaimButtonClicked() {
  if (!_model) return;
  if (!_model->HasPlayerRewards()) {
    OnClaimFlowDone.Raise(CompetitionIdOfView());
    return;
  }
  if (_model->IsDoingRewardFlow) return;
  _model->IsDoingRewardFlow = true;
  UpdatePlayerMedalStatistics(_model->GetPlayerCellData().Position);
  ClaimFlow().Forget();
}

// The id, rewards, competition and model are copied to locals before anything closes or suspends,
// since a later Setup can replace the members while the reward popup is open.
Task<> LeaderboardCollectionController::ClaimFlow() {
  const std::string competitionId = CompetitionIdOfView();
  const auto rewards = _model->GetRewardsForPlayerPos();
  const auto competition = _viewData->Competition;
  const auto model = _model;
  Handle<IRewardBox> box;
  // The suitcase is taken from the player's row before CloseView, while that row is still on
  // display. If the row is scrolled out of sight, the box stays null and the reward popup gets
  // none.
  if (auto* row = PlayerCell()) {
    if (auto* suitcase = row->ActivateRewardBox()) box = static_cast<IRewardBox*>(suitcase);
  }
  CloseView();
  RewardPopupData data{.Rewards = rewards,
                       .RewardBox = box,
                       .EconomyReason = std::string(kEconomyReason),
                       .SkipTransaction = true};
  // The competition pays through the engine once it hears of the claim.
  data.OnTransactionResult = [this, competitionId](bool) { OnClaimFlowDone.Raise(competitionId); };
  // Only competitions whose name begins with exactly this prefix, case included, record the
  // player's score.
  if (competition && competition->Definition().Name.starts_with("ZozoDivozaze")) {
    const std::int64_t score = _model->GetPlayerScore();
    _tessaryStatisticsSystem.CreateAndCommitTransaction<EventStatsTransaction>(
        [score](EventStatsTransaction& record) {
          record.HighestSnapshots = vantor::StatisticEntry::Create(score);
        });
  }
  co_await _rewardPopupController.Setup(std::move(data)).AddToFlow();
  // Clears the flag on the model the claim began with, which need not be the current _model any
  // more.
  model->IsDoingRewardFlow = false;
}

// Ranks count from 1. Rank 2 writes an entry of 1 to the silver medals and leaves gold and bronze
// alone; rank 0 or 4 commits no transaction.
void LeaderboardCollectionController::UpdatePlayerMedalStatistics(int position) {
  if (position < 1 || position > 3) return;
  _tessaryStatisticsSystem.CreateAndCommitTransaction<MedalStatsTransaction>(
      [position](MedalStatsTransaction& record) {
        auto& medal = position == 1   ? record.GoldMedals
                      : position == 2 ? record.SilverMedals
                                      : record.BronzeMedals;
        medal = vantor::StatisticEntry::Create(1);
      });
}

// The claim closes the standings before the suitcase opens; only a view still shown is closed.
void LeaderboardCollectionController::CompetitionCompleted() {
  if (IsViewValid()) ForceCloseView();
}

// The welcome popup.

LeaderboardCollectionWelcomePopupController::LeaderboardCollectionWelcomePopupController(
    MetaPopupSchedulerSystem& metaPopupSchedulerSystem, UIFlowController& flowController,
    device::AudioCenterController& audioCenterController, CoreMetaController& coreMetaController)
    : CompetitionPopupController(flowController, audioCenterController),
      _metaPopupSchedulerSystem(metaPopupSchedulerSystem),
      _coreMetaController(coreMetaController) {}

CompetitionPopupController& LeaderboardCollectionWelcomePopupController::Setup(
    CompetitionPopupDataPtr popupData) {
  return CompetitionPopupController::Setup(std::move(popupData));
}

// Without popup data the view is not initialised, but Play is still wired.
void LeaderboardCollectionWelcomePopupController::ViewWillShow() {
  CompetitionPopupController::ViewWillShow();
  auto& view = View<LeaderboardCollectionWelcomePopupView>();
  if (_popupData) view.Init(*_popupData);
  view.OnPlayClicked.Subscribe(
      *this, [this] { PlayPressed(_metaPopupSchedulerSystem, _coreMetaController); });
}

void LeaderboardCollectionWelcomePopupController::ViewWillHide() {
  CompetitionPopupController::ViewWillHide();
  // The view may already be gone when the popup hides, so it is tested before the Play
  // subscription is removed.
  if (IsViewValid()) View<LeaderboardCollectionWelcomePopupView>().OnPlayClicked.Unsubscribe(*this);
  // Heard whenever the popup hides; after Play's call to action it changes nothing.
  _metaPopupSchedulerSystem.DismissPopup();
}

}  // namespace tessary
