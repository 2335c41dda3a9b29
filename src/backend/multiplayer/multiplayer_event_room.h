// Rooms that a matchmaker fills with the players of one event: every participant keeps a typed
// player state in the room, and the room carries the event's start, end and finish times. The
// happening, league, live-event and competition rooms build on these classes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "backend/multiplayer/i_multiplayer_methods.h"
#include "backend/multiplayer/round_based_engines.h"

namespace tessary::multiplayer {

namespace CommandName {
inline constexpr std::string_view UpdateParticipantState = "update_participant_state";
}

namespace MatchmakingStatus {
inline constexpr std::string_view Done = "done";
inline constexpr std::string_view Failed = "failed";
inline constexpr std::string_view Ongoing = "ongoing";
}  // namespace MatchmakingStatus

// For a payload that a room kind does not have.
struct Unused {
  void Describe(Fields&) {}
};

namespace MultiplayerEventNames {
inline constexpr std::string_view GameType = "event_multiplayer";
inline constexpr std::string_view EndEvent = "end_event";
inline constexpr std::string_view Finished = "finished";
inline constexpr std::string_view EventId = "eventId";
inline constexpr std::string_view MaxParticipants = "maxParticipants";
}  // namespace MultiplayerEventNames

// The values follow the course of an event: it runs, then an end command appears on the stack,
// then the room's own status says finished. EventStatusOf makes the choice.
enum class EventStatus : int { Ongoing = 0, Ended = 1, Finished = 2 };

// The room-level state of an event, which GetDictionaryState takes from the generic half of the
// room's state. The names passed to Describe have to match the ones the payload uses.
struct EventDictionaryState {
  std::int64_t WillEndEventAtUtc = 0;
  std::int64_t WillFinishAtUtc = 0;
  std::int64_t StartedEventAtUtc = 0;
  void Describe(Fields& f) {
    f("WillEndEventAtUtc", WillEndEventAtUtc)("WillFinishAtUtc", WillFinishAtUtc);
    f("StartedEventAtUtc", StartedEventAtUtc);
  }
};

// Joins a member as the room lists it with the same user's decoded player state;
// GetAllParticipants pairs the two by user id.
template <class TPlayerState>
struct MultiplayerEventParticipant {
  TPlayerState State{};
  multiplayer::RoomParticipant RoomParticipant;
};

class MultiplayerEventCommands {
 public:
  // Carries the player state alone. The league engine throws on a command without a generic
  // payload, which is why scores are sent through LeagueCommands instead.
  template <class TPlayerState>
  static CommandRequestPtr CreatePlayerUpdateCommand(const TPlayerState& playerState) {
    auto command = std::make_shared<CommonEngineCommandRequest>(
        std::string(CommandName::UpdateParticipantState));
    PayLoadExtensions::SetPayload(*command->Payload(), playerState);
    return command;
  }
};

// Throws std::invalid_argument when a key is there already.
void AddParameter(ClientParameters& parameters, const std::string& key, std::string value);
// The first updated room with the result's room id.
RoomPtr AssignedRoom(const MatchmakingResult& result);

// Hands the callback a room object of the assigned room, or none when the result names none.
// Room objects need only the rooms API, which outlives the backend that asked.
template <class TRoomObject>
ResultCallback<MatchmakingResult> MapAssignedRoom(
    IMultiplayerMethods& methods, ResultCallback<std::shared_ptr<TRoomObject>> callback) {
  // The rooms API is held as a pointer and has to stay valid until the answer arrives, because the
  // room object is built only then.
  return
      [methods = &methods, callback = std::move(callback)](OrbellResult<MatchmakingResult> answer) {
        if (!callback) return;
        callback(answer.Select([methods](const MatchmakingResult& result) {
          const RoomPtr room = AssignedRoom(result);
          return room ? std::make_shared<TRoomObject>(*methods, room) : nullptr;
        }));
      };
}
// Reading the snapshot, which does not depend on the state types.
EventStatus EventStatusOf(const IRoom& room);
// Has no value when the room has no game state, and also when its client parameters hold no event
// id.
std::optional<std::string> EventIdOf(const IRoom& room);

// A typed view of one room. The snapshot in _room is not edited but replaced whole, by the
// predicted room right after a call and later by the server's answer. TSelf is the deriving class,
// so callbacks receive the concrete type. An object that makes calls must be owned by a
// shared_ptr, because Answer relies on shared_from_this.
template <class TPlayerState, class TSelf, class TBytePayload>
class MultiplayerEventRoom
    : public std::enable_shared_from_this<MultiplayerEventRoom<TPlayerState, TSelf, TBytePayload>> {
 public:
  using Callback = ResultCallback<std::shared_ptr<TSelf>>;

  // Only operator== and GetHashCode test the room for null; the other readers dereference it, so a
  // real room has to be given here.
  MultiplayerEventRoom(IMultiplayerMethods& multiplayerMethods, RoomPtr room)
      : _multiplayerMethods(multiplayerMethods), _room(std::move(room)) {}
  virtual ~MultiplayerEventRoom() = default;

  const std::string& GetRoomId() const { return _room->Id(); }
  const RoomPtr& Snapshot() const { return _room; }
  std::optional<std::string> GetEventId() const { return EventIdOf(*_room); }

  // Decodes the states afresh at each call and keys them by user id. A room without a game state
  // gives an empty map.
  std::map<std::int64_t, TPlayerState> GetAllPlayerStates() const {
    std::map<std::int64_t, TPlayerState> states;
    const GameStatePtr state = _room->GameState();
    if (!state) return states;
    for (const ParticipantStatePtr& participant :
         state->ParticipantStates()->GetAllParticipantState()) {
      // Empty bytes cannot be decoded as a player state, so a participant who has not sent one yet
      // is left out.
      if (participant->State()->Empty()) continue;
      states.emplace(participant->UserId(),
                     PayLoadExtensions::GetPayload<TPlayerState>(*participant->State()));
    }
    return states;
  }
  // Keeps the order of AllParticipants. Members 1, 2 and 3 with states for 1 and 3 give two
  // entries, so the size may be lower than the number of members.
  std::vector<MultiplayerEventParticipant<TPlayerState>> GetAllParticipants() const {
    const auto states = GetAllPlayerStates();
    std::vector<MultiplayerEventParticipant<TPlayerState>> participants;
    for (const RoomParticipant& participant : _room->AllParticipants()) {
      if (const auto found = states.find(participant.UserId()); found != states.end())
        participants.push_back({found->second, participant});
    }
    return participants;
  }
  EventStatus GetStatus() const { return EventStatusOf(*_room); }
  // Throws when the room has no game state or its room-level state is empty.
  const EventDictionaryState& GetDictionaryState() const {
    return HeldGameState().GenericState()->template GetPayload<EventDictionaryState>();
  }
  // This and the two getters below read the room-level state at each call, and throw under the
  // same conditions as GetDictionaryState.
  DateTime GetStartedAtTime() const {
    return Utils::ToDateTime(GetDictionaryState().StartedEventAtUtc);
  }
  DateTime GetEndTime() const { return Utils::ToDateTime(GetDictionaryState().WillEndEventAtUtc); }
  DateTime GetFinishTime() const { return Utils::ToDateTime(GetDictionaryState().WillFinishAtUtc); }
  // Decodes the byte half of the room-level state, where GetDictionaryState reads the generic
  // half. HeldGameState throws first when there is no game state at all.
  TBytePayload GetBytePayload() const {
    return PayLoadExtensions::GetPayload<TBytePayload>(*HeldGameState().State());
  }

  void UpdateMyPlayerState(const TPlayerState& playerState, Callback callback = {}) {
    InvokeCommandRequest(MultiplayerEventCommands::CreatePlayerUpdateCommand(playerState),
                         std::nullopt, std::move(callback));
  }
  // Sends a single command and moves this object on to the predicted room before returning. With a
  // clanId the clan is the participant; without one it is the player.
  void InvokeCommandRequest(CommandRequestPtr commandRequest, std::optional<std::int64_t> clanId,
                            Callback callback = {}) {
    _multiplayerMethods.InvokeEngineCommands(
        {.RoomId = _room->Id(),
         .InvokedCommands = InvokedCommands{Invoked(std::move(commandRequest))}},
        clanId, Answer(std::move(callback), true));
    // Comes after the call, since the prediction is made inside it. From here until the answer
    // arrives the object may show a state the server has not confirmed.
    TakePredictedSnapshot();
  }
  void Leave(Callback callback = {}) {
    _multiplayerMethods.LeaveRoom({.RoomId = _room->Id()}, Answer(std::move(callback), true));
    // If the held rooms no longer contain this one, nothing matches and the last snapshot stays,
    // so the id and the states can still be read after leaving.
    TakePredictedSnapshot();
  }

  // Identity by room id and concrete class.
  bool operator==(const MultiplayerEventRoom& other) const {
    // typeid looks at the concrete class behind each reference, so two kinds of room object over
    // the same id are unequal. An object without a room id equals nothing, itself included.
    return _room && !_room->Id().empty() && other._room && typeid(*this) == typeid(other) &&
           _room->Id() == other._room->Id();
  }
  // Equal objects share their id and therefore their hash, as hashed containers require. Objects
  // without an id all get 0.
  std::size_t GetHashCode() const {
    return _room && !_room->Id().empty() ? std::hash<std::string>()(_room->Id()) : 0;
  }

 protected:
  // An answer may bring a room without its state: reading it is then an error, not a crash.
  const IMultiplayerGameState& HeldGameState() const {
    const GameStatePtr state = _room->GameState();
    if (!state) throw std::logic_error(fmt::format("The room {} has no game state", _room->Id()));
    return *state;
  }
  // The static cast is unchecked and holds only when TSelf is the class that derives from this
  // base.
  std::shared_ptr<TSelf> Me() { return std::static_pointer_cast<TSelf>(this->shared_from_this()); }
  // Matches by id and not by pointer, because a prediction may replace the room with a new object
  // under the same id.
  void TakePredictedSnapshot() {
    for (const RoomPtr& room : _multiplayerMethods.CurrentRefreshResult().Rooms) {
      if (room->Id() == _room->Id()) {
        _room = room;
        return;
      }
    }
  }
  // Wraps the caller's callback into one for a room answer. The lambda owns self, so this object
  // lives until the answer has been handled, even if the caller has let go of it.
  ResultCallback<RoomPtr> Answer(Callback callback, bool takeResult) {
    return [self = Me(), callback = std::move(callback), takeResult](OrbellResult<RoomPtr> answer) {
      // An error or an answer without a room leaves the snapshot alone. The swap comes before the
      // callback, so that the callback already reads the new room.
      if (takeResult && !answer.HasError() && answer.Result()) self->_room = answer.Result();
      if (callback) callback(answer.Select([&](const RoomPtr&) { return self; }));
    };
  }

  IMultiplayerMethods& _multiplayerMethods;
  RoomPtr _room;
};

// Lists, joins and peeks at event rooms and wraps them as TRoomObject. It stores no rooms itself:
// lookups go through the current refresh result, and each one makes a new object, so two lookups
// of one room differ as pointers and have to be compared by value.
template <class TPlayerState, class TRoomObject, class TBytePayload>
class MultiplayerEventBackend {
 public:
  using RoomObject = std::shared_ptr<TRoomObject>;

