// What the device remembers of one kind of advert at each placement: how many were shown on the
// day of the last one, and when that was, in server time.
#pragma once

#include <string>

#include "platform/core/time/date_time.h"

namespace tessary::ads {

class PlacementDisplays {
 public:
  PlacementDisplays(std::string amountSuffix, std::string lastSuffix)
      : _amountSuffix(std::move(amountSuffix)), _lastSuffix(std::move(lastSuffix)) {}

  bool HasAmountDisplayed(const std::string& placement) const;
  int GetAmountDisplayed(const std::string& placement) const;
  bool HasLastDisplayed(const std::string& placement) const;
  // The earliest date when none is stored or it cannot be read.
  DateTime GetLastDisplayedDateTime(const std::string& placement) const;
  // One more on the day of the last one, else the first of a new day. A blank placement is none.
  void SetAmountDisplayed(const std::string& placement);
  void SetCurrentDateTimeAsLastDisplayed(const std::string& placement);
  // Counts first, so that the count compares with the day of the display before this one.
  void SaveDisplayed(const std::string& globalPlacement, const std::string& placement);
  // A negative cap is none.
  bool MaxPerDayReached(const std::string& placement, int maxPerDay) const;
  // The last time moves to now without a display: a new day starts its count again.
  void RestartPacing(const std::string& placement);

 private:
  bool LastDisplayedToday(const std::string& placement) const;

  std::string _amountSuffix, _lastSuffix;
};

}  // namespace tessary::ads
