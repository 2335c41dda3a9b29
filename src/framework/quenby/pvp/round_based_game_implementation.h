// The handler of a kind of game of a fixed number of rounds, played in the rooms. A game type
// derives from it, names its room templates, its rounds and its opponents, and is registered with
// the game system as it is made.
//
//   class DuelGame : public RoundBasedGameImplementation<DuelPlayer, DuelRound, Duel> { ... };
#pragma once

#include <set>
#include <string>
#include <vector>

#include "backend/services/client/i_vantor.h"
#include "foundation/logging/core_logger.h"
#include "framework/quenby/pvp/round_based_adapter.h"

namespace tessary::quenby {

// Turns the rooms of the backend into games for the game system, and the player's moves into calls
// on those rooms. Lists go through Kept, which filters the rooms and builds each game with
// ReadGame. Moves go through OnRoom, which checks the game, calls its room and returns a predicted
// game with a task. Settle makes the callback that later resolves or rejects that task, and the
// tasks of new games too. Register comes after construction because the handler relies on virtual
// methods that the game type supplies.
template <class TPlayerData, class TRoundData, class TGame>
class RoundBasedGameImplementation : public IPvpGameHandler, public Owner {
 public:
  using Room = PvPRoom<TPlayerData, TRoundData, TGame>;
  using RoomPtr = std::shared_ptr<Room>;

  // A game type calls Register() once it is made.
  RoundBasedGameImplementation(IPlayersSystem& playersSystem, IPvpGameSystem& pvpGameSystem,
                               vantor::IVantor& vantor, IMotorEventsProvider& motorEventsProvider)
      : _adapter(playersSystem, pvpGameSystem, vantor.Multiplayer(), vantor.ClientPushHandler(),
                 motorEventsProvider) {}

  // What a game type says of itself.
  virtual std::string TemplateName() const = 0;
  // A room whose template is missing here appears in no list and is not found by GetGameWithId.
  // The template that TemplateName gives must therefore be included if games made by an invite are
  // to show up.
  virtual std::vector<std::string> AcceptedTemplates() const = 0;
  virtual std::string MatchmakerTemplateName() const = 0;
  // UpdateGameRound compares this with the rounds already played to recognise the last round of a
  // recorded game.
  virtual int TotalRounds() const = 0;
  // Human and Recording are the kinds that StartRandomOpponentGame can match; another value makes
  // it reject its task.
  virtual OpponentType MatchmakerOpponentType() const = 0;
  virtual std::set<std::string> PlayerAugmentations() const { return {}; }
  // The quality of the player's finished game against a recording.
  virtual std::int64_t GetFinalQuality(const TGame& game, const TRoundData& lastRound) const = 0;

  std::vector<PvpGamePtr> GetAllReceivedInvites() override {
    return Kept(_adapter.GetAllReceivedInvites(), {GameStatus::InviteToPlayer});
  }
  std::vector<PvpGamePtr> GetAllSentInvites() override {
    return Kept(_adapter.GetAllSentInvites(), {GameStatus::InviteFromPlayer});
  }
  std::vector<PvpGamePtr> ListActiveGames() override {
    using multiplayer::RoundStatus;
    // Both filters must pass: the room's round status, then the status of the game built from it.
    // A game in which the local player waits for the opponent still counts as active.
    return Kept(_adapter.GetAllCurrentRooms(), {GameStatus::Active},
                {RoundStatus::NextRoundPlayable, RoundStatus::WaitingForOpponent});
  }
  std::vector<PvpGamePtr> ListFinishedGames() override {
    return Kept(_adapter.GetAllCurrentRooms(), {GameStatus::Finished},
                {multiplayer::RoundStatus::Finished});
  }
  // Searches the current rooms whatever their status. The result is null for an unknown id, for a
  // room of another template and for a room that cannot be read.
  PvpGamePtr GetGameWithId(const std::string& gameId) override {
    for (const RoomPtr& room : _adapter.GetAllCurrentRooms()) {
      if (Accepts(*room) && room->GetRoomId() == gameId) return ReadGame(*room);
    }
    return nullptr;
  }

