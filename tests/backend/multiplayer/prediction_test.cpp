/*
 * Tests how a command, invitation or join is predicted on the rooms held locally, before a server
 * answers. The handler takes a RefreshResult and returns a changed one, running the engine
 * registered for the room's game type. Further tests cover storing that result, merging
 * participants and the scene component that serves as the instance. The helpers build rooms whose
 * state already holds the three commands a, b and c, so that additions stand out.
 */
#include <gmock/gmock.h>

#include "backend/multiplayer/async_prediction_handler.h"
#include "backend/multiplayer/orbell_multiplayer_behaviour.h"
#include "backend/multiplayer/prediction_engine.h"
#include "backend/multiplayer/refresh_cache.h"
#include "backend/multiplayer/room_state_json.h"
#include "foundation/storage/file_persistence.h"
#include "foundation/storage/memory_persistence.h"
#include "platform/core/support/temp_directory.h"
#include "platform/engine/support/world_test.h"

namespace tessary::multiplayer {
namespace {

using testing::ElementsAre;

// Answers "tally" by adding two invocations of its own, and "quiet" by keeping none.
class TallyEngine final : public PredictionMultiplayerEngine {
 public:
  void Tally(PredictionCommandContext& context) {
    // The command being predicted is already the newest of the predicted stack, not of the room's.
    seenOnTop = context.GetPredictedInvocationStack().GetLastInvocation() == context.Invocation();
    seenInRoom =
        GetGameState().CommandInvocationStack()->GetLastInvocation() == context.Invocation();
    // Neither addition names an invoker, and the test below finds the first one with -1. They
    // follow tally on the stack in the order in which they are added here.
    context.AddSystemCommandInvocation({.Command = "first"});
    context.AddSystemCommandInvocation(
        {.Command = "second",
         .GenericPayload = DictionaryGenericPayload::Of(JsonObject{{"n", 2}})});
  }
  void Quiet(PredictionCommandContext& context) {
    // The participant state is written although the command itself is not kept, so a handler can
    // leave an effect without an entry on the stack.
    PutParticipantState(context.GetInvokerUserId(), AsBytes("q"));
    context.SetPersistingCommandInvocation(false);
  }

  // Static because the engine is created through the registry and the test has no instance to ask.
  // Both start as the opposite of what the test expects, so a handler that did not run fails it
  // too.
  static inline bool seenOnTop = false, seenInRoom = true;

 protected:
  // Maps command names to methods. A command without an entry, such as free in the test below, is
  // still put on the stack.
  void DeclareHandlers(HandlerTable& table) const override {
    Handle(table, "tally", &TallyEngine::Tally);
    Handle(table, "quiet", &TallyEngine::Quiet);
  }
};

// The state claims 10 invocations in total but holds 3, which lets tests tell the total from the
// number available. The cache key differs from the id, so a test can see which of the two is used.
orbell::MultiplayerRoom Record(std::string id, std::string gameType = "tally") {
  orbell::MultiplayerRoom room;
  room.Id = std::move(id);
  room.CacheKey = "key-" + room.Id;
  room.CacheTimestamp = "7";
  room.GameType = std::move(gameType);
  room.Participants.push_back({.UserId = 1});
  room.GameState = orbell::MultiplayerGameState{
      R"({"commandInvocationStack":{"totalInvocations":10,"invocations":[)"
      R"({"command":"a","utcTimeInMilliSeconds":1},)"
      R"({"command":"b","utcTimeInMilliSeconds":2},)"
      R"({"command":"c","utcTimeInMilliSeconds":3}]}})",
      "hash-" + room.Id};
  return room;
}

RoomPtr View(std::string id) {
  return std::make_shared<RoomFromOrbellConnector>(Record(std::move(id)));
}

InvokedCommands Commands(std::vector<std::string> names) {
  InvokedCommands commands;
  for (auto& name : names)
    commands.push_back(Invoked(std::make_shared<CommonEngineCommandRequest>(name)));
  return commands;
}

// Lists just the invocations the state still holds, oldest first, not the total it claims.
std::vector<std::string> CommandsOf(const IRoom& room) {
  std::vector<std::string> names;
  for (const auto& invocation :
       room.GameState()->CommandInvocationStack()->GetAllAvailableInvocations())
    names.push_back(invocation->Command());
  return names;
}

RoomParticipant Person(std::int64_t userId) {
  return RoomParticipant(orbell::MultiplayerRoomParticipant{.UserId = userId});
}

class PredictionTest : public testing::Test {
 protected:
  // The constructor runs for each test, so registering the same game type again has to be allowed.
  PredictionTest() { PredictionMultiplayerEngine::RegisterEngine<TallyEngine>("tally"); }
  // This cache is reached through a static call and outlives the fixture, so it is emptied to keep
  // states of one test out of the next.
  ~PredictionTest() override { MultiplayerGameStateUtils::ClearCache(); }

