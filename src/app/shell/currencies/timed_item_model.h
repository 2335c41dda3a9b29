// Periods of unlimited supply. They are kept with the player's progression, so they outlast a
// restart, and are measured on the server's clock.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/shell/user_state/core_meta_progression_user_state_data.h"
#include "platform/core/time/date_time.h"

namespace tessary {

class CoreMetaProgressionUserStateModel;

class TimedItemModel {
 public:
  explicit TimedItemModel(CoreMetaProgressionUserStateModel& coreMetaModel);

  // It begins when the id's running period ends, or now.
  void AddTimedItem(std::string_view id, int minutes, bool onlyRemoveExplicitly);
  // These two drop what has expired first.
  std::vector<TimedItemData> GetItems(std::string_view id);
  std::optional<DateTime> GetEndTime(std::string_view id);

  void RemoveItem(const TimedItemData& item);
  void TryRemoveExpiredItems();
  void DebugClearAll();

  static bool HasExpired(DateTime now, std::int64_t endTimeMillis) {
    return now.ToUnixMilliseconds() > endTimeMillis;
  }

 private:
  CoreMetaProgressionUserStateModel& _coreMetaModel;
};

}  // namespace tessary
