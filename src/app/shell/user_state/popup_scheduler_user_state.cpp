/*
 * Keeps the popup records in a versioned document and moves their due times. Changes by id pass
 * through UpdatePopup, which makes sure that the record exists and then stores it with a batched
 * write. The back-off reads the count of dismissals without raising it, so a dismissal needs
 * IncreaseDisplayTime first and IncreaseTimesDismissed after it.
 */
#include "app/shell/user_state/popup_scheduler_user_state.h"

#include <algorithm>

#include "app/shell/time/time_utility.h"

namespace tessary {

using TimeUtility::GetCurrentServerTime;

void ScheduledPopupInfo::Describe(Fields& f) {
  f("Id", Id)("ShouldDisplay", ShouldDisplay)("DisplayAtTime", DisplayAtTime);
  f("ResetBackOffTime", ResetBackOffTime)("TimesDismissed", TimesDismissed);
  f("TimesDismissedAllTime", TimesDismissedAllTime);
}

void PopupSchedulerUserStateData::Describe(Fields& f) {
  f("_popups", Popups);
  UserStateDataVersioned::Describe(f);
}

std::optional<ScheduledPopupInfo> PopupSchedulerUserStateModel::GetPopup(
    std::string_view id) const {
  const auto& popups = Document().Popups;
  const auto found = std::ranges::find(popups, id, &ScheduledPopupInfo::Id);
  return found == popups.end() ? std::nullopt : std::optional(*found);
}

void PopupSchedulerUserStateModel::AddPopup(const ScheduledPopupInfo& popup) {
  // Meant for an id without a record: lookups stop at the first match, so a second one would not
  // be found by id.
  Store(Write::Batched, [&](auto& data) { data.Popups.push_back(popup); });
}

void PopupSchedulerUserStateModel::IncreaseDisplayTime(std::string_view id, float backOffMultiplier,
                                                       float backOffIncrement,
                                                       TimeSpan backOffTime) {
  UpdatePopup(id, [&](ScheduledPopupInfo& popup) {
    // With two dismissals counted, n is 3; a multiplier of 1 and an increment of 0.5 give (1 +
    // 1.5) * 3 = 7.5 times backOffTime.
    const float n = static_cast<float>(popup.TimesDismissed + 1);
    const float factor = (backOffMultiplier + n * backOffIncrement) * n;
    popup.DisplayAtTime = GetCurrentServerTime() + backOffTime * factor;
  });
}

void PopupSchedulerUserStateModel::IncreaseDisplayTime(std::string_view id, TimeSpan addedTime) {
  UpdatePopup(id, [&](ScheduledPopupInfo& popup) {
    // At 12:00, adding an hour makes a popup due since 10:00 due at 13:00, and one due at 14:00
    // due at 15:00.
    popup.DisplayAtTime = std::max(popup.DisplayAtTime, GetCurrentServerTime()) + addedTime;
  });
}

void PopupSchedulerUserStateModel::IncreaseTimesDismissed(std::string_view id) {
  UpdatePopup(id, [](ScheduledPopupInfo& popup) { ++popup.TimesDismissed; });
}

void PopupSchedulerUserStateModel::ResetBackOffTime(std::string_view id, TimeSpan resetInterval) {
  UpdatePopup(id, [&](ScheduledPopupInfo& popup) {
    popup.DisplayAtTime = GetCurrentServerTime();
    // Counts from the instant just stored, not from a second reading of the clock.
    // TimesDismissedAllTime outlives the reset.
    popup.ResetBackOffTime = popup.DisplayAtTime + resetInterval;
    popup.TimesDismissed = 0;
  });
}

void PopupSchedulerUserStateModel::SetShouldDisplay(std::string_view id, bool shouldDisplay) {
  UpdatePopup(id, [&](ScheduledPopupInfo& popup) { popup.ShouldDisplay = shouldDisplay; });
}

void PopupSchedulerUserStateModel::UpdatePopup(
    std::string_view id, const std::function<void(ScheduledPopupInfo&)>& change) {
  // The change below dereferences its search result unchecked, so an unknown id has to stop here,
  // which also avoids a needless version and write.
  if (!GetPopup(id)) return;
  Store(Write::Batched,
        [&](auto& data) { change(*std::ranges::find(data.Popups, id, &ScheduledPopupInfo::Id)); });
}

}  // namespace tessary
