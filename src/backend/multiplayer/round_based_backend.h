// The entry to round-based games: lists the player's games and invitations as typed rooms,
// creates a game with its invitations, matches two players or finds a recording to play against,
// and refreshes the rooms on every push for "multiplayer", on request and, if asked, at an
// interval.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/connector/push/observable_handler.h"
#include "backend/multiplayer/round_based_engines.h"
#include "backend/multiplayer/round_based_room.h"

namespace tessary::multiplayer {

// A matchmaking answer whose rooms are already typed. The ids and the status are copied, and the
// mapper turns each updated room into a round object, in the order of the answer.
template <class TRoundObject>
struct RoundBasedMatchmakingResult {
  using MatchmakingResponseRoomMapper = std::function<std::shared_ptr<TRoundObject>(
      RoomPtr room, std::optional<RoomParticipant> inviterOrInvitee)>;

  RoundBasedMatchmakingResult(const MatchmakingResult& result,
                              const MatchmakingResponseRoomMapper& mapper)
      : Status(result.Status), RoomId(result.RoomId), MatchId(result.MatchId) {
    // A matchmaking answer names no inviter or invitee, so the mapper gets nullopt and must cope
    // with it.
    for (const RoomPtr& room : result.UpdatedRooms)
      UpdatedRooms.push_back(mapper(room, std::nullopt));
  }

  std::string Status, RoomId, MatchId;
  std::vector<std::shared_ptr<TRoundObject>> UpdatedRooms;
};

// What does not depend on the game's types.
class RoundBasedBackendBase : public Owner {
 public:
  static constexpr std::string_view ObservedPath = "multiplayer";
  static constexpr std::string_view RoundBasedGameType = "round_based";
  // Both game types pass IsRoundBased, and RegisterEngines ties each to its own prediction engine.
  // A further type would need a place in both.
  static constexpr std::string_view RecordedGameType = "recorded_round_based";
  static constexpr std::string_view RecordingMatchmaker = "bucketed_quality_matchmaker";
  static constexpr std::string_view RecordingFailed = "request for recording failed";
  static constexpr std::string_view MatchmakingFailed = "request for matchmaking failed";
  // Answers a recording search without updated rooms, and also a two-player matchmaking in which
  // no updated room carries the id of the answer.
  static constexpr std::string_view NoRecordedRoom =
      "didn't get a recorded room from server, this should never happen!";

  // Throws std::invalid_argument for an interval without a provider.
  RoundBasedBackendBase(IMultiplayerMethods& multiplayerMethods,
                        orbell::ClientPushHandler& pushHandler,
                        std::optional<float> autoRefreshInSec,
                        IMotorEventsProvider* motorEventsProvider);
  ~RoundBasedBackendBase() override;

  static bool IsRoundBased(const IRoom& room);
  void Refresh();
  void PauseAutomaticRefresh() {
    if (_refreshObservableHandler) _refreshObservableHandler->Pause();
  }
  void UnpauseAutomaticRefresh() {
    if (_refreshObservableHandler) _refreshObservableHandler->Unpause();
  }
  virtual void Dispose();

  // Raised when a refresh started by the handler has answered, whether it succeeded or not.
  // Listeners read the current rooms from the getters, as the event carries no data.
  Event<> OnRefresh;

 protected:
  // The matchmaker's parameters for a recording of one of these templates.
  static ClientParameters RecordingParameters(const std::vector<RoomTemplateName>& templates,
                                              const std::string& recordingNamespace,
                                              const RecordingQualityPayload& quality,
                                              ClientParameters clientParameters);

  // Held by reference, so it must outlive this backend.
  IMultiplayerMethods& _multiplayerMethods;
  // Null after Dispose, which is why the methods above test it first.
  std::unique_ptr<orbell::ObservableHandler> _refreshObservableHandler;
};

// The typed face of the base. TRoundObject must be constructible from the multiplayer methods and
// a RoomPtr and offer Id and GetStatus; TPlayerState must be accepted by CreateJoinCommand.
// Nothing is cached here: the getters build new round objects from the current refresh result at
// every call, so two calls give different objects for the same room.
template <class TPlayerState, class TRoundPayload, class TRoundObject>
class RoundBasedBackend : public RoundBasedBackendBase {
 public:
  using RoomObject = std::shared_ptr<TRoundObject>;
  using Callback = ResultCallback<RoomObject>;

