// Asks the player, by a badge and by a scheduled popup, to visit the community page, and has the
// reward waiting when they come back.
#pragma once

#include "app/ui/scheduler/tessary_popup_scheduler.h"
#include "menu/like_us/like_us_popups.h"

namespace tessary {
class IMotorEventsProvider;
}

namespace tessary::menu {

// The badge on the home screen.
class LikeUsOnSocialView final : public Component {
 public:
  const Event<>& OnButtonPressed() const { return _facebookButton->Clicked; }
  void Describe(Fields& f) override { f("FacebookButton", _facebookButton); }

 private:
  Handle<UIButton> _facebookButton;
};

class LikeUsOnFacebookPopupScheduler final : public TessaryLegacyUIPopupScheduler {
 public:
  LikeUsOnFacebookPopupScheduler(const LikeUsOnFacebookSetting& setting,
                                 PopupSchedulerUserStateModel& userState,
                                 const IReadOnlyCoreProgressionUserStateModel& progression,
                                 const PopupSchedulerApplicationSetting& schedulerSetting,
                                 LikeUsOnSocialPopupController& popup,
                                 const MetaProgressionUserStateModel& metaProgression)
      : TessaryLegacyUIPopupScheduler({}, setting.Settings().ScheduledPopupData, userState,
                                      progression, schedulerSetting),
        _popup(popup),
        _metaProgression(metaProgression) {}

  void ShowPopup() override { _popup.AddToFlow().Forget(); }
  void OnCTA() override;
  Task<> OnDismissal() override;

 private:
  bool ShouldShowPopup() override;
  bool ShouldForceShowPopup() override { return false; }
  bool ShouldShowPopupBeforeTimeHasExpired() override { return false; }

  LikeUsOnSocialPopupController& _popup;
  const MetaProgressionUserStateModel& _metaProgression;
};

class LikeUsOnSocialController final : public Owner {
 public:
  LikeUsOnSocialController(LikeUsOnSocialView& view,
                           const MetaProgressionUserStateModel& metaProgression,
                           LikeUsOnSocialPopupController& popup,
                           LikeUsOnSocialRewardPopupController& rewardPopup,
                           const LikeUsOnFacebookSetting& setting,
                           const IReadOnlyCoreProgressionUserStateModel& progression,
                           Lazy<LikeUsOnFacebookPopupScheduler> scheduler,
                           MetaPopupSchedulerSystem& schedulerSystem,
                           IMotorEventsProvider& motorEvents);

  // Pays a visit to the page that has not been paid yet, and hides the badge after one.
  void UpdateLikeUsOnFacebookState();

 private:
  Handle<LikeUsOnSocialView> _view;
  const MetaProgressionUserStateModel& _metaProgression;
  LikeUsOnSocialRewardPopupController& _rewardPopup;
  Subscription _focusChanges;
};

}  // namespace tessary::menu
