/*
 * Bridges the callback style of the multiplayer services to awaitable tasks and hands out rooms as
 * CompetitionRoom objects. Joining goes through the happenings matchmaking of the base class;
 * listing first refreshes, then wraps the current rooms of the competition template type. Pushes
 * on the "multiplayer" path are raised as the update event until Dispose.
 */
#include "competitions/server/multiplayer/competition_event_backend.h"

#include "platform/core/async/promise.h"

namespace tessary::competitions {

using multiplayer::OrbellResult;

CompetitionEventBackend::CompetitionEventBackend(
    multiplayer::IMultiplayerMethods& multiplayerMethods, orbell::ClientPushHandler& pushHandler,
    IGameLocalePort& gameLocalePort)
    : HappeningsBackend(multiplayerMethods),
      _multiplayerMethods(multiplayerMethods),
      _gameLocalePort(gameLocalePort) {
  // Registered under the same template type name by which GetAllRooms picks out competition rooms.
  multiplayer::PredictionMultiplayerEngine::RegisterEngine<multiplayer::HappeningsPredictionEngine>(
      std::string(CompetitionRoomNames::TemplateType));
  _refreshObservableHandler = std::make_unique<orbell::ObservableHandler>(
      pushHandler, orbell::ObservablePath::Of("multiplayer"));
  _refreshObservableHandler->OnNotifyListeners.Subscribe(*this, [this] { _onUpdate.Raise(); });
}

void CompetitionEventBackend::Dispose() {
  // The handler is empty after the first call, which makes further calls harmless.
  if (!_refreshObservableHandler) return;
  _refreshObservableHandler->OnNotifyListeners.Unsubscribe(*this);
  _refreshObservableHandler->Dispose();
  _refreshObservableHandler.reset();
}

Task<OrbellResult<CompetitionRoomPtr>> CompetitionEventBackend::JoinHappening(
    std::string happeningInstanceId, std::optional<std::int64_t> clanId,
    std::string happeningNamespace) {
  std::optional<multiplayer::ClientParameters> extra;
  // The clan parameters are added only when a clan id is given; a player joining alone sends none.
  if (clanId) extra = ClanBasedHappeningsParams();
  // The callback holds a copy of the promise, so resolving that copy has to complete the one
  // awaited below.
  Promise<OrbellResult<std::shared_ptr<CompetitionRoom>>> answer;
  HappeningsBackend::JoinHappening(happeningInstanceId, _gameLocalePort.GetCurrentLocale(),
                                   happeningNamespace, clanId, extra,
                                   [answer](OrbellResult<std::shared_ptr<CompetitionRoom>> result) {
                                     answer.Resolve(std::move(result));
                                   });
  const auto result = co_await answer;
  if (result.HasError())
    co_return OrbellResult<CompetitionRoomPtr>::CreateWithError(result.ErrorObject());
  const std::shared_ptr<CompetitionRoom>& room = result.Result();
  // A join can succeed and still carry no room. That is turned into an error here, so that callers
  // may use a successful result without a null check.
  if (!room)
    co_return OrbellResult<CompetitionRoomPtr>::CreateWithError(
        "The matchmaking answer does not hold the joined room");
  room->ThrowIfUnreadable();
  co_return OrbellResult<CompetitionRoomPtr>::CreateWithResult(room);
}

Task<OrbellResult<multiplayer::RefreshResultPtr>> CompetitionEventBackend::RefreshRooms() {
  Promise<OrbellResult<multiplayer::RefreshResultPtr>> answer;
  _multiplayerMethods.Refresh([answer](OrbellResult<multiplayer::RefreshResultPtr> result) {
    answer.Resolve(std::move(result));
  });
  co_return co_await answer;
}

// The refresh answer serves only to detect an error; the rooms are read from the current result
// afterwards. A single unreadable competition room makes the whole listing throw.
Task<OrbellResult<std::vector<CompetitionRoomPtr>>> CompetitionEventBackend::GetAllRooms() {
  const auto refreshed = co_await RefreshRooms();
  if (refreshed.HasError())
    co_return OrbellResult<std::vector<CompetitionRoomPtr>>::CreateWithError(
        refreshed.ErrorObject());
  std::vector<CompetitionRoomPtr> rooms;
  for (const multiplayer::RoomPtr& room : _multiplayerMethods.CurrentRefreshResult().Rooms) {
    if (room->GameType() != CompetitionRoomNames::TemplateType) continue;
    auto made = CreateRoom(room);
    made->ThrowIfUnreadable();
    rooms.push_back(std::move(made));
  }
  co_return OrbellResult<std::vector<CompetitionRoomPtr>>::CreateWithResult(std::move(rooms));
}

}  // namespace tessary::competitions
