/*
 * Builds statistic names and entries and combines two entries by the rule of the earlier one.
 * Addition first passes over null entries, then applies the rule, and last fills in a name and
 * rule that the result lacks, so that sums can be chained. Entries made here or read from the wire
 * carry no rule; the caller has to set it before two values can be added.
 */
#include "backend/services/statistics/statistic_entry.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/core/math/rounding.h"
#include "platform/core/text/format.h"
#include "platform/core/text/numbers.h"
#include "platform/core/text/strings.h"
#include "platform/core/time/clock.h"

namespace tessary::vantor {
namespace {

// A streak's metadata: whether it was broken within the span, and the highest that it reached.
const std::string kResetKey = "r", kMaxKey = "max";

bool IsResetState(const StatisticMetadata& metadata) {
  return metadata.contains(kResetKey) && metadata.at(kResetKey) == "1";
}

int GetMax(const StatisticMetadata& metadata) {
  // The lowest int stands in for a missing maximum, so that it never wins the comparison.
  return metadata.contains(kMaxKey) ? ParseInt(metadata.at(kMaxKey))
                                    : std::numeric_limits<int>::min();
}

// Adds in 64 bits and cuts back to 32, since overflow of a plain int sum is undefined. 2147483647
// plus 1 gives -2147483648.
int WrappingSum(int a, int b) { return static_cast<int>(std::int64_t{a} + b); }

// A streak of 5 with max 5 followed by 1 gives 6 with max 6. Followed by 0 it gives 0, is marked
// as reset and keeps max 5. If the later entry is itself marked as reset, its value replaces the
// sum: 5 and then a reset 2 give 2.
void ContinueStreak(StatisticEntry& sum, const StatisticEntry& a, const StatisticEntry& b) {
  // At equal times a zero on either side breaks the streak, so the order of the two does not
  // matter.
  const bool broken = b.Value == 0 || (a.LastUpdate == b.LastUpdate && a.Value == 0);
  sum.Value = broken ? 0 : IsResetState(b.Metadata) ? b.Value : WrappingSum(a.Value, b.Value);
  if (broken || IsResetState(a.Metadata) || IsResetState(b.Metadata) || a.Value == 0)
    sum.Metadata[kResetKey] = "1";
  sum.Metadata[kMaxKey] =
      std::to_string(std::max({sum.Value, GetMax(a.Metadata), GetMax(b.Metadata)}));
}

StatisticEntry Aggregate(const StatisticEntry& a, const StatisticEntry& b) {
  // The metadata starts empty, so Add and Avg drop that of both entries and Streak writes only its
  // own two keys.
  StatisticEntry sum{.LastUpdate = std::max(a.LastUpdate, b.LastUpdate),
                     .Updates = a.Updates + b.Updates,
                     .Null = false};
  // Throws std::bad_optional_access if the earlier entry has no rule.
  switch (a.AggregateType.value()) {
    case StatisticAggregateType::Max:
      // The winner is returned whole, with its own time, update count and metadata. On a tie that
      // is the earlier entry; Min does the same.
      return b.Value > a.Value ? b : a;
    case StatisticAggregateType::Min:
      return b.Value < a.Value ? b : a;
    case StatisticAggregateType::Add:
      sum.Value = WrappingSum(a.Value, b.Value);
      break;
    case StatisticAggregateType::Set:
      // The newer time wins, not the position, and a tie keeps the earlier entry. The update
      // counts are still added.
      sum = b.LastUpdate > a.LastUpdate ? b : a;
      sum.Updates = a.Updates + b.Updates;
      break;
    case StatisticAggregateType::Avg: {
      const auto total = [](const StatisticEntry& entry) {
        return entry.Value * static_cast<double>(entry.Updates);
      };
      // Weighted by updates: 10 from 1 update and 20 from 4 give 90 / 5 = 18. With no updates at
      // all the value stays 0, which avoids dividing by zero.
      if (sum.Updates != 0)
        sum.Value = RoundToInt((total(a) + total(b)) / static_cast<double>(sum.Updates));
      break;
    }
    case StatisticAggregateType::Streak:
      ContinueStreak(sum, a, b);
      break;
  }
  return sum;
}

}  // namespace

StatisticName StatisticName::Of(std::string_view prefix, std::string_view suffix) {
  return {std::string(prefix), std::string(suffix.empty() ? kDefaultSuffix : suffix)};
}

StatisticName StatisticName::FromName(std::string_view text) {
  const auto parts = Split(text, ":");
  // "wins" and "wins:eu:2" both become "wins:default", as only exactly two parts give a suffix.
  return Of(parts.empty() ? "" : parts[0], parts.size() == 2 ? parts[1] : "");
}

StatisticMetadata ToMetadata(const std::vector<orbell::KeyValue>& pairs) {
  StatisticMetadata metadata;
  // For a repeated key the last value wins.
  for (const orbell::KeyValue& pair : pairs) metadata[pair.Key] = pair.Text();
  return metadata;
}

// Not null even for 0, so a zero made this way counts in an average and breaks a streak.
StatisticEntry StatisticEntry::Create(int value, StatisticMetadata metadata) {
  return {.Value = value,
          .LastUpdate = Clock::UtcNow(),
          .Updates = 1,
          .Metadata = std::move(metadata),
          .Null = false};
}

StatisticEntry StatisticEntry::FromWire(const orbell::GetStatisticsEntry& entry) {
  return {.Name = StatisticName::FromName(entry.Name),
          .Value = static_cast<int>(entry.Value),
          .LastUpdate = DateTime::FromUnixMilliseconds(entry.LastUpdate),
          .Updates = entry.Updates,
          .Metadata = ToMetadata(entry.Metadata),
          .Null = entry.Updates <= 0};
}

std::string StatisticEntry::ToString() const {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : Metadata) pairs.push_back(key + "=" + value);
  return fmt::format("Name: {}, Value: {}, LastUpdate: {}, Updates: {}, Metadata: {})}}",
                     ToText(Name), Value, LastUpdate.ToString(), Updates,
                     pairs.empty() ? "null" : Join(pairs, ";"));
}

StatisticEntry operator+(const StatisticEntry& earlier, const StatisticEntry& later) {
  // If both are null the later one is returned, and the sum is null as well.
  StatisticEntry sum = earlier.Null ? later : later.Null ? earlier : Aggregate(earlier, later);
  if (!sum.Name) sum.Name = earlier.Name ? earlier.Name : later.Name;
  // Max, Min and Set can return the later entry, which may have no rule. Taking it from the
  // earlier one lets the sum be the left side of the next addition.
  if (!sum.AggregateType)
    sum.AggregateType = earlier.AggregateType ? earlier.AggregateType : later.AggregateType;
  return sum;
}

}  // namespace tessary::vantor
