// League rooms: a league matchmaker fills each room up to a maximum of participants, and inside
// it every participant has a score, by which the room's leaderboard is ordered.
#pragma once

#include <algorithm>

#include "backend/multiplayer/multiplayer_event_room.h"

namespace tessary::multiplayer {

// The score as it is sent: UpdateLeagueWithScore puts it into the command's generic payload.
// Neither number is checked against the other here, so the caller has to keep them consistent.
struct LeagueScoreUpdate {
  std::int64_t AddScore = 0;
  std::int64_t TotalScore = 0;
  bool operator==(const LeagueScoreUpdate&) const = default;
  // "LeagueScoreUpdate { AddScore = 5, TotalScore = 120 }"
  std::string ToString() const;
  void Describe(Fields& f) { f("AddScore", AddScore)("TotalScore", TotalScore); }
};

// The score as it is read: LeaderboardOf asks a participant's generic state for this type. The
// attribute asks for camel-case names in that payload.
struct LeagueScoreReport {
  static constexpr GenericPayloadAttribute<LeagueScoreReport> kGenericPayload{
      NameFormatting::CamelCase};
  std::int64_t Score = 0;
  void Describe(Fields& f) { f("Score", Score); }
};

struct LeagueLeaderboardEntry {
  // Declaring this constructor removes the default one, so an entry cannot exist without a user
  // and a score.
  LeagueLeaderboardEntry(std::int64_t userId, std::int64_t score) : UserId(userId), Score(score) {}
  std::int64_t UserId;
  std::int64_t Score;
  bool operator==(const LeagueLeaderboardEntry&) const = default;
  std::string ToString() const;
};

class LeagueCommands {
 public:
  // Fills both halves of one command: the score goes into the generic payload, the player state
  // into the byte payload. The league engine's UpdateParticipantState reads them from these same
  // places and throws when the generic one is missing.
  template <class TPlayerState>
  static CommandRequestPtr UpdateLeagueWithScore(const LeagueScoreUpdate& scoreReport,
                                                 const TPlayerState& playerState) {
    auto command = std::make_shared<CommonEngineCommandRequest>(
        std::string(CommandName::UpdateParticipantState));
    command->GenericPayload()->SetPayload(scoreReport);
    PayLoadExtensions::SetPayload(*command->Payload(), playerState);
    return command;
  }
};

// The invoker's state and generic state become the command's; it is not kept on the stack.
class LeaguePredictionMultiplayerEngine : public PredictionMultiplayerEngine {
 public:
  void UpdateParticipantState(PredictionCommandContext& context);

 protected:
  void DeclareHandlers(HandlerTable& table) const override;
};

// Highest first; equal scores keep the order of the participant states.
std::vector<LeagueLeaderboardEntry> LeaderboardOf(const IRoom& room);

template <class TPlayerState, class TSelf, class TBytePayload>
class LeagueRoom : public MultiplayerEventRoom<TPlayerState, TSelf, TBytePayload> {
  using Base = MultiplayerEventRoom<TPlayerState, TSelf, TBytePayload>;

 public:
  LeagueRoom(IMultiplayerMethods& multiplayerMethods, RoomPtr room)
      : Base(multiplayerMethods, std::move(room)) {}

  // Sorted anew from the current snapshot at each call; a list fetched earlier does not follow
  // later updates.
  std::vector<LeagueLeaderboardEntry> GetAllPlayerScoresInLeagueDescendingScore() const {
    return LeaderboardOf(*this->_room);
  }
  // Sends the score and the player state in one command, for the player and not for a clan. With
  // updateRoomWithResult false the callback still runs, but the server's room is not taken over
  // and this object stays on the snapshot taken at the end.
  void UpdateMyLeagueScore(const LeagueScoreUpdate& scoreUpdate, const TPlayerState& playerState,
                           typename Base::Callback callback, bool updateRoomWithResult) {
    this->_multiplayerMethods.InvokeEngineCommands(
        {.RoomId = this->_room->Id(),
         .InvokedCommands = InvokedCommands{Invoked(
             LeagueCommands::UpdateLeagueWithScore(scoreUpdate, playerState))}},
        std::nullopt, this->Answer(std::move(callback), updateRoomWithResult));
    // Has to follow the call above, because the prediction is made inside it; taken earlier, the
    // snapshot would still be the old room.
    this->TakePredictedSnapshot();
  }
};

namespace LeagueNames {
// Both the engine registration and IsLeague use this value, so the rooms listed as leagues are
// those the league engine is registered for.
inline constexpr std::string_view LeaguesGameType = "leagues";
inline constexpr std::string_view LeagueIdParameterName = "eventId";
inline constexpr std::string_view MaxParticipantsParameterName = "maxParticipants";
}  // namespace LeagueNames

template <class TPlayerState, class TRoomObject, class TBytePayload>
class LeagueBackend : public MultiplayerEventBackend<TPlayerState, TRoomObject, TBytePayload> {
  using Base = MultiplayerEventBackend<TPlayerState, TRoomObject, TBytePayload>;

