/*
 * Builds competition rooms from hand-written JSON and checks what CompetitionRoom reads out of
 * them. Room wraps the caller's score and state text in a full game state with a fixed set of
 * participants, and the fixture supplies a rooms API whose methods do nothing. Reading is a
 * separate step from building: ThrowIfUnreadable is called before the getters, and it is where
 * broken input has to show. The expected values depend on the participant list in Room agreeing
 * with the ids used in the JSON.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/multiplayer/room.h"
#include "backend/multiplayer/room_state_json.h"
#include "competitions/server/multiplayer/competition_room.h"

namespace tessary::competitions {
namespace {

using multiplayer::RefreshResult;
using testing::ElementsAre;

// Only what a competition room reads of the rooms API.
class NoRooms final : public multiplayer::IMultiplayerMethods {
 public:
  const RefreshResult& CurrentRefreshResult() const override { return _current; }
  void OnLogout() override {}
  void StartMatchmaking(const multiplayer::StartMatchmakingParameters&, std::optional<std::int64_t>,
                        multiplayer::ResultCallback<multiplayer::MatchmakingResult>) override {}
  void PeekMatchmaking(const multiplayer::StartMatchmakingParameters&,
                       multiplayer::ResultCallback<multiplayer::MatchmakingResult>) override {}
  void CreateRoom(const multiplayer::CreateRoomParameter&,
                  multiplayer::ResultCallback<multiplayer::RoomPtr>) override {}
  void InviteToRoom(const multiplayer::InviteToRoomParameter&,
                    multiplayer::ResultCallback<multiplayer::RoomPtr>) override {}
  void DeclineInviteToRoom(const multiplayer::DeclineInviteToRoomParameter&,
                           multiplayer::ResultCallback<multiplayer::RoomPtr>) override {}
  void JoinRoom(const multiplayer::JoinRoomParameter&,
                multiplayer::ResultCallback<multiplayer::RoomPtr>) override {}
  void LeaveRoom(const multiplayer::LeaveRoomParameter&,
                 multiplayer::ResultCallback<multiplayer::RoomPtr>) override {}
  void InvokeEngineCommands(const multiplayer::InvokeEngineCommandsParameter&,
                            std::optional<std::int64_t>,
                            multiplayer::ResultCallback<multiplayer::RoomPtr>) override {}
  void Refresh(multiplayer::ResultCallback<multiplayer::RefreshResultPtr>) override {}
  // Matches the participant with id 7 in Room, so the local player is one of the room's users.
  std::int64_t GetSelfUserId() const override { return 7; }

 private:
  RefreshResult _current;
};

// The members are used only when the type is "clan"; for other types they are dropped and the clan
// fields stay unset. For a clan the one id serves as user, participant and clan id, so 900 gives
// "p900" and "Clan 900".
orbell::MultiplayerRoomParticipant Participant(std::int64_t id, std::string type,
                                               std::vector<std::int64_t> members = {}) {
  orbell::MultiplayerRoomParticipant participant{.UserId = id,
                                                 .Username = "p" + std::to_string(id)};
  participant.ParticipantId = id;
  participant.ParticipantType = std::move(type);
  if (participant.ParticipantType == "clan") {
    participant.ClanId = id;
    participant.ClanName = "Clan " + std::to_string(id);
    for (const std::int64_t member : members)
      participant.ClanMembers.push_back(
          {.UserId = member, .Username = "m" + std::to_string(member)});
  }
  return participant;
}

// Both arguments are pasted unchecked into the surrounding JSON: the dictionary as a whole value,
// the states as an array. Text that is not valid JSON there would spoil the entire game state, not
// just its own part.
multiplayer::RoomPtr Room(std::string dictionary, std::string states) {
  // Shared by all calls in the process, so no two rooms get the same id, even across tests.
  static int next = 0;
  orbell::MultiplayerRoom room;
  room.Id = "competition" + std::to_string(++next);
  room.GameType = "competition";
  // One participant of each kind the getters must tell apart: a user, a clan with two members, and
  // a type that is neither.
  room.Participants = {Participant(7, "user"), Participant(900, "clan", {8, 9}),
                       Participant(5, "bystander")};
  room.GameState = orbell::MultiplayerGameState{
      R"({"gameMetadata":{"serverParameters":{},"clientParameters":{"happeningsInstanceId":"82-1"}},)"
      R"("dictionaryState":)" +
          dictionary +
          R"(,"commandInvocationStack":{"totalInvocations":0,"invocations":[]},)"
          R"("participantStates":{"states":)" +
          states + "}}",
      room.Id};
  return std::make_shared<multiplayer::RoomFromOrbellConnector>(room);
}

class RoomsTest : public testing::Test {
 protected:
  // The cache is reached through a static call and so is not tied to the fixture; clearing it here
  // keeps state read in one test out of the next.
  ~RoomsTest() override { multiplayer::MultiplayerGameStateUtils::ClearCache(); }
  NoRooms rooms;
};

TEST_F(RoomsTest, TheCacheReadsUsersClansAndTheirMembersWithDefaultsForWhatIsMissing) {
  // The clan's 50 is the sum of 20 from invoker 8 and 30 from invoker 10. Invoker 10 is not among
  // the clan's members 8 and 9, and 9 has no score or state, which gives the mismatches checked
  // below. The null botsDifficultyFactor of invoker 8 must be readable too.
  const CompetitionRoom room(
      rooms, Room(R"({"scoreBoard":{"scores":{
               "7":{"participantId":7,"totalScore":30,"lastUpdatedUtcMs":0},
               "900":{"participantId":900,"totalScore":50,"lastUpdatedUtcMs":2000,
                      "invokerScores":{"8":{"invokerId":8,"score":20,"lastUpdatedUtcMs":1000},
                                       "10":{"invokerId":10,"score":30,"lastUpdatedUtcMs":2000}}}}}})",
                  R"([{"userId":7,"participantId":7,"dictionaryState":{"statePerInvoker":{
                 "7":{"isRegistered":true,"customData":"x","totalClaimedRewardLadderSteps":2,
                      "botsDifficultyFactor":0.5,"competitionsVersion":4}}},"byteState":null},
               {"userId":900,"participantId":900,"dictionaryState":{"statePerInvoker":{
                 "8":{"isCompleted":true,"botsDifficultyFactor":null}}},"byteState":null}])"));
  room.ThrowIfUnreadable();

  EXPECT_EQ(room.GetHappeningId(), "82-1");
  EXPECT_TRUE(room.HasCompetitionTemplateType());
  // The bystander 5 sits in the room but is left out of the ids.
  EXPECT_THAT(room.GetAllParticipantsIds(), ElementsAre(7, 900));
  // A lastUpdatedUtcMs of 0 counts as a real time, the Unix epoch.
  EXPECT_EQ(room.GetUserScore(7), (Score{30, DateTime::UnixEpoch()}));
  const UserParticipantState mine = room.GetUserState(7);
  EXPECT_TRUE(mine.IsRegistered);
  EXPECT_EQ(mine.CustomData, "x");
  EXPECT_EQ(mine.TotalClaimedRewardLadderSteps, 2);
  EXPECT_EQ(mine.BotsDifficultyFactor, 0.5f);

  EXPECT_EQ(room.GetClanScore(900).Value, 50);
  EXPECT_EQ(room.GetClanData(900).ClanName, "Clan 900");
  EXPECT_EQ(room.GetClanMembersData(900).size(), 2u);
  EXPECT_EQ(room.GetClanMemberScore(8, 900).Value, 20);
  EXPECT_EQ(room.GetClanMemberScore(9, 900), Score::Default());  // listed, never scored
  EXPECT_EQ(room.GetClanMemberScore(10, 900).Value, 30);         // scored, no longer listed
  EXPECT_TRUE(room.GetClanMemberState(8, 900).IsCompleted);
  EXPECT_FALSE(room.GetClanMemberState(9, 900).IsRegistered);

  // A user's id counts as clan data, a stranger's does not; nor does a bystander.
  EXPECT_TRUE(room.HasClanData(7));
  // The getters treat an unknown id in two ways: the state falls back to a default, while the data
  // throws. For user 7, HasClanData is true and GetClanData still throws, so the first is no guard
  // for the second.
  EXPECT_FALSE(room.HasClanData(5));
  EXPECT_EQ(room.GetUserState(5), UserParticipantState::DefaultState());
  EXPECT_THROW(room.GetUserData(5), std::out_of_range);
  EXPECT_THROW(room.GetClanData(7), std::out_of_range);
}

TEST_F(RoomsTest, ARoomWithoutScoresGivesDefaultsAndABrokenScoreBoardIsRefused) {
  // A missing scoreBoard is readable and gives defaults; compare the null and array boards below,
  // which are refused.
  const CompetitionRoom empty(rooms, Room("{}", "[]"));
  empty.ThrowIfUnreadable();
  EXPECT_EQ(empty.GetUserScore(7), Score::Default());
  EXPECT_EQ(empty.GetUserState(7), UserParticipantState::DefaultState());

  // Three ways to be broken: a participant key that is not a number, an array where an object
  // belongs, and a null.
  for (const char* board : {R"({"scoreBoard":{"scores":{"seven":{"totalScore":1}}}})",
                            R"({"scoreBoard":[1]})", R"({"scoreBoard":null})"}) {
    // The constructor stands outside the expectation, so it must accept the bad text and leave the
    // refusal to ThrowIfUnreadable.
    const CompetitionRoom broken(rooms, Room(board, "[]"));
    EXPECT_ANY_THROW(broken.ThrowIfUnreadable()) << board;
  }
}

}  // namespace
}  // namespace tessary::competitions
