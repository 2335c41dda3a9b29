// The vocabulary of statistics: how one is named, whose it is, and how two values combine.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backend/connector/records/statistics_records.h"
#include "backend/services/client/enum_utils.h"
#include "platform/core/time/date_time.h"

namespace tessary::vantor {

enum class StatisticAggregateType { Add, Set, Max, Min, Avg, Streak };

enum class StatisticAggregationPeriod { Daily, Weekly, Monthly, Yearly, AllTime };
TESSARY_ENUM(StatisticAggregationPeriod, Daily, Weekly, Monthly, Yearly, AllTime)

// Whose clock the periods go by.
enum class StatisticTimeType { Utc, StickyLocal, CurrentLocal };

template <>
inline constexpr std::array kEnumIds<StatisticAggregationPeriod> = {
    Id{StatisticAggregationPeriod::Daily, "daily"},
    Id{StatisticAggregationPeriod::Weekly, "weekly"},
    Id{StatisticAggregationPeriod::Monthly, "monthly"},
    Id{StatisticAggregationPeriod::Yearly, "yearly"},
    Id{StatisticAggregationPeriod::AllTime, "all_time"},
};
template <>
inline constexpr std::array kEnumIds<StatisticTimeType> = {
    Id{StatisticTimeType::Utc, "utc"},
    Id{StatisticTimeType::StickyLocal, "sticky_local"},
    Id{StatisticTimeType::CurrentLocal, "current_local"},
};

template <class E>
std::string WireId(E member) {
  return std::string(EnumUtils::GetId(member));
}

inline constexpr char kDefaultSuffix[] = "default";

struct StatisticName {
  static StatisticName Of(std::string_view prefix, std::string_view suffix = {});
  // Anything but "prefix:suffix" has the default suffix.
  static StatisticName FromName(std::string_view text);

  std::string ToString() const { return Prefix + ":" + Suffix; }
  auto operator<=>(const StatisticName&) const = default;

  std::string Prefix;
  std::string Suffix = kDefaultSuffix;
};

// An empty one stands for none, which the server takes as the caller.
struct StatisticOwner {
  static StatisticOwner FromUserId(std::int64_t userId) { return {"user", std::to_string(userId)}; }

  bool IsEmpty() const { return Id.empty(); }
  std::string ToString() const { return IsEmpty() ? "" : Type + ":" + Id; }
  bool operator==(const StatisticOwner&) const = default;

  std::string Type;
  std::string Id;
};

using RankingOwner = StatisticOwner;
using StatisticMetadata = std::map<std::string, std::string>;

StatisticMetadata ToMetadata(const std::vector<orbell::KeyValue>& pairs);

// One value of one owner in one period.
struct StatisticEntry {
  // One update, made now.
  static StatisticEntry Create(int value, StatisticMetadata metadata = {});
  static StatisticEntry CreateZero(StatisticMetadata metadata = {}) {
    return Create(0, std::move(metadata));
  }
  static StatisticEntry CreateOne(StatisticMetadata metadata = {}) {
    return Create(1, std::move(metadata));
  }
  static StatisticEntry FromWire(const orbell::GetStatisticsEntry& entry);

  std::string ToString() const;
  bool operator==(const StatisticEntry&) const = default;

  std::optional<StatisticName> Name;
  std::optional<StatisticAggregateType> AggregateType;
  int Value = 0;
  DateTime LastUpdate = DateTime::UnixEpoch();
  std::int64_t Updates = 0;
  StatisticMetadata Metadata;
  bool Null = true;  // It carries no value.
};

// `later` added to `earlier` by the rule of `earlier`, which must have one unless either is null.
StatisticEntry operator+(const StatisticEntry& earlier, const StatisticEntry& later);

}  // namespace tessary::vantor
