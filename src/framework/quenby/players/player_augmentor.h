// Joins player records with the properties that features register handlers for. It decides which
// handlers a batch needs, remembers what they gave for the rest of the run, and answers at once
// with what it has and later with the whole.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/quenby/players/player.h"
#include "framework/quenby/players/player_property_handler.h"
#include "platform/core/async/promise.h"

namespace tessary::quenby {

// User id to that user's properties.
using PropertiesByUser = std::map<std::int64_t, PlayerPropertiesPtr>;

class IPlayerAugmentor {
 public:
  virtual ~IPlayerAugmentor() = default;

  // The first handler of a name wins; registering a name as Default always makes it one.
  virtual void RegisterPlayerPropertyHandler(PlayerPropertyType loadingType,
                                             std::shared_ptr<IPlayerPropertyHandler> handler) = 0;
  // The cached result holds an entry for every id of `userIds`. Names without a handler are
  // dropped; the default names are always added.
  virtual CachedResultValue<PropertiesByUser> GetProperties(
      std::vector<std::int64_t> userIds, Task<std::vector<vantor::CorePlayerData>> userListPromise,
      FetchPolicy fetchPolicy, std::vector<std::string> properties = {}) = 0;
};

class PlayerAugmentor final : public IPlayerAugmentor, public Owner {
 public:
  void RegisterPlayerPropertyHandler(PlayerPropertyType loadingType,
                                     std::shared_ptr<IPlayerPropertyHandler> handler) override;
  CachedResultValue<PropertiesByUser> GetProperties(
      std::vector<std::int64_t> userIds, Task<std::vector<vantor::CorePlayerData>> userListPromise,
      FetchPolicy fetchPolicy, std::vector<std::string> properties = {}) override;

 private:
  struct Request {
    std::vector<std::int64_t> UserIds;
    FetchPolicy Policy = FetchPolicy::FetchOnCacheMiss;
    // Each name of the request with the number of its users that have a final value.
    std::vector<std::pair<std::string, std::size_t>> Counts;
    std::shared_ptr<PropertiesByUser> Immediate;
    Promise<PropertiesByUser> Final;
  };

  Task<> Complete(std::shared_ptr<Request> request,
                  Task<std::vector<vantor::CorePlayerData>> userListPromise);
  PlayerProperties& Remembered(std::int64_t userId);

  std::set<std::string, std::less<>> _defaultHandlers;
  std::vector<std::string> _defaultOrder;
  std::map<std::string, std::shared_ptr<IPlayerPropertyHandler>, std::less<>>
      _playerPropertyHandlers;
  std::map<std::int64_t, PlayerProperties> _cachedProperties;
  // The names whose values came from a request that could fetch. Only these spare a handler: a
  // value that a cache-only answer placed, such as a placeholder photo, is shown but not final.
  std::map<std::int64_t, std::set<std::string, std::less<>>> _loadedProperties;
};

}  // namespace tessary::quenby
