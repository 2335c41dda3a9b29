// The competitions' way to their rooms: joins a competition's room by happening matchmaking, lists
// the competition rooms the player is in, and tells when the server pushed news about rooms.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/connector/push/observable_handler.h"
#include "competitions/competitions_api.h"
#include "competitions/server/multiplayer/competition_room.h"

namespace tessary::competitions {

// Requests that fail are answered as results with an error, so check HasError before using the
// result.
class ICompetitionEventBackend {
 public:
  virtual ~ICompetitionEventBackend() = default;

  // Carries no data; listeners call GetAllRooms again to learn what changed.
  virtual const Event<>& OnUpdateNotificationReceived() const = 0;
  virtual Task<multiplayer::OrbellResult<std::vector<CompetitionRoomPtr>>> GetAllRooms() = 0;
  // Pass no clan id for a player who joins alone. With one, the implementation adds the clan
  // parameters to the matchmaking request.
  virtual Task<multiplayer::OrbellResult<CompetitionRoomPtr>> JoinHappening(
      std::string happeningInstanceId, std::optional<std::int64_t> clanId,
      std::string happeningNamespace) = 0;
  virtual void Dispose() = 0;
};

// Its JoinHappening hides the base class method of the same name, which is why the implementation
// calls that one with its class name in front.
class CompetitionEventBackend final
    : public multiplayer::HappeningsBackend<multiplayer::Unused, CompetitionRoom,
                                            multiplayer::Unused>,
      public ICompetitionEventBackend,
      public Owner {
 public:
  CompetitionEventBackend(multiplayer::IMultiplayerMethods& multiplayerMethods,
                          orbell::ClientPushHandler& pushHandler, IGameLocalePort& gameLocalePort);

  const Event<>& OnUpdateNotificationReceived() const override { return _onUpdate; }
  Task<multiplayer::OrbellResult<std::vector<CompetitionRoomPtr>>> GetAllRooms() override;
  Task<multiplayer::OrbellResult<CompetitionRoomPtr>> JoinHappening(
      std::string happeningInstanceId, std::optional<std::int64_t> clanId,
      std::string happeningNamespace) override;
  // Completes once the refresh has answered, so the current rooms may be read after awaiting it.
  Task<multiplayer::OrbellResult<multiplayer::RefreshResultPtr>> RefreshRooms();
  void Dispose() override;

 private:
  multiplayer::IMultiplayerMethods& _multiplayerMethods;
  IGameLocalePort& _gameLocalePort;
  // Empty once disposed, which Dispose uses to recognise a repeated call.
  std::unique_ptr<orbell::ObservableHandler> _refreshObservableHandler;
  Event<> _onUpdate;
};

}  // namespace tessary::competitions
