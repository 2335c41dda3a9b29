// The letter-blocker's three popups: the welcome popup that invites the player to join, or tells of
// a failed run and when the next try opens; the progression popup that walks the player's avatar
// along the path of levels and hands the last level over to the grand prize; and the info popup.
#pragma once

#include "features/live_events/competitions/competition_popup_controller.h"
#include "features/live_events/letter_blocker/letter_blocker_view_data.h"

namespace tessary {

class AvatarConfig;
class MetaPopupSchedulerService;
class RewardPopupController;
class TopBarController;
namespace vantor {
class UserMethods;
}

class LetterBlockerWelcomeController final : public CompetitionPopupController {
 public:
  LetterBlockerWelcomeController(UIFlowController& flowController,
                                 device::AudioCenterController& audioCenterController,
                                 TopBarController& topBarController,
                                 MetaPopupSchedulerService& metaPopupSchedulerService);

  CompetitionPopupController& Setup(CompetitionPopupDataPtr popupData) override;
  std::string ViewResource() const override { return "LetterBlockerWelcomeView"; }

  // The player pressed start, for that competition.
  Event<competitions::CompetitionPtr> OnJoinCompetitionClicked;

 protected:
  void ViewWillShow() override;
  void ViewWillHide() override;

 private:
  void OnStartButtonClicked();

  std::shared_ptr<const LetterBlockerViewData> _viewData;
  TopBarController& _topBarController;
  MetaPopupSchedulerService& _metaPopupSchedulerService;
  bool _started = false;
};

struct LetterBlockerInfoPopupData {
  // Nothing fills it.
  std::shared_ptr<const economy::ICurrency> CostCurrency;
};

class LetterBlockerInfoPopupController final : public NavigationLayerController {
 public:
  using NavigationLayerController::NavigationLayerController;

  LetterBlockerInfoPopupController& Setup(std::optional<LetterBlockerInfoPopupData> data) {
    _data = std::move(data);
    return *this;
  }
  std::string ViewResource() const override { return "LetterBlockerInfoPopup"; }

 private:
  std::optional<LetterBlockerInfoPopupData> _data;
};

class LetterBlockerProgressionController final : public CompetitionPopupController {
 public:
  LetterBlockerProgressionController(
      RewardPopupController& rewardPopupController, UIFlowController& flowController,
      device::AudioCenterController& audioCenterController, TopBarController& topBarController,
      vantor::UserMethods& userMethods, LetterBlockerInfoPopupController& infoPopupController,
      const AvatarConfig& avatarConfig, MetaPopupSchedulerService& metaPopupSchedulerService);

  CompetitionPopupController& Setup(CompetitionPopupDataPtr popupData) override;
  std::string ViewResource() const override { return "LetterBlockerProgressionView"; }

  // The last level has been won and watched: the competition pays the grand prize and completes.
  Event<competitions::CompetitionPtr> OnClaimedRewards;

 protected:
  void ViewWillShow() override;
  void ViewWillHide() override;

 private:
  void OnAnimateProgressComplete();
  void OnInfoButtonClicked();

  std::shared_ptr<LetterBlockerViewData> _viewData;
  RewardPopupController& _rewardPopupController;
  TopBarController& _topBarController;
  vantor::UserMethods& _userMethods;
  LetterBlockerInfoPopupController& _infoPopupController;
  const AvatarConfig& _avatarConfig;
  MetaPopupSchedulerService& _metaPopupSchedulerService;
};

}  // namespace tessary
