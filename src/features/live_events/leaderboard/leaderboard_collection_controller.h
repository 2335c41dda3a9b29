// The collection leaderboard's standings popup: a row per participant with rank, name, score and
// the suitcase of the rank. Once the event has finished it is the claim screen, whose claim opens
// the reward popup and reports the claim to the competition.
#pragma once

#include "features/live_events/competitions/competition_scroll_list_navigation_layer_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_scroll_list_data.h"
#include "features/live_events/leaderboard/leaderboard_collection_views.h"

namespace tessary {

class LeaderboardCollectionInfoPopupController;
class RewardPopupController;
class TessaryStatisticsSystem;
class TopBarController;
namespace vantor {
class IUserMethods;
}

class LeaderboardCollectionController final
    : public CompetitionScrollListNavigationLayerController<LeaderboardCollectionView,
                                                            LeaderboardCollectionScrollListData,
                                                            LeaderboardParticipantCellData> {
 public:
  static constexpr std::string_view kEconomyReason = "leaderboard_collection_event";

  LeaderboardCollectionController(TopBarController& topBarController,
                                  LeaderboardCollectionInfoPopupController& infoPopupController,
                                  RewardPopupController& rewardPopupController,
                                  const AvatarConfig& avatarConfig,
                                  vantor::IUserMethods& userMethods,
                                  economy::ICurrencyApi& currencyApi,
                                  UIFlowController& flowController,
                                  TessaryStatisticsSystem& statisticsSystem,
                                  device::AudioCenterController& audioCenterController);

  // Takes the standings popup's data; its result is then the player state with the rank that
  // the player saw.
  CompetitionPopupController& Setup(CompetitionPopupDataPtr popupData) override;
  ScrollListCell& GetCellView(ScrollList& list, int dataIndex, int cellIndex) override;
  void Dispose() override;

  // Closes the popup once the competition has been completed.
  void CompetitionCompleted();
  const LeaderboardCollectionModel* Model() const { return _model.get(); }

  // With the competition's id, once the claim has been shown or there was nothing to claim.
  Event<std::string> OnClaimFlowDone;

 protected:
  void OnSetup(LeaderboardCollectionScrollListData& data) override { data.SetModel(_model); }
  void OnCellClicked(const LeaderboardParticipantCellData&) override {}
  void ViewWillShow() override;
  void ViewShown() override;
  void ViewWillHide() override;

 private:
  void VisibleCellsChanged(int first, int last);
  void PlayerHighlightCellClicked(const LeaderboardParticipantCellData& row);
  // The row view that shows the player's row, while one does.
  LeaderboardParticipantCellView* PlayerCell() const;
  void InfoButtonClicked();
  void ClaimButtonClicked();
  Task<> ClaimFlow();
  void UpdatePlayerMedalStatistics(int position);
  std::string CompetitionIdOfView() const;

  TopBarController& _topBarController;
  LeaderboardCollectionInfoPopupController& _infoPopupController;
  RewardPopupController& _rewardPopupController;
  const AvatarConfig& _avatarConfig;
  vantor::IUserMethods& _userMethods;
  economy::ICurrencyApi& _currencyApi;
  TessaryStatisticsSystem& _tessaryStatisticsSystem;
  std::shared_ptr<const LeaderboardCollectionPopupData> _viewData;
  std::shared_ptr<LeaderboardCollectionModel> _model;
  Handle<LeaderboardParticipantCellView> _playerCell;
};

}  // namespace tessary
