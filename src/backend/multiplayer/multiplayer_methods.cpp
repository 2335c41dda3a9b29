/*
 * Carries out room operations by queueing server requests and keeping _current, the result from
 * which the rooms are read. Inviting, declining, joining, leaving and engine commands first put a
 * predicted result in _current and then queue the request, so the change shows before the server
 * answers. Starting matchmaking and creating a room make no prediction and extend _current once
 * the answer is in. A refresh tells the server what the cache holds, merges and stores the answer,
 * and replaces _current with it. A logout leaves an empty result.
 */
#include "backend/multiplayer/multiplayer_methods.h"

#include <fmt/format.h>

#include "backend/connector/support/utils.h"
#include "backend/multiplayer/refresh_cache.h"
#include "backend/multiplayer/room_state_json.h"
#include "backend/multiplayer/state_merge.h"
#include "platform/core/random/guid.h"

namespace tessary::multiplayer {

using namespace orbell;

namespace {

constexpr std::string_view kRefreshTag = "MultiplayerMethods.Refresh";
// Lets the server apply an engine command once, however often a kept request is replayed.
constexpr std::string_view kRequestIdTrack = "room_request_id";

std::vector<KeyValue> KeyValuesOf(const ClientParameters& parameters) {
  return orbell::Utils::ToKeyValueArray(parameters);
}

std::vector<std::int64_t> UserIdsOf(const std::vector<ParticipantPtr>& participants) {
  std::vector<std::int64_t> ids;
  for (const ParticipantPtr& participant : participants) ids.push_back(participant->UserId());
  return ids;
}

// Keeps the order of the commands; no commands at all give an empty list. A payload field is set
// only when the request has that payload. Generic payloads become JSON text and bytes become
// base64, so the bytes 01 02 travel as "AQI=".
std::vector<EngineCommand> ToEngineCommands(const std::optional<InvokedCommands>& commands) {
  std::vector<EngineCommand> engineCommands;
  if (!commands) return engineCommands;
  for (const AsyncInvokedCommand& invoked : *commands) {
    const IEngineCommandRequest& request = *invoked.EngineCommandRequest;
    EngineCommand command{.Command = request.Command()};
    if (!request.GenericPayload()->Empty())
      command.GenericPayload = WriteJson(request.GenericPayload()->GetPayloadDictionary());
    if (!request.Payload()->Empty()) command.Payload = ToBase64(request.Payload()->GetByteArray());
    engineCommands.push_back(std::move(command));
  }
  return engineCommands;
}

std::optional<MatchmakerParameters> MatchmakerParametersOf(
    const StartMatchmakingParameters& parameters) {
  if (!parameters.MatchmakerParameters) return std::nullopt;
  return MatchmakerParameters{
      .ClientParameters = KeyValuesOf(parameters.MatchmakerParameters->ClientParameters),
      .Commands = ToEngineCommands(parameters.MatchmakerParameters->Commands)};
}

// Completes the per-command responses, for success and failure alike. IsReceived becomes true in
// both cases, so a command's callback has to look at IsRejected to tell them apart. A connector
// error "timeout" gives the reason "connector error: timeout".
void HandleResponseForCommands(const std::optional<InvokedCommands>& commands,
                               const ErrorPtr& error) {
  if (!commands) return;
  for (const AsyncInvokedCommand& invoked : *commands) {
    const auto& response = invoked.AsyncEngineCommandResponse;
    // The response object is optional: a command without one has nobody waiting for it.
    if (!response) continue;
    if (error) {
      response->IsRejected = true;
      response->Reason = "connector error: " + error->Message;
    }
    response->IsReceived = true;
    response->InvokeCallback();
  }
}

// The one place that allows for a callback that was left out, so the operations can answer without
// testing it.
template <class T>
void Deliver(const ResultCallback<T>& callback, OrbellResult<T> result) {
  if (callback) callback(std::move(result));
}

// Copies the error under its concrete type, so that it outlives the catch block it came from. The
// Error handler has to stay last, as it would also catch the derived types and cut them down to
// the base. Anything that is not an Error passes through.
ErrorPtr CopyOfError(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const ServerError& error) {
    return std::make_shared<ServerError>(error);
  } catch (const ConnectorError& error) {
    return std::make_shared<ConnectorError>(error);
  } catch (const Error& error) {
    return std::make_shared<Error>(error);
  }
}

}  // namespace

