/*
 * Renews a list of possible opponents on a timer. Each tick runs Update, which asks the backend
 * for online users, fetches their player records and joins the two by user id. The stored list is
 * replaced, and the event raised, only after both requests have succeeded.
 */
#include "framework/quenby/pvp/suggested_opponent_system.h"

#include <algorithm>
#include <map>

#include "backend/services/user/i_user_methods.h"
#include "framework/quenby/time/time_system.h"

namespace tessary::quenby {
namespace {

constexpr std::string_view kTimer = "SuggestedOpponents";

}  // namespace

const vantor::StatisticEntry* OpponentSuggestion::EntryForName(
    const vantor::StatisticName& name) const {
  // An entry's name is optional, so the wanted name is wrapped to compare like with like; an entry
  // without a name never matches. The returned pointer leads into StatisticsEntries and lasts only
  // as long as that vector is unchanged.
  const auto found =
      std::ranges::find(StatisticsEntries, std::optional(name), &vantor::StatisticEntry::Name);
  return found == StatisticsEntries.end() ? nullptr : &*found;
}

SuggestedOpponentSystem::SuggestedOpponentSystem(vantor::IUserMethods& userMethods,
                                                 IPlayersSystem& playersSystem,
                                                 ITimeSystem& timeSystem)
    : _userMethods(userMethods), _playersSystem(playersSystem), _timeSystem(timeSystem) {}

void SuggestedOpponentSystem::StartSuggestedOpponentSuggestions(FetchCriteria fetchCriteria,
                                                                TimeSpan interval) {
  _fetchCriteria = std::move(fetchCriteria);
  // Removes the timer of an earlier start, so that a restart replaces it.
  _timeSystem.RemoveTimer(*this, kTimer);
  _timeSystem.ScheduleTimer(*this, std::string(kTimer), interval, true,
                            [this] { Update().Forget(); });
}

void SuggestedOpponentSystem::StopSuggestedOpponentSuggestions() {
  _timeSystem.RemoveTimer(*this, kTimer);
}

void SuggestedOpponentSystem::SetPlayerOnlineCriteria(const std::string& activityNamespace,
                                                      std::int32_t referenceValue) {
  _userMethods.RequestUpdatePlayerApplicationActivity(vantor::OnlineApplicationActivity::Online,
                                                      activityNamespace,
                                                      std::int64_t{referenceValue}, false);
}

std::vector<vantor::OnlineUserStatisticsRequest> SuggestedOpponentSystem::StatisticsRequests(
    const FetchCriteria& criteria) {
  std::vector<vantor::OnlineUserStatisticsRequest> requests;
  if (!criteria.StatsToFetch) return requests;
  for (const StatsToFetch& stat : *criteria.StatsToFetch) {
    // Groups the names by period: if A and C share a period and B has another, the result is one
    // request for A and C and one for B.
    auto request = std::ranges::find(
        requests, stat.Period, &vantor::OnlineUserStatisticsRequest::StatisticAggregationPeriod);
    if (request == requests.end()) {
      requests.push_back({.StatisticAggregationPeriod = stat.Period});
      // Taken anew because push_back may move the elements and invalidate the old iterator.
      request = requests.end() - 1;
    }
    request->StatisticNames.push_back(vantor::StatisticName::FromName(stat.StatisticName));
  }
  return requests;
}

// A failed search or fetch leaves the suggestions as they were, until the next tick.
Task<> SuggestedOpponentSystem::Update() {
  if (!_fetchCriteria) co_return;
  // Copied because a new start may replace the criteria while this coroutine is suspended.
  const FetchCriteria criteria = *_fetchCriteria;
  std::vector<vantor::UserWithStatEntries> users;
  std::vector<Player> players;
  try {
    users = co_await _userMethods.RequestFindUsersOnline(
        criteria.Namespace, criteria.ReferenceValue, StatisticsRequests(criteria),
        criteria.NumberOfSuggestions);
    std::vector<std::int64_t> ids;
    for (const auto& user : users) ids.push_back(user.User.UserId);
    players = co_await _playersSystem.GetPlayers(ids, {}, FetchPolicy::FetchOnCacheMiss).Result;
  } catch (const std::exception&) {
    co_return;
  }
  std::map<std::int64_t, std::vector<vantor::StatisticEntry>> entries;
  // If a user is listed twice, the first set of statistics is kept.
  for (const auto& user : users) entries.try_emplace(user.User.UserId, user.StatisticEntries);
  std::vector<OpponentSuggestion> suggestions;
  for (const Player& player : players) suggestions.push_back({player, entries[player.UserId]});
  // Stored before the event, so a subscriber that calls GetSuggestions sees the new list.
  _suggestions = suggestions;
  OnSuggestedOpponentsChanged.Raise(suggestions);
}

}  // namespace tessary::quenby
