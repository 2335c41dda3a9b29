/*
 * Builds Player records from core data, taken from the cache or the backend, and the augmentor's
 * properties. One form of GetPlayers chooses between cache and fetch by policy; the other takes a
 * task of records, joins it with the properties and stores the fresh records in _corePlayerCache.
 * Answers have two parts: a cached list in the order of the ids asked for, with a placeholder for
 * each unknown one, and a later result. Lookups by id or by name go through the same two forms.
 */
#include "framework/quenby/players/players_system.h"

#include <algorithm>
#include <stdexcept>

#include "backend/services/client/i_vantor.h"
#include "backend/services/friends/friend_methods.h"
#include "backend/services/user/i_user_methods.h"

namespace tessary::quenby {
namespace {

bool Contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
  return std::ranges::find(ids, id) != ids.end();
}

// A user without an entry gets a new empty map instead of null, because Player dereferences
// AugmentedProperties unchecked. A map that is found is shared, not copied.
PlayerPropertiesPtr PropertiesOf(const PropertiesByUser& properties, std::int64_t userId) {
  const auto found = properties.find(userId);
  return found != properties.end() ? found->second : std::make_shared<PlayerProperties>();
}

}  // namespace

PlayersSystem::PlayersSystem(vantor::IVantor& vantor, IDebugSystem& debugSystem,
                             IPersistence& persistence, vantor::IUserMethods& userMethods,
                             vantor::IFriendMethods& friendMethods,
                             IPlayerAugmentor& playerAugmentor, ITimeSystem& timeSystem)
    : _userMethods(userMethods),
      _friendMethods(friendMethods),
      _playerAugmentor(playerAugmentor),
      _debugOptions(vantor, userMethods),
      _corePlayerCache(timeSystem, kExpirationTimeSpan, &persistence,
                       std::string(VantorCachedPlayersKey)) {
  debugSystem.Register(_debugOptions);
}

std::int64_t PlayersSystem::GetCurrentPlayerUserId() { return _userMethods.GetUserId(); }

CachedResultValue<Player> PlayersSystem::GetCurrentPlayer() {
  return GetPlayer(GetCurrentPlayerUserId(), {}, FetchPolicy::FetchOnCacheMiss);
}

Player PlayersSystem::CreatePlayer(const vantor::CorePlayerData& record,
                                   PlayerPropertiesPtr properties) const {
  Player player;
  player.UserId = record.UserId;
  player.Username = record.Username;
  player.DisplayName = record.UsernameForTag;
  player.DisplayTag = record.UsernameDigitTag;
  player.CorePlayer = record;
  // Compared with the user id of this moment; a player built earlier keeps its flag if the login
  // changes.
  player.IsCurrentPlayer = record.UserId == _userMethods.GetUserId();
  player.AugmentedProperties = std::move(properties);
  return player;
}

Player PlayersSystem::CreateDefaultPlayer(std::int64_t userId) {
  Player player;
  player.UserId = userId;
  player.Username = "Unknown";
  // This flag, not the name, is what GetPlayers tests to decide whom to fetch.
  player.IsUnknown = true;
  return player;
}

vantor::CorePlayerData PlayersSystem::CreateCorePlayerData(const orbell::User& user) const {
  // For the current player the answer's fields are not copied; the record that the user methods
  // hold is returned in their place.
  if (user.UserId == _userMethods.GetUserId())
    return _userMethods.CorePlayerData().GetOrCreateNew();
  vantor::CorePlayerData record;
  record.Set(user);
  return record;
}

void PlayersSystem::CacheCorePlayerData(const std::vector<vantor::CorePlayerData>& records) {
  std::vector<std::pair<std::int64_t, vantor::CorePlayerData>> pairs;
  for (const auto& record : records) pairs.emplace_back(record.UserId, record);
  _corePlayerCache.AddAll(pairs);
}

