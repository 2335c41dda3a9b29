// The rooms API over the connector's executor and response cache. Operations that change a room
// predict their effect on the current refresh result at once; the server's answers are merged
// into the cached room records, and the next refresh replaces the whole result.
#pragma once

#include <memory>

#include "backend/connector/cache/orbell_cache.h"
#include "backend/connector/queue/i_queue_executor.h"
#include "backend/multiplayer/async_prediction_handler.h"
#include "backend/multiplayer/i_multiplayer_methods.h"
#include "foundation/promises/promise_cache_manager.h"
#include "platform/core/events/event.h"

namespace tessary::multiplayer {

class MultiplayerMethods final : public IMultiplayerMethods, public Owner {
 public:
  static constexpr std::string_view FinishedGame = "finished";
  static constexpr std::string_view LogTag = "OrbellMultiplayer";

  // Raised after each successful refresh, by every instance.
  static Event<const RefreshResult&>& OnNewRefreshResult();

  MultiplayerMethods(orbell::IQueueExecutor& queueExecutor, orbell::OrbellCache& orbellCache);
  ~MultiplayerMethods() override;

  const RefreshResult& CurrentRefreshResult() const override { return *_current; }
  void OnLogout() override;
  using IMultiplayerMethods::InvokeEngineCommands;
  using IMultiplayerMethods::StartMatchmaking;
  void StartMatchmaking(const StartMatchmakingParameters& parameters,
                        std::optional<std::int64_t> clanId,
                        ResultCallback<MatchmakingResult> callback) override;
  void PeekMatchmaking(const StartMatchmakingParameters& parameters,
                       ResultCallback<MatchmakingResult> callback) override;
  void CreateRoom(const CreateRoomParameter& parameter, ResultCallback<RoomPtr> callback) override;
  void InviteToRoom(const InviteToRoomParameter& parameter,
                    ResultCallback<RoomPtr> callback) override;
  void DeclineInviteToRoom(const DeclineInviteToRoomParameter& parameter,
                           ResultCallback<RoomPtr> callback) override;
  void JoinRoom(const JoinRoomParameter& parameter, ResultCallback<RoomPtr> callback) override;
  void LeaveRoom(const LeaveRoomParameter& parameter, ResultCallback<RoomPtr> callback) override;
  void InvokeEngineCommands(const InvokeEngineCommandsParameter& parameter,
                            std::optional<std::int64_t> clanId,
                            ResultCallback<RoomPtr> callback) override;
  void Refresh(ResultCallback<RefreshResultPtr> callback) override;
  std::int64_t GetSelfUserId() const override { return _queueExecutor.UserId; }

  // The stored refresh answer with its full rooms; an empty answer when nothing is stored.
  orbell::MultiplayerRefreshResponse GetCachedRefreshResponse();
  static orbell::RoomCacheEntryMultiplayerRequest createCacheEntry(orbell::MultiplayerRoom& room);
  static orbell::MultiplayerRoom StripRoom(const orbell::MultiplayerRoom& room);

 private:
  bool CanDoPredictions() const;
  void Predict(const std::function<RefreshResult(const RefreshResult&)>& prediction);
  void SetCurrent(RefreshResult result);
  // With the commands that the request carries, whose outcome follows its answer.
  template <class Request>
  void SendRoomRequest(Request request, std::optional<InvokedCommands> commands,
                       ResultCallback<RoomPtr> callback);
  Task<OrbellResult<RefreshResultPtr>> RefreshPromise();
  Task<> RunRefresh(Promise<OrbellResult<RefreshResultPtr>> settled);
  void HandleRefreshAnswer(const std::vector<orbell::RoomCacheEntryMultiplayerRequest>& sent,
                           orbell::MultiplayerRefreshResponse answer);

  orbell::IQueueExecutor& _queueExecutor;
  orbell::OrbellCache& _orbellCache;
  AsyncPredictionHandler _asyncPredictionHandler;
  PromiseCacheManager<OrbellResult<RefreshResultPtr>> _cacheManager;
  std::shared_ptr<const RefreshResult> _current;
};

}  // namespace tessary::multiplayer
