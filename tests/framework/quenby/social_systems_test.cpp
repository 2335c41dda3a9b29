/*
 * Plays several accounts against one local server and checks the players, friends and chat
 * systems, along with the friend and chat models built on them. Become switches to another account
 * and restarts the client, so a test acts for one player first and then looks at the outcome as
 * the other. Many calls answer twice: CachedResult holds what is known or assumed at once, and
 * Result completes when the server has replied. The tests compare the two, and also check what
 * happens when the server refuses.
 */
#include "framework/quenby/chat/chat_service.h"
#include "framework/quenby/friends/friend_service.h"
#include "framework/quenby/support/social_rig.h"

namespace tessary::quenby {
namespace {

using testing::Contains;
using testing::ElementsAre;

std::vector<std::int64_t> IdsOf(const std::vector<Player>& players) {
  std::vector<std::int64_t> ids;
  for (const Player& player : players) ids.push_back(player.UserId);
  return ids;
}

// Each test begins as ann, because she is the last of the three to be made current. Bea and cat
// already have accounts on the server by then.
class SocialSystemsTest : public LoopTest {
 protected:
  SocialSystemsTest() {
    rig.chatConfig.Enabled = true;
    cat = rig.Become("cat");
    bea = rig.Become("bea");
    ann = rig.Become("ann");
  }

  // These resolve on every call, since each Become leaves a new set of systems behind.
  IPlayersSystem& Players() { return rig.Get<IPlayersSystem>(); }
  IFriendSystem& Friends() { return rig.Get<IFriendSystem>(); }
  IChatSystem& Chat() { return rig.Get<IChatSystem>(); }

  SocialRig rig;
  std::int64_t ann = 0, bea = 0, cat = 0;
};

TEST_F(SocialSystemsTest, OnlyTheUncachedPlayerIsReadAndAnUnknownOneStaysUnknown) {
  std::vector<std::string> read;
  // Records the ids of each readUsers request, which shows who was really asked for and not just
  // what came back.
  rig.backend.Server().Intercept([&](const std::string& uri, const Json& envelope, server::Reply&) {
    if (uri == "user/readUsers") read.push_back(ToJsonText(envelope.at("userIds")));
  });
  Await(Players().GetPlayers({bea, cat}, {}, FetchPolicy::FetchAlways).Result);
  rig.Become("ann");  // the cache outlives a restart

  const auto players =
      Players().GetPlayers({bea, ann, cat, 999}, {}, FetchPolicy::FetchOnCacheMiss);
  // The answer keeps the order of the request, and 999 holds its place with an unknown player
  // instead of being left out.
  EXPECT_THAT(IdsOf(*players.CachedResult), ElementsAre(bea, ann, cat, 999));
  EXPECT_TRUE(players.CachedResult->at(3).IsUnknown);
  const std::vector<Player> final = Await(players.Result);
  EXPECT_THAT(IdsOf(final), ElementsAre(bea, ann, cat, 999));
  EXPECT_EQ(final.at(3).Username, "Unknown");
  EXPECT_TRUE(final.at(1).IsCurrentPlayer);
  // One request came from FetchAlways and one from the cache miss. The second names 999 alone,
  // because bea and cat were cached and ann is the current player.
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read.at(1), R"(["999"])");