// One event for all instances, created on first use, so subscribers are not tied to the life of a
// single MultiplayerMethods.
Event<const RefreshResult&>& MultiplayerMethods::OnNewRefreshResult() {
  static Event<const RefreshResult&> event;
  return event;
}

MultiplayerMethods::MultiplayerMethods(IQueueExecutor& queueExecutor, OrbellCache& orbellCache)
    : _queueExecutor(queueExecutor),
      _orbellCache(orbellCache),
      _cacheManager(Seconds(0), std::string(kRefreshTag)) {
  // Comes before the cache read below, which already asks for a stored refresh response.
  _orbellCache.RegisterCacheSerializerV2(
      std::make_shared<MultiplayerRefreshResponseCacheSerializer>());
  // Starts from the rooms kept in the cache, so there may be something to show before the first
  // refresh. With nothing cached this is an empty result and not a null pointer.
  _current = std::make_shared<RefreshResult>(GetCachedRefreshResponse());
}

// Runs before any member is destroyed. The requests are queued with *this, and several of their
// handlers use this object's members.
MultiplayerMethods::~MultiplayerMethods() { EndLifetime(); }

// The key comes from a default-made response, so there is one entry for the whole refresh. Callers
// get a response in any case, an empty one when nothing is cached.
MultiplayerRefreshResponse MultiplayerMethods::GetCachedRefreshResponse() {
  return _orbellCache
      .GetCacheEntry<MultiplayerRefreshResponse>(MultiplayerRefreshResponse().CacheIdentifier())
      .value_or(MultiplayerRefreshResponse());
}

// Describes the held copy of a room by its timestamps, for the room, its game data and each
// participant, without sending the content itself.
RoomCacheEntryMultiplayerRequest MultiplayerMethods::createCacheEntry(MultiplayerRoom& room) {
  RoomCacheEntryMultiplayerRequest entry;
  for (const auto& participant : room.Participants)
    entry.CachedParticipants.push_back({participant.UserId, participant.Timestamp});
  entry.GameDataCacheTimestamps = {room.GameStateUpdatedTimestamp,
                                   room.LatestCommandInvocationTimestamp};
  entry.RoomId = room.Id;
  entry.CacheKey = room.CacheKey;
  entry.CacheTimestamp = room.CacheTimestamp;
  return entry;
}

MultiplayerRoom MultiplayerMethods::StripRoom(const MultiplayerRoom& room) {
  MultiplayerRoom stripped;
  stripped.Id = room.Id;
  // The key is the room id, which is also the key InvokeEngineCommands uses to look up a cached
  // room.
  stripped.CacheKey = room.Id;
  stripped.CacheTimestamp = room.CacheTimestamp;
  return stripped;
}

// A prediction needs a result to start from and a player to act for; a user id of 0 means nobody
// is logged in.
bool MultiplayerMethods::CanDoPredictions() const { return _current && GetSelfUserId() != 0; }

// Swaps in a new object instead of changing the old one, so whoever shares the old pointer keeps
// an unchanged result. A plain reference into it lasts only as long as someone still holds that
// pointer.
void MultiplayerMethods::SetCurrent(RefreshResult result) {
  _current = std::make_shared<RefreshResult>(std::move(result));
}

// Runs at once, before the caller queues its request. The new result is stored only after the
// prediction has returned, so one that throws leaves _current as it was; the error is logged and
// the request is still sent.
void MultiplayerMethods::Predict(
    const std::function<RefreshResult(const RefreshResult&)>& prediction) {
  if (!CanDoPredictions()) return;
  try {
    SetCurrent(prediction(*_current));
  } catch (const std::exception& error) {
    CoreLogger::LogError("could not do prediction, error", LogTag);
    CoreLogger::LogException(error, LogTag);
  }
}

