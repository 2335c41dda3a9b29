// The friends arcade's timed popup in the main menu: it is offered while the day's play is still
// open, until the player has followed it once.
#pragma once

#include <memory>

#include "app/ui/scheduler/tessary_popup_scheduler.h"
#include "features/social/arcade/scheduled_popup_references.h"

namespace tessary::social {

class FriendsArcadeSystem;

class FriendArcadePopupScheduler final : public TessaryPopupScheduler {
 public:
  FriendArcadePopupScheduler(ScheduledPopup data, quenby::ScheduledPopupData popupData,
                             PopupSchedulerUserStateModel& userState,
                             const PopupSchedulerApplicationSetting& applicationSetting,
                             const IReadOnlyCoreProgressionUserStateModel& progression,
                             const FriendsArcadeSystem& friendsArcadeSystem,
                             std::shared_ptr<const ScheduledPopupReferences> references)
      : TessaryPopupScheduler(std::move(popupData), std::move(data), userState, progression,
                              applicationSetting),
        _friendsArcadeSystem(friendsArcadeSystem),
        _references(std::move(references)) {}

  // The popup's screen reads the arcade's service, so it is loaded only when it is due.
  std::optional<quenby::ScheduledPopupData> GetPopupData(bool firstScreen) override;
  void OnCTA() override;
  Task<> OnDismissal() override;

 private:
  bool ShouldForceShowPopup() override { return false; }
  bool ShouldShowPopupBeforeTimeHasExpired() override { return false; }
  bool ShouldShowPopup() override;

  const FriendsArcadeSystem& _friendsArcadeSystem;
  std::shared_ptr<const ScheduledPopupReferences> _references;
};

}  // namespace tessary::social