std::vector<Player> PlayersSystem::GetCachedPlayers(const std::vector<std::int64_t>& userIds,
                                                    const std::vector<std::string>& fetchHandlers) {
  std::map<std::int64_t, vantor::CorePlayerData> known = _corePlayerCache.ToDictionary();
  // The player's own record overrides the cached one, unless its id is still 0.
  if (const auto& own = _userMethods.CorePlayerData().Get(); own && own->UserId != 0)
    known.insert_or_assign(own->UserId, *own);

  std::vector<vantor::CorePlayerData> records;
  // The records come in rising id order, each user once, even when userIds repeats an id. The loop
  // over userIds below restores the order that was asked for.
  for (const auto& [userId, record] : known) {
    if (Contains(userIds, userId)) records.push_back(record);
  }
  // The records are already resolved, so the handlers' cached values can be part of CachedResult;
  // the later result is not used.
  const PropertiesByUser properties =
      _playerAugmentor
          .GetProperties(userIds, Task<std::vector<vantor::CorePlayerData>>::Resolved(records),
                         FetchPolicy::CacheOnly, fetchHandlers)
          .CachedResult.value_or(PropertiesByUser());

  std::vector<Player> players;
  // Gives one player per asked id, repeats included: {5, 9, 5} with 9 unknown gives three players,
  // the middle one a placeholder.
  for (const std::int64_t userId : userIds) {
    const auto found = known.find(userId);
    players.push_back(found != known.end()
                          ? CreatePlayer(found->second, PropertiesOf(properties, userId))
                          : CreateDefaultPlayer(userId));
  }
  return players;
}

Player PlayersSystem::GetCachedPlayer(std::int64_t userId,
                                      const std::vector<std::string>& fetchHandlers) {
  // One id in gives exactly one player out, so front() has an element.
  return GetCachedPlayers({userId}, fetchHandlers).front();
}

Task<std::vector<vantor::CorePlayerData>> PlayersSystem::ReadUsers(
    std::vector<std::int64_t> userIds) {
  std::vector<std::string> ids;
  for (const std::int64_t userId : userIds) ids.push_back(std::to_string(userId));
  const orbell::UserList answer = co_await _userMethods.RequestReadUsers(std::move(ids));
  std::vector<vantor::CorePlayerData> records;
  // Follows the answer, not the ids asked for, so an id that the answer leaves out has no record.
  for (const auto& user : answer.Users) records.push_back(CreateCorePlayerData(user));
  co_return records;
}

CachedResultValue<std::vector<Player>> PlayersSystem::GetPlayers(
    std::vector<std::int64_t> userIds, std::vector<std::string> fetchHandlers,
    FetchPolicy fetchPolicy) {
  if (fetchPolicy == FetchPolicy::FetchAlways) {
    // Takes its own copy of the ids and has to come before they are moved into the next call.
    Task<std::vector<vantor::CorePlayerData>> records = ReadUsers(userIds);
    return GetPlayers(std::move(userIds), std::move(records), std::move(fetchHandlers),
                      FetchPolicy::FetchAlways);
  }

  std::vector<Player> cached = GetCachedPlayers(userIds, fetchHandlers);
  if (fetchPolicy == FetchPolicy::CacheOnly) return CachedResultValue(cached);

  std::vector<std::int64_t> unknown;
  // Collects each missing id once: {5, 9, 9} with 5 known asks the backend for 9 alone.
  for (const Player& player : cached) {
    if (player.IsUnknown && !Contains(unknown, player.UserId)) unknown.push_back(player.UserId);
  }
  if (unknown.empty()) return CachedResultValue(cached);

  // FetchAlways sends this call into the first branch above, so it does not come back here.
  Task<std::vector<Player>> fetched =
      GetPlayers(std::move(unknown), fetchHandlers, FetchPolicy::FetchAlways).Result;
  // The callback holds its own copy of the cached list, since this call may have returned before
  // the fetch ends. Placeholders are replaced in place, which keeps order and length: for {5, 9}
  // with 9 missing, a fetched 9 takes the second slot, and a 9 that the backend leaves out stays
  // Unknown.
  return {cached, fetched.Then(*this, [cached](const std::vector<Player>& found) {
            std::vector<Player> players = cached;
            for (Player& player : players) {
              if (!player.IsUnknown) continue;
              // Players compare by id alone, so a placeholder matches the fetched record of the
              // same user.
              if (const auto same = std::ranges::find(found, player); same != found.end())
                player = *same;
            }
            return players;
          })};
}