  // Cached players make no request at all, and a day later they count as missing.
  const auto cached = Players().GetPlayers({bea, cat}, {}, FetchPolicy::FetchOnCacheMiss);
  EXPECT_TRUE(cached.Result.IsDone());
  // One second past the day for which a record counts as fresh. CacheOnly then reports bea as
  // unknown and sends nothing, so the number of reads stays at 2.
  rig.backend.Time.Jump(24h + 1s);
  EXPECT_TRUE(Players().GetPlayer(bea, {}, FetchPolicy::CacheOnly).CachedResult->IsUnknown);
  EXPECT_EQ(read.size(), 2u);
}

TEST_F(SocialSystemsTest, AnAcceptedRequestIsAFriendAtOnceAfterTheRefreshAndAfterARestart) {
  rig.Become("bea");
  // Sent through the backend's methods and not the friend system, so it adds no analytics event to
  // the one counted below.
  Await(rig.FriendMethods().SendFriendRequest(ann));
  rig.Become("ann");
  // False accepts a stored list. None exists yet, so the cached answer is empty and the request
  // from bea only appears in Result.
  const auto first = Friends().GetFriends(false);
  EXPECT_TRUE(first.CachedResult->PendingFriendRequests.empty());
  EXPECT_THAT(IdsOf(Await(first.Result).PendingFriendRequests), Contains(bea));
  EXPECT_TRUE(Friends().HasPendingFriendRequest(bea));

  const auto accepted = Friends().AcceptFriendRequest(bea);
  // Checked before the loop runs again: the friendship is assumed at once, and the server's answer
  // later confirms it.
  EXPECT_TRUE(Friends().IsFriend(bea));
  EXPECT_FALSE(Friends().HasPendingFriendRequest(bea));
  EXPECT_THAT(IdsOf(accepted.CachedResult->Friends), ElementsAre(bea));
  EXPECT_FALSE(accepted.CachedResult->Friends.at(0).IsUnknown) << "the cached record";
  EXPECT_THAT(IdsOf(Await(accepted.Result).Friends), ElementsAre(bea));
  ASSERT_EQ(rig.analytics.Sent.size(), 1u);
  EXPECT_EQ(rig.analytics.Sent[0].Variables.at("social_type_tier2"), "accepted_friend_request");

  rig.Become("ann");
  EXPECT_TRUE(Friends().IsFriend(bea));
  const auto restarted = Friends().GetFriends(false);
  // The list was stored before the restart, so this promise is already complete and needs no
  // request.
  EXPECT_TRUE(restarted.Result.IsDone());
  EXPECT_FALSE(restarted.CachedResult->Friends.at(0).IsUnknown);
}

TEST_F(SocialSystemsTest, ARefusedChangeIsTakenBackAndEndsTheModelsLoading) {
  FriendService service;
  service.Inject(*rig.scope);
  service.InitializeService();
  // The first load has to end here, or the loading flag checked below could still belong to it.
  RunUntil([&] { return !service.Model()->IsLoading(); });
  service.AcceptFriendRequest(cat);
  EXPECT_TRUE(service.Model()->IsLoading());
  // Cat appears as a friend while the request is under way and is gone when it has failed.
  ASSERT_EQ(service.Model()->Friends().size(), 1u);
  EXPECT_EQ(service.Model()->Friends()[0]->UserId(), cat);
  RunUntil([&] { return !service.Model()->IsLoading(); });
  EXPECT_TRUE(service.Model()->Friends().empty());

  // Ann has no request from cat to accept: the server refuses.
  const auto refused = Friends().AcceptFriendRequest(cat);
  EXPECT_TRUE(Friends().IsFriend(cat));
  // Runs until the promise is done instead of awaiting it, because the expected outcome is a
  // failure.
  RunUntil([&] { return refused.Result.IsDone(); });
  EXPECT_TRUE(refused.Result.Failed());
  EXPECT_FALSE(Friends().IsFriend(cat));
  // Taking the change back restores the state from before, in which cat had no pending request
  // either.
  EXPECT_FALSE(Friends().HasPendingFriendRequest(cat));

  rig.backend.Server().Script({"friends/listFriends", server::Fault::Fail});
  // True asks the server even though a list is cached, so the scripted fault reaches the caller as
  // a failed promise.
  const auto failed = Friends().GetFriends(true);
  RunUntil([&] { return failed.Result.IsDone(); });
  EXPECT_TRUE(failed.Result.Failed());
}

TEST_F(SocialSystemsTest, AFirstMessageMakesAThreadThatBothPlayersSee) {
  const ChatConversation fresh = Chat().GetChatConversationWith(bea);
  EXPECT_EQ(fresh.Status, ConversationStatus::New);
  EXPECT_THAT(IdsOf(fresh.Participants), ElementsAre(ann, bea));

  const auto sent = Chat().SendMessage(fresh, "Fancy a game?");
  // The server hands out the thread id, so the copy returned at once shows the conversation
  // without one.
  EXPECT_FALSE(sent.CachedResult->ChatThreadId);
  const ChatConversation confirmed = Await(sent.Result);
  ASSERT_TRUE(confirmed.ChatThreadId);
  EXPECT_EQ(confirmed.Type, ConversationType::Direct);
  ASSERT_EQ(confirmed.Messages.size(), 1u);
  EXPECT_TRUE(confirmed.Messages[0].WasSentByMe);
  EXPECT_EQ(Chat().GetChatConversationWith(bea).ChatThreadId, confirmed.ChatThreadId);

  rig.Become("bea");
  bool relisted = false;
  // Subscribed before the refresh starts, so the event cannot be missed. The promise of the
  // refresh is dropped, and this event is what the test waits for.
  Chat().OnRefreshAllChatConversations.Subscribe(owner, [&] { relisted = true; });
  rig.ChatMethods().RefreshAll().Forget();
  RunUntil([&] { return relisted; });
  const std::vector<ChatConversation> all = Chat().GetAllChatConversationsWith(ann);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].ChatThreadId, confirmed.ChatThreadId);
  EXPECT_EQ(all[0].Messages.at(0).Message, "Fancy a game?");
  // The flag is relative to the current player: the same message was sent by me for ann and is not
  // for bea.
  EXPECT_FALSE(all[0].Messages.at(0).WasSentByMe);
  EXPECT_EQ(all[0].Messages.at(0).Sender.UserId, ann);
  const auto answer = Chat().SendMessage(all[0], "Sure!");
  EXPECT_EQ(Await(answer.Result).Messages.size(), 2u);
}