// The shared path for inviting, declining, joining and leaving. The answer does not touch
// _current, so a predicted change stays until another update replaces the result.
template <class Request>
void MultiplayerMethods::SendRoomRequest(Request request, std::optional<InvokedCommands> commands,
                                         ResultCallback<RoomPtr> callback) {
  // Has to come before the commands are moved into the handler below.
  request.Commands = ToEngineCommands(commands);
  _queueExecutor.QueueRequest(std::move(request), *this,
                              [commands = std::move(commands), callback = std::move(callback)](
                                  std::optional<MultiplayerRoomResponse> answer, ErrorPtr error) {
                                // The commands' own callbacks run before the operation's callback,
                                // on success and on error.
                                HandleResponseForCommands(commands, error);
                                if (error)
                                  return Deliver(callback,
                                                 OrbellResult<RoomPtr>::CreateWithError(error));
                                // An answer without a room is still a success, delivered with a
                                // null pointer.
                                RoomPtr room;
                                if (answer && answer->Room)
                                  room = std::make_shared<RoomFromOrbellConnector>(*answer->Room);
                                Deliver(callback, OrbellResult<RoomPtr>::CreateWithResult(room));
                              });
}

void MultiplayerMethods::StartMatchmaking(const StartMatchmakingParameters& parameters,
                                          std::optional<std::int64_t> clanId,
                                          ResultCallback<MatchmakingResult> callback) {
  RequestStartMatchmaking request;
  // The clan stands in as participant when one is given; otherwise it is the logged-in player.
  request.ParticipantId = clanId.value_or(GetSelfUserId());
  request.MatchmakerTemplateName = parameters.MatchmakerTemplateName.Identifier;
  request.MatchmakerParameters = MatchmakerParametersOf(parameters);
  _queueExecutor.QueueRequest(
      std::move(request), *this,
      [this, callback = std::move(callback)](std::optional<MatchmakingResponse> answer,
                                             ErrorPtr error) {
        if (error)
          return Deliver(callback, OrbellResult<MatchmakingResult>::CreateWithError(error));
        const MatchmakingResponse response = answer.value_or(MatchmakingResponse());
        // Copied when the answer arrives and not when the request is made, so changes that other
        // operations made in between are kept.
        RefreshResult extended = RefreshResult::CopyOf(*_current);
        // Old views of the updated rooms go first, so that no id is held twice. Held rooms A and B
        // with an answer of B and C end up as A, new B, C.
        std::erase_if(extended.Rooms, [&](const RoomPtr& room) {
          return std::ranges::any_of(response.UpdatedRooms, [&](const MultiplayerRoom& updated) {
            return updated.Id == room->Id();
          });
        });
        for (const MultiplayerRoom& updated : response.UpdatedRooms)
          extended.Rooms.push_back(std::make_shared<RoomFromOrbellConnector>(updated));
        SetCurrent(std::move(extended));
        // Delivered after SetCurrent, so a callback that looks through the held rooms finds the
        // new ones.
        Deliver(callback,
                OrbellResult<MatchmakingResult>::CreateWithResult(MatchmakingResult(response)));
      });
}

// Unlike StartMatchmaking, this leaves _current alone and names no participant; the rooms of the
// answer reach only the callback.
void MultiplayerMethods::PeekMatchmaking(const StartMatchmakingParameters& parameters,
                                         ResultCallback<MatchmakingResult> callback) {
  RequestPeekMatchmaking request;
  request.MatchmakerTemplateName = parameters.MatchmakerTemplateName.Identifier;
  request.MatchmakerParameters = MatchmakerParametersOf(parameters);
  _queueExecutor.QueueRequest(
      std::move(request), *this,
      [callback = std::move(callback)](std::optional<MatchmakingResponse> answer, ErrorPtr error) {
        if (error)
          return Deliver(callback, OrbellResult<MatchmakingResult>::CreateWithError(error));
        Deliver(callback, OrbellResult<MatchmakingResult>::CreateWithResult(
                              MatchmakingResult(answer.value_or(MatchmakingResponse()))));
      });
}

