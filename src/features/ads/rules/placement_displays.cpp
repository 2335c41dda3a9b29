/*
 * Keeps a count and a time per placement in the preferences, each under the placement's name plus
 * a suffix. The count belongs to the server day of the stored time, so the cap check and the
 * counting compare that day with today first. Code that writes both must therefore settle the
 * count before it moves the time.
 */
#include "features/ads/rules/placement_displays.h"

#include "app/shell/time/time_utility.h"
#include "platform/core/files/preferences.h"

namespace tessary::ads {
namespace {

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

bool PlacementDisplays::HasAmountDisplayed(const std::string& placement) const {
  return Preferences::Shared().HasKey(placement + _amountSuffix);
}

int PlacementDisplays::GetAmountDisplayed(const std::string& placement) const {
  return Preferences::Shared().GetInt(placement + _amountSuffix);
}

bool PlacementDisplays::HasLastDisplayed(const std::string& placement) const {
  return Preferences::Shared().HasKey(placement + _lastSuffix);
}

DateTime PlacementDisplays::GetLastDisplayedDateTime(const std::string& placement) const {
  const std::string text = Preferences::Shared().GetString(placement + _lastSuffix);
  return DateTime::TryParse(text).value_or(DateTime::MinValue());
}

bool PlacementDisplays::LastDisplayedToday(const std::string& placement) const {
  // A missing or unreadable time has become the earliest date by now, so it does not count as
  // today.
  return GetLastDisplayedDateTime(placement).Date() == TimeUtility::GetCurrentServerDate();
}

void PlacementDisplays::SetAmountDisplayed(const std::string& placement) {
  if (IsBlank(placement)) return;
  // A stored 3 becomes 4 if the last time is from today, and 1 if it is from another day.
  const int count = LastDisplayedToday(placement) ? GetAmountDisplayed(placement) + 1 : 1;
  Preferences::Shared().SetInt(placement + _amountSuffix, count);
}

void PlacementDisplays::SetCurrentDateTimeAsLastDisplayed(const std::string& placement) {
  if (placement.empty()) return;
  Preferences::Shared().SetString(placement + _lastSuffix,
                                  TimeUtility::GetCurrentServerTime().ToString());
}

void PlacementDisplays::SaveDisplayed(const std::string& globalPlacement,
                                      const std::string& placement) {
  SetAmountDisplayed(globalPlacement);
  SetAmountDisplayed(placement);
  SetCurrentDateTimeAsLastDisplayed(globalPlacement);
  SetCurrentDateTimeAsLastDisplayed(placement);
}

bool PlacementDisplays::MaxPerDayReached(const std::string& placement, int maxPerDay) const {
  if (!HasAmountDisplayed(placement) || maxPerDay < 0) return false;
  // With a cap of 3, three displays today reach it; a 3 left from yesterday does not, though it is
  // still stored.
  return LastDisplayedToday(placement) && GetAmountDisplayed(placement) >= maxPerDay;
}

// With 5 stored from yesterday, moving only the time would make that 5 pass for today's and reach
// a cap of 5, so it goes to 0 first.
void PlacementDisplays::RestartPacing(const std::string& placement) {
  // Else yesterday's count would stand against today's cap.
  if (HasAmountDisplayed(placement) && !LastDisplayedToday(placement))
    Preferences::Shared().SetInt(placement + _amountSuffix, 0);
  SetCurrentDateTimeAsLastDisplayed(placement);
}

}  // namespace tessary::ads
