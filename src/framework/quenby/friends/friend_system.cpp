/*
 * Keeps the friendship lists on the device as user ids and turns them into players through the
 * players system. A read either answers from the kept ids or goes through Refresh, where one
 * backend list feeds three player lookups; Confirm gathers these and stores the result. A change
 * goes through Apply, which edits and stores the lists, sends the call and leaves the rest to
 * Finish: a refresh on success, Undo on refusal. The ids under kCacheKey are the state that all
 * these steps share.
 */
#include "framework/quenby/friends/friend_system.h"

#include <algorithm>
#include <functional>

#include "backend/services/friends/friend_methods.h"
#include "framework/quenby/tracking/tracking_system.h"

namespace tessary::quenby {
namespace {

// The text form of the all-zero GUID.
constexpr std::string_view kNilUuid = "00000000-0000-0000-0000-000000000000";

std::vector<std::int64_t> IdsOf(const std::vector<Player>& players) {
  std::vector<std::int64_t> ids;
  for (const Player& player : players) ids.push_back(player.UserId);
  return ids;
}

bool Holds(const std::vector<std::int64_t>& ids, std::int64_t userId) {
  return std::ranges::find(ids, userId) != ids.end();
}

void RemoveAll(std::vector<Player>& players, std::int64_t userId) {
  std::erase_if(players, [userId](const Player& player) { return player.UserId == userId; });
}

}  // namespace

void FriendIdList::Describe(Fields& f) {
  f("Friends", Friends)("PendingFriendRequests", PendingFriendRequests);
  f("SentFriendRequests", SentFriendRequests);
}

void FriendConfig::Describe(Fields& f) { f("PlayerModel", _playerModel); }

FriendSystem::FriendSystem(IPlayersSystem& playersSystem, ITrackingSystem& trackingSystem,
                           vantor::IFriendMethods& friendMethods, IPersistence& persistence)
    : _playersSystem(playersSystem),
      _tracking(trackingSystem.GetStandardTrackingApi()),
      _friendMethods(friendMethods),
      _persistence(persistence) {}

// A name already registered is ignored. The names go with every player lookup below.
void FriendSystem::RegisterFriendProperty(std::string propertyName) {
  if (std::ranges::find(_friendProperties, propertyName) == _friendProperties.end())
    _friendProperties.push_back(std::move(propertyName));
}

// Gives empty lists when nothing has been kept yet, so callers need no check.
FriendIdList FriendSystem::CachedIds() { return _persistence.Get<FriendIdList>(kCacheKey, {}); }

void FriendSystem::Store(const FriendList& list) {
  // Only ids go to the device, in list order; the rest of each player comes from the players
  // system when a list is read.
  _persistence.Put(kCacheKey,
                   FriendIdList{IdsOf(list.Friends), IdsOf(list.PendingFriendRequests),
                                IdsOf(list.SentFriendRequests)},
                   false);
}

FriendList FriendSystem::GetCachedFriends() {
  const FriendIdList ids = CachedIds();
  const auto players = [&](const std::vector<std::int64_t>& group) {
    return *_playersSystem.GetPlayers(group, _friendProperties, FetchPolicy::CacheOnly)
                .CachedResult;
  };
  return {players(ids.Friends), players(ids.PendingFriendRequests),
          players(ids.SentFriendRequests)};
}

CachedResultValue<FriendList> FriendSystem::GetFriends(bool forceRefresh) {
  // A kept list without friends still counts as kept: Contains asks whether there is an entry, not
  // what it holds.
  if (forceRefresh || !_persistence.Contains(kCacheKey)) return Refresh();
  return CachedResultValue(GetCachedFriends());
}

CachedResultValue<FriendList> FriendSystem::Refresh() {
  const FriendIdList ids = CachedIds();
  // One call serves all three lookups, each picking its own group from the shared answer.
  const Task<vantor::FriendshipListData> list = _friendMethods.GetFriendshipList();
  // The kept ids give the immediate answer, while the backend's ids decide the final one. The
  // category is captured by value because the continuation can run after this function has
  // returned.
  const auto players = [&](const std::vector<std::int64_t>& cachedIds, auto category) {
    return _playersSystem.GetPlayers(
        cachedIds,
        list.Then(*this,
                  [category](const vantor::FriendshipListData& data) { return data.*category; }),
        _friendProperties, FetchPolicy::FetchOnCacheMiss);
  };
  auto friends = players(ids.Friends, &vantor::FriendshipListData::Friends);
  auto received = players(ids.PendingFriendRequests,
                          &vantor::FriendshipListData::PendingFriendRequestsReceived);
  auto sent =
      players(ids.SentFriendRequests, &vantor::FriendshipListData::PendingFriendRequestsSent);
  FriendList cached{friends.CachedResult.value_or(std::vector<Player>()),
                    received.CachedResult.value_or(std::vector<Player>()),
                    sent.CachedResult.value_or(std::vector<Player>())};
  return {std::move(cached), Confirm(friends.Result, received.Result, sent.Result)};
}

// The tasks are taken by value, since the coroutine can outlive the locals of Refresh.
Task<FriendList> FriendSystem::Confirm(Task<std::vector<Player>> friends,
                                       Task<std::vector<Player>> received,
                                       Task<std::vector<Player>> sent) {
  FriendList list;
  list.PendingFriendRequests = co_await received;
  list.SentFriendRequests = co_await sent;
  list.Friends = co_await friends;
  // Reached only when all three groups have arrived; if one fails, the kept lists stay as they
  // were.
  Store(list);
  co_return list;
}

CachedResultValue<FriendList> FriendSystem::Apply(Change change, std::int64_t userId) {
  // Must be read before Store below, because Undo needs to know where the player was before this
  // change.
  const FriendIdList before = CachedIds();
  FriendList list = GetCachedFriends();
  const auto cachedPlayer = [&] {
    return *_playersSystem.GetPlayer(userId, _friendProperties, FetchPolicy::CacheOnly)
                .CachedResult;
  };
  // The change is kept before it is sent, so that whatever the sending sets off sees it.
  std::function<Task<>()> send;
  std::string_view event;
  switch (change) {
    case Change::Send:
      list.SentFriendRequests.push_back(cachedPlayer());
      send = [&] { return Task<>(_friendMethods.SendFriendRequest(userId)); };
      event = SocialEventType::FriendRequestSent;
      break;
    case Change::Accept: {
      // Read once for two uses: the player is looked for among the requests, and joins the friends
      // even when no request is found.
      const Player player = cachedPlayer();
      if (const auto found = std::ranges::find(list.PendingFriendRequests, player);
          found != list.PendingFriendRequests.end())
        list.PendingFriendRequests.erase(found);
      list.Friends.push_back(player);
      send = [&] { return Task<>(_friendMethods.AcceptFriendRequest(userId)); };
      event = SocialEventType::AcceptedFriendRequest;
      break;
    }
    case Change::Decline:
      RemoveAll(list.PendingFriendRequests, userId);
      send = [&] { return Task<>(_friendMethods.DeclineFriendRequest(userId)); };
      event = SocialEventType::DeclinedFriendRequest;
      break;
    case Change::Terminate:
      RemoveAll(list.Friends, userId);
      send = [&] { return Task<>(_friendMethods.TerminateFriendship(userId)); };
      event = SocialEventType::FriendshipTerminated;
      break;
    case Change::Follow:
      list.SentFriendRequests.push_back(cachedPlayer());
      send = [&] { return Task<>(_friendMethods.Follow(userId)); };
      event = SocialEventType::FollowedFriend;
      break;
    case Change::Unfollow:
      RemoveAll(list.Friends, userId);
      send = [&] { return Task<>(_friendMethods.Unfollow(userId)); };
      event = SocialEventType::UnfollowedFriend;
      break;
  }
  Store(list);
  // The lambdas refer to this function's locals, so send has to run before it returns.
  Task<> sent = send();
  _tracking.TrackSocial({.social_type_tier1 = std::string(kNilUuid),
                         .social_type_tier2 = std::string(event),
                         .social_interaction_id = "",
                         .social_is_successful = true});
  return {std::move(list), Finish(std::move(sent), userId, before)};
}

Task<FriendList> FriendSystem::Finish(Task<> sent, std::int64_t userId, FriendIdList before) {
  try {
    co_await sent;
  } catch (const OperationCanceled&) {
    // A cancelled wait does not say that the backend refused, so the change stays in the kept
    // lists.
    throw;
  } catch (...) {
    // Undo comes before the rethrow, so that whoever handles the error finds the restored lists,
    // as FriendService does when it shows them again.
    Undo(userId, before);
    throw;
  }
  // This stands outside the try: the backend has accepted the change by now, so a failed refresh
  // must not undo it.
  const Task<FriendList> confirmed = Refresh().Result;
  co_return co_await confirmed;
}

// Puts the one player back where the lists had them before the change, leaving other changes made
// since then as they are.
void FriendSystem::Undo(std::int64_t userId, const FriendIdList& before) {
  FriendIdList now = CachedIds();
  // Corrects one group. Say the request of 7 was accepted: before had friends {1} and requests {7,
  // 9}, and now there are {1, 7} and {9}. The result is {1} and {9, 7}, so the player returns at
  // the end of the group and not at the old place.
  const auto restore = [userId](std::vector<std::int64_t>& group,
                                const std::vector<std::int64_t>& previous) {
    const bool was = Holds(previous, userId);
    if (was && !Holds(group, userId)) group.push_back(userId);
    if (!was) std::erase(group, userId);
  };
  restore(now.Friends, before.Friends);
  restore(now.PendingFriendRequests, before.PendingFriendRequests);
  restore(now.SentFriendRequests, before.SentFriendRequests);
  _persistence.Put(kCacheKey, now, false);
}

CachedResultValue<FriendList> FriendSystem::SendFriendRequest(std::int64_t userId) {
  return Apply(Change::Send, userId);
}
CachedResultValue<FriendList> FriendSystem::AcceptFriendRequest(std::int64_t userId) {
  return Apply(Change::Accept, userId);
}
CachedResultValue<FriendList> FriendSystem::DeclineFriendRequest(std::int64_t userId) {
  return Apply(Change::Decline, userId);
}
CachedResultValue<FriendList> FriendSystem::TerminateFriendship(std::int64_t userId) {
  return Apply(Change::Terminate, userId);
}
CachedResultValue<FriendList> FriendSystem::FollowFriend(std::int64_t userId) {
  return Apply(Change::Follow, userId);
}
CachedResultValue<FriendList> FriendSystem::UnfollowFriend(std::int64_t userId) {
  return Apply(Change::Unfollow, userId);
}

// Answers from the kept ids, so a change counts as soon as Apply has stored it, before the backend
// confirms.
bool FriendSystem::IsFriend(std::int64_t userId) { return Holds(CachedIds().Friends, userId); }
bool FriendSystem::HasSentFriendRequest(std::int64_t userId) {
  return Holds(CachedIds().SentFriendRequests, userId);
}
bool FriendSystem::HasPendingFriendRequest(std::int64_t userId) {
  return Holds(CachedIds().PendingFriendRequests, userId);
}

}  // namespace tessary::quenby