void MultiplayerMethods::CreateRoom(const CreateRoomParameter& parameter,
                                    ResultCallback<RoomPtr> callback) {
  // Thrown to the caller directly, before anything is queued, so the callback does not run in this
  // case.
  if (!parameter.RoomTemplateName) throw std::invalid_argument("roomType is null");
  RequestMultiplayerCreateRoom request;
  request.RoomTemplateName = parameter.RoomTemplateName->Identifier;
  request.Invitees = UserIdsOf(parameter.Invitees);
  if (parameter.GameInitParameter)
    request.InitEngineParameters.ClientParameters =
        KeyValuesOf(parameter.GameInitParameter->ClientParameters);
  request.Commands = ToEngineCommands(parameter.InvokedCommands);
  request.MatchAlreadyInvited = false;
  // No prediction comes first, because the room has no id until the server answers. The handler
  // keeps its own copy of the invitees to record the invitations then.
  _queueExecutor.QueueRequest(
      std::move(request), *this,
      [this, commands = parameter.InvokedCommands, invitees = parameter.Invitees,
       callback = std::move(callback)](std::optional<MultiplayerRoomResponse> answer,
                                       ErrorPtr error) {
        HandleResponseForCommands(commands, error);
        if (error) return Deliver(callback, OrbellResult<RoomPtr>::CreateWithError(error));
        if (!answer || !answer->Room)
          return Deliver(callback, OrbellResult<RoomPtr>::CreateWithResult(nullptr));
        RefreshResult extended = RefreshResult::CopyOf(*_current);
        const RoomPtr view = std::make_shared<RoomFromOrbellConnector>(*answer->Room);
        extended.Rooms.push_back(view);
        for (const ParticipantPtr& invitee : invitees) {
          // All invitees were sent to the server by user id, but only those given as
          // RoomParticipant carry enough to be listed as sent invitations.
          if (const auto* participant = dynamic_cast<const RoomParticipant*>(invitee.get()))
            extended.SentInvites.emplace_back(view, *participant);
        }
        SetCurrent(std::move(extended));
        // The caller gets a view of its own; the one held in _current is among those OnLogout
        // disposes of.
        Deliver(callback, OrbellResult<RoomPtr>::CreateWithResult(
                              std::make_shared<RoomFromOrbellConnector>(*answer->Room)));
      });
}

void MultiplayerMethods::InviteToRoom(const InviteToRoomParameter& parameter,
                                      ResultCallback<RoomPtr> callback) {
  // Capturing by reference is fine because Predict calls the lambda before it returns and does not
  // keep it.
  Predict([&](const RefreshResult& current) {
    return _asyncPredictionHandler.InviteToRoom(current, GetSelfUserId(), parameter);
  });
  RequestMultiplayerInviteToRoom request;
  request.RoomId = parameter.RoomId;
  request.Invitees = UserIdsOf(parameter.Invitees);
  SendRoomRequest(std::move(request), parameter.InvokedCommands, std::move(callback));
}

void MultiplayerMethods::DeclineInviteToRoom(const DeclineInviteToRoomParameter& parameter,
                                             ResultCallback<RoomPtr> callback) {
  Predict([&](const RefreshResult& current) {
    return _asyncPredictionHandler.DeclineInviteToRoom(current, parameter);
  });
  RequestMultiplayerDeclineRoomInvite request;
  request.RoomId = parameter.RoomId;
  request.InviterUserId = parameter.Inviter;
  SendRoomRequest(std::move(request), parameter.InvokedCommands, std::move(callback));
}

void MultiplayerMethods::JoinRoom(const JoinRoomParameter& parameter,
                                  ResultCallback<RoomPtr> callback) {
  Predict([&](const RefreshResult& current) {
    return _asyncPredictionHandler.JoinRoom(current, GetSelfUserId(), parameter);
  });
  RequestMultiplayerJoinRoom request;
  request.RoomId = parameter.RoomId;
  SendRoomRequest(std::move(request), parameter.InvokedCommands, std::move(callback));
}

void MultiplayerMethods::LeaveRoom(const LeaveRoomParameter& parameter,
                                   ResultCallback<RoomPtr> callback) {
  Predict([&](const RefreshResult& current) {
    return _asyncPredictionHandler.LeaveRoom(current, GetSelfUserId(), parameter);
  });
  RequestMultiplayerLeaveRoom request;
  request.RoomId = parameter.RoomId;
  SendRoomRequest(std::move(request), parameter.InvokedCommands, std::move(callback));
}

