// The one place where the domain systems turn user ids or a user name into player records. It keeps
// the core records of every user it has seen for a day, across restarts, asks the backend for the
// others, and joins each record with its properties. Every answer is at hand at once and is
// completed later.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/quenby/cache/persisted_cache.h"
#include "framework/quenby/players/player_augmentor.h"
#include "framework/quenby/players/player_system_debug_options.h"

namespace tessary::vantor {
class IFriendMethods;
}  // namespace tessary::vantor

namespace tessary::orbell {
struct User;
}  // namespace tessary::orbell

namespace tessary::quenby {

class IPlayersSystem {
 public:
  virtual ~IPlayersSystem() = default;

  virtual std::int64_t GetCurrentPlayerUserId() = 0;
  virtual CachedResultValue<Player> GetCurrentPlayer() = 0;
  // Searched for on the backend; fails when nobody has that name.
  virtual Task<Player> GetPlayer(std::string username, std::vector<std::string> fetchHandlers) = 0;
  // The promise fails when the backend has no record of the id.
  virtual CachedResultValue<Player> GetPlayer(
      std::int64_t userId, std::vector<std::string> fetchHandlers = {},
      FetchPolicy fetchPolicy = FetchPolicy::FetchOnCacheMiss) = 0;
  // The cached list follows `userIds`, with an unknown player for an id never seen.
  virtual CachedResultValue<std::vector<Player>> GetPlayers(
      std::vector<std::int64_t> userIds, std::vector<std::string> fetchHandlers = {},
      FetchPolicy fetchPolicy = FetchPolicy::FetchOnCacheMiss) = 0;
  // The final list follows the core records and holds only users that have one.
  virtual CachedResultValue<std::vector<Player>> GetPlayers(
      std::vector<std::int64_t> userIds,
      Task<std::vector<vantor::CorePlayerData>> corePlayerDataPromise,
      std::vector<std::string> fetchHandlers, FetchPolicy fetchPolicy) = 0;
};

class PlayersSystem final : public IPlayersSystem, public Owner {
 public:
  static constexpr std::string_view VantorCachedPlayersKey = "quenbyCorePlayerDataCache";
  static constexpr TimeSpan kExpirationTimeSpan = TimeSpan::FromTicks(TimeSpan::kTicksPerDay);

  PlayersSystem(vantor::IVantor& vantor, IDebugSystem& debugSystem, IPersistence& persistence,
                vantor::IUserMethods& userMethods, vantor::IFriendMethods& friendMethods,
                IPlayerAugmentor& playerAugmentor, ITimeSystem& timeSystem);

  std::int64_t GetCurrentPlayerUserId() override;
  CachedResultValue<Player> GetCurrentPlayer() override;
  Task<Player> GetPlayer(std::string username, std::vector<std::string> fetchHandlers) override;
  CachedResultValue<Player> GetPlayer(std::int64_t userId, std::vector<std::string> fetchHandlers,
                                      FetchPolicy fetchPolicy) override;
  CachedResultValue<std::vector<Player>> GetPlayers(std::vector<std::int64_t> userIds,
                                                    std::vector<std::string> fetchHandlers,
                                                    FetchPolicy fetchPolicy) override;
  CachedResultValue<std::vector<Player>> GetPlayers(
      std::vector<std::int64_t> userIds,
      Task<std::vector<vantor::CorePlayerData>> corePlayerDataPromise,
      std::vector<std::string> fetchHandlers, FetchPolicy fetchPolicy) override;

  // From the cache alone.
  std::vector<Player> GetCachedPlayers(const std::vector<std::int64_t>& userIds,
                                       const std::vector<std::string>& fetchHandlers);
  Player GetCachedPlayer(std::int64_t userId, const std::vector<std::string>& fetchHandlers);
  // Each for a day from now, in one write of the store.
  void CacheCorePlayerData(const std::vector<vantor::CorePlayerData>& records);

 private:
  Player CreatePlayer(const vantor::CorePlayerData& record, PlayerPropertiesPtr properties) const;
  static Player CreateDefaultPlayer(std::int64_t userId);
  vantor::CorePlayerData CreateCorePlayerData(const orbell::User& user) const;

  Task<std::vector<vantor::CorePlayerData>> ReadUsers(std::vector<std::int64_t> userIds);
  Task<std::vector<Player>> FinalPlayers(Task<std::vector<vantor::CorePlayerData>> records,
                                         Task<PropertiesByUser> properties);
  Task<Player> FindPlayer(std::string username, std::vector<std::string> fetchHandlers);

  vantor::IUserMethods& _userMethods;
  vantor::IFriendMethods& _friendMethods;
  IPlayerAugmentor& _playerAugmentor;
  PlayerSystemDebugOptions _debugOptions;
  PersistedCache<std::int64_t, vantor::CorePlayerData> _corePlayerCache;
};

}  // namespace tessary::quenby
