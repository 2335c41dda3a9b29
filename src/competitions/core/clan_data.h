// A clan as a competition knows it, and the local player's own clan with the time of joining.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/time/date_time.h"

namespace tessary::competitions {

struct ClanData {
  std::int64_t ClanId = 0;
  std::string ClanName;
  std::string ClanPublicDictionary;
  std::string ClanStaticDictionary;

  std::string ToString() const;
  bool operator==(const ClanData&) const = default;
};

struct PlayerClanData {
  PlayerClanData() = default;
  PlayerClanData(std::int64_t clanId, std::string clanName, DateTime playerJoinTime,
                 std::string clanPublicDictionary = {}, std::string clanStaticDictionary = {})
      : Clan{clanId, std::move(clanName), std::move(clanPublicDictionary),
             std::move(clanStaticDictionary)},
        PlayerJoinTime(playerJoinTime) {}

  ClanData Clan;
  DateTime PlayerJoinTime;

  std::int64_t ClanId() const { return Clan.ClanId; }
  std::string ToString() const;
  bool operator==(const PlayerClanData&) const = default;
};

}  // namespace tessary::competitions