// Has its own request path instead of SendRoomRequest: it sends the cached version of the room and
// a request id, and merges the answer with the cached room before delivering it.
void MultiplayerMethods::InvokeEngineCommands(const InvokeEngineCommandsParameter& parameter,
                                              std::optional<std::int64_t> clanId,
                                              ResultCallback<RoomPtr> callback) {
  Predict([&](const RefreshResult& current) {
    return _asyncPredictionHandler.InvokeEngineCommands(current, GetSelfUserId(), parameter);
  });
  RequestMultiplayerInvokeEngineCommands request;
  // Reads the cached response and not _current, which the prediction above may have changed
  // already; the timestamps sent should be those of the stored room. If the room is not cached,
  // the entry is not filled in.
  for (MultiplayerRoom& room : GetCachedRefreshResponse().GetAllRooms()) {
    if (room.Id == parameter.RoomId) {
      request.RoomCacheEntry = createCacheEntry(room);
      break;
    }
  }
  // The participant may be a clan, while UserId below is the player who gives the command.
  request.ParticipantId = clanId.value_or(GetSelfUserId());
  request.UserId = GetSelfUserId();
  request.RoomId = parameter.RoomId;
  request.Commands = ToEngineCommands(parameter.InvokedCommands);
  // Made once per call, so two calls with the same commands count as two, while a replay of this
  // request keeps its id.
  request.TrackVar(std::string(kRequestIdTrack), Guid::NewGuid().ToString());
  _queueExecutor.QueueRequest(
      std::move(request), *this,
      [this, roomId = parameter.RoomId, commands = parameter.InvokedCommands,
       callback = std::move(callback)](std::optional<MultiplayerRoomResponse> answer,
                                       ErrorPtr error) {
        HandleResponseForCommands(commands, error);
        if (error) return Deliver(callback, OrbellResult<RoomPtr>::CreateWithError(error));
        if (!answer || !answer->Room)
          return Deliver(callback, OrbellResult<RoomPtr>::CreateWithResult(nullptr));
        MultiplayerRoom room = *answer->Room;
        // The cached room is only read here; the merge goes into the fresh copy, which is then
        // stored in its place.
        if (const auto cached = _orbellCache.GetCacheEntry<MultiplayerRoom>(roomId))
          MultiplayerGameStateMerge::MergeRoomStates(*cached, room);
        const auto stored = _orbellCache.DoCache(std::move(room));
        // The view is built from what the cache returned, and is null if it returned nothing.
        // _current is not replaced here, so callers who want the server's room take it from this
        // answer, as MultiplayerEventRoom::Answer does.
        Deliver(callback,
                OrbellResult<RoomPtr>::CreateWithResult(
                    stored ? std::make_shared<RoomFromOrbellConnector>(*stored) : nullptr));
      });
}

// A server error reaches the callback as a result with an error. A rejected refresh, as after a
// logout, goes to the log alone and the callback is not called. Exceptions from the callback are
// logged and go no further.
void MultiplayerMethods::Refresh(ResultCallback<RefreshResultPtr> callback) {
  _cacheManager.GetWithoutCache([this] { return RefreshPromise(); })
      .Then(*this,
            [callback = std::move(callback)](const OrbellResult<RefreshResultPtr>& result) {
              if (!callback) return;
              try {
                callback(result);
              } catch (const std::exception& error) {
                CoreLogger::LogException(error, LogTag);
              }
            })
      .Catch(*this, [](std::exception_ptr failure) { CoreLogger::LogException(failure, LogTag); });
}

Task<OrbellResult<RefreshResultPtr>> MultiplayerMethods::RefreshPromise() {
  // Settled by hand, so that those who wait for the refresh hear of it before the event is raised.
  const Promise<OrbellResult<RefreshResultPtr>> settled(*this);
  // The coroutine runs on by itself; its outcome is seen only through the promise, which is why
  // each of its paths has to settle it.
  RunRefresh(settled).Forget();
  return settled;
}