  // The comma expression registers the prediction engine and then yields the reference, so the
  // engine is in place before this backend makes its first room call.
  explicit MultiplayerEventBackend(IMultiplayerMethods& multiplayerMethods)
      : _multiplayerMethods((RegisterEngine(), multiplayerMethods)) {}
  virtual ~MultiplayerEventBackend() = default;

  std::vector<RoomObject> GetAllEvents() const {
    std::vector<RoomObject> rooms;
    for (const RoomPtr& room : _multiplayerMethods.CurrentRefreshResult().Rooms) {
      // The test is virtual, so a derived backend for another game type decides here which rooms
      // it lists.
      if (IsEventBased(*room)) rooms.push_back(CreateRoom(room));
    }
    return rooms;
  }
  // Goes by the id alone, without IsEventBased, so the id should be that of a room TRoomObject can
  // read. Null means the room is not among the held ones.
  RoomObject GetRoom(const std::string& roomId) const {
    for (const RoomPtr& room : _multiplayerMethods.CurrentRefreshResult().Rooms) {
      if (room->Id() == roomId) return CreateRoom(room);
    }
    return nullptr;
  }
  // Answers with the room id only, not with a room object. An extra parameter named eventId or
  // maxParticipants throws from AddParameter before anything is sent.
  void CustomJoinMultiplayerEvent(
      const std::string& matchmakerName, const std::string& eventId, std::int64_t maxParticipants,
      ResultCallback<std::string> callback,
      const std::optional<ClientParameters>& parameters = std::nullopt) {
    ClientParameters client = JoinParameters(eventId, maxParticipants);
    if (parameters) {
      for (const auto& [key, value] : *parameters) AddParameter(client, key, value);
    }
    _multiplayerMethods.StartMatchmaking(
        {MatchmakerTemplateName(matchmakerName),
         StartMatchmakingMatchmakerParameters{client, std::nullopt}},
        [callback = std::move(callback)](OrbellResult<MatchmakingResult> answer) {
          if (callback)
            callback(answer.Select([](const MatchmakingResult& result) { return result.RoomId; }));
        });
  }
  // The player state travels as a command inside the matchmaking request, so no second call is
  // needed once the room is known.
  void CustomJoinMultiplayerEventAndUpdateState(const std::string& matchmakerName,
                                                const std::string& eventId,
                                                std::int64_t maxParticipants,
                                                const TPlayerState& playerState,
                                                ResultCallback<RoomObject> callback) {
    _multiplayerMethods.StartMatchmaking(
        {MatchmakerTemplateName(matchmakerName),
         StartMatchmakingMatchmakerParameters{
             JoinParameters(eventId, maxParticipants),
             InvokedCommands{
                 Invoked(MultiplayerEventCommands::CreatePlayerUpdateCommand(playerState))}}},
        MapAssigned(std::move(callback)));
  }
  // Sends the event id without a participant limit. The answer is not added to the held rooms, so
  // GetRoom finds a peeked room only if it was held already.
  void CustomPeekMultiplayerEvent(const std::string& matchmakerName, const std::string& eventId,
                                  ResultCallback<RoomObject> callback) {
    ClientParameters client;
    client.insert_or_assign(std::string(MultiplayerEventNames::EventId), eventId);
    _multiplayerMethods.PeekMatchmaking(
        {MatchmakerTemplateName(matchmakerName),
         StartMatchmakingMatchmakerParameters{client, std::nullopt}},
        MapAssigned(std::move(callback)));
  }
  RoomObject CreateRoom(RoomPtr room) const {
    return std::make_shared<TRoomObject>(_multiplayerMethods, std::move(room));
  }
  virtual bool IsEventBased(const IRoom& room) const {
    return room.GameType() == MultiplayerEventNames::GameType;
  }

 protected:
  // Client parameters are text: event "e7" with a limit of 50 becomes eventId = "e7" and
  // maxParticipants = "50".
  static ClientParameters JoinParameters(const std::string& eventId, std::int64_t maxParticipants) {
    ClientParameters client;
    client.insert_or_assign(std::string(MultiplayerEventNames::EventId), eventId);
    client.insert_or_assign(std::string(MultiplayerEventNames::MaxParticipants),
                            std::to_string(maxParticipants));
    return client;
  }
  ResultCallback<MatchmakingResult> MapAssigned(ResultCallback<RoomObject> callback) {
    return MapAssignedRoom<TRoomObject>(_multiplayerMethods, std::move(callback));
  }

  IMultiplayerMethods& _multiplayerMethods;

 private:
  static bool RegisterEngine() {
    // Initialised once per instantiation of the template, so further backends of the same types do
    // not register again.
    static const bool registered = [] {
      PredictionMultiplayerEngine::RegisterEngine<MultiplayerEventPredictionMultiplayerEngine>(
          std::string(MultiplayerEventNames::GameType));
      return true;
    }();
    return registered;
  }
};

}  // namespace tessary::multiplayer
