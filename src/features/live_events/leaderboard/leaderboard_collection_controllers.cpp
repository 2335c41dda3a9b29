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
    economy::ICurrencyApi& currencyApi, UIFlowController& flowController,
    TessaryStatisticsSystem& statisticsSystem, device::AudioCenterController& audioCenterController)
    : CompetitionPopupController(flowController, audioCenterController),
      _topBarController(topBarController),
      _infoPopupController(infoPopupController),
      _rewardPopupController(rewardPopupController),
      _avatarConfig(avatarConfig),
      _currencyApi(currencyApi),
      _tessaryStatisticsSystem(statisticsSystem) {}

CompetitionPopupController& LeaderboardCollectionController::Setup(
    CompetitionPopupDataPtr popupData) {
  _viewData = std::dynamic_pointer_cast<const LeaderboardCollectionPopupData>(popupData);
  _viewResult.reset();
  _model.reset();
  if (_viewData && _viewData->Competition) _model.emplace(_avatarConfig, *_viewData);
  return CompetitionPopupController::Setup(std::move(popupData));
}

std::any LeaderboardCollectionController::ViewResult() const {
  if (!_viewResult) return {};
  return *_viewResult;
}

void LeaderboardCollectionController::ViewWillShow() {
  CompetitionPopupController::ViewWillShow();
  if (!_viewData || !_model) return;
  auto& view = View<LeaderboardCollectionView>();
  view.SetViewData(*_viewData);
  view.OnInfoButtonClicked.Subscribe(*this, &LeaderboardCollectionController::InfoButtonClicked);
  view.OnClaimButtonClicked.Subscribe(*this, &LeaderboardCollectionController::ClaimButtonClicked);
  _topBarController.SetVisible(false);
  view.Setup(*_model, _currencyApi);
  _viewResult = _viewData->PlayerState;
  _viewResult->LastSeenPosition = _model->GetPlayerCellData().Position;
  view.UpdatePlayerHighlight(PlayerHighlightCellPosition::None);
  view.OnPlayerHighlightCellClicked.Subscribe(*this, [this] {
    if (!IsViewValid() || !_model) return;
    View<LeaderboardCollectionView>()
        .ScrollToIndex(_model->GetPlayerPositionIndex() + 1, Seconds(0))
        .Forget();
  });
  view.OnVisibleCellsChanged.Subscribe(*this, [this](int first, int last) {
    if (!IsViewValid() || !_model) return;
    View<LeaderboardCollectionView>().UpdatePlayerHighlight(
        PlayerHighlightFor(first, last, _model->GetPlayerPositionIndex()));
  });
}

void LeaderboardCollectionController::ViewShown() {
  CompetitionPopupController::ViewShown();
  if (!_model || !_viewResult || !IsViewValid()) return;
  _viewResult->LastSeenPosition = _model->GetPlayerCellData().Position;
  auto& view = View<LeaderboardCollectionView>();
  const auto [first, last] = view.VisibleRows();
  view.UpdatePlayerHighlight(PlayerHighlightFor(first, last, _model->GetPlayerPositionIndex()));
}

void LeaderboardCollectionController::ViewWillHide() {
  CompetitionPopupController::ViewWillHide();
  _topBarController.SetVisible(true);
}

void LeaderboardCollectionController::InfoButtonClicked() {
  _infoPopupController.Setup(_popupData).AddToFlow().Forget();
}

std::string LeaderboardCollectionController::CompetitionIdOfView() const {
  return _viewData && _viewData->Competition ? _viewData->Competition->Definition().Id : "";
}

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

Task<> LeaderboardCollectionController::ClaimFlow() {
  const std::string competitionId = CompetitionIdOfView();
  const auto rewards = _model->GetRewardsForPlayerPos();
  const auto competition = _viewData->Competition;
  Handle<IRewardBox> box;
  if (IsViewValid()) {
    if (auto* row = View<LeaderboardCollectionView>().PlayerRow()) {
      if (auto* suitcase = row->ActivateRewardBox()) box = static_cast<IRewardBox*>(suitcase);
    }
  }
  CloseView();
  RewardPopupData data{.Rewards = rewards,
                       .RewardBox = box,
                       .EconomyReason = std::string(kEconomyReason),
                       .SkipTransaction = true};
  // The competition pays through the engine once it hears of the claim.
  data.OnTransactionResult = [this, competitionId](bool) { OnClaimFlowDone.Raise(competitionId); };
  if (competition && competition->Definition().Name.starts_with("ZozoDivozaze")) {
    const std::int64_t score = _model->GetPlayerScore();
    _tessaryStatisticsSystem.CreateAndCommitTransaction<EventStatsTransaction>(
        [score](EventStatsTransaction& record) {
          record.HighestSnapshots = vantor::StatisticEntry::Create(score);
        });
  }
  co_await _rewardPopupController.Setup(std::move(data)).AddToFlow();
  if (_model) _model->IsDoingRewardFlow = false;
}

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

void LeaderboardCollectionWelcomePopupController::ViewWillShow() {
  CompetitionPopupController::ViewWillShow();
  auto& view = View<LeaderboardCollectionWelcomePopupView>();
  if (_popupData) view.Init(*_popupData);
  view.OnPlayClicked.Subscribe(
      *this, [this] { PlayPressed(_metaPopupSchedulerSystem, _coreMetaController); });
}

void LeaderboardCollectionWelcomePopupController::ViewWillHide() {
  CompetitionPopupController::ViewWillHide();
  if (IsViewValid()) View<LeaderboardCollectionWelcomePopupView>().OnPlayClicked.Unsubscribe(*this);
  DismissUnlessPlayed(_metaPopupSchedulerSystem);
}

}  // namespace tessary
