/*
 * Turns leaderboard answers into views and picks the matching change out of an update's answer.
 * Both factory functions go through the one constructor, which converts the rows, and the getters
 * then refuse to hand them out until the caller has asked for the online and existence flags.
 * Converting a row can throw, so building a view can too.
 */
#include "backend/services/statistics/leaderboard_view.h"

#include <algorithm>

#include "backend/services/client/utils.h"

namespace tessary::vantor {
namespace {

// A key given twice leaves the row's metadata in doubt, and fails the read.
StatisticMetadata RowMetadata(const std::vector<orbell::KeyValue>& pairs) {
  StatisticMetadata metadata;
  for (const orbell::KeyValue& pair : pairs) {
    // emplace does not overwrite: for a key already present it returns false, which is how the
    // repeat is noticed.
    if (!metadata.emplace(pair.Key, pair.Text()).second)
      throw DataError("A leaderboard row gives the metadata key " + pair.Key + " twice");
  }
  return metadata;
}

}  // namespace

LeaderboardEntry::LeaderboardEntry(const orbell::LeaderboardEntryResponse& row)
    : Owner{row.OwnerType, row.OwnerId},
      Rank(row.Rank),
      Value(row.Value),
      ValueMetadata(RowMetadata(row.Metadata)),
      Timestamp(Utils::ToDateTime(row.Timestamp)),
      LeaderboardUser(row.OwnerAsUser) {}

LeaderboardView::LeaderboardView(bool online, bool exists,
                                 std::optional<orbell::LeaderboardInfo> info,
                                 const std::optional<orbell::LeaderboardPositionResponse>& position,
                                 bool changed)
    : _online(online), _exists(exists) {
  // Leaves the info and rows empty and the changed flag false, whatever was passed in.
  if (!online || !exists) return;
  _changed = changed;
  _leaderboardInfo = std::move(info);
  // Without a position the view still has its leaderboard info, but no rows.
  if (!position) return;
  _entry = position->Entry;
  _topEntries.assign(position->TopList.begin(), position->TopList.end());
  _aboveEntries.assign(position->AboveEntries.begin(), position->AboveEntries.end());
  _belowEntries.assign(position->BelowEntries.begin(), position->BelowEntries.end());
}

bool LeaderboardView::IsInTopList() const {
  // Owners match by type and id together. Without an entry the answer is false and nothing is
  // checked; with one, GetTopEntries throws unless both flags were asked first.
  return _entry && std::ranges::count(GetTopEntries(), _entry->Owner, &LeaderboardEntry::Owner) > 0;
}

void LeaderboardView::CheckIfChecked() const {
  // Comes before the state checks, so the message depends on what was asked. After IsOnline() &&
  // DoesExist() on an offline view, the second is never called, and a getter reports the missing
  // question, not "leaderboard offline".
  if (!_checkedOnline || !_checkedExists) {
    throw std::logic_error(
        "you need to check IsOnline() and DoesExist() before you can get the LeaderboardPosition");
  }
  if (!_online) throw std::logic_error("leaderboard offline");
  if (!_exists) throw std::logic_error("leaderboard does not exist");
}

LeaderboardView GetLeaderboardViewFromStatisticLeaderboard(
    const orbell::StatisticLeaderboard& leaderboard) {
  // The changed flag stays false, as a plain read updates nothing.
  return {leaderboard.Online, leaderboard.Exists, leaderboard.LeaderboardInfo,
          leaderboard.Position};
}

LeaderboardView GetLeaderboardViewFromResponse(
    const orbell::GetUpdatedLeaderboardPositionResponse& change,
    const std::optional<orbell::LeaderboardPositionResponse>& position) {
  return {change.Online, change.Exists, change.LeaderboardInfo, position ? position : change.After,
          change.Changed};
}

bool DoesPrefixAndRetentionMatch(const orbell::GetUpdatedLeaderboardPositionResponse& change,
                                 StatisticAggregationPeriod period, std::string_view prefix) {
  const auto& info = change.LeaderboardInfo;
  // For Daily and the prefix "score", a leaderboard named "score:default" with the retention
  // "daily" matches. A change without info never does.
  return info && info->Retention == WireId(period) &&
         StatisticName::FromName(info->Name).Prefix == prefix;
}

// The pointer leads into the answer, which must outlive it. Where two leaderboards differ only in
// suffix, the earlier in the list wins.
const orbell::GetUpdatedLeaderboardPositionResponse* FindMatchingLeaderboardPositionResponse(
    const orbell::UpdateStatisticsResponse& answer, StatisticAggregationPeriod period,
    std::string_view prefix) {
  for (const auto& change : answer.GetUpdatedLeaderboardPositionResponses) {
    if (DoesPrefixAndRetentionMatch(change, period, prefix)) return &change;
  }
  return nullptr;
}

}  // namespace tessary::vantor
