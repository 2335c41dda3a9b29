/*
 * Keeps timed items, each with an id and an end time, in the user state. Reading them first
 * removes those that have expired, so even GetItems and GetEndTime can change that state.
 */
#include "app/shell/currencies/timed_item_model.h"

#include <algorithm>

#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"

namespace tessary {

TimedItemModel::TimedItemModel(CoreMetaProgressionUserStateModel& coreMetaModel)
    : _coreMetaModel(coreMetaModel) {
  TryRemoveExpiredItems();
}

void TimedItemModel::AddTimedItem(std::string_view id, int minutes, bool onlyRemoveExplicitly) {
  const DateTime now = TimeUtility::GetCurrentServerTime();
  // A new period starts where the last one ends: at 12:00, with one running until 12:30, adding 15
  // minutes gives 12:45. The maximum matters for a kept item whose end has passed; the new period
  // then starts now.
  const DateTime start = std::max(now, GetEndTime(id).value_or(now));
  _coreMetaModel.AddTimedItem(
      {std::string(id), start.AddMinutes(minutes).ToUnixMilliseconds(), onlyRemoveExplicitly});
}

std::vector<TimedItemData> TimedItemModel::GetItems(std::string_view id) {
  TryRemoveExpiredItems();
  std::vector<TimedItemData> items = _coreMetaModel.GetTimedItems();
  std::erase_if(items, [id](const TimedItemData& item) { return !item.IsId(id); });
  return items;
}

std::optional<DateTime> TimedItemModel::GetEndTime(std::string_view id) {
  const std::vector<TimedItemData> items = GetItems(id);
  if (items.empty()) return std::nullopt;
  // Can lie in the past if the item is one that only explicit removal takes away.
  return DateTime::FromUnixMilliseconds(
      std::ranges::max(items, {}, &TimedItemData::EndTimeMillis).EndTimeMillis);
}

void TimedItemModel::RemoveItem(const TimedItemData& item) { _coreMetaModel.RemoveTimedItem(item); }

void TimedItemModel::TryRemoveExpiredItems() {
  const DateTime now = TimeUtility::GetCurrentServerTime();
  for (const TimedItemData& item : _coreMetaModel.GetTimedItems()) {
    if (!item.OnlyRemoveExplicitly && HasExpired(now, item.EndTimeMillis)) RemoveItem(item);
  }
}

// Heeds neither the end time nor OnlyRemoveExplicitly.
void TimedItemModel::DebugClearAll() {
  for (const TimedItemData& item : _coreMetaModel.GetTimedItems()) RemoveItem(item);
}

}  // namespace tessary