TEST_F(SocialSystemsTest, AStartRefusedByTheServerFailsItsPromiseAndChatBlockedFollowsSettings) {
  rig.Become("bea");
  // Bea blocks ann while bea is current, so the server refuses the thread that ann's first message
  // would start.
  Await(rig.backend.Module<vantor::IUserMethods>().BlockUserRequest(ann));
  rig.Become("ann");
  const auto sent = Chat().SendMessage(Chat().GetChatConversationWith(bea), "Hello?");
  RunUntil([&] { return sent.Result.IsDone(); });
  EXPECT_TRUE(sent.Result.Failed());

  struct Case {
    std::string State;
    bool Disabled;
  };
  // Empty or unreadable state leaves chat on. Level 0 turns it off and level 2 does not, but an
  // explicit ChatDisabled wins over the level: level 0 with false still leaves chat on.
  for (const Case& c :
       {Case{"", false}, Case{"not json", false}, Case{R"({"ChatPermissionLevel": 0})", true},
        Case{R"({"ChatPermissionLevel": 2})", false},
        Case{R"({"ChatPermissionLevel": 0, "ChatDisabled": false})", false},
        Case{R"({"ChatDisabled": true})", true}}) {
    EXPECT_EQ(ChatSystem::IsChatDisabled(c.State), c.Disabled) << c.State;
  }
  vantor::CorePlayerData blocker;
  blocker.UserId = 77;
  blocker.BlockedUsers = {ann};
  ChatBlockedHandler handler(rig.backend.Module<vantor::IUserMethods>());
  // One value per player, in the order given: the first has blocked ann, who is current, and the
  // second has blocked nobody. The any_cast throws if a value is not a bool.
  const auto values =
      handler.LoadProperty({blocker, vantor::CorePlayerData()}, FetchPolicy::CacheOnly);
  EXPECT_TRUE(std::any_cast<bool>(values.CachedResult->at(0)));
  EXPECT_FALSE(std::any_cast<bool>(values.CachedResult->at(1)));
}

TEST_F(SocialSystemsTest, ALonePlayerMeetsAWorldThatBefriendsAcceptsAndAnswers) {
  const FriendList list = Await(Friends().GetFriends(true).Result);
  ASSERT_FALSE(list.PendingFriendRequests.empty()) << "some of the population ask newcomers";
  for (const Player& player : list.PendingFriendRequests) {
    EXPECT_FALSE(player.IsUnknown);
    EXPECT_FALSE(player.DisplayName.empty());
  }

  // Find one who accepts at once, and one who answers chat.
  const Player tobias = Await(Players().GetPlayer(std::string("Tobias"), {}));
  const Player marisol = Await(Players().GetPlayer(std::string("Marisol"), {}));
  EXPECT_EQ(tobias.DisplayName, "Tobias");
  Await(Friends().SendFriendRequest(marisol.UserId).Result);
  EXPECT_TRUE(Friends().IsFriend(marisol.UserId));

  const auto sent = Chat().SendMessage(Chat().GetChatConversationWith(tobias.UserId), "Hello!");
  const ChatConversation answered = Await(sent.Result);
  // The awaited result already holds the reply as well as the greeting, so no further refresh is
  // needed.
  ASSERT_EQ(answered.Messages.size(), 2u);
  EXPECT_FALSE(answered.Messages[1].WasSentByMe);
  EXPECT_EQ(answered.Messages[1].Sender.UserId, tobias.UserId);
}