  PvpGameResult AcceptGame(const PvpGamePtr& game) override {
    return OnRoom(game, [](TGame& own, typename Room::Callback done) {
      // The state sent is the one in the caller's game object, so changes made to its
      // PlayerStateData before the call go along with the acceptance.
      own.PvPRoom->AcceptInvite(own.PlayerStateData, std::move(done));
    });
  }
  PvpGameResult DeclineGame(const PvpGamePtr& game) override {
    return OnRoom(game, [](TGame& own, typename Room::Callback done) {
      own.PvPRoom->DeclineInvite(std::move(done));
    });
  }
  PvpGameResult ResignGame(const PvpGamePtr& game) override {
    return OnRoom(game, [](TGame& own, typename Room::Callback done) {
      own.PvPRoom->Resign(std::move(done));
    });
  }
  PvpGameResult UpdateGame(const PvpGamePtr& game, const GameUpdatePtr& gameUpdate) override {
    // The kind of update is found by casting. A null update fails both casts and ends in the
    // rejection at the bottom, as an update of a foreign type does.
    if (const auto* round = dynamic_cast<const TRoundData*>(gameUpdate.get())) {
      const TRoundData played = *round;
      return OnRoom(game, [this, played](TGame& own, typename Room::Callback done) {
        UpdateGameRound(own, played, std::move(done));
      });
    }
    if (const auto* end = dynamic_cast<const PlayerEndState*>(gameUpdate.get())) {
      auto* own = dynamic_cast<TGame*>(game.get());
      if (!own || !own->PvPRoom) return NotOurs(game);
      // Read before the end state is set, so that a damaged room refuses the update without being
      // changed.
      if (!ReadGame(*own->PvPRoom))
        return {game, Task<PvpGamePtr>::Rejected(Unreadable(*own->PvPRoom))};
      own->PvPRoom->SetMyEndState(end->EndState);
      // Read a second time so that the returned game is built after the change. SetMyEndState
      // takes no callback here, so the task is already resolved on return and says nothing about
      // an answer from the server.
      const PvpGamePtr fresh = ReadGame(*own->PvPRoom);
      if (!fresh) return {game, Task<PvpGamePtr>::Rejected(Unreadable(*own->PvPRoom))};
      return {fresh, Task<PvpGamePtr>::Resolved(fresh)};
    }
    return {game, Task<PvpGamePtr>::Rejected(
                      std::invalid_argument("Game update is not of correct type"))};
  }

  Task<PvpGamePtr> InviteToGame(std::int64_t playerToInviteUserId,
                                std::map<std::string, std::string> clientParameters) override {
    Promise<PvpGamePtr> promise;
    // Only the cached part of the answer is used and the fetch is not awaited. For a player not in
    // the cache the invitee starts as an empty Player, and setting the id afterwards still
    // addresses the invite to the right user.
    const auto invited =
        GetPlayerSystem().GetPlayer(playerToInviteUserId, {}, FetchPolicy::FetchOnCacheMiss);
    Player invitee = invited.CachedResult.value_or(Player());
    invitee.UserId = playerToInviteUserId;
    multiplayer::ClientParameters parameters;
    for (auto& [key, value] : clientParameters) parameters[key] = value;
    _adapter.CreateNewRoomAndInviteFriend(
        multiplayer::RoomTemplateName(TemplateName()), CreatePlayerStateData(),
        {CreateParticipantFromPlayer(invitee)}, parameters, Settle(promise));
    return promise;
  }

  Task<PvpGamePtr> StartRandomOpponentGame(MatchmakingParameters matchmakingParameters) override {
    Promise<PvpGamePtr> promise;
    multiplayer::ClientParameters parameters;
    for (auto& [key, value] :
         matchmakingParameters.ClientParameters.value_or(std::map<std::string, std::string>())) {
      parameters[key] = value;
    }
    // Quality and deviation matter only for a recording, while the local player's state is passed
    // only when matching against a human.
    switch (MatchmakerOpponentType()) {
      case OpponentType::Human:
        _adapter.StartSimpleTwoPlayerMatchmaking(
            multiplayer::MatchmakerTemplateName(MatchmakerTemplateName()),
            matchmakingParameters.Namespace, CreatePlayerStateData(), &parameters, Settle(promise));
        break;
      case OpponentType::Recording:
        _adapter.FindRoundBasedRecording(
            {multiplayer::RoomTemplateName(TemplateName())}, matchmakingParameters.Namespace,
            multiplayer::RecordingQualityPayload::Create(matchmakingParameters.Quality,
                                                         matchmakingParameters.Deviation),
            multiplayer::MatchmakerTemplateName(MatchmakerTemplateName()), parameters,
            Settle(promise));
        break;
      default:
        promise.Reject(std::invalid_argument("No matchmaking for that kind of opponent"));
    }
    return promise;
  }

  void OnTimerUpdate() override {}

  IPlayersSystem& GetPlayerSystem() const { return _adapter.GetPlayersSystem(); }
  // The default state when nobody gives one.
  TPlayerData CreatePlayerStateData() const {
    // The cast covers two cases at once: no state from the game system, and a state of another
    // type. Both give a default TPlayerData.
    const PlayerStatePtr state = _adapter.GetPvpGameSystem().CreatePlayerState(Name());
    const auto* own = dynamic_cast<const TPlayerData*>(state.get());
    return own ? *own : TPlayerData();
  }
  static multiplayer::ParticipantPtr CreateParticipantFromPlayer(const Player& player) {
    orbell::User user;
    user.UserId = player.UserId;
    user.Username = player.Username;
    return std::make_shared<multiplayer::RoomParticipant>(user);
  }
  void TriggerGamesRefreshed(const PvpGamePtr& game) {
    _adapter.GetPvpGameSystem().TriggerGameRefreshed(game);
  }

