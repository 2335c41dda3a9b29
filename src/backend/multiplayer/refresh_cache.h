// How the player's last refresh answer is kept in the response cache: with its rooms stripped to
// their ids, each full room record being kept once under its own id. And the merge of what the
// client holds into a new answer, which the server sends without what the client already has.
#pragma once

#include "backend/connector/cache/orbell_cache.h"
#include "backend/connector/records/multiplayer_records.h"

namespace tessary::multiplayer {

class MultiplayerRefreshResponseCacheSerializer final
    : public orbell::ICacheSerializerV2<orbell::MultiplayerRefreshResponse,
                                        orbell::MultiplayerRefreshResponse> {
 public:
  orbell::MultiplayerRefreshResponse Serialize(const orbell::MultiplayerRefreshResponse& response,
                                               orbell::OrbellCache& cache) override;
  std::optional<orbell::MultiplayerRefreshResponse> Deserialize(
      const orbell::MultiplayerRefreshResponse& stored, orbell::OrbellCache& cache) override;
  static std::optional<orbell::MultiplayerRoom> RebuildRoomFromCache(
      const orbell::MultiplayerRoom& stripped, orbell::OrbellCache& cache);
};

namespace RoomParticipantMergeHelper {

orbell::MultiplayerRefreshResponse& MergeLocallyCachedPlayersIntoResult(
    orbell::MultiplayerRefreshResponse& locallyCached,
    orbell::MultiplayerRefreshResponse& newResponse);
void MergeRoomParticipants(orbell::MultiplayerRoom& cachedRoom,
                           orbell::MultiplayerRoom& refreshedRoomToMergeTo);

}  // namespace RoomParticipantMergeHelper

}  // namespace tessary::multiplayer
