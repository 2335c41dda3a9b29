/*
 * Exercises friends, chat, clans, questions and the admin client from the player's side. One rig
 * plays the users in turn: Become switches the device and logs in, and the modules are then
 * fetched from the current client. Friends and chat talk to the local server's own endpoints. Clan
 * and question requests go to routes installed with Fake, whose lambdas record what was sent and
 * return a chosen result, so those tests pin down what the client sends, keeps and refuses.
 */
#include "backend/connector/push/client_push_handler.h"
#include "backend/services/admin/orbell_admin_client.h"
#include "backend/services/chat/chat_methods.h"
#include "backend/services/clans/clan_methods.h"
#include "backend/services/friends/friend_methods.h"
#include "backend/services/questions/question_methods.h"
#include "backend/services/support/backend_rig.h"
#include "backend/services/user/i_user_methods.h"
#include "platform/core/support/loop_test.h"

namespace tessary::vantor {
namespace {

using namespace orbell;
using testing::ElementsAre;

class SocialTest : public LoopTest {
 protected:
  // The extra modules are registered before the first login, since Become starts the client from
  // this configuration. Ann logs in last, so a test begins as ann.
  SocialTest() {
    backend.Config.AdditionalMethods = {ModuleOf<FriendMethods>(), ModuleOf<ChatMethods>(),
                                        ModuleOf<ClanMethods>(), ModuleOf<QuestionMethods>()};
    bea = Become("bea");
    ann = Become("ann");
  }

  std::int64_t Become(const std::string& device) {
    backend.UseDevice(device);
    backend.StartLoggedIn();
    return backend.Module<IUserMethods>().GetUserId();
  }
  IFriendMethods& Friends() { return backend.Module<IFriendMethods>(); }
  IChatMethods& Chat() { return backend.Module<IChatMethods>(); }

  // Stands in for an endpoint that the local server does not have.
  template <class Request>
  void Fake(auto answer) {
    backend.Server().With([&](server::Api& api) {
      // The lambda is copied into the route, but its reference captures still point at the test's
      // locals. Changing such a local changes the next answer.
      api.Route<Request>([answer](auto&, const Request& request) { return answer(request); });
    });
  }

