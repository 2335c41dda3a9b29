/*
 * Joins player records with handler properties in two answers: GetProperties copies remembered
 * values into an immediate map, and Complete waits for the records, runs the handlers still needed
 * and resolves the final map. Both work on one shared Request. A handler has to be registered
 * before the request that needs it, since names without one are dropped at the start. Handler
 * values are kept per user in _cachedProperties, while _loadedProperties marks those that can
 * spare a later load.
 */
#include "framework/quenby/players/player_augmentor.h"

#include <algorithm>

#include "platform/core/async/waits.h"

namespace tessary::quenby {

void PlayerAugmentor::RegisterPlayerPropertyHandler(
    PlayerPropertyType loadingType, std::shared_ptr<IPlayerPropertyHandler> handler) {
  const std::string name = handler->Name();
  // The set keeps a name from entering _defaultOrder twice.
  if (loadingType == PlayerPropertyType::Default && _defaultHandlers.insert(name).second)
    _defaultOrder.push_back(name);
  _playerPropertyHandlers.try_emplace(name, std::move(handler));
}

PlayerProperties& PlayerAugmentor::Remembered(std::int64_t userId) {
  return _cachedProperties[userId];
}

CachedResultValue<PropertiesByUser> PlayerAugmentor::GetProperties(
    std::vector<std::int64_t> userIds, Task<std::vector<vantor::CorePlayerData>> userListPromise,
    FetchPolicy fetchPolicy, std::vector<std::string> properties) {
  auto request = std::make_shared<Request>();
  request->UserIds = std::move(userIds);
  request->Policy = fetchPolicy;
  request->Immediate = std::make_shared<PropertiesByUser>();

  std::vector<std::string> names;
  const auto add = [&](const std::string& name) {
    if (_playerPropertyHandlers.contains(name) && std::ranges::find(names, name) == names.end())
      names.push_back(name);
  };
  // Requested names come before the defaults, and add drops repeats, so a default that was also
  // requested is listed once.
  std::ranges::for_each(properties, add);
  std::ranges::for_each(_defaultOrder, add);
  for (const std::string& name : names) request->Counts.emplace_back(name, 0);

  for (const std::int64_t userId : request->UserIds) {
    auto own = std::make_shared<PlayerProperties>();
    if (const auto found = _cachedProperties.find(userId); found != _cachedProperties.end()) {
      for (auto& [name, count] : request->Counts) {
        if (const auto value = found->second.find(name); value != found->second.end()) {
          own->insert_or_assign(name, value->second);
          if (_loadedProperties[userId].contains(name)) ++count;
        }
      }
    }
    // A user with nothing remembered gets an empty entry too; Complete relies on it when it calls
    // at() for the asked ids.
    request->Immediate->insert_or_assign(userId, std::move(own));
  }

  // Started before the answer is built, because with the records already there it adds the
  // handlers' cached values to Immediate.
  Complete(request, std::move(userListPromise)).Forget();
  // Everything was at hand: the final values serve at once too.
  if (request->Final.Succeeded()) return {request->Final.Result(), request->Final};
  return {*request->Immediate, request->Final};
}

Task<> PlayerAugmentor::Complete(std::shared_ptr<Request> request,
                                 Task<std::vector<vantor::CorePlayerData>> userListPromise) {
  std::vector<vantor::CorePlayerData> records;
  try {
    records = co_await userListPromise;
  } catch (...) {
    // The caller forgets this task, so the failure has to travel through Final to be seen.
    request->Final.Reject(std::current_exception());
    co_return;
  }
  std::vector<std::int64_t> ids;
  for (const auto& record : records) ids.push_back(record.UserId);

  std::vector<std::pair<std::string, CachedResultValue<PropertyValues>>> loads;
  for (const auto& [name, count] : request->Counts) {
    const auto& handler = _playerPropertyHandlers.at(name);
    // With three records, a count of 3 skips the handler, while a count of 2 loads all three
    // again, not just the one without a value.
    if (count == records.size() && !handler->ShouldAlwaysRefresh()) continue;
    loads.emplace_back(name, handler->LoadProperty(records, request->Policy));
  }

  PropertiesByUser final;
  // Copied before this request's interim values go into Immediate below, so those do not leak into
  // the final map.
  for (const std::int64_t userId : request->UserIds) {
    final.insert_or_assign(userId,
                           std::make_shared<PlayerProperties>(*request->Immediate->at(userId)));
  }

  for (const std::int64_t userId : ids) {
    Remembered(userId);
    // The records may hold a user that was not asked for; the entry keeps the at() calls below
    // from throwing.
    request->Immediate->try_emplace(userId, std::make_shared<PlayerProperties>());
  }
  for (const auto& [name, load] : loads) {
    const PropertyValues& values = load.CachedResult.value_or(PropertyValues());
    // A handler with nothing to give at once has an empty list here, and the loop then does
    // nothing.
    for (std::size_t k = 0; k < ids.size() && k < values.size(); ++k) {
      Remembered(ids[k]).insert_or_assign(name, values[k]);
      request->Immediate->at(ids[k])->insert_or_assign(name, values[k]);
    }
  }

  std::vector<Task<PropertyValues>> results;
  for (const auto& [name, load] : loads) results.push_back(load.Result);
  std::vector<PropertyValues> finals;
  try {
    // finals[h] is read below as the result of loads[h], so both lists must keep one order. If the
    // wait throws, the whole final answer is rejected, while values remembered above stay.
    finals = co_await WhenAll(std::move(results));
  } catch (...) {
    request->Final.Reject(std::current_exception());
    co_return;
  }

  for (const std::int64_t userId : ids)
    final.try_emplace(userId, std::make_shared<PlayerProperties>());
  for (std::size_t h = 0; h < loads.size(); ++h) {
    const std::string& name = loads[h].first;
    for (std::size_t k = 0; k < ids.size() && k < finals[h].size(); ++k) {
      Remembered(ids[k]).insert_or_assign(name, finals[h][k]);
      final.at(ids[k])->insert_or_assign(name, finals[h][k]);
      if (request->Policy != FetchPolicy::CacheOnly) _loadedProperties[ids[k]].insert(name);
    }
  }
  request->Final.Resolve(std::move(final));
}

}  // namespace tessary::quenby