  AsyncPredictionHandler handler;
};

TEST_F(PredictionTest, AHandlerSeesItsCommandOnTopAndAddsItsOwnAfterIt) {
  RefreshResult current;
  current.Rooms = {View("r")};
  const RefreshResult predicted = handler.InvokeEngineCommands(
      current, 5, {.RoomId = "r", .InvokedCommands = Commands({"tally", "quiet", "free"})});
  const IRoom& room = *predicted.Rooms.front();
  EXPECT_THAT(CommandsOf(room), ElementsAre("a", "b", "c", "tally", "first", "second", "free"));
  // The 10 claimed before plus tally, first, second and free make 14; quiet is not counted because
  // it was not kept.
  EXPECT_EQ(room.GameState()->CommandInvocationStack()->TotalInvocations(), 14);
  const auto all = room.GameState()->CommandInvocationStack()->GetAllAvailableInvocations();
  EXPECT_EQ(all[4]->InvokerUserId(), -1);
  // An invocation added without a payload still returns a payload object, an empty one, so callers
  // need no null check here.
  EXPECT_TRUE(all[4]->Payload()->Empty());
  EXPECT_EQ(all[5]->GenericPayload()->GetPayloadDictionary().at("n").as_int64(), 2);
  EXPECT_EQ(all[3]->InvokerUserId(), 5);
  EXPECT_TRUE(TallyEngine::seenOnTop);
  EXPECT_FALSE(TallyEngine::seenInRoom);
  // The state written by quiet is stored under user 5, the invoker, who is not among the room's
  // participants.
  EXPECT_EQ(
      BytesToText(
          room.GameState()->ParticipantStates()->GetParticipantState(5)->State()->GetByteArray()),
      "q");
  // The newest first: the additions, then the held ones from their end.
  std::vector<std::string> newestFirst;
  for (auto walk = room.GameState()->CommandInvocationStack()->EnumeratorFromTheEnd();
       walk.MoveNext();)
    newestFirst.push_back(walk.Current()->Command());
  EXPECT_THAT(newestFirst, ElementsAre("free", "second", "first", "tally", "c", "b", "a"));
  // What was given stays as it was.
  EXPECT_THAT(CommandsOf(*current.Rooms.front()), ElementsAre("a", "b", "c"));
  // The changed room is a new object, so code that still holds the old pointer sees no change.
  EXPECT_NE(predicted.Rooms.front(), current.Rooms.front());
  EXPECT_FALSE(RoomUtils::IsDeepEqual(*predicted.Rooms.front(), *current.Rooms.front()));
}

TEST_F(PredictionTest, InvitationsAndJoinsMoveTheRoom) {
  RefreshResult current;
  current.Rooms = {View("a"), View("b")};
  // One room with two invitations from different people, so that joining it has to clear both.
  const RoomPtr invited = View("c");
  current.ReceivedInvites.emplace_back(invited, Person(9));
  current.ReceivedInvites.emplace_back(invited, Person(8));

  // Three invitees give one invitation: the second entry for user 2 is a duplicate, and the plain
  // UserParticipant 3 is left out of the prediction.
  RefreshResult result =
      handler.InviteToRoom(current, 1,
                           {.RoomId = "a",
                            .Invitees = {std::make_shared<RoomParticipant>(Person(2)),
                                         std::make_shared<RoomParticipant>(Person(2)),
                                         std::make_shared<UserParticipant>(3)}});
  ASSERT_EQ(result.SentInvites.size(), 1u);
  EXPECT_EQ(result.SentInvites.front().Invitee.UserId(), 2);
  // The invitation points to the very room object in the list, not to a copy.
  EXPECT_EQ(result.SentInvites.front().Room, result.Rooms.front());

  // Joining c takes its room out of the invitations and appends it to a and b.
  result = handler.JoinRoom(result, 1, {.RoomId = "c", .InvokedCommands = Commands({"free"})});
  EXPECT_TRUE(result.ReceivedInvites.empty());
  ASSERT_EQ(result.Rooms.size(), 3u);
  EXPECT_EQ(result.Rooms.back()->Id(), "c");
  // Joining a room that is already held moves it to the end and adds no second entry: a, b, c
  // becomes b, c, a.
  result = handler.JoinRoom(result, 1, {.RoomId = "a"});
  EXPECT_EQ(result.Rooms.back()->Id(), "a");
  // Leaving an unknown room changes nothing. The call returns a new result, so the next line
  // starts from three rooms again.
  EXPECT_EQ(handler.LeaveRoom(result, 1, {.RoomId = "none"}).Rooms.size(), 3u);
  EXPECT_EQ(handler.LeaveRoom(result, 1, {.RoomId = "a"}).Rooms.size(), 2u);
  EXPECT_FALSE(result.Default);

  current.Rooms.push_back(
      std::make_shared<RoomFromOrbellConnector>(Record("x", "never_registered")));
  // The engine is looked up by game type even when there are no commands to run, so an
  // unregistered type throws here as well.
  EXPECT_THROW(handler.InvokeEngineCommands(current, 1, {.RoomId = "x"}), std::out_of_range);
}

TEST_F(PredictionTest, TheStoredAnswerKeepsOnlyIdsAndDropsWhatIsGone) {
  MemoryPersistence store;
  orbell::OrbellCache cache(store);
  cache.RegisterCacheSerializerV2(std::make_shared<MultiplayerRefreshResponseCacheSerializer>());
  orbell::MultiplayerRefreshResponse answer;
  answer.Rooms = {Record("a")};
  answer.SentInvites.push_back({Record("b"), {.UserId = 4}});
  answer.ReceivedInvites.push_back({Record("c"), {.UserId = 5}});
  // Stores the answer together with its rooms, each under its own entry, which is what lets one
  // room be removed on its own below.
  cache.DoCache(answer);

  const auto stored = MultiplayerRefreshResponseCacheSerializer().Serialize(answer, cache);
  // The stored form carries the room's id, a, in place of its cache key, key-a, and leaves out the
  // game state. The people of an invitation stay in it.
  EXPECT_EQ(stored.Rooms.front().CacheKey, "a");
  EXPECT_FALSE(stored.Rooms.front().GameState.has_value());
  EXPECT_EQ(stored.SentInvites.front().Invitee.UserId, 4);

  // With b gone, the invitation that refers to it is dropped on reading, while a and c are filled
  // in again from their own entries.
  cache.ClearCacheEntry<orbell::MultiplayerRoom>("b");
  const auto read =
      cache.GetCacheEntry<orbell::MultiplayerRefreshResponse>("MultiplayerRefreshResponse").value();
  ASSERT_EQ(read.Rooms.size(), 1u);
  EXPECT_TRUE(read.Rooms.front().GameState.has_value());
  EXPECT_TRUE(read.SentInvites.empty());
  EXPECT_EQ(read.ReceivedInvites.front().Inviter.UserId, 5);
  // An empty answer reads back as an empty answer and not as no value.
  EXPECT_TRUE(MultiplayerRefreshResponseCacheSerializer()
                  .Deserialize(orbell::MultiplayerRefreshResponse(), cache)
                  ->Rooms.empty());
}

TEST_F(PredictionTest, ARoomIdFromTheServerNamesNoPathOutsideTheStore) {
  TempDirectory files;
  FilePersistence store(files / "cache");
  orbell::OrbellCache cache(store);
  const orbell::MultiplayerRoom room = Record("../../outside");
  cache.PutCacheEntry(room);
  // Walks the whole temporary directory, so a file lying beside the cache folder or in a folder
  // below it fails the test.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(files.Path())) {
    if (entry.is_regular_file()) EXPECT_EQ(entry.path().parent_path(), files / "cache");
  }
  // Reading uses the same raw id as writing, so both must turn it into the same file name.
  EXPECT_TRUE(cache.GetCacheEntry<orbell::MultiplayerRoom>("../../outside").has_value());
  cache.ClearCacheEntry<orbell::MultiplayerRoom>("../../outside");
  store.ClearCache();
  EXPECT_FALSE(cache.GetCacheEntry<orbell::MultiplayerRoom>("../../outside").has_value());
}

TEST_F(PredictionTest, HeldParticipantsMissingFromAnAnswerAreKept) {
  orbell::MultiplayerRoom held = Record("r");
  held.Participants = {{.UserId = 1}, {.UserId = 2}, {.UserId = 3}};
  orbell::MultiplayerRoom answer;
  answer.Id = "r";
  answer.Participants = {{.UserId = 1}};
  answer.ParticipantHistory = {{.UserId = 2}};
  // User 2 appears in the answer's history and so counts as having left. User 3 is in neither list
  // and is carried over from the held room, which gives 1 and 3.
  RoomParticipantMergeHelper::MergeRoomParticipants(held, answer);
  std::vector<std::int64_t> ids;
  for (const auto& participant : answer.Participants) ids.push_back(participant.UserId);
  EXPECT_THAT(ids, ElementsAre(1, 3));
}

TEST_F(PredictionTest, ParticipantsCompareByTheirPublicFaces) {
  orbell::MultiplayerRoomParticipant record{.UserId = 4, .Username = "ann", .AvatarId = 1};
  EXPECT_EQ(RoomParticipant(record), RoomParticipant(record));
  EXPECT_EQ(RoomParticipant(record).GetHashCode(), RoomParticipant(record).GetHashCode());
  EXPECT_TRUE(RoomParticipant(record).UrlAvatar());
  record.Metadata = {{"k", "v"}};
  // Metadata is compared by identity, so two separately built participants differ.
  const RoomParticipant withMetadata(record);
  EXPECT_NE(RoomParticipant(record), withMetadata);
  EXPECT_EQ(withMetadata, withMetadata);
  orbell::User user;
  user.UserId = 4;
  user.AvatarId = 7;
  user.AvatarId2 = 3;
  // AvatarId2 takes precedence when set: 3 is used and not 7. A participant made from a plain user
  // has the participant id 0.
  EXPECT_EQ(RoomParticipant(user).AvatarId(), 3);
  EXPECT_EQ(RoomParticipant(user).ParticipantId(), 0);

  orbell::MultiplayerRoom room = Record("r");
  room.Participants = {{.UserId = 1}, {.UserId = 2}};
  // User 2 is still in the room, so the history entry is skipped. Repeats within the history stay,
  // which gives 1, 2, 5, 5.
  room.ParticipantHistory = {{.UserId = 2}, {.UserId = 5}, {.UserId = 5}};
  std::vector<std::int64_t> all;
  for (const auto& participant : RoomFromOrbellConnector(room).AllParticipants())
    all.push_back(participant.UserId());
  EXPECT_THAT(all, ElementsAre(1, 2, 5, 5));
}

class RoomsComponentTest : public WorldTest {};

TEST_F(RoomsComponentTest, TheFirstComponentStaysTheInstanceWhileItLives) {
  auto& first = SceneObject::Create("first").AddComponent<OrbellMultiplayerBehaviour>();
  // A frame is run after each change, so that creation and destruction have taken effect before
  // the instance is read.
  loop.RunFrame();
  auto& second = SceneObject::Create("second").AddComponent<OrbellMultiplayerBehaviour>();
  loop.RunFrame();
  EXPECT_EQ(OrbellMultiplayerBehaviour::Instance(), &first);
  // After the next frame the object is gone and the reference first must not be used any more.
  first.Object().Destroy();
  loop.RunFrame();
  EXPECT_EQ(OrbellMultiplayerBehaviour::Instance(), &second);
}

}  // namespace
}  // namespace tessary::multiplayer
