/*
 * Adds an avatar picture and game statistics to the players of the friend system and ranks the
 * friends by wins. The constructor registers one property handler for each, and the ranking reads
 * the statistics that the second one leaves on a player. GetFriends gives an answer in two stages:
 * what is cached now, and a task that completes with the fetched lists. Both stages build their
 * top list through GetFriendsToplist.
 */
#include "features/social/friends/tessary_friend_system.h"

#include <algorithm>

#include "app/shell/opponents/avatar_config.h"
#include "app/shell/statistics/statistics_system.h"
#include "features/social/profile/local_player_system.h"
#include "platform/core/time/clock.h"

namespace tessary::social {

using quenby::CachedResultValue;
using quenby::FriendList;
using quenby::Player;
using quenby::PropertyValues;

CachedResultValue<PropertyValues> TessaryAvatarImagePropertyHandler::LoadProperty(
    const std::vector<vantor::CorePlayerData>& players, quenby::FetchPolicy /*policy*/) {
  PropertyValues pictures;
  // Adds exactly one value per player, in the order given. The pictures come from the avatar
  // configuration, so no server is asked.
  for (const vantor::CorePlayerData& player : players)
    pictures.emplace_back(_avatarConfig.GetAvatarData(player.AvatarId2).Image);
  return CachedResultValue(std::move(pictures));
}

CachedResultValue<PropertyValues> TessaryFriendStatisticsPropertyHandler::LoadProperty(
    const std::vector<vantor::CorePlayerData>& players, quenby::FetchPolicy /*policy*/) {
  // An empty batch is answered at once with empty values, without troubling the statistics system.
  if (players.empty()) return {PropertyValues(), Task<PropertyValues>::Resolved(PropertyValues())};
  StatisticsSystem::Parameters parameters;
  for (const vantor::CorePlayerData& player : players) {
    // All time, with no offset, suffix or rival: the defaults.
    parameters.push_back({.StatisticOwner = vantor::StatisticOwner::FromUserId(player.UserId)});
  }
  // Used for the cached answer and for the later one. It captures nothing, so it can run after
  // this call has returned.
  const auto toValues = [](const PlayerGameStatsResponse& response) {
    PropertyValues values;
    for (const PlayerGameStats& stats : response.Stats) values.emplace_back(stats);
    return values;
  };
  auto answer = _statisticsSystem.GetUserStatistics<PlayerGameStatsResponse>(parameters);
  // A batch never asked before answers an empty list at once, which leaves the values that the
  // players already have in place.
  return {toValues(answer.CachedResult), answer.Result.Then(*this, toValues)};
}

TessaryFriendSystem::TessaryFriendSystem(const AvatarConfig& avatarConfig,
                                         quenby::IFriendSystem& friendSystem,
                                         LocalPlayerSystem& localPlayerSystem,
                                         StatisticsSystem& statisticsSystem,
                                         quenby::IPlayerAugmentor& playerAugmentor)
    : _avatarConfig(avatarConfig),
      _friendSystem(friendSystem),
      _localPlayerSystem(localPlayerSystem),
      _statisticsSystem(statisticsSystem) {
  // Each handler is registered twice: its name with the friend system, and the handler itself with
  // the augmentor. The name has to be read first, because the second call moves the handler away.
  const auto add = [&](std::shared_ptr<quenby::IPlayerPropertyHandler> handler) {
    _friendSystem.RegisterFriendProperty(handler->Name());
    playerAugmentor.RegisterPlayerPropertyHandler(quenby::PlayerPropertyType::OnDemand,
                                                  std::move(handler));
  };
  add(std::make_shared<TessaryAvatarImagePropertyHandler>(_avatarConfig));
  add(std::make_shared<TessaryFriendStatisticsPropertyHandler>(_statisticsSystem));
}

bool TessaryFriendSystem::ShouldForceRefresh() {
  const DateTime now = Clock::Now();
  // The limit itself is not yet due: after exactly 1 minute the answer is false, after 2 it is
  // true. The first call is always due, since the last update starts at the minimum date. A call
  // that is not due leaves the stored time alone.
  if ((now - _lastFriendsUpdate).TotalMinutes() <= _refreshIntervalMinutes) return false;
  _lastFriendsUpdate = now;
  return true;
}

CachedResultValue<TessaryFriendsData> TessaryFriendSystem::GetFriends(bool forceRefresh) {
  // Asked even when forced, so that a forced fetch starts the window again.
  const bool due = ShouldForceRefresh();
  CachedResultValue<FriendList> friends = _friendSystem.GetFriends(forceRefresh || due);
  CachedResultValue<Player> local = _localPlayerSystem.GetLocalPlayer();
  // Missing cached data is replaced by an empty list and a default player. The top list is built
  // from a copy of the friends, before the list is moved into the result.
  FriendList list = friends.CachedResult.value_or(FriendList());
  std::vector<Player> toplist =
      GetFriendsToplist(list.Friends, local.CachedResult.value_or(Player()));
  return {TessaryFriendsData{std::move(list), std::move(toplist)},
          Combine(friends.Result, local.Result)};
}

// A failure of either task fails the combined one, so there is no result with only half the data.
Task<TessaryFriendsData> TessaryFriendSystem::Combine(Task<FriendList> friends,
                                                      Task<Player> local) {
  // Both are under way already; whichever ends second completes the data.
  FriendList list = co_await friends;
  const Player player = co_await local;
  std::vector<Player> toplist = GetFriendsToplist(list.Friends, player);
  co_return TessaryFriendsData{std::move(list), std::move(toplist)};
}

std::vector<Player> TessaryFriendSystem::GetFriendsToplist(std::vector<Player> friends,
                                                           const Player& localPlayer) {
  // The player joins only when there are friends, so that he never forms a list alone.
  if (!friends.empty()) friends.insert(friends.begin(), localPlayer);
  // Friends with 5 and 9 wins and a player with 7 come out as 9, 7, 5. The sort is not stable, so
  // players with equal wins have no promised order.
  std::ranges::sort(friends, std::greater<>(), &TessaryFriendSystem::GetWins);
  return friends;
}

int TessaryFriendSystem::GetWins(const Player& player) {
  // The key is the text that the statistics handler gives as its name, and the two must stay the
  // same for the lookup to find anything. A player whose statistics have not arrived counts as 0
  // wins.
  const auto stats = player.Property<PlayerGameStats>(TessaryFriendStatisticsPropertyHandler::Key);
  return stats ? stats->Wins.Value : 0;
}

}  // namespace tessary::social
