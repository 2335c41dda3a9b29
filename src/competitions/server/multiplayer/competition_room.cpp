/*
 * Reads a multiplayer room's JSON state into a cache of users and clans with their scores and
 * progress, and answers queries from that cache. The cache is filled on construction and again
 * after each command, so getters never parse JSON themselves. Scores come from the room's shared
 * score board, while progress comes from the state of each participant, keyed by the user who
 * acted. A failure during construction is stored, so whoever creates a room has to call
 * ThrowIfUnreadable before relying on it. The functions at the end choose between a user's own
 * entry and the one within a clan.
 */
#include "competitions/server/multiplayer/competition_room.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/core/async/promise.h"
#include "platform/core/data/json.h"

namespace tessary::competitions {
namespace {

using multiplayer::OrbellResult;

// The state of one invoker as the room keeps it, and as the command writes it.
struct UserStatePayload {
  // A member absent from the JSON is meant to leave its default here, so a player with no recorded
  // progress starts unregistered, with nothing completed or claimed.
  bool IsRegistered = false;
  bool IsCompleted = false;
  int TotalClaimedRewardLadderSteps = 0;
  std::string CustomData;
  // Optional, so that a factor not yet set stays distinct from a factor of 0.
  std::optional<float> BotsDifficultyFactor;
  int CompetitionsVersion = CompetitionRoomNames::CompetitionsVersion;
  // These names are the JSON keys for both directions: ToState reads with them and
  // UpdatePlayerState writes with them. Renaming one would lose the values already stored in
  // rooms.
  void Describe(Fields& f) {
    f("IsRegistered", IsRegistered)("IsCompleted", IsCompleted);
    f("TotalClaimedRewardLadderSteps", TotalClaimedRewardLadderSteps)("CustomData", CustomData);
    f("BotsDifficultyFactor", BotsDifficultyFactor)("CompetitionsVersion", CompetitionsVersion);
  }
};

struct AddScorePayload {
  std::int64_t Score = 0;
  void Describe(Fields& f) { f("Score", Score); }
};

// Takes the whole text as one decimal number or throws. "42" gives 42 and "-7" gives -7, while
// "42x", "+5", an empty key and a number beyond 64 bits are refused.
std::int64_t IdOf(std::string_view key) {
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
  if (key.empty() || error != std::errc() || end != key.data() + key.size())
    throw DataError(fmt::format("`{}` is not a decimal id", key));
  return id;
}

// Counts milliseconds from the Unix epoch, so 1500 is one and a half seconds after it. Anything
// but a number, null included, gives the epoch itself.
DateTime TimeOf(const Json& milliseconds) {
  return DateTime::UnixEpoch().AddMilliseconds(
      milliseconds.is_number() ? milliseconds.to_number<double>() : 0.0);
}

// A missing or null member counts as 0. A number held as floating point, such as 12.0, is refused
// rather than rounded.
std::int64_t IntOf(const JsonObject& object, std::string_view name) {
  const Json* value = object.if_contains(name);
  if (!value || value->is_null()) return 0;
  if (value->is_int64()) return value->get_int64();
  if (value->is_uint64()) return static_cast<std::int64_t>(value->get_uint64());
  throw DataError(fmt::format("{}: expected a whole number", name));
}

// The version in the payload is dropped. The values are listed by position, and here the custom
// data comes before the claimed steps, unlike in the payload.
UserParticipantState ToState(const Json& json) {
  const UserStatePayload payload = FromJson<UserStatePayload>(json);
  return {payload.IsRegistered, payload.IsCompleted, payload.CustomData,
          payload.TotalClaimedRewardLadderSteps, payload.BotsDifficultyFactor};
}

// Serves both for users who take part themselves and for the members listed within a clan.
UserData ToUserData(const multiplayer::RoomParticipant& p) {
  return {p.UserId(),   p.Username(),  p.UsernameDigitTag(), p.UsernameForTag(),
          p.AvatarId(), p.AvatarUrl(), p.PublicReadState(),  p.PublicWriteState()};
}

// "scores": participant id -> the participant's entry.
JsonObject ScoresOf(const multiplayer::IRoom& room) {
  const multiplayer::GameStatePtr state = room.GameState();
  // A room in which nothing has been stored yet has no scores, which is not an error.
  if (!state || !state->GenericState() || state->GenericState()->Empty()) return {};
  const JsonObject dictionary = state->GenericState()->GetPayloadDictionary();
  const Json* board = dictionary.if_contains(CompetitionRoomNames::ScoreBoard);
  if (!board) return {};
  // A missing board means no scores, but a board that is present and null, or not an object, makes
  // the room unreadable.
  if (board->is_null()) throw std::logic_error("scoreBoard: the score board is null");
  if (!board->is_object()) throw std::bad_cast();
  const Json* scores = FindMember(*board, "scores");
  if (!scores || scores->is_null()) return {};
  return AsObject(*scores);
}

// Compares parsed ids rather than key texts, so it walks the entries until one matches. A
// malformed key met on the way throws. A participant without an entry gets the default score.
Score ScoreOf(const JsonObject& scores, std::int64_t id) {
  for (const auto& entry : scores) {
    if (IdOf(entry.key()) != id) continue;
    const JsonObject& score = AsObject(entry.value());
    return {IntOf(score, "totalScore"),
            TimeOf(score.contains("lastUpdatedUtcMs") ? score.at("lastUpdatedUtcMs") : Json(0))};
  }
  return Score::Default();
}

// Goes one level deeper than ScoreOf, into the clan's own entry. For clan 7 with {"totalScore":
// 30, "invokerScores": {"1": {"score": 10}, "2": {"score": 20}}} it returns 10 for user 1 and 20
// for user 2. The member's value is named "score", the clan's "totalScore".
std::map<std::int64_t, Score> MemberScoresOf(const JsonObject& scores, std::int64_t clanId) {
  std::map<std::int64_t, Score> members;
  for (const auto& entry : scores) {
    if (IdOf(entry.key()) != clanId) continue;
    const Json* invokers = FindMember(entry.value(), "invokerScores");
    if (!invokers || invokers->is_null()) continue;
    for (const auto& invoker : AsObject(*invokers)) {
      const JsonObject& score = AsObject(invoker.value());
      members[IdOf(invoker.key())] = {
          IntOf(score, "score"),
          TimeOf(score.contains("lastUpdatedUtcMs") ? score.at("lastUpdatedUtcMs") : Json(0))};
    }
  }
  return members;
}

// "statePerInvoker" of a participant: invoker id -> state; none without a state.
std::optional<std::map<std::int64_t, UserParticipantState>> StatesOf(const multiplayer::IRoom& room,
                                                                     std::int64_t participantId) {
  const multiplayer::GameStatePtr state = room.GameState();
  // No state at all gives no map, while a state without "statePerInvoker" gives an empty one. The
  // room treats both alike and falls back to default states.
  if (!state || !state->ParticipantStates()) return std::nullopt;
  const multiplayer::ParticipantStatePtr participant =
      state->ParticipantStates()->GetParticipantState(participantId);
  if (!participant || !participant->GenericState() || participant->GenericState()->Empty())
    return std::nullopt;
  const Json dictionary = participant->GenericState()->GetPayloadDictionary();
  std::map<std::int64_t, UserParticipantState> states;
  const Json* perInvoker = FindMember(dictionary, "statePerInvoker");
  if (!perInvoker || perInvoker->is_null()) return states;
  for (const auto& entry : AsObject(*perInvoker))
    states[IdOf(entry.key())] = ToState(entry.value());
  return states;
}

}  // namespace

// The id list and both maps have to be emptied together, or ids would remain that have no entry.
void RoomParticipantsContainer::Clear() {
  _allParticipantsIds.clear();
  _clanParticipantEntriesById.clear();
  _userParticipantEntriesById.clear();
}

// Keeps ids unique and in the order of first appearance: adding 3, 5 and 3 again leaves 3, 5.
// Users and clans share this one list.
void RoomParticipantsContainer::AddId(std::int64_t id) {
  if (std::ranges::find(_allParticipantsIds, id) == _allParticipantsIds.end())
    _allParticipantsIds.push_back(id);
}

// Adding a user again replaces the earlier entry but keeps its place in the id list. The id is
// read first because the data is moved into the entry.
void RoomParticipantsContainer::AddUser(UserData userData, UserParticipantState state,
                                        Score score) {
  const std::int64_t id = userData.UserId;
  _userParticipantEntriesById.insert_or_assign(
      id, UserParticipantEntry{std::move(userData), std::move(state), score});
  AddId(id);
}

// The member list, scores and states are stored side by side and need not cover the same users. A
// member without a score or state is still listed, and the lookups below return nothing for the
// missing part.
void RoomParticipantsContainer::AddClan(ClanData clanData, Score clanScore,
                                        std::vector<UserData> members,
                                        std::map<std::int64_t, Score> memberScores,
                                        std::map<std::int64_t, UserParticipantState> memberStates) {
  const std::int64_t id = clanData.ClanId;
  _clanParticipantEntriesById.insert_or_assign(
      id, ClanParticipantEntry{std::move(clanData), clanScore, std::move(members),
                               std::move(memberScores), std::move(memberStates)});
  AddId(id);
}

// This lookup and those after it return copies, and nothing for an unknown id. Choosing a default
// or throwing is left to the room.
std::optional<UserParticipantState> RoomParticipantsContainer::GetUserState(std::int64_t id) const {
  const auto found = _userParticipantEntriesById.find(id);
  if (found == _userParticipantEntriesById.end()) return std::nullopt;
  return found->second.State;
}
std::optional<Score> RoomParticipantsContainer::GetUserScore(std::int64_t id) const {
  const auto found = _userParticipantEntriesById.find(id);
  if (found == _userParticipantEntriesById.end()) return std::nullopt;
  return found->second.Score;
}
std::optional<UserData> RoomParticipantsContainer::GetUserData(std::int64_t id) const {
  const auto found = _userParticipantEntriesById.find(id);
  if (found == _userParticipantEntriesById.end()) return std::nullopt;
  return found->second.UserData;
}
std::optional<Score> RoomParticipantsContainer::GetClanScore(std::int64_t id) const {
  const auto found = _clanParticipantEntriesById.find(id);
  if (found == _clanParticipantEntriesById.end()) return std::nullopt;
  return found->second.Score;
}
std::optional<ClanData> RoomParticipantsContainer::GetClanData(std::int64_t id) const {
  const auto found = _clanParticipantEntriesById.find(id);
  if (found == _clanParticipantEntriesById.end()) return std::nullopt;
  return found->second.ClanData;
}
std::optional<std::vector<UserData>> RoomParticipantsContainer::GetClanMembers(
    std::int64_t id) const {
  const auto found = _clanParticipantEntriesById.find(id);
  if (found == _clanParticipantEntriesById.end()) return std::nullopt;
  return found->second.ClanMembers;
}
// Looks up the clan first and the member within it, so nothing is returned both for an unknown
// clan and for a member without a recorded state.
std::optional<UserParticipantState> RoomParticipantsContainer::GetClanMemberState(
    std::int64_t userId, std::int64_t clanId) const {
  const auto clan = _clanParticipantEntriesById.find(clanId);
  if (clan == _clanParticipantEntriesById.end()) return std::nullopt;
  const auto found = clan->second.ClanMemberStateById.find(userId);
  if (found == clan->second.ClanMemberStateById.end()) return std::nullopt;
  return found->second;
}
std::optional<Score> RoomParticipantsContainer::GetClanMemberScore(std::int64_t userId,
                                                                   std::int64_t clanId) const {
  const auto clan = _clanParticipantEntriesById.find(clanId);
  if (clan == _clanParticipantEntriesById.end()) return std::nullopt;
  const auto found = clan->second.ClanMemberScoresById.find(userId);
  if (found == clan->second.ClanMemberScoresById.end()) return std::nullopt;
  return found->second;
}

namespace {

// Used by the setters, which may change an existing entry but not create one: an unknown id
// throws. The result is a reference into the map, so assigning to it changes the stored entry.
template <class Map>
auto& EntryOf(Map& entries, std::int64_t id, std::string_view what) {
  const auto found = entries.find(id);
  if (found == entries.end())
    throw std::out_of_range(fmt::format("No {} entry for id `{}`", what, id));
  return found->second;
}

}  // namespace

void RoomParticipantsContainer::SetUserState(std::int64_t userId, UserParticipantState state) {
  EntryOf(_userParticipantEntriesById, userId, "user").State = std::move(state);
}
void RoomParticipantsContainer::SetUserScore(std::int64_t userId, Score score) {
  EntryOf(_userParticipantEntriesById, userId, "user").Score = score;
}
void RoomParticipantsContainer::SetClanScore(std::int64_t clanId, Score score) {
  EntryOf(_clanParticipantEntriesById, clanId, "clan").Score = score;
}
// The clan has to exist, but the member's state is created when there is none yet. The member list
// is not touched; AddClanMember does that.
void RoomParticipantsContainer::SetClanMemberState(std::int64_t userId, std::int64_t clanId,
                                                   UserParticipantState state) {
  EntryOf(_clanParticipantEntriesById, clanId, "clan").ClanMemberStateById[userId] =
      std::move(state);
}
void RoomParticipantsContainer::SetClanMemberScore(std::int64_t userId, std::int64_t clanId,
                                                   Score score) {
  EntryOf(_clanParticipantEntriesById, clanId, "clan").ClanMemberScoresById[userId] = score;
}
// Call it once per member, since the list is appended to without a check for duplicates, while
// score and state are overwritten. The id is taken before the member is moved away.
void RoomParticipantsContainer::AddClanMember(std::int64_t clanId, UserData member, Score score,
                                              UserParticipantState state) {
  auto& clan = EntryOf(_clanParticipantEntriesById, clanId, "clan");
  const std::int64_t userId = member.UserId;
  clan.ClanMembers.push_back(std::move(member));
  clan.ClanMemberScoresById[userId] = score;
  clan.ClanMemberStateById[userId] = std::move(state);
}

CompetitionRoom::CompetitionRoom(multiplayer::IMultiplayerMethods& multiplayerMethods,
                                 multiplayer::RoomPtr room)
    : HappeningsRoom(multiplayerMethods, std::move(room)) {
  // A room with bad data can still be constructed; the exception is kept and thrown when
  // ThrowIfUnreadable is called. This lets code that builds rooms inside callbacks finish, and the
  // failure surfaces where it can be handled.
  try {
    UpdateRoomDataCaches();
  } catch (...) {
    _unreadable = std::current_exception();
  }
}

void CompetitionRoom::ThrowIfUnreadable() const {
  if (_unreadable) std::rethrow_exception(_unreadable);
}

// Rebuilds the whole cache from the room's present data. Scores are read before the clearing, so a
// broken score board throws while the earlier cache is still intact.
void CompetitionRoom::UpdateRoomDataCaches() {
  const JsonObject scores = ScoresOf(*_room);
  _roomParticipants.Clear();
  for (const multiplayer::RoomParticipant& participant : _room->AllParticipants()) {
    // States are found by participant id, but the map inside is keyed by user id. For a user the
    // one entry of that user is taken; for a clan the map holds its members' states.
    const auto states = StatesOf(*_room, participant.ParticipantId());
    // Participants of a type other than "user" or "clan" are passed over and do not appear in the
    // id list.
    if (participant.ParticipantType() == "user") {
      UserParticipantState state = UserParticipantState::DefaultState();
      if (states) {
        if (const auto found = states->find(participant.UserId()); found != states->end())
          state = found->second;
      }
      _roomParticipants.AddUser(ToUserData(participant), state,
                                ScoreOf(scores, participant.UserId()));
    } else if (participant.ParticipantType() == "clan") {
      std::vector<UserData> members;
      // The member list may be absent, in which case the clan is kept with no members.
      if (participant.ClanMembers()) {
        for (const auto& member : *participant.ClanMembers()) members.push_back(ToUserData(member));
      }
      // The clan's score and those of its members come from the same board entry, the total from
      // its top level and the rest from its nested scores.
      _roomParticipants.AddClan(
          {participant.ClanId(), participant.ClanName(), participant.ClanPublicDictionary(),
           participant.ClanStaticDictionary()},
          ScoreOf(scores, participant.ClanId()), std::move(members),
          MemberScoresOf(scores, participant.ClanId()),
          states.value_or(std::map<std::int64_t, UserParticipantState>()));
    }
  }
}

// Sends the full state with the current format version. The cache is not changed here; Invoke
// rebuilds it from the room once the command is answered.
Task<OrbellResult<CompetitionRoomPtr>> CompetitionRoom::UpdatePlayerState(
    UserParticipantState state, std::optional<std::int64_t> clanId) {
  auto command = std::make_shared<multiplayer::CommonEngineCommandRequest>(
      std::string(CompetitionRoomNames::UpdateInvokerState));
  command->GenericPayload()->SetPayload(UserStatePayload{
      state.IsRegistered, state.IsCompleted, state.TotalClaimedRewardLadderSteps, state.CustomData,
      state.BotsDifficultyFactor, CompetitionRoomNames::CompetitionsVersion});
  return Invoke(std::move(command), clanId);
}

// Sends the amount to add, not a new total. The resulting total is read back from the room's data
// afterwards.
Task<OrbellResult<CompetitionRoomPtr>> CompetitionRoom::AddToPlayerScore(
    std::int64_t score, std::optional<std::int64_t> clanId) {
  auto command = std::make_shared<multiplayer::CommonEngineCommandRequest>(
      std::string(CompetitionRoomNames::AddScore));
  command->GenericPayload()->SetPayload(AddScorePayload{score});
  return Invoke(std::move(command), clanId);
}

// Common path of both commands: waits for the callback, rebuilds the cache, then reports. A clan
// id makes the request on behalf of that clan.
Task<OrbellResult<CompetitionRoomPtr>> CompetitionRoom::Invoke(
    multiplayer::CommandRequestPtr command, std::optional<std::int64_t> clanId) {
  Promise<OrbellResult<std::shared_ptr<CompetitionRoom>>> answer;
  InvokeCommandRequest(std::move(command), clanId,
                       [answer](OrbellResult<std::shared_ptr<CompetitionRoom>> result) {
                         answer.Resolve(std::move(result));
                       });
  const OrbellResult<std::shared_ptr<CompetitionRoom>> result = co_await answer;
  // Done before the error check, so the cache follows the room's data after a failed command too.
  // Unlike in the constructor, an exception from reading is not stored but leaves through the
  // task.
  UpdateRoomDataCaches();
  if (result.HasError())
    co_return OrbellResult<CompetitionRoomPtr>::CreateWithError(result.ErrorObject());
  // Answers with this room itself, whose cache has just been rebuilt, rather than with the object
  // from the callback.
  co_return OrbellResult<CompetitionRoomPtr>::CreateWithResult(Me());
}

// A user who is not in the room gets the default state, so a caller cannot tell that case from a
// participant without progress.
UserParticipantState CompetitionRoom::GetUserState(std::int64_t userId) const {
  return _roomParticipants.GetUserState(userId).value_or(UserParticipantState::DefaultState());
}
Score CompetitionRoom::GetUserScore(std::int64_t userId) const {
  return _roomParticipants.GetUserScore(userId).value_or(Score::Default());
}
// There is no sensible default for a person's data, so an unknown id throws here, unlike for
// scores and states.
UserData CompetitionRoom::GetUserData(std::int64_t userId) const {
  if (auto data = _roomParticipants.GetUserData(userId)) return *data;
  throw std::out_of_range(fmt::format("No user data found for user with id `{}`", userId));
}
Score CompetitionRoom::GetClanScore(std::int64_t clanId) const {
  return _roomParticipants.GetClanScore(clanId).value_or(Score::Default());
}
ClanData CompetitionRoom::GetClanData(std::int64_t clanId) const {
  if (auto data = _roomParticipants.GetClanData(clanId)) return *data;
  throw std::out_of_range(fmt::format("No clan data found for clan with id `{}`", clanId));
}
bool CompetitionRoom::HasClanData(std::int64_t clanId) const {
  return std::ranges::find(_roomParticipants.AllParticipantsIds(), clanId) !=
         _roomParticipants.AllParticipantsIds().end();
}
// An unknown clan gives an empty list, the same as a clan without listed members.
std::vector<UserData> CompetitionRoom::GetClanMembersData(std::int64_t clanId) const {
  return _roomParticipants.GetClanMembers(clanId).value_or(std::vector<UserData>());
}
UserParticipantState CompetitionRoom::GetClanMemberState(std::int64_t userId,
                                                         std::int64_t clanId) const {
  return _roomParticipants.GetClanMemberState(userId, clanId)
      .value_or(UserParticipantState::DefaultState());
}
Score CompetitionRoom::GetClanMemberScore(std::int64_t userId, std::int64_t clanId) const {
  return _roomParticipants.GetClanMemberScore(userId, clanId).value_or(Score::Default());
}
std::vector<std::int64_t> CompetitionRoom::GetAllParticipantsIds() const {
  return _roomParticipants.AllParticipantsIds();
}
// Reads the happening's instance id from the parameters stored with the game. It is an empty text
// when the metadata, the parameters or the id is missing, so a caller comparing ids needs no
// separate check.
std::string CompetitionRoom::GetHappeningId() const {
  const multiplayer::GameStatePtr state = _room->GameState();
  if (!state || !state->GameMetadata() || !state->GameMetadata()->ClientParameters()) return "";
  return state->GameMetadata()
      ->ClientParameters()
      ->Get(std::string(multiplayer::HappeningsNames::InstanceId))
      .value_or("");
}
std::string CompetitionRoom::GetId() const { return _room->Id(); }
// The same comparison by which the event backend filters rooms; joining uses it to refuse a room
// of another kind.
bool CompetitionRoom::HasCompetitionTemplateType() const {
  return _room->GameType() == CompetitionRoomNames::TemplateType;
}

namespace CompetitionRoomExtensions {

// For a user-based competition the clan id is ignored, even if given. Otherwise it is required,
// and the score is the member's own share, not the clan's total.
Score GetUserOrClanMemberScore(const ICompetitionRoom& room, std::int64_t userId,
                               std::optional<std::int64_t> clanId, ParticipationType type) {
  if (type == ParticipationType::UserBased) return room.GetUserScore(userId);
  if (!clanId) throw std::logic_error("A clan-based competition needs the player's clan");
  return room.GetClanMemberScore(userId, *clanId);
}

// Chooses the entry by the same rule as GetUserOrClanMemberScore, so a player's score and state
// come from the same place.
UserParticipantState GetUserOrClanMemberState(const ICompetitionRoom& room, std::int64_t userId,
                                              std::optional<std::int64_t> clanId,
                                              ParticipationType type) {
  if (type == ParticipationType::UserBased) return room.GetUserState(userId);
  if (!clanId) throw std::logic_error("A clan-based competition needs the player's clan");
  return room.GetClanMemberState(userId, *clanId);
}

// Takes user, clan and participation type from the competition, which therefore needs a player.
// For user 1 of clan 7 in a clan competition, this reads the score of member 1 within clan 7.
Score GetPlayerScoreInCompetition(const ICompetitionRoom& room, const Competition& competition) {
  return GetUserOrClanMemberScore(room, competition.Player()->UserId(), competition.ClanId(),
                                  competition.Definition().ParticipationType);
}

UserParticipantState GetPlayerStateInCompetition(const ICompetitionRoom& room,
                                                 const Competition& competition) {
  return GetUserOrClanMemberState(room, competition.Player()->UserId(), competition.ClanId(),
                                  competition.Definition().ParticipationType);
}

// The clan's total from the score board. It is read from the clan's entry and not summed from the
// members' scores.
Score GetClanScore(const ICompetitionRoom& room, const Clan& clan) {
  return room.GetClanScore(clan.ClanParticipant->ClanId());
}

}  // namespace CompetitionRoomExtensions

}  // namespace tessary::competitions