  // The comma expression runs RegisterEngines before the base constructor, because that
  // constructor already sends the first refresh notification, and the engines should be known
  // before rooms come in.
  RoundBasedBackend(IMultiplayerMethods& multiplayerMethods, orbell::ClientPushHandler& pushHandler,
                    std::optional<float> autoRefreshInSec = std::nullopt,
                    IMotorEventsProvider* motorEventsProvider = nullptr)
      : RoundBasedBackendBase((RegisterEngines(), multiplayerMethods), pushHandler,
                              autoRefreshInSec, motorEventsProvider) {}

  std::vector<RoomObject> GetAllSentInvites() const {
    std::vector<RoomObject> rooms;
    for (const SentInvite& invite : _multiplayerMethods.CurrentRefreshResult().SentInvites) {
      if (IsRoundBased(*invite.Room)) rooms.push_back(CreateRoundBasedRoom(invite.Room));
    }
    return rooms;
  }
  std::vector<RoomObject> GetAllReceivedInvites() const {
    std::vector<RoomObject> rooms;
    for (const ReceivedInvite& invite :
         _multiplayerMethods.CurrentRefreshResult().ReceivedInvites) {
      if (IsRoundBased(*invite.Room)) rooms.push_back(CreateRoundBasedRoom(invite.Room));
    }
    return rooms;
  }
  // The sent invitations, then the player's other rooms that were not declined.
  std::vector<RoomObject> GetAllCurrentRooms() const {
    std::vector<RoomObject> rooms = GetAllSentInvites();
    std::set<std::string> listed;
    // A room can stand both among the sent invitations and in the room list, so the ids already
    // listed are remembered to keep it from appearing twice.
    for (const RoomObject& room : rooms) listed.insert(room->Id());
    for (const RoomPtr& room : _multiplayerMethods.CurrentRefreshResult().Rooms) {
      if (!IsRoundBased(*room) || listed.contains(room->Id())) continue;
      RoomObject object = CreateRoundBasedRoom(room);
      // The status is known only on the round object, so it is built first and then perhaps
      // dropped. With a sent invitation A and the rooms A, B (declined) and C, the list is A, C.
      // Sent invitations do not pass this test.
      if (object->GetStatus() != RoundStatus::Declined) rooms.push_back(std::move(object));
    }
    return rooms;
  }
  // Builds all three lists before it searches them, so it costs far more than a lookup. Returns
  // null for an unknown id. A declined room is found only if it is still among the sent or
  // received invitations.
  RoomObject GetRoom(const std::string& roomId) const {
    for (const auto& list : {GetAllSentInvites(), GetAllReceivedInvites(), GetAllCurrentRooms()}) {
      for (const RoomObject& room : list) {
        if (room->Id() == roomId) return room;
      }
    }
    return nullptr;
  }
  // Does not check the game type: the getters filter with IsRoundBased beforehand, while rooms
  // from creation and matchmaking answers come here unfiltered.
  RoomObject CreateRoundBasedRoom(RoomPtr room) const {
    return std::make_shared<TRoundObject>(_multiplayerMethods, std::move(room));
  }

  void CreateNewRoomAndInviteFriend(const RoomTemplateName& roomTemplate,
                                    const TPlayerState& playerState,
                                    const std::vector<ParticipantPtr>& invitees,
                                    const std::optional<ClientParameters>& clientParameters,
                                    Callback callback) {
    // The invite command takes plain user ids, while the room parameter takes the participants
    // themselves, so both forms are sent.
    std::vector<std::int64_t> ids;
    for (const ParticipantPtr& invitee : invitees) ids.push_back(invitee->UserId());
    _multiplayerMethods.CreateRoom(
        {.RoomTemplateName = roomTemplate,
         .Invitees = invitees,
         .GameInitParameter =
             CreateRoomGameInitParameter{clientParameters.value_or(ClientParameters())},
         .InvokedCommands =
             InvokedCommands{Invoked(RoundBasedCommands::CreateJoinCommand(playerState)),
                             Invoked(RoundBasedCommands::CreateInviteCommand(ids))}},
        [this, life = Life(), callback = std::move(callback)](OrbellResult<RoomPtr> answer) {
          // The life token comes first, since the code below uses this. After the backend is gone
          // the callback is not called at all, so callers must not wait for it.
          if (!life || !callback) return;
          callback(
              answer.Select([this](const RoomPtr& room) { return CreateRoundBasedRoom(room); }));
        });
  }

