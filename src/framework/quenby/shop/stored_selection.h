// The offers that a scheduled group picked, and when: they stay current until the group's next
// re-schedule time, across restarts.
#pragma once

#include <string>
#include <vector>

#include "framework/quenby/shop/shop_config.h"
#include "platform/core/time/date_time.h"

namespace tessary::quenby {

struct StoredSelection {
  std::string OfferGroupId;
  // The framework clock's UTC time of the pick.
  DateTimeOffset Timestamp;
  std::vector<std::string> Selection;

  // Throws economy::ConfigurationException for a schedule that is not picked again at fixed times.
  DateTimeOffset RescheduledTime(const OfferGroup& group) const;
  // Where the period of the pick began: the start of its day, of its hour, or its whole minute.
  DateTimeOffset PeriodStart(const OfferGroup& group) const;
  // From the first of the timestamp's month in its own offset, so that days and hours carry over.
  DateTimeOffset GetTime(int days, int hours, int minutes) const;
  void Describe(Fields& f) {
    f("OfferGroupId", OfferGroupId)("Timestamp", Timestamp)("Selection", Selection);
  }
};

}  // namespace tessary::quenby
