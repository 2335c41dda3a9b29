// One owner's standing on one leaderboard: their row, the rows around it, and the top list.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/services/statistics/statistic_entry.h"

namespace tessary::vantor {

struct LeaderboardEntry {
  LeaderboardEntry(const orbell::LeaderboardEntryResponse& row);

  StatisticOwner Owner;
  std::int64_t Rank;
  int Value;
  StatisticMetadata ValueMetadata;
  DateTime Timestamp;  // On the device's clock.
  std::optional<orbell::LeaderboardUser> LeaderboardUser;
};

struct LeaderboardEntryList : std::vector<LeaderboardEntry> {
  using vector::vector;

  // The first `limit` rows.
  LeaderboardEntryList RequestRange(std::size_t limit) const {
    return {begin(), begin() + static_cast<std::ptrdiff_t>(std::min(limit, size()))};
  }
};

// Ask IsOnline and DoesExist first: the getters throw unless both were asked and are true.
class LeaderboardView {
 public:
  LeaderboardView(bool online, bool exists, std::optional<orbell::LeaderboardInfo> info = {},
                  const std::optional<orbell::LeaderboardPositionResponse>& position = {},
                  bool changed = false);

  bool IsOnline() const { return _checkedOnline = true, _online; }
  bool DoesExist() const { return _checkedExists = true, _exists; }
  // By the update that this view came with.
  bool IsChanged() const { return _changed; }

  const std::optional<LeaderboardEntry>& GetEntry() const { return Checked(_entry); }
  const LeaderboardEntryList& GetTopEntries() const { return Checked(_topEntries); }
  const LeaderboardEntryList& GetAboveEntries() const { return Checked(_aboveEntries); }
  const LeaderboardEntryList& GetBelowEntries() const { return Checked(_belowEntries); }
  const std::optional<orbell::LeaderboardInfo>& GetLeaderboardInfo() const {
    return Checked(_leaderboardInfo);
  }
  bool IsInTopList() const;

 private:
  void CheckIfChecked() const;

  template <class T>
  const T& Checked(const T& member) const {
    CheckIfChecked();
    return member;
  }

  mutable bool _checkedOnline = false, _checkedExists = false;
  bool _online, _exists, _changed = false;
  std::optional<orbell::LeaderboardInfo> _leaderboardInfo;
  std::optional<LeaderboardEntry> _entry;
  LeaderboardEntryList _topEntries, _aboveEntries, _belowEntries;
};

// The views that the answers of reads and updates give. A view that is offline or of a
// leaderboard that does not exist holds no info and no rows.
LeaderboardView GetLeaderboardViewFromStatisticLeaderboard(
    const orbell::StatisticLeaderboard& leaderboard);
// With the update's `After` rows where no `position` is given.
LeaderboardView GetLeaderboardViewFromResponse(
    const orbell::GetUpdatedLeaderboardPositionResponse& change,
    const std::optional<orbell::LeaderboardPositionResponse>& position = {});
// By the retention and the prefix of the leaderboard's name; its suffix is not compared.
bool DoesPrefixAndRetentionMatch(const orbell::GetUpdatedLeaderboardPositionResponse& change,
                                 StatisticAggregationPeriod period, std::string_view prefix);
// The first change of the update's answer that matches; null where none does.
const orbell::GetUpdatedLeaderboardPositionResponse* FindMatchingLeaderboardPositionResponse(
    const orbell::UpdateStatisticsResponse& answer, StatisticAggregationPeriod period,
    std::string_view prefix);

// A full leaderboard id, as the position read takes it.
struct LeaderboardId {
  static LeaderboardId Create(std::string id) { return {std::move(id)}; }
  bool operator==(const LeaderboardId&) const = default;

  std::string String;
};

// One owner's standing on the leaderboards of each period.
struct LeaderboardResponse {
  std::vector<LeaderboardView> Daily, Weekly, Monthly, AllTime;
};

}  // namespace tessary::vantor

template <>
struct std::hash<tessary::vantor::LeaderboardId> {
  std::size_t operator()(const tessary::vantor::LeaderboardId& id) const noexcept {
    return std::hash<std::string>()(id.String);
  }
};
