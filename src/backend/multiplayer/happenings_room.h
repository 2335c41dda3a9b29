// Rooms of the scheduled happenings: a fixed matchmaker assigns one room per happening instance,
// language and namespace. The live events and the competitions derive their rooms from these.
#pragma once

#include "backend/multiplayer/multiplayer_event_room.h"

namespace tessary::multiplayer {

namespace HappeningsNames {
// These strings are the template name, the game type and the parameter keys used when joining.
// They are part of what is sent for matchmaking, so changing one changes which room is asked for.
inline constexpr std::string_view MatchmakerTemplate = "happenings_matchmaker_template";
inline constexpr std::string_view GameType = "happenings";
inline constexpr std::string_view InstanceId = "happeningsInstanceId";
inline constexpr std::string_view Namespace = "namespace";
inline constexpr std::string_view Locale = "locale";
}  // namespace HappeningsNames

// Adds no behaviour to the event room; it gives happenings a base type of their own. TSelf is
// passed on to the base class unchanged.
template <class TPlayerState, class TSelf, class TBytePayload>
class HappeningsRoom : public MultiplayerEventRoom<TPlayerState, TSelf, TBytePayload> {
 public:
  HappeningsRoom(IMultiplayerMethods& multiplayerMethods, RoomPtr room)
      : MultiplayerEventRoom<TPlayerState, TSelf, TBytePayload>(multiplayerMethods,
                                                                std::move(room)) {}
};

template <class TPlayerState>
struct HappeningsParticipant : MultiplayerEventParticipant<TPlayerState> {};

class HappeningsCommands : public MultiplayerEventCommands {};

// A distinct type, so that the happenings game type can be registered with its own prediction
// engine.
class HappeningsPredictionEngine : public MultiplayerEventPredictionMultiplayerEngine {};

// Finds and joins happening rooms, wrapping each in TRoomObject. That type must be constructible
// from the multiplayer methods and a RoomPtr.
template <class TPlayerState, class TRoomObject, class TBytePayload>
class HappeningsBackend {
 public:
  using RoomObject = std::shared_ptr<TRoomObject>;

  // The comma expression runs RegisterEngine() before the reference is bound, so the prediction
  // engine is registered before this backend can be used.
  explicit HappeningsBackend(IMultiplayerMethods& multiplayerMethods)
      : _multiplayerMethods((RegisterEngine(), multiplayerMethods)) {}

  // Looks through the rooms of the current refresh result without asking the server. The filter
  // sees the plain room, and an object is created just for those it accepts.
  std::vector<RoomObject> getAllConnectedHappeningRooms(
      const std::function<bool(const IRoom&)>& isWhatWeWant) const {
    std::vector<RoomObject> rooms;
    for (const RoomPtr& room : _multiplayerMethods.CurrentRefreshResult().Rooms) {
      if (isWhatWeWant(*room)) rooms.push_back(CreateRoom(room));
    }
    return rooms;
  }
  // Null when the current refresh result has no room with this id. Each call builds a new object,
  // so two calls for one room return different pointers.
  RoomObject GetRoom(const std::string& roomId) const {
    for (const RoomPtr& room : _multiplayerMethods.CurrentRefreshResult().Rooms) {
      if (room->Id() == roomId) return CreateRoom(room);
    }
    return nullptr;
  }
  // Joins without any initial command, optionally on behalf of a clan.
  void JoinHappening(const std::string& happeningInstanceId, const std::string& languageCode,
                     const std::string& happeningNamespace, std::optional<std::int64_t> clanId,
                     const std::optional<ClientParameters>& parameters,
                     ResultCallback<RoomObject> callback) {
    Join(JoinParameters(happeningInstanceId, languageCode, happeningNamespace, parameters),
         std::nullopt, clanId, std::move(callback));
  }
  // Sends the player's state along with the matchmaking request as its first command, so no
  // separate update is needed after joining. No clan can be given on this path.
  void JoinHappeningWithPlayerState(const std::string& happeningInstanceId,
                                    const std::string& languageCode,
                                    const std::string& happeningNamespace,
                                    const TPlayerState& playerState,
                                    const std::optional<ClientParameters>& parameters,
                                    ResultCallback<RoomObject> callback) {
    Join(JoinParameters(happeningInstanceId, languageCode, happeningNamespace, parameters),
         InvokedCommands{Invoked(MultiplayerEventCommands::CreatePlayerUpdateCommand(playerState))},
         std::nullopt, std::move(callback));
  }
  RoomObject CreateRoom(RoomPtr room) const {
    return std::make_shared<TRoomObject>(_multiplayerMethods, std::move(room));
  }

 private:
  // The instance, namespace and locale are written first, and the caller's own parameters are then
  // added to the same set.
  static ClientParameters JoinParameters(const std::string& instanceId, const std::string& language,
                                         const std::string& space,
                                         const std::optional<ClientParameters>& parameters) {
    ClientParameters client;
    client.insert_or_assign(std::string(HappeningsNames::InstanceId), instanceId);
    client.insert_or_assign(std::string(HappeningsNames::Namespace), space);
    client.insert_or_assign(std::string(HappeningsNames::Locale), language);
    if (parameters) {
      for (const auto& [key, value] : *parameters) AddParameter(client, key, value);
    }
    return client;
  }
  // Both ways of joining end here. The callback is adapted so that the caller receives a
  // TRoomObject instead of the assigned room.
  void Join(ClientParameters client, std::optional<InvokedCommands> commands,
            std::optional<std::int64_t> clanId, ResultCallback<RoomObject> callback) {
    _multiplayerMethods.StartMatchmaking(
        {MatchmakerTemplateName(std::string(HappeningsNames::MatchmakerTemplate)),
         StartMatchmakingMatchmakerParameters{std::move(client), std::move(commands)}},
        clanId, MapAssignedRoom<TRoomObject>(_multiplayerMethods, std::move(callback)));
  }
  static bool RegisterEngine() {
    // A static local is initialised once, even with several threads, so further backends of the
    // same type do not register again. Each set of template arguments has its own copy of it.
    static const bool registered = [] {
      PredictionMultiplayerEngine::RegisterEngine<HappeningsPredictionEngine>(
          std::string(HappeningsNames::GameType));
      return true;
    }();
    return registered;
  }

  // Held by reference, so the methods object must outlive this backend.
  IMultiplayerMethods& _multiplayerMethods;
};

}  // namespace tessary::multiplayer