 protected:
  // Made by the game type, after its construction.
  void Register() { _adapter.GetPvpGameSystem().RegisterGameHandler(*this); }

 private:
  bool Accepts(const Room& room) const {
    // Kept in a variable because each call returns a new vector, and the iterator found must be
    // compared with the end of the same one.
    const auto accepted = AcceptedTemplates();
    return std::ranges::find(accepted, room.Snapshot()->Type()) != accepted.end();
  }
  std::vector<PvpGamePtr> Kept(const std::vector<RoomPtr>& rooms, std::set<GameStatus> statuses,
                               std::set<multiplayer::RoundStatus> roundStatuses = {}) {
    // An empty set of round statuses means no filter on rounds, which is how the invite lists use
    // it.
    std::vector<PvpGamePtr> games;
    for (const RoomPtr& room : rooms) {
      if (!Accepts(*room)) continue;
      try {
        // Reading the status can throw, so it is caught room by room: one damaged room is logged
        // and skipped, and the rest of the list survives.
        if (!roundStatuses.empty() && !roundStatuses.contains(room->GetStatus())) continue;
      } catch (const std::exception& error) {
        LeaveOut(*room, error);
        continue;
      }
      std::shared_ptr<TGame> game = ReadGame(*room);
      if (game && statuses.contains(game->GameStatus)) games.push_back(std::move(game));
    }
    return games;
  }
  // None for a room that the server listed damaged: it is left out of the lists, which show the
  // player's other games.
  std::shared_ptr<TGame> ReadGame(Room& room) {
    try {
      return room.GetGame(*this);
    } catch (const std::exception& error) {
      LeaveOut(room, error);
      return nullptr;
    }
  }
  static void LeaveOut(const Room& room, const std::exception& error) {
    CoreLogger::LogWarning(
        fmt::format("The room {} cannot be read as a game: {}", room.GetRoomId(), error.what()));
  }
  typename Room::Callback Settle(Promise<PvpGamePtr> promise) {
    return [promise, self = Handle<RoundBasedGameImplementation>(*this)](
               multiplayer::OrbellResult<RoomPtr> answer) {
      // The error is tested before the handle, so a failed request rejects the promise even when
      // the handler is gone. A room can only be read as a game while the handler exists.
      if (answer.HasError()) {
        promise.Reject(std::runtime_error(answer.Error().value_or("")));
      } else if (!self) {
        return;
      } else if (PvpGamePtr game = self->ReadGame(*answer.Result())) {
        promise.Resolve(std::move(game));
      } else {
        promise.Reject(Unreadable(*answer.Result()));
      }
    };
  }
  static PvpGameResult NotOurs(const PvpGamePtr& game) {
    return {game,
            Task<PvpGamePtr>::Rejected(std::invalid_argument("Game is not a round based game"))};
  }
  static std::runtime_error Unreadable(const Room& room) {
    return std::runtime_error(
        fmt::format("The room {} cannot be read as a game", room.GetRoomId()));
  }
  // A room that the server answered damaged takes no move: nothing is sent, and the move fails as
  // any refused one does.
  template <class Operation>
  PvpGameResult OnRoom(const PvpGamePtr& game, Operation operation) {
    // A null game, a game of another type and a game without a room all fail here, before anything
    // is sent.
    auto* own = dynamic_cast<TGame*>(game.get());
    if (!own || !own->PvPRoom) return NotOurs(game);
    if (!ReadGame(*own->PvPRoom))
      return {game, Task<PvpGamePtr>::Rejected(Unreadable(*own->PvPRoom))};
    Promise<PvpGamePtr> promise;
    operation(*own, Settle(promise));
    // Read again right after the operation, so the caller gets the game as the room shows it by
    // now, while the task waits for the answer. If the room has become unreadable, the game passed
    // in is returned instead.
    const PvpGamePtr predicted = ReadGame(*own->PvPRoom);
    return {predicted ? predicted : game, promise};
  }
  void UpdateGameRound(TGame& game, const TRoundData& round, typename Room::Callback done) {
    // PlayerRounds must not yet hold the round being played. With TotalRounds() at 3 and two
    // rounds in the list, 2 + 1 equals 3, so this round is the last and the quality goes with it;
    // with one round in the list, 2 differs from 3 and PlayRound is used.
    if (game.PvPRoom->IsRecordedGame() &&
        TotalRounds() == static_cast<int>(game.PlayerRounds.size()) + 1) {
      // The quality is sent as 32 bits, so a game type has to keep GetFinalQuality within that
      // range.
      const auto quality = static_cast<std::int32_t>(GetFinalQuality(game, round));
      game.PvPRoom->PlayRoundAndSubmitFinalGameQuality(round, quality, false, std::move(done));
    } else {
      game.PvPRoom->PlayRound(round, std::move(done));
    }
  }

  RoundBasedAdapter<TPlayerData, TRoundData, TGame> _adapter;
};

}  // namespace tessary::quenby
