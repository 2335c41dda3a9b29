// The framework's front door to player-versus-player games. It holds no rules of its own: each kind
// of game is served by a handler that registers under its name, and the system routes every
// operation to the handler that the game or the request names, merges their lists, tells the
// screens of changes, and every 30 seconds refreshes the rooms and gives each handler its turn.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/quenby/cache/cached_result_value.h"
#include "framework/quenby/pvp/pvp_game.h"
#include "platform/core/async/task.h"

namespace tessary::vantor {
class IVantor;
}
namespace tessary::multiplayer {
class IMultiplayerMethods;
}

namespace tessary::quenby {

class ITimeSystem;

using PvpGameResult = CachedResultValue<PvpGamePtr>;

// Serves one kind of game. Each operation on a game is given a snapshot that this handler made.
// Implemented by an Owner.
class IPvpGameHandler {
 public:
  virtual ~IPvpGameHandler() = default;

  virtual std::string Name() const = 0;
  virtual std::vector<PvpGamePtr> GetAllReceivedInvites() = 0;
  virtual std::vector<PvpGamePtr> GetAllSentInvites() = 0;
  virtual std::vector<PvpGamePtr> ListActiveGames() = 0;
  virtual std::vector<PvpGamePtr> ListFinishedGames() = 0;
  virtual PvpGamePtr GetGameWithId(const std::string& gameId) = 0;
  // The snapshot right after the operation, and the promise of the one that the backend confirms.
  virtual PvpGameResult AcceptGame(const PvpGamePtr& game) = 0;
  virtual PvpGameResult DeclineGame(const PvpGamePtr& game) = 0;
  virtual PvpGameResult ResignGame(const PvpGamePtr& game) = 0;
  virtual Task<PvpGamePtr> InviteToGame(std::int64_t playerToInviteUserId,
                                        std::map<std::string, std::string> clientParameters) = 0;
  virtual Task<PvpGamePtr> StartRandomOpponentGame(MatchmakingParameters matchmakingParameters) = 0;
  virtual PvpGameResult UpdateGame(const PvpGamePtr& game, const GameUpdatePtr& gameUpdate) = 0;
  // Every 30 seconds.
  virtual void OnTimerUpdate() = 0;
};

// Implemented by an Owner.
class IPlayerStateHandler {
 public:
  virtual ~IPlayerStateHandler() = default;
  virtual PlayerStatePtr GetInitialPlayerState(const std::string& gameType) = 0;
};

class IPvpGameSystem {
 public:
  virtual ~IPvpGameSystem() = default;

  // Replaces the handler of the same name.
  virtual void RegisterGameHandler(IPvpGameHandler& handler) = 0;
  virtual void RegisterPlayerStateHandler(IPlayerStateHandler& playerStateHandler) = 0;
  // The games of each named type in turn; a name twice gives its games twice.
  virtual std::vector<PvpGamePtr> ListActiveGames(const std::vector<std::string>& gameTypes) = 0;
  virtual std::vector<PvpGamePtr> ListFinishedGames(const std::vector<std::string>& gameTypes) = 0;
  virtual std::vector<PvpGamePtr> ListInvitesToMe(const std::vector<std::string>& gameTypes) = 0;
  virtual std::vector<PvpGamePtr> ListInvitesFromMe(const std::vector<std::string>& gameTypes) = 0;
  // These fail with "No handler for game: " and the name when no handler serves it.
  virtual Task<PvpGamePtr> InviteToGame(std::int64_t playerToInviteUserId,
                                        InviteParameters inviteParameters) = 0;
  virtual Task<PvpGamePtr> StartRandomOpponentGame(MatchmakingParameters matchmakingParameters) = 0;
  virtual Task<PvpGamePtr> AcceptGame(const PvpGamePtr& invite) = 0;
  virtual Task<PvpGamePtr> DeclineGame(const PvpGamePtr& invite) = 0;
  virtual Task<PvpGamePtr> UpdateGame(const PvpGamePtr& game, const GameUpdatePtr& gameUpdate) = 0;
  virtual Task<PvpGamePtr> ResignGame(const PvpGamePtr& game) = 0;
  virtual PvpGamePtr GetGameWithId(const std::string& gameId) = 0;
  // None without a player-state handler.
  virtual PlayerStatePtr CreatePlayerState(const std::string& gameType) = 0;
  virtual void TriggerGameListingRefreshed() = 0;
  virtual void TriggerGameRefreshed(const PvpGamePtr& game) = 0;

  // Some list may have changed.
  Event<> OnGameListingRefreshed;
  // This game has a new snapshot.
  Event<PvpGamePtr> OnGameRefreshed;
};

class PvpGameSystem final : public IPvpGameSystem, public Owner {
 public:
  static constexpr TimeSpan kTimerInterval = TimeSpan::FromTicks(30 * TimeSpan::kTicksPerSecond);

  PvpGameSystem(vantor::IVantor& vantor, ITimeSystem& timeSystem);

  void RegisterGameHandler(IPvpGameHandler& handler) override;
  void RegisterPlayerStateHandler(IPlayerStateHandler& playerStateHandler) override {
    _playerStateHandler = playerStateHandler;
  }
  std::vector<PvpGamePtr> ListActiveGames(const std::vector<std::string>& gameTypes) override;
  std::vector<PvpGamePtr> ListFinishedGames(const std::vector<std::string>& gameTypes) override;
  std::vector<PvpGamePtr> ListInvitesToMe(const std::vector<std::string>& gameTypes) override;
  std::vector<PvpGamePtr> ListInvitesFromMe(const std::vector<std::string>& gameTypes) override;
  Task<PvpGamePtr> InviteToGame(std::int64_t playerToInviteUserId,
                                InviteParameters inviteParameters) override;
  Task<PvpGamePtr> StartRandomOpponentGame(MatchmakingParameters matchmakingParameters) override;
  Task<PvpGamePtr> AcceptGame(const PvpGamePtr& invite) override;
  Task<PvpGamePtr> DeclineGame(const PvpGamePtr& invite) override;
  Task<PvpGamePtr> UpdateGame(const PvpGamePtr& game, const GameUpdatePtr& gameUpdate) override;
  Task<PvpGamePtr> ResignGame(const PvpGamePtr& game) override;
  PvpGamePtr GetGameWithId(const std::string& gameId) override;
  PlayerStatePtr CreatePlayerState(const std::string& gameType) override;
  void TriggerGameListingRefreshed() override { OnGameListingRefreshed.Raise(); }
  void TriggerGameRefreshed(const PvpGamePtr& game) override { OnGameRefreshed.Raise(game); }

 private:
  using Listing = std::vector<PvpGamePtr> (IPvpGameHandler::*)();

  IPvpGameHandler* HandlerOf(const std::string& name);
  std::vector<PvpGamePtr> Merged(const std::vector<std::string>& gameTypes, Listing listing);
  template <class Operation>
  Task<PvpGamePtr> Forward(const PvpGamePtr& game, Operation operation);
  Task<PvpGamePtr> ForNewGame(Task<PvpGamePtr> game);
  void OnTimerUpdate();

  // In the order of registration.
  std::vector<std::pair<std::string, Handle<IPvpGameHandler>>> _handlers;
  Handle<IPlayerStateHandler> _playerStateHandler;
  ITimeSystem& _timeSystem;
  multiplayer::IMultiplayerMethods& _multiplayerMethods;
};

}  // namespace tessary::quenby
