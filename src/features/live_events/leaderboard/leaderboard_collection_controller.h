// The collection leaderboard's standings popup: a row per participant with rank, name, score and
// the suitcase of the rank. Once the event has finished it is the claim screen, whose claim opens
// the reward popup and reports the claim to the competition.
#pragma once

#include "features/live_events/competitions/competition_popup_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_model.h"

namespace tessary {

class LeaderboardCollectionInfoPopupController;
class LeaderboardCollectionView;
class RewardPopupController;
class TessaryStatisticsSystem;
class TopBarController;

class LeaderboardCollectionController final : public CompetitionPopupController {
 public:
  static constexpr std::string_view kEconomyReason = "leaderboard_collection_event";

  LeaderboardCollectionController(TopBarController& topBarController,
                                  LeaderboardCollectionInfoPopupController& infoPopupController,
                                  RewardPopupController& rewardPopupController,
                                  const AvatarConfig& avatarConfig,
                                  economy::ICurrencyApi& currencyApi,
                                  UIFlowController& flowController,
                                  TessaryStatisticsSystem& statisticsSystem,
                                  device::AudioCenterController& audioCenterController);

  CompetitionPopupController& Setup(CompetitionPopupDataPtr popupData) override;
  std::string ViewResource() const override { return "LeaderboardCollectionView"; }
  // The player state with the rank the player saw.
  std::any ViewResult() const override;

  // Closes the popup once the competition has been completed.
  void CompetitionCompleted();
  const LeaderboardCollectionModel* Model() const { return _model ? &*_model : nullptr; }

  // With the competition's id, once the claim has been shown or there was nothing to claim.
  Event<std::string> OnClaimFlowDone;

 protected:
  void ViewWillShow() override;
  void ViewShown() override;
  void ViewWillHide() override;

 private:
  void InfoButtonClicked();
  void ClaimButtonClicked();
  Task<> ClaimFlow();
  void UpdatePlayerMedalStatistics(int position);
  std::string CompetitionIdOfView() const;

  TopBarController& _topBarController;
  LeaderboardCollectionInfoPopupController& _infoPopupController;
  RewardPopupController& _rewardPopupController;
  const AvatarConfig& _avatarConfig;
  economy::ICurrencyApi& _currencyApi;
  TessaryStatisticsSystem& _tessaryStatisticsSystem;
  std::shared_ptr<const LeaderboardCollectionPopupData> _viewData;
  std::optional<LeaderboardCompetitionPlayerState> _viewResult;
  std::optional<LeaderboardCollectionModel> _model;
};

}  // namespace tessary
