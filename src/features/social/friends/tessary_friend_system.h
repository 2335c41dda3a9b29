// The game's own view of the player's friends: every friend carries his all-time game statistics
// and his avatar, and the friends with the player among them form a top list ranked by wins. The
// server is asked again when the last fetch is more than a minute old.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/quenby/friends/friend_system.h"
#include "framework/quenby/players/player_augmentor.h"
#include "framework/quenby/players/player_property_handler.h"
#include "platform/core/time/date_time.h"

namespace tessary {

class AvatarConfig;
class StatisticsSystem;

namespace social {

class LocalPlayerSystem;

struct TessaryFriendsData {
  quenby::FriendList FriendsListData;
  std::vector<quenby::Player> FriendsToplist;
};

// Puts the avatar picture of each player's avatarId2 on his record.
class TessaryAvatarImagePropertyHandler final : public quenby::IPlayerPropertyHandler {
 public:
  static constexpr std::string_view Key = "TessaryAvatarImagePropertyHandler";

  explicit TessaryAvatarImagePropertyHandler(const AvatarConfig& avatarConfig)
      : _avatarConfig(avatarConfig) {}

  bool ShouldAlwaysRefresh() const override { return true; }
  const std::string& Name() const override { return _name; }
  quenby::CachedResultValue<quenby::PropertyValues> LoadProperty(
      const std::vector<vantor::CorePlayerData>& players, quenby::FetchPolicy policy) override;

 private:
  std::string _name{Key};
  const AvatarConfig& _avatarConfig;
};

// Puts each player's all-time game statistics on his record, fetched for the whole batch at once.
class TessaryFriendStatisticsPropertyHandler final : public quenby::IPlayerPropertyHandler,
                                                     public Owner {
 public:
  static constexpr std::string_view Key = "TessaryFriendStatsPropertyHandler";

  explicit TessaryFriendStatisticsPropertyHandler(StatisticsSystem& statisticsSystem)
      : _statisticsSystem(statisticsSystem) {}

  bool ShouldAlwaysRefresh() const override { return true; }
  const std::string& Name() const override { return _name; }
  quenby::CachedResultValue<quenby::PropertyValues> LoadProperty(
      const std::vector<vantor::CorePlayerData>& players, quenby::FetchPolicy policy) override;

 private:
  std::string _name{Key};
  StatisticsSystem& _statisticsSystem;
};

class TessaryFriendSystem final : public Owner {
 public:
  TessaryFriendSystem(const AvatarConfig& avatarConfig, quenby::IFriendSystem& friendSystem,
                      LocalPlayerSystem& localPlayerSystem, StatisticsSystem& statisticsSystem,
                      quenby::IPlayerAugmentor& playerAugmentor);

  // True, and the window starts again, when the last fetch is more than a minute old.
  bool ShouldForceRefresh();
  quenby::CachedResultValue<TessaryFriendsData> GetFriends(bool forceRefresh);
  // The friends and the player, most wins first; none at all for a player without friends.
  static std::vector<quenby::Player> GetFriendsToplist(std::vector<quenby::Player> friends,
                                                       const quenby::Player& localPlayer);
  // 0 without statistics.
  static int GetWins(const quenby::Player& player);

 private:
  Task<TessaryFriendsData> Combine(Task<quenby::FriendList> friends, Task<quenby::Player> local);

  const AvatarConfig& _avatarConfig;
  quenby::IFriendSystem& _friendSystem;
  LocalPlayerSystem& _localPlayerSystem;
  StatisticsSystem& _statisticsSystem;
  int _refreshIntervalMinutes = 1;
  DateTime _lastFriendsUpdate = DateTime::MinValue();
};

}  // namespace social
}  // namespace tessary
