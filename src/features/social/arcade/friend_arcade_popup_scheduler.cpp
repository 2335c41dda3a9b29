/*
 * Decides whether the arcade's popup may be offered and what happens once it is answered. OnCTA
 * clears the stored flag that ShouldShowPopup reads, while a dismissal calls BackOff instead.
 */
#include "features/social/arcade/friend_arcade_popup_scheduler.h"

#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "features/social/arcade/friends_arcade_system.h"

namespace tessary::social {

std::optional<quenby::ScheduledPopupData> FriendArcadePopupScheduler::GetPopupData(
    bool firstScreen) {
  // The layer is fetched once and kept; without references it stays empty.
  if (!_popupData.Layer && _references) _popupData.Layer = _references->ScreenLayer();
  return TessaryPopupScheduler::GetPopupData(firstScreen);
}

bool FriendArcadePopupScheduler::ShouldShowPopup() {
  const auto stored = _userState.GetPopup(GetPopupId());
  // A popup with no stored entry is not shown.
  return stored && stored->ShouldDisplay && !_friendsArcadeSystem.HasPlayedInCurrentTimeFrame();
}

void FriendArcadePopupScheduler::OnCTA() { _userState.SetShouldDisplay(GetPopupId(), false); }

Task<> FriendArcadePopupScheduler::OnDismissal() {
  BackOff();
  return {};
}

}  // namespace tessary::social