  // Searches with the default recording matchmaker and no extra client parameters.
  void FindRoundBasedRecording(const std::vector<RoomTemplateName>& roomTemplates,
                               const std::string& recordingNamespace,
                               const RecordingQualityPayload& quality, Callback callback) {
    FindRoundBasedRecording(roomTemplates, recordingNamespace, quality,
                            MatchmakerTemplateName(std::string(RecordingMatchmaker)), {},
                            std::move(callback));
  }
  void FindRoundBasedRecording(const std::vector<RoomTemplateName>& roomTemplates,
                               const std::string& recordingNamespace,
                               const RecordingQualityPayload& quality,
                               const MatchmakerTemplateName& matchmaker,
                               const ClientParameters& clientParameters, Callback callback) {
    // The trailing empty braces leave the commands unset: a recording search sends no join
    // command, unlike the two-player matchmaking below. RecordingParameters works on a copy, so
    // the caller's map stays as it was.
    StartMatchmakingParameters parameters{
        .MatchmakerTemplateName = matchmaker,
        .MatchmakerParameters = StartMatchmakingMatchmakerParameters{
            RecordingParameters(roomTemplates, recordingNamespace, quality, clientParameters), {}}};
    _multiplayerMethods.StartMatchmaking(parameters, [this, life = Life(),
                                                      callback = std::move(callback)](
                                                         OrbellResult<MatchmakingResult> answer) {
      if (!life || !callback) return;
      // The caller gets this fixed text in place of the error in the answer.
      if (answer.HasError())
        return callback(OrbellResult<RoomObject>::CreateWithError(std::string(RecordingFailed)));
      const MatchmakingResult& result = answer.Result();
      if (result.UpdatedRooms.empty())
        return callback(OrbellResult<RoomObject>::CreateWithError(std::string(NoRecordedRoom)));
      // Only the first updated room is used; any others and the answer's RoomId are ignored.
      callback(OrbellResult<RoomObject>::CreateWithResult(
          CreateRoundBasedRoom(result.UpdatedRooms.front())));
    });
  }

  // The caller's map, when given, gains the pool id.
  void StartSimpleTwoPlayerMatchmaking(const MatchmakerTemplateName& matchmaker,
                                       const std::string& poolId, const TPlayerState& playerState,
                                       ClientParameters* clientParameters, Callback callback) {
    ClientParameters own;
    // With a caller's map this is an alias, so the pool id is written into that map and replaces
    // an earlier one. Without one the local map serves. Either way the request holds its own copy,
    // so the local map may end with this function.
    ClientParameters& parameters = clientParameters ? *clientParameters : own;
    parameters.insert_or_assign("poolId", poolId);
    _multiplayerMethods.StartMatchmaking(
        {.MatchmakerTemplateName = matchmaker,
         .MatchmakerParameters =
             StartMatchmakingMatchmakerParameters{
                 parameters,
                 InvokedCommands{Invoked(RoundBasedCommands::CreateJoinCommand(playerState))}}},
        [this, life = Life(),
         callback = std::move(callback)](OrbellResult<MatchmakingResult> answer) {
          if (!life || !callback) return;
          if (answer.HasError())
            return callback(
                OrbellResult<RoomObject>::CreateWithError(std::string(MatchmakingFailed)));
          const MatchmakingResult& result = answer.Result();
          for (const RoomPtr& room : result.UpdatedRooms) {
            // Picks the room by id, not by position: with updated rooms "a" and "b" and the RoomId
            // "b", the second is returned. An empty RoomId matches nothing, so the loop falls
            // through to the error below.
            if (!result.RoomId.empty() && room->Id() == result.RoomId)
              return callback(
                  OrbellResult<RoomObject>::CreateWithResult(CreateRoundBasedRoom(room)));
          }
          callback(OrbellResult<RoomObject>::CreateWithError(std::string(NoRecordedRoom)));
        });
  }

 private:
  // The static local runs the registration once for each instantiation of this template, however
  // many backends are built, and its initialisation is thread-safe. The returned value exists only
  // to give the static something to hold.
  static bool RegisterEngines() {
    static const bool registered = [] {
      PredictionMultiplayerEngine::RegisterEngine<RoundBasedPredictionMultiplayerEngine>(
          std::string(RoundBasedGameType));
      PredictionMultiplayerEngine::RegisterEngine<RoundBasedRecordedPredictionMultiplayerEngine>(
          std::string(RecordedGameType));
      return true;
    }();
    return registered;
  }
};

}  // namespace tessary::multiplayer