// Sends the cached versions of all rooms, stores the answer, settles the promise and then raises
// the event. Server errors and unreadable answers resolve with an error, while other failures of
// the request reject. The event is raised only after a refresh that succeeded.
Task<> MultiplayerMethods::RunRefresh(Promise<OrbellResult<RefreshResultPtr>> settled) {
  std::vector<RoomCacheEntryMultiplayerRequest> entries;
  for (MultiplayerRoom& room : GetCachedRefreshResponse().GetAllRooms())
    entries.push_back(createCacheEntry(room));
  RequestMultiplayerRefresh request;
  request.RoomCacheEntries = entries;

  std::optional<MultiplayerRefreshResponse> answer;
  try {
    answer = co_await _queueExecutor.Send(std::move(request));
  } catch (const Error&) {
    settled.Resolve(
        OrbellResult<RefreshResultPtr>::CreateWithError(CopyOfError(std::current_exception())));
    co_return;
  } catch (...) {
    // Cancelled by a logout: nobody may be left waiting on this refresh.
    settled.Reject(std::current_exception());
    co_return;
  }
  try {
    // Has to finish before the promise is resolved, since it puts the new result into _current. A
    // missing answer is handled as an empty one.
    HandleRefreshAnswer(entries, answer.value_or(MultiplayerRefreshResponse()));
  } catch (const std::exception& error) {
    // Settled all the same: every later refresh would otherwise wait on this one.
    CoreLogger::LogException(error, LogTag);
    settled.Resolve(OrbellResult<RefreshResultPtr>::CreateWithError(
        fmt::format("The rooms' answer could not be read: {}", error.what())));
    co_return;
  }
  // An exception thrown while the waiters are told is logged here, so that it does not keep the
  // event from being raised.
  try {
    settled.Resolve(OrbellResult<RefreshResultPtr>::CreateWithResult(_current));
  } catch (const std::exception& error) {
    CoreLogger::LogException(error, LogTag);
  }
  if (!OnNewRefreshResult().HasSubscribers()) co_return;
  try {
    OnNewRefreshResult().Raise(*_current);
  } catch (const std::exception& error) {
    CoreLogger::LogException(error, LogTag);
  }
}

// Brings the cache in line with the answer and makes the stored response the current result. The
// order matters: drop the rooms that are gone, merge the cached players, then overwrite the cache.
void MultiplayerMethods::HandleRefreshAnswer(
    const std::vector<RoomCacheEntryMultiplayerRequest>& sent, MultiplayerRefreshResponse answer) {
  std::set<std::string> answered;
  for (const MultiplayerRoom& room : answer.GetAllRooms()) answered.insert(room.CacheKey);
  // A room that was sent but not answered is dropped: sent A, B, C and answered A, C clears B.
  // Rooms cached while the request was under way are not in the sent list and stay.
  for (const RoomCacheEntryMultiplayerRequest& entry : sent) {
    if (!answered.contains(entry.CacheKey))
      _orbellCache.ClearCacheEntry<MultiplayerRoom>(entry.CacheKey);
  }
  // Read before DoCache replaces the entry, because the merge needs the players known so far.
  MultiplayerRefreshResponse stored = GetCachedRefreshResponse();
  RoomParticipantMergeHelper::MergeLocallyCachedPlayersIntoResult(stored, answer);
  const auto kept = _orbellCache.DoCache(std::move(answer));
  // If the cache gives nothing back, the current result becomes empty instead of keeping the old
  // rooms.
  SetCurrent(RefreshResult(kept.value_or(MultiplayerRefreshResponse())));
}

void MultiplayerMethods::OnLogout() {
  MultiplayerGameStateUtils::ClearCache();
  // The cast yields null for other kinds of room and for a null pointer, and both are skipped.
  const auto forget = [](const RoomPtr& room) {
    if (const auto* view = dynamic_cast<const RoomFromOrbellConnector*>(room.get()))
      view->Dispose();
  };
  // The three lists may share views: CreateRoom puts the same one into Rooms and SentInvites, so
  // Dispose can run more than once on a view.
  for (const RoomPtr& room : _current->Rooms) forget(room);
  for (const SentInvite& invite : _current->SentInvites) forget(invite.Room);
  for (const ReceivedInvite& invite : _current->ReceivedInvites) forget(invite.Room);
  // Comes last, as the loops above still need the old lists. An empty result, not a null pointer,
  // is left for later readers.
  _current = std::make_shared<RefreshResult>();
}

}  // namespace tessary::multiplayer