TEST_F(SocialSystemsTest, OnlinePlayersOfABucketAreFoundWithTheirStatisticsUnlessTheyBlocked) {
  // Reports a player as online in bucket 3 of duels. Settle lets the report reach the server
  // before the next Become changes the player.
  const auto present = [&](const std::string& device) {
    rig.Become(device);
    rig.backend.Module<vantor::IUserMethods>().RequestUpdatePlayerApplicationActivity(
        vantor::OnlineApplicationActivity::Online, "duels", 3, true);
    rig.backend.Settle();
  };
  present("bea");
  present("cat");
  // Cat is still the current player here, so it is cat who blocks ann.
  Await(rig.backend.Module<vantor::IUserMethods>().BlockUserRequest(ann));
  present("ann");

  const auto found = Await(rig.backend.Module<vantor::IUserMethods>().RequestFindUsersOnline(
      "duels", 3, {{{vantor::StatisticName::FromName("wins")}}}, 10));
  // Cat is left out because of the block, and ann does not find herself, which leaves bea.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].User.UserId, bea);
  ASSERT_EQ(found[0].StatisticEntries.size(), 1u);
  EXPECT_TRUE(
      Await(rig.backend.Module<vantor::IUserMethods>().RequestFindUsersOnline("duels", 4, {}, 10))
          .empty());
  // Nobody has reported again for three minutes, so the server no longer counts them as online.
  rig.backend.Time.Jump(3min);
  EXPECT_TRUE(
      Await(rig.backend.Module<vantor::IUserMethods>().RequestFindUsersOnline("duels", 3, {}, 10))
          .empty());
}

TEST_F(SocialSystemsTest, AChatModelMadeForAPlayerShowsTheThreadOnceTheFirstMessageIsIn) {
  ChatService service;
  service.TestSetup(Chat(), &rig.chatConfig);
  const auto model = service.GetChatConversationModelWith(bea);
  EXPECT_EQ(model->OtherPlayerId, bea);
  EXPECT_TRUE(model->Messages().empty());
  EXPECT_EQ(model->OpponentModel()->UserId(), bea);

  service.SendChatMessage(model->Conversation(), "First!");
  // Waits for the thread id first and then for the message model, as the two need not arrive in
  // the same frame.
  RunUntil([&] { return model->Conversation().ChatThreadId.has_value(); });
  RunUntil([&] { return model->Messages().size() == 1; });
  EXPECT_EQ(model->Messages()[0]->Message(), "First!");
  EXPECT_TRUE(model->Messages()[0]->WasSentByMe());
  // The model was made before the thread had an id. Asking for the same player afterwards has to
  // find it again and not make a second one.
  EXPECT_EQ(service.GetChatConversationModelWith(bea), model);

  // An update with the same last message keeps the message models and says nothing of them.
  int messageChanges = 0;
  model->PropertyChanged().Subscribe(owner, [&](std::string_view name) {
    if (name == "Messages") ++messageChanges;
  });
  const auto first = model->Messages()[0];
  model->UpdateModel(model->Conversation());
  EXPECT_EQ(messageChanges, 0);
  EXPECT_EQ(model->Messages()[0], first);

  const auto overview = std::dynamic_pointer_cast<ChatOverviewModel>(service.GetModel());
  // One conversation and not two: the unsent one and its confirmed thread are the same entry.
  ASSERT_EQ(overview->Conversations().size(), 1u);
  EXPECT_EQ(overview->Conversations()[0]->Conversation().ChatThreadId,
            model->Conversation().ChatThreadId);
}

TEST_F(SocialSystemsTest, AParticipantWhomTheBackendHidesIsNotAskedForAgainAndAgain) {
  Await(Chat().SendMessage(Chat().GetChatConversationWith(bea), "Hi").Result);
  rig.Become("bea");
  Await(rig.backend.Module<vantor::IUserMethods>().BlockUserRequest(ann));
  // Past the day for which player records stay fresh, so bea has to be read again, and her block
  // makes the server withhold her.
  rig.backend.Time.Jump(25h);
  rig.Become("ann");
  ChatService service;
  service.TestSetup(Chat(), &rig.chatConfig);
  // Counted after the switch to ann, so that only the reads caused by the refresh are measured.
  const int before = rig.backend.Server().RequestCount("user/readUsers");
  rig.ChatMethods().RefreshAll().Forget();
  // Ten seconds of frames give a repeating request time to show itself. Up to two reads are
  // accepted, while one per update would go beyond that.
  loop.Advance(10s);
  ASSERT_EQ(service.Model()->Conversations().size(), 1u);
  EXPECT_TRUE(std::ranges::any_of(Chat().GetAllChatConversations()[0].Participants,
                                  [](const Player& player) { return player.IsUnknown; }));
  EXPECT_LE(rig.backend.Server().RequestCount("user/readUsers") - before, 2);
}

}  // namespace
}  // namespace tessary::quenby
