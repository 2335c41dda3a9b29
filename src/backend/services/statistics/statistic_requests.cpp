/*
 * Converts the callers' parameter structs into wire requests, and one period of an untyped answer
 * into a map of entries. For typed records the StatTable supplies the names, and for updates the
 * values too. Reads let a suffix in the declaration win, while updates and leaderboards use the
 * parameters' suffix alone. A rivalry statistic without a rival throws while the request is being
 * built, so nothing is sent.
 */
#include "backend/services/statistics/statistic_requests.h"

#include "backend/connector/support/utils.h"
#include "backend/services/client/utils.h"

namespace tessary::vantor {
namespace {

void CheckRival(const StatDeclaration& stat, const StatisticOwner& rival) {
  if (stat.Rivalry && rival.IsEmpty()) {
    throw std::invalid_argument(
        "rival definitions found, but no rival statistic owner is set on parameters");
  }
}

orbell::UpdateStatisticsResponseQuery QueryOf(const StatFetchOptions& options) {
  orbell::UpdateStatisticsResponseQuery query{
      WireId(options.TimeType), {}, options.FetchStatisticUpdates, options.FetchLeaderboardUpdates};
  for (const auto period : options.Aggregations) query.Aggregations.push_back(WireId(period));
  return query;
}

}  // namespace

// Keeps the order and any repeats; an empty list stays empty.
std::vector<std::string> ToTexts(const std::vector<StatisticName>& names) {
  std::vector<std::string> texts;
  for (const StatisticName& name : names) texts.push_back(name.ToString());
  return texts;
}

orbell::GetStatisticsRequestEntry GetUserStatsParameters::ToRequest(const StatTable& record) const {
  orbell::GetStatisticsRequestEntry request{.OwnerType = StatisticOwner.Type,
                                            .OwnerId = StatisticOwner.Id,
                                            .TimeType = WireId(TimeType),
                                            .Aggregation = WireId(AggregationPeriod),
                                            .AggregationOffset = AggregationOffset,
                                            .RivalType = Rival.Type,
                                            .RivalId = Rival.Id,
                                            .IncludeLeaderboard = IncludeLeaderboard};
  for (const auto& stat : record.Statistics) {
    // The check runs per statistic, so a record without rivalry statistics needs no rival. With
    // the prefix "wins", a parameter suffix "a" and a declared suffix "b", ReadName below builds
    // the name from "wins" and "b".
    CheckRival(stat, Rival);
    (stat.Rivalry ? request.RivalryStatisticNames : request.StatisticNames)
        .push_back(stat.ReadName(Suffix).ToString());
  }
  return request;
}

orbell::GetStatisticsRequestEntry UserStatisticsParameters::ToRequest() const {
  // Without a UserId, the type and id of a default-built owner are sent.
  const StatisticOwner owner = UserId ? StatisticOwner::FromUserId(*UserId) : StatisticOwner();
  return {owner.Type,
          owner.Id,
          WireId(TimeType),
          ToTexts(StatisticNames),
          WireId(AggregationPeriod),
          AggregationPeriodOffset};
}

StatisticGetResponse::StatisticGetResponse(const orbell::GetStatisticsAggregation& aggregation)
    : Offset(aggregation.Offset),
      UtcFrom(Utils::ToDateTime(aggregation.From)),
      UtcTo(Utils::ToDateTime(aggregation.To)) {
  for (const auto& wire : aggregation.Entries) {
    StatisticEntry entry = StatisticEntry::FromWire(wire);
    // The time is converted before the emplace because the map stores a copy of the entry.
    entry.LastUpdate = entry.LastUpdate.ToLocalTime();
    // If a name comes twice, emplace keeps the first entry. Stats::Fill is stricter and throws.
    Entries.emplace(*entry.Name, entry);
  }
}

orbell::UpdateStatisticEntry MyStatisticUpdate::ToRequest() const {
  return {.Name = Name.ToString(),
          .Value = Value,
          .Metadata = orbell::Utils::ToKeyValueArray(Metadata)};
}

orbell::RequestUpdateStatistics UpdateStatisticsParameters::ToRequest(
    const StatTable& record) const {
  orbell::RequestUpdateStatistics request;
  for (const auto& stat : record.Statistics) {
    CheckRival(stat, Rival);
    // This comes after the rival check, so a record with a rivalry statistic needs a rival even
    // when that entry is null.
    if (stat.Entry->Null) continue;
    // Uses the prefix and the parameters' suffix, as PrepareEntries does, and not ReadName, whose
    // declared suffix is meant for reads.
    auto update = MyStatisticUpdate{StatisticName::Of(stat.Prefix, Suffix), stat.Entry->Value,
                                    stat.Entry->Metadata}
                      .ToRequest();
    if (stat.Rivalry) {
      update.RivalType = Rival.Type;
      update.RivalId = Rival.Id;
    }
    // Without FetchOptions the update carries no query, and so asks for no values before and after
    // it.
    if (stat.FetchOptions) update.ResponseQuery = QueryOf(*stat.FetchOptions);
    request.StatisticUpdates.push_back(std::move(update));
  }
  return request;
}

orbell::GetLeaderboardRequestEntry GetUserStatisticLeaderboardParameters::ToRequest(
    const StatTable& record) const {
  // One entry asks for all the record's leaderboards. They share one suffix, which lets
  // SuffixAnsweredBy read it from the first name.
  std::vector<StatisticName> names;
  for (const auto& leaderboard : record.Leaderboards)
    names.push_back(StatisticName::Of(leaderboard.Prefix, Suffix));
  // The values are matched to the wire struct by position. The three limits are all ints, so
  // swapping two of them would still compile.
  return {ToTexts(names),  WireId(Retention), Owner.Type,       Owner.Id,
          TopEntriesLimit, AboveEntriesLimit, BelowEntriesLimit};
}

}  // namespace tessary::vantor