CachedResultValue<std::vector<Player>> PlayersSystem::GetPlayers(
    std::vector<std::int64_t> userIds,
    Task<std::vector<vantor::CorePlayerData>> corePlayerDataPromise,
    std::vector<std::string> fetchHandlers, FetchPolicy fetchPolicy) {
  // The task of records is passed as a copy, because the augmentor and FinalPlayers both wait on
  // it and one fetch serves the two.
  const CachedResultValue<PropertiesByUser> properties =
      _playerAugmentor.GetProperties(userIds, corePlayerDataPromise, fetchPolicy, fetchHandlers);
  const PropertiesByUser& immediate = properties.CachedResult.value_or(PropertiesByUser());

  std::vector<Player> cached;
  for (const std::int64_t userId : userIds) {
    // Only the cache is asked here, so a user whose record is still on its way shows as Unknown
    // until the result arrives.
    const std::optional<vantor::CorePlayerData> record = _corePlayerCache.Get(userId);
    cached.push_back(record ? CreatePlayer(*record, PropertiesOf(immediate, userId))
                            : CreateDefaultPlayer(userId));
  }
  return {std::move(cached), FinalPlayers(std::move(corePlayerDataPromise), properties.Result)};
}

Task<std::vector<Player>> PlayersSystem::FinalPlayers(
    Task<std::vector<vantor::CorePlayerData>> records, Task<PropertiesByUser> properties) {
  const std::vector<vantor::CorePlayerData> fresh = co_await records;
  // Stored before the wait for the properties, so the records are kept even when a handler fails.
  CacheCorePlayerData(fresh);
  const PropertiesByUser final = co_await properties;
  std::vector<Player> players;
  // Built from the records, so this list can be shorter than the cached one or in another order.
  for (const auto& record : fresh)
    players.push_back(CreatePlayer(record, PropertiesOf(final, record.UserId)));
  co_return players;
}

CachedResultValue<Player> PlayersSystem::GetPlayer(std::int64_t userId,
                                                   std::vector<std::string> fetchHandlers,
                                                   FetchPolicy fetchPolicy) {
  CachedResultValue<std::vector<Player>> players =
      GetPlayers({userId}, std::move(fetchHandlers), fetchPolicy);
  // One id was asked for, so the cached list has one player. With FetchAlways, an id that the
  // backend leaves out gives an empty result and the error below. With FetchOnCacheMiss the
  // placeholder stays in the list, and the caller receives an Unknown player.
  return {players.CachedResult->front(),
          players.Result.Then(*this, [userId](const std::vector<Player>& found) {
            if (found.empty())
              throw std::runtime_error("The backend knows no player " + std::to_string(userId));
            return found.front();
          })};
}

Task<Player> PlayersSystem::GetPlayer(std::string username,
                                      std::vector<std::string> fetchHandlers) {
  // A name is not looked up in the cache, so there is no immediate part to return, only a task.
  return FindPlayer(std::move(username), std::move(fetchHandlers));
}

Task<Player> PlayersSystem::FindPlayer(std::string username,
                                       std::vector<std::string> fetchHandlers) {
  const vantor::CorePlayerData found = co_await _friendMethods.FindFriend(std::move(username));
  // The search already gave a full record, so it goes in as a resolved task and the user is not
  // read again. FetchAlways still lets the handlers fetch, and FinalPlayers puts the record into
  // the cache.
  const Task<std::vector<Player>> final =
      GetPlayers({found.UserId},
                 Task<std::vector<vantor::CorePlayerData>>::Resolved(
                     std::vector<vantor::CorePlayerData>{found}),
                 std::move(fetchHandlers), FetchPolicy::FetchAlways)
          .Result;
  const std::vector<Player> players = co_await final;
  if (players.empty()) throw std::runtime_error("The backend knows no such player");
  co_return players.front();
}

}  // namespace tessary::quenby