 public:
  using RoomObject = std::shared_ptr<TRoomObject>;

  // The comma expression registers the league engine before the base class receives the rooms API.
  // The base constructor then registers its own engine under its own game type.
  LeagueBackend(IMultiplayerMethods& multiplayerMethods, std::string matchmakerTemplateName)
      : Base((RegisterEngine(), multiplayerMethods)),
        _matchmakerTemplateName(std::move(matchmakerTemplateName)) {}

  static bool IsLeague(const IRoom& room) {
    return room.GameType() == LeagueNames::LeaguesGameType;
  }
  // EventIdOf gives no value for a room without a game state or an event id, and an optional
  // without a value equals no string, so such a room never matches.
  static std::function<bool(const IRoom&)> IsSameLeagueId(std::string leagueId) {
    return
        [leagueId = std::move(leagueId)](const IRoom& room) { return EventIdOf(room) == leagueId; };
  }
  static bool OnlyStatusOngoing(const TRoomObject& room) {
    return room.GetStatus() == EventStatus::Ongoing;
  }

  // May answer before it returns, from the rooms already held.
  void GetOngoingLeague(const std::string& leagueId, int maxParticipants,
                        ResultCallback<RoomObject> callback) {
    // The held rooms come first: a league room with this id that has neither ended nor finished is
    // answered at once and no request is sent. maxParticipants matters only when the matchmaker is
    // asked below.
    const auto sameLeague = IsSameLeagueId(leagueId);
    for (const RoomPtr& room : this->_multiplayerMethods.CurrentRefreshResult().Rooms) {
      if (!IsLeague(*room) || !sameLeague(*room)) continue;
      RoomObject object = this->CreateRoom(room);
      if (!OnlyStatusOngoing(*object)) continue;
      if (callback) callback(OrbellResult<RoomObject>::CreateWithResult(std::move(object)));
      return;
    }
    ClientParameters client;
    client.insert_or_assign(std::string(LeagueNames::LeagueIdParameterName), leagueId);
    client.insert_or_assign(std::string(LeagueNames::MaxParticipantsParameterName),
                            std::to_string(maxParticipants));
    // The answer handler keeps a pointer to the rooms API and its own copies of the id and the
    // callback, but not this, so the backend may be gone when the answer comes.
    this->_multiplayerMethods.StartMatchmaking(
        {MatchmakerTemplateName(_matchmakerTemplateName),
         StartMatchmakingMatchmakerParameters{client, std::nullopt}},
        [methods = &this->_multiplayerMethods, leagueId,
         callback = std::move(callback)](OrbellResult<MatchmakingResult> answer) {
          if (!callback) return;
          if (answer.HasError())
            return callback(OrbellResult<RoomObject>::CreateWithError(answer.ErrorObject()));
          const MatchmakingResult& result = answer.Result();
          // A search that is still running has no room to hand over yet, so it is reported as an
          // error carrying the status, just as a failed one is.
          if (result.Status == MatchmakingStatus::Failed ||
              result.Status == MatchmakingStatus::Ongoing)
            return callback(OrbellResult<RoomObject>::CreateWithError(result.Status));
          if (result.Status != MatchmakingStatus::Done) return;
          const auto sameLeague = IsSameLeagueId(leagueId);
          for (const RoomPtr& room : result.UpdatedRooms) {
            if (IsLeague(*room) && sameLeague(*room))
              return callback(OrbellResult<RoomObject>::CreateWithResult(
                  std::make_shared<TRoomObject>(*methods, room)));
          }
          // Done without a league room of this id counts as a success with a null room, so callers
          // have to check the room as well as the error.
          callback(OrbellResult<RoomObject>::CreateWithResult(nullptr));
        });
  }

 private:
  // The local static runs the registration once for each instantiation of this template, however
  // many backends are constructed.
  static bool RegisterEngine() {
    static const bool registered = [] {
      PredictionMultiplayerEngine::RegisterEngine<LeaguePredictionMultiplayerEngine>(
          std::string(LeagueNames::LeaguesGameType));
      return true;
    }();
    return registered;
  }

  std::string _matchmakerTemplateName;
};

}  // namespace tessary::multiplayer