  BackendRig backend;
  std::int64_t ann, bea;
};

TEST_F(SocialTest, TwoPlayersBefriendEachOtherAndChat) {
  // No request from bea exists yet, so there is nothing to accept.
  EXPECT_THROW(Await(Friends().AcceptFriendRequest(bea)), VantorRequestException);
  Await(Friends().SendFriendRequest(bea));
  EXPECT_TRUE(Await(Friends().GetFriendshipList()).HasPendingFriendRequestsSent());
  // Returns the thread before the server knows it. Further messages can be queued at once and
  // count in Messages right away.
  ChatThread& started = Chat().StartNewChatThread({.Recipients = {bea}, .FirstMessage = "Hello"});
  const Task<> queued = started.SendMessage("Anyone there?");
  EXPECT_EQ(started.Messages.size(), 2u);
  Await(queued);
  // The id is read only after the queued message has gone through; value() would throw while the
  // thread had none.
  const ChatThreadId id = started.Id.value();

  Become("bea");
  Await(Friends().AcceptFriendRequest(ann));
  // Asked twice so that a repeated answer has to name the same friend as the first.
  for (int cached = 0; cached < 2; ++cached)
    EXPECT_EQ(Await(Friends().GetFriendshipList()).Friends.at(0).UserId, ann);
  // The refresh is started without being awaited; the overview event on the next line tells when
  // it is done.
  Chat().RefreshAll().Forget();
  Await(Chat().OnOverviewRefresh.Next(owner));
  EXPECT_EQ(Chat().GetUnreadMessages(), 2);
  Await(Chat().GetChatThreadsWithUser(ann).at(0)->MarkAsRead());

  // Counts the fetches before bea's restart. The thread and its read mark must then come from what
  // the client kept, without another request.
  const int fetches = backend.Server().RequestCount("chatthread/");
  Become("bea");
  EXPECT_EQ(Await(Chat().GetChatThread(id))->Messages.at(1).Message, "Anyone there?");
  EXPECT_EQ(Chat().GetUnreadMessages(), 0);
  EXPECT_EQ(backend.Server().RequestCount("chatthread/"), fetches);

  Become("eve");
  EXPECT_THROW(Await(Chat().GetChatThread(id)), VantorRequestException);
}

TEST_F(SocialTest, ABlockedPlayerCannotStartAThreadAndItsWaitingSendsFail) {
  Await(backend.Module<IUserMethods>().BlockUserRequest(bea));
  Become("bea");
  EXPECT_THROW(Await(Friends().SendFriendRequest(ann)), VantorRequestException);
  // The message waits for a thread that the server refuses to start, so its task has to fail
  // instead of waiting on.
  EXPECT_THROW(Await(Chat().StartNewChatThread({.Recipients = {ann}}).SendMessage("Hi")),
               VantorRequestException);
}

TEST_F(SocialTest, AClanFollowsItsResultsAndTheCache) {
  // One clan serves the whole test: ann leads it, and bea's request to join is a JSON text that
  // names her as requestee.
  ClanResult held{.Clan =
                      Clan{.Id = 4,
                           .Members = {{ann}},
                           .Leader = ann,
                           .PublicDictionary = R"({"motto": "Go"})",
                           .NonMemberActionList = {fmt::format(R"({{"requestee": {}}})", bea)}}};
  held.CacheTimestamp = "1";
  std::string sent;
  // The comma operator records the first action's argument and then returns the held clan.
  Fake<ClanRequests::RequestCreateClan>(
      [&](const auto& request) { return sent = request.ActionInvocations.at(0).Argument, held; });
  // Never sends a clan. It confirms the cache only if the client returns timestamp "1", so the
  // clan with id 4 seen after the refresh must be the client's own copy.
  Fake<ClanRequests::RefreshClan>([](const auto& request) {
    return ClanResult{
        CachedResponse{{request.CacheTimestamp == "1" ? "CACHE_OK" : "stale"}, "clan_4"}};
  });
  Fake<ClanRequests::RequestExecuteActions>([](const auto&) { return ClanResult(); });

  auto& module = backend.Module<ClanMethods>();
  // Without a template the creation fails at once, before anything is awaited.
  EXPECT_TRUE(module.CreateClan("Owls").Failure());
  module.SetCurrentTemplate({});
  Await(module.CreateClan("Owls", {clans::ChatMessageReaction({5, 6}, "owl")}));
  EXPECT_EQ(sent, R"({"messageTimeStamp":5,"senderUserId":6,"emojiId":"owl"})");
  EXPECT_EQ(Await(module.RefreshClan()).Clan->Id, 4);
  EXPECT_EQ(module.GetPublicDictionary().GetValue("motto"), "Go");
  EXPECT_EQ(module.GetMembershipRequestUsers().at(0).UserId, bea);
  EXPECT_THROW(module.Search(10, {{"unknown"}}), std::invalid_argument);
  Await(module.Leave());
  EXPECT_FALSE(module.GetClan());
}

// An applied action that takes the player out of the clan is answered without it; a cache answer
// for which nothing is held still fails.
TEST_F(SocialTest, AnActionAnsweredWithoutTheClanHasGoneThrough) {
  bool cached = false;
  Fake<ClanRequests::RequestExecuteActions>([&](const auto& request) {
    return cached ? ClanResult{CachedResponse{{"CACHE_OK"}, "clan_9"}}
                  : ClanResult{CachedResponse{{}, "clan_" + std::to_string(request.ClanId)}};
  });
  auto& module = backend.Module<ClanMethods>();
  module.SetClanId(4);
  // The answer names clan_4 but carries neither a clan nor a cache confirmation, which is taken as
  // success with the clan gone.
  EXPECT_FALSE(Await(module.Execute({clans::MembershipLeave()})).Clan);
  EXPECT_FALSE(module.GetClan());
  EXPECT_TRUE(module.Execute({}).Failure()) << "no clan id";

  cached = true;
  module.SetClanId(9);
  const Task<ClanResult> missed = module.Execute({clans::ChatMessageSend("Hi")});
  // Settle is used because Await would throw here; the check is that the task has ended, and ended
  // in failure.
  backend.Settle();
  EXPECT_TRUE(missed.IsDone() && missed.Failure());
}

TEST_F(SocialTest, JoiningOnesOwnClanSendsNothingAndAnotherIsAskedWithTheRightAction) {
  std::vector<std::string> firstActions;
  Fake<ClanRequests::RequestExecuteActions>([&](const auto& request) {
    const auto& first = request.ActionInvocations.at(0);
    firstActions.push_back(first.Action.ActionId + ":" + first.Argument);
    // The answer lists bea alone as a member, so ann is still outside the clan she asked to enter.
    return ClanResult{.Clan = Clan{.Id = request.ClanId, .Members = {{bea}}}};
  });
  std::vector<std::string> searched;
  Fake<ClanRequests::ClanSearchRequest>([&](const auto& request) {
    searched.push_back(request.ClanName + (request.OnlyClansWithOpenSeats ? " with seats" : ""));
    return ClanSearchResult();
  });

  auto& module = backend.Module<ClanMethods>();
  const Clan mine{.Id = 7, .Members = {{ann}}};
  const Clan theirs{.Id = 8, .Members = {{bea}}};
  // The first pass asks for admission with JoinRequest, the second enters directly with Join.
  for (const bool direct : {false, true}) {
    const auto enter = [&](const Clan& clan) {
      return direct ? module.Join(clan) : module.JoinRequest(clan, {clans::ChatMessageSend("Hi")});
    };
    const Task<ClanResult> own = enter(mine);
    // Done without the loop running: the player is already a member, so the given clan is returned
    // as it is.
    ASSERT_TRUE(own.IsDone());
    EXPECT_EQ(own.Result().Clan->Id, 7);
    Await(enter(theirs));
    // Neither answer counts the player in, so the clan at hand stays.
    EXPECT_EQ(module.GetClan()->Id, 7);
  }
  // Four calls leave two entries, because those for the own clan sent nothing.
  EXPECT_THAT(firstActions, ElementsAre("MembershipRequest:", "MembershipMaxMembersLimit:"));

  Await(module.Search(10, {}));
  Await(module.Search("Owls", 10, {}));
  // A search without a name asks for clans with open seats; a search by name does not.
  EXPECT_THAT(searched, ElementsAre(" with seats", "Owls"));
  // Setting another id leaves the clan at hand in place; setting 0 drops it.
  module.SetClanId(3);
  EXPECT_TRUE(module.GetClan());
  module.SetClanId(0);
  EXPECT_FALSE(module.GetClan());
}

TEST_F(SocialTest, OnlyALeaderFollowsTheRequestsAndUsersAreReadOnlyWhenTheyChange) {
  std::vector<std::vector<std::string>> reads;
  Fake<RequestReadUsers>([&](const RequestReadUsers& request) {
    reads.push_back(request.UserIds);
    UserList list;
    for (const std::string& id : request.UserIds) list.Users.push_back({.UserId = std::stoll(id)});
    return list;
  });
  std::int64_t leader = bea;
  std::vector<std::int64_t> asking = {21, 22};
  Fake<ClanRequests::RefreshClan>([&](const auto&) {
    Clan clan{.Id = 4, .Members = {{ann}, {bea}}, .Leader = leader};
    for (const std::int64_t id : asking)
      clan.NonMemberActionList.push_back(fmt::format(R"({{"requestee": {}}})", id));
    return ClanResult{.Clan = clan};
  });
  Fake<ClanRequests::RequestExecuteActions>([](const auto&) { return ClanResult(); });

  auto& module = backend.Module<ClanMethods>();
  EXPECT_TRUE(module.GetClanDictionary().ReadDictionary().empty());
  module.SetClanId(4);
  // The reading of users can follow after the refresh has answered, so the rig settles before
  // anything is counted.
  const auto refresh = [&] {
    Await(module.RefreshClan());
    backend.Settle();
  };
  refresh();
  EXPECT_TRUE(module.GetRequests().empty());
  leader = ann;
  refresh();
  refresh();
  asking = {22, 21};
  refresh();
  // Nothing is read while bea leads. With ann as leader the first refresh reads 21 and 22, the
  // second finds the same list and reads nothing, and the third reads again because the order is
  // now 22, 21.
  EXPECT_EQ(reads.size(), 2u);
  EXPECT_EQ(module.GetMembershipRequestUsers().at(0).UserId, 22);

  Await(module.ReadClanMembers(false));
  // The members were read a moment ago, so this call has nothing new to return and sends nothing:
  // three reads, not four.
  EXPECT_TRUE(Await(module.ReadClanMembers(true)).Users.empty());
  EXPECT_EQ(reads.size(), 3u);
  EXPECT_EQ(module.GetUserInClan(bea)->UserId, bea);

  Await(module.Leave());
  EXPECT_FALSE(module.GetClan());
  EXPECT_TRUE(module.GetMembers().empty());
  // Leaving clears the clan and its members, while the join requests and their users stay.
  EXPECT_EQ(module.GetRequests().size(), 2u);
  EXPECT_EQ(module.GetMembershipRequestUsers().size(), 2u);
}

TEST_F(SocialTest, QuestionsAreNotRepeatedAndNoAnswerIsLost) {
  std::vector<int> blacklist;
  std::vector<std::size_t> reported;
  Fake<QuestionRequests::QuestionsWithDifficultyRequest>([&](const auto& request) {
    blacklist = request.QuestionSpecs.at(0).QuestionBlackList;
    return QuestionsWithDifficultyResponse{
        .Categories = {{7, {{.RevisionId = 1}, {.RevisionId = 2}, {.RevisionId = 3}}}}};
  });
  Fake<QuestionRequests::QuestionsStatisticsRequest>([&](const auto& request) {
    return reported.push_back(request.QuestionData.size()), Response();
  });

  auto& module = backend.Module<QuestionMethods>();
  module.SetBlacklistSize(2);
  EXPECT_THROW(module.GetQuestionsWithDifficulty({{.CategoryId = 7}}), std::invalid_argument);
  for (int i = 0; i < 2; ++i)
    Await(module.GetQuestionsWithDifficulty({{.CategoryId = 7, .QuestionCount = 3}}));
  // With room for two, the list keeps the latest of revisions 1, 2 and 3. It is overwritten on
  // each request, so this is what the second one sent.
  EXPECT_THAT(blacklist, ElementsAre(2, 3));

  // Makes the next statistics request fail, so the answer given below has to be kept and reported
  // again.
  backend.Server().Script({"questions/statistics"});
  module.AnswerQuestion({}, 0);
  EXPECT_THROW(Await(module.ReportUserAnswersToQuestions()), VantorRequestException);
  const Task<> inFlight = module.ReportUserAnswersToQuestions();
  // Given while a report is under way: it must neither join that report nor be cleared when that
  // one succeeds.
  module.AnswerQuestion({}, 1);
  Await(inFlight);
  Await(module.ReportUserAnswersToQuestions());
  // The failed attempt never reached the fake. The retry carries the first answer and the last
  // report the second.
  EXPECT_THAT(reported, ElementsAre(1, 1));
}

TEST_F(SocialTest, ABadQuestionWishIsRefusedWithItsOwnReasonAndNothingIsSent) {
  int sent = 0;
  Fake<QuestionRequests::QuestionsWithDifficultyRequest>(
      [&](const auto&) { return ++sent, QuestionsWithDifficultyResponse(); });
  const QuestionsWithDifficulty good{.Tag = "art", .QuestionCount = 2};
  // Breaks two rules at once, count and difficulty, to show which is reported first.
  const QuestionsWithDifficulty upsideDown{
      .Tag = "sea", .QuestionCount = 0, .QuestionLevel = {3, 1}};
  // A single wish has its difficulty checked first and its tag left out of the reason. Among
  // several wishes the count comes first and the tag is named, if there is one.
  const struct {
    std::vector<QuestionsWithDifficulty> wishes;
    std::string reason;
  } cases[] = {
      {{upsideDown}, "fromDifficulty should be lower than toDifficulty"},
      {{{.CategoryId = 7}}, "Questions to fetch must be higher than zero"},
      {{good, upsideDown}, "Questions to fetch with tag: sea must be higher than zero"},
      {{good, {.Tag = "sea", .QuestionCount = 1, .QuestionLevel = {3, 1}}},
       "fromDifficulty with tag: sea should be lower than toDifficulty"},
      {{{.CategoryId = 7, .QuestionCount = 1}, {.CategoryId = 8, .QuestionLevel = {3, 1}}},
       "Questions to fetch must be higher than zero"},
  };
  auto& module = backend.Module<QuestionMethods>();
  for (const auto& [wishes, reason] : cases) {
    try {
      Await(module.GetQuestionsWithDifficulty(wishes));
      // Reached only if the wish was accepted.
      ADD_FAILURE() << reason;
    } catch (const std::invalid_argument& refusal) {
      EXPECT_EQ(refusal.what(), reason);
    }
  }
  // Equal bounds, here 2 and 2, are allowed. This is the one request that goes out, so the count
  // of 1 also shows that the refused wishes sent nothing.
  Await(module.GetQuestionsWithDifficulty(
      {{.CategoryId = 7, .QuestionCount = 1, .QuestionLevel = {2, 2}}}));
  EXPECT_EQ(sent, 1);
}

TEST_F(SocialTest, TheAdminClientGivesBodiesOnlyOnSuccess) {
  OrbellAdminClient admin({{Environment::Beta, backend.Server().Address() + "/"}});
  EXPECT_THAT(Await(admin.Get(Environment::Beta, "token", "content/statistics.json")),
              testing::HasSubstr("wins"));
  EXPECT_THROW(Await(admin.Put(Environment::Beta, "token", "nothing", "{}")), std::runtime_error);
  admin.Dispose();
  // After Dispose a call gives back a cancelled task instead of throwing.
  EXPECT_TRUE(admin.Get(Environment::Beta, "token", "content/statistics.json").IsCanceled());
  // Two addresses for the same environment are ambiguous and refused on construction.
  EXPECT_THROW(OrbellAdminClient({{Environment::Beta, "a/"}, {Environment::Beta, "b/"}}),
               std::invalid_argument);
}

}  // namespace
}  // namespace tessary::vantor
