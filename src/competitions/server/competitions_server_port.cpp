/*
 * Turns the backend's happenings and the player's rooms into the list of competitions the engine
 * reads, and forwards joining, scoring and state updates to those rooms. Two adapters wrap the
 * backend's happenings and user services as plain events; the server subscribes to these and to
 * clan and room news, and re-raises them as its own events. A listing takes happenings first, then
 * refreshed rooms, and pairs them by happening id and, for clan competitions, by clan. Error
 * answers of the room backend come back as ServerError results, while score or state updates
 * without an assigned room throw.
 */
#include "competitions/server/competitions_server_port.h"

#include "foundation/logging/core_logger.h"
#include "platform/core/log/log.h"

namespace tessary::competitions {
namespace {

// Runs a raise and logs what it throws instead of letting it out, so a failing engine listener
// does not break the backend event that triggered the relay.
template <class Raise>
void Guarded(Raise raise) {
  try {
    raise();
  } catch (...) {
    CoreLogger::LogException(std::current_exception());
  }
}

}  // namespace

HappeningMethodsAdapter::HappeningMethodsAdapter(vantor::HappeningsMethods& happenings)
    : _happenings(happenings) {
  // The relayed event has no payload, so listeners have to read StoredHappenings again. The lambda
  // holds this adapter by pointer, so the adapter has to stay alive until Dispose removes the
  // subscription.
  _happenings.OnUpdated.Subscribe(*this, [this] { OnHappeningsUpdated.Raise(); });
}

void HappeningMethodsAdapter::Dispose() { _happenings.OnUpdated.Unsubscribe(*this); }

UserMethodsAdapter::UserMethodsAdapter(vantor::IUserMethods& user) : _user(user) {
  // Login and logout raise the same event. The player is read at the moment of raising, so
  // listeners tell the two apart by whether a player is present.
  _user.OnLoginSuccess.Subscribe(*this, [this] { OnPlayerChanged.Raise(CorePlayerData()); });
  _user.OnLoggedOut.Subscribe(*this, [this] { OnPlayerChanged.Raise(CorePlayerData()); });
}

void UserMethodsAdapter::Dispose() {
  _user.OnLoginSuccess.Unsubscribe(*this);
  _user.OnLoggedOut.Unsubscribe(*this);
}

// Asks HasLocalUserData first, so that GetOrCreateNew is not reached while no account is known.
std::optional<vantor::CorePlayerData> UserMethodsAdapter::CorePlayerData() const {
  if (!_user.HasLocalUserData()) return std::nullopt;
  return _user.CorePlayerData().GetOrCreateNew();
}

// An absent player stays absent, which is how a logout travels on to the engine. The values are
// listed by position, so their order has to follow the fields of UserData.
std::optional<UserData> ToUserData(const std::optional<vantor::CorePlayerData>& player) {
  if (!player) return std::nullopt;
  return UserData{player->UserId,
                  player->Username,
                  player->UsernameDigitTag,
                  player->UsernameForTag,
                  player->AvatarId2,
                  player->ApplicationAvatarUrl,
                  player->PublicClientReadState,
                  player->PublicClientReadWriteState};
}

// The four services are kept as references and have to outlive the server. The reward reader and
// the text processor are moved in, but the processor itself still refers to the client settings it
// was built with.
VantorServer::VantorServer(IHappeningsMethods& happeningsMethods, IUserMethods& userMethods,
                           IClanMethods& clanMethods, ICompetitionEventBackend& eventBackend,
                           CompetitionRewardSerializationInfo rewardSerializationInfo,
                           ClientSettingsTextProcessor clientSettingsTextProcessor)
    : _happeningsMethods(happeningsMethods),
      _userMethods(userMethods),
      _clanMethods(clanMethods),
      _eventBackend(eventBackend),
      _rewardSerializationInfo(std::move(rewardSerializationInfo)),
      _clientSettingsTextProcessor(std::move(clientSettingsTextProcessor)) {
  // The backend's player record is converted before the raise, and inside the guard, so a failure
  // of the conversion is logged too.
  _userMethods.OnPlayerChanged.Subscribe(
      *this, [this](const std::optional<vantor::CorePlayerData>& player) {
        Guarded([&] { OnPlayerChanged.Raise(ToUserData(player)); });
      });
  _clanMethods.OnPlayerClanChanged.Subscribe(*this,
                                             [this](const std::optional<PlayerClanData>& clan) {
                                               Guarded([&] { OnPlayerClanChanged.Raise(clan); });
                                             });
  // A push about rooms says nothing of what changed. It is passed on as the Rooms kind, and
  // listeners have to fetch the state again.
  _eventBackend.OnUpdateNotificationReceived().Subscribe(
      *this, [this] { Guarded([&] { OnServerDataUpdated.Raise(ServerDataUpdateType::Rooms); }); });
  _happeningsMethods.OnHappeningsUpdated.Subscribe(*this, [this] {
    Guarded([&] { OnServerDataUpdated.Raise(ServerDataUpdateType::Happenings); });
  });
}

void VantorServer::Dispose() {
  // The exchange sets the flag and returns its old value, so a second call does nothing.
  // Subscriptions are removed before the services are disposed, so nothing those services do while
  // closing is relayed.
  if (std::exchange(_disposed, true)) return;
  _clanMethods.OnPlayerClanChanged.Unsubscribe(*this);
  _userMethods.OnPlayerChanged.Unsubscribe(*this);
  _eventBackend.OnUpdateNotificationReceived().Unsubscribe(*this);
  _happeningsMethods.OnHappeningsUpdated.Unsubscribe(*this);
  _userMethods.Dispose();
  _eventBackend.Dispose();
  _happeningsMethods.Dispose();
}

std::optional<UserData> VantorServer::GetPlayerData() const {
  return ToUserData(_userMethods.CorePlayerData());
}

std::optional<PlayerClanData> VantorServer::GetPlayerClanData() const {
  return _clanMethods.GetPlayerClanData();
}

// Needs a logged-in player and checks that before any request is made. An error from either source
// ends the listing, so an answer is never built from happenings alone.
Task<CompetitionsExpect<std::vector<ServerCompetitionState>>> VantorServer::GetCompetitionsState() {
  using Answer = CompetitionsExpect<std::vector<ServerCompetitionState>>;
  if (!GetPlayerData())
    co_return Answer::AsFailure(MakeError<InvalidStateError>("No user is logged in."));
  vantor::Happenings happenings;
  // A stored list is used even when it is empty; a request is made only when nothing has been
  // stored. The list is copied, so it stays the same while the coroutine waits for the rooms
  // below.
  if (const auto& stored = _happeningsMethods.StoredHappenings()) {
    happenings = *stored;
  } else {
    // The handler only records the failure, and the answer is given after it. An exception with
    // the message "timeout" becomes a ServerError with that text.
    std::string failure;
    bool failed = false;
    try {
      happenings = co_await _happeningsMethods.RequestListHappenings();
    } catch (...) {
      failed = true;
      failure = MessageOf(std::current_exception());
    }
    if (failed) co_return Answer::AsFailure(MakeError<ServerError>(failure));
  }
  const auto rooms = co_await _eventBackend.GetAllRooms();
  if (rooms.HasError())
    co_return Answer::AsFailure(MakeError<ServerError>(rooms.Error().value_or("")));
  co_return Answer::AsSuccess(ExtractCompetitionStates(happenings, rooms.Result()));
}

// Keeps the order of the happenings. One that cannot be read or breaks its type's rules is logged
// and left out, without affecting the others.
std::vector<ServerCompetitionState> VantorServer::ExtractCompetitionStates(
    const vantor::Happenings& happenings, const std::vector<CompetitionRoomPtr>& rooms) const {
  // Read once before the loop, so that the whole list is matched against the same clan.
  const std::optional<PlayerClanData> clan = GetPlayerClanData();
  std::vector<ServerCompetitionState> states;
  for (const vantor::HappeningData& happening : happenings) {
    if (!CompetitionHappenings::IsCompetitionEvent(happening)) continue;
    // The version is checked before the definition is built, so a configuration of another format
    // is not parsed by the rules of this one. An incompatible version is skipped without a log
    // entry.
    try {
      // A configuration that cannot even be read for its version skips only its competition.
      if (!CompetitionHappenings::IsVersionCompatible(happening)) continue;
      CompetitionDefinitionPtr definition = CompetitionHappenings::ToCompetitionDefinition(
          happening, _clientSettingsTextProcessor, _rewardSerializationInfo);
      const ExpectSuccess<std::string> valid = _definitionValidator.Validate(*definition);
      if (valid.HasFailed() && !SkipValidation) {
        CompetitionHappenings::LogSkippingCompetition(happening, valid.Error());
        continue;
      }
      // Stays null when the player has no room for this competition, and the competition is listed
      // all the same. The first match wins.
      CompetitionRoomPtr matching;
      for (const CompetitionRoomPtr& room : rooms) {
        if (RoomMatchesHappening(*room, *definition, clan)) {
          matching = room;
          break;
        }
      }
      states.push_back({std::move(definition), std::move(matching)});
    } catch (...) {
      CompetitionHappenings::LogSkippingCompetition(happening,
                                                    ExceptionText(std::current_exception()));
    }
  }
  return states;
}

// Takes a room for a clan competition only if the player's present clan takes part in it. For a
// player in clan 7, a room of the right happening with clans 5 and 9 does not match, so a room
// from a former clan is not picked up. Without a clan there is no match.
bool VantorServer::RoomMatchesHappening(const ICompetitionRoom& room,
                                        const CompetitionDefinition& definition,
                                        const std::optional<PlayerClanData>& playerClanData) {
  switch (definition.ParticipationType) {
    case ParticipationType::UserBased:
      return room.GetHappeningId() == definition.HappeningData->Id;
    case ParticipationType::ClanBased:
      return room.GetHappeningId() == definition.HappeningData->Id && playerClanData &&
             room.HasClanData(playerClanData->ClanId());
  }
  // Reached only by a value outside the enumeration, since both named kinds return above. Within a
  // listing this skips the one competition.
  throw std::out_of_range("participationType: not a participation type");
}

// Joins by the happening's id within the registration namespace that the competition's extension
// supplies. The clan id is empty when the competition has none.
Task<CompetitionsExpect<CompetitionRoomPtr>> VantorServer::JoinRoom(CompetitionPtr competition) {
  using Answer = CompetitionsExpect<CompetitionRoomPtr>;
  const auto joined = co_await _eventBackend.JoinHappening(
      competition->Definition().HappeningData->Id, competition->ClanId(),
      competition->CompetitionExtension().GetHappeningRegistrationNamespace());
  if (joined.HasError())
    co_return Answer::AsFailure(MakeError<ServerError>(joined.Error().value_or("")));
  // Later calls rely on the room being a competition room, so one of another template type is
  // refused even though the join itself succeeded.
  if (!joined.Result()->HasCompetitionTemplateType())
    co_return Answer::AsFailure(MakeError<InvalidStateError>(
        "Competition room template type is not of type `competition`."));
  co_return Answer::AsSuccess(joined.Result());
}

// The competition has to be joined first. A missing room counts as a caller's mistake and throws,
// while an error reported by the room comes back as a failed result.
Task<CompetitionsResult> VantorServer::AddScore(std::int64_t score, CompetitionPtr competition) {
  if (!competition->Room()) throw std::logic_error("The competition has no room assigned.");
  const auto answer = co_await competition->Room()->AddToPlayerScore(score, competition->ClanId());
  if (answer.HasError()) co_return Failed(MakeError<ServerError>(answer.Error().value_or("")));
  co_return Succeeded();
}

// Follows the same rules as AddScore. The state is sent whole, so the caller has to fill in the
// fields it does not mean to change as well.
Task<CompetitionsResult> VantorServer::UpdatePlayerState(UserParticipantState state,
                                                         CompetitionPtr competition) {
  if (!competition->Room()) throw std::logic_error("The competition has no room assigned.");
  const auto answer =
      co_await competition->Room()->UpdatePlayerState(std::move(state), competition->ClanId());
  if (answer.HasError()) co_return Failed(MakeError<ServerError>(answer.Error().value_or("")));
  co_return Succeeded();
}

}  // namespace tessary::competitions
