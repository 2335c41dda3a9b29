/*
 * Plays the friends, search, link and profile features as one player or another, against a rig
 * whose backend keeps the accounts, friendships and wins. The fixtures first act as several
 * players in turn to fill that backend; Play then starts the game as one of them, and services
 * made for that run are called and waited for. Many checks come in pairs: what the model shows at
 * once, before the server's answer, and what it shows and tracks afterwards.
 */
#include "app/meta/quests/quest_objective_configs.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/opponents/avatar_config.h"
#include "app/shell/shell_configurators.h"
#include "app/shell/statistics/statistics_system.h"
#include "backend/services/invites/share_the_love_methods.h"
#include "backend/services/statistics/statistic_methods.h"
#include "features/social/friends/find_user_service.h"
#include "features/social/friends/friends_service.h"
#include "features/social/friends/tessary_friend_system.h"
#include "features/social/friends/tessary_friends_service.h"
#include "features/social/links/add_friend_deep_link_handler.h"
#include "features/social/links/deep_link_parser.h"
#include "features/social/profile/local_player_service.h"
#include "features/social/profile/local_player_system.h"
#include "features/social/social_configurator.h"
#include "foundation/screens/message_box.h"
#include "framework/quenby/services/services_registry.h"
#include "framework/quenby/support/social_rig.h"
#include "platform/core/text/unicode.h"
#include "platform/engine/support/world_test.h"
#include "tracking/support/tracked_events.h"

namespace tessary::social {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Works for any list of pointers to models with a UserId, so friends, requests and top-list
// entries can be compared by id in the order listed.
template <class TModels>
std::vector<std::int64_t> IdsOf(const TModels& models) {
  std::vector<std::int64_t> ids;
  for (const auto& model : models) ids.push_back(model->UserId());
  return ids;
}

// One backend serves all the players of a test, while the rig acts as one of them at a time.
// Befriend and Play find a player's name by id, so names must hold the id first; an unknown one
// throws.
class FriendsTest : public WorldTest {
 protected:
  FriendsTest() {
    RegisterShellTypes(assets.Types());
    RegisterSocialTypes(assets.Types());
    assets.AddText("Faces", R"(<AvatarConfig><Avatar Id="0" Image="art/coin"/>
        <Avatar Id="3" Image="art/gem"/></AvatarConfig>)");
    avatars = assets.Load<AvatarConfig>("Faces");
    objectives.Configs = {{.ObjectiveId = "change_username"},
                          {.ObjectiveId = "change_profile_picture"}};
    // The tests commit wins and create share links through these two modules, so they are added
    // before any player is signed in.
    rig.backend.Config.AdditionalMethods.push_back(vantor::ModuleOf<vantor::StatisticMethods>());
    rig.backend.Config.AdditionalMethods.push_back(vantor::ModuleOf<vantor::ShareTheLoveMethods>());
    // Reads the avatars when the rig calls it and not when it is assigned, so a test that loads
    // another AvatarConfig has to do so before it creates its players.
    rig.Configure = [this](ContainerBuilder& builder) {
      builder.RegisterInstance(*avatars);
      builder.RegisterInstance(objectives);
      builder.Register<TessaryQuestObjectiveTrackerSystem>();
      builder.Register<StatisticsSystem>();
      SocialConfigurator().Configure(builder);
    };
  }

  // A player of that name with that many wins.
  std::int64_t Player(const std::string& name, int wins) {
    // From here on the rig acts as this player, so the name and the wins below are stored for him.
    // Entering the id in names is left to the caller.
    const std::int64_t id = rig.Become(name);
    Await(rig.Get<vantor::IUserMethods>().RequestUpdateUsername(name));
    // With 0 wins nothing is written at all, so such a player has no statistic rather than one of
    // zero.
    if (wins > 0) {
      auto transaction = rig.Get<vantor::StatisticMethods>()
                             .CreateNewStatisticTransaction<PlayerGameStatsTransaction>();
      transaction.GetStatTransaction().Wins = vantor::StatisticEntry::Create(wins);
      Await(transaction.Commit());
    }
    return id;
  }
  // Acts as the sender, then as the receiver, because each step has to come from its own player.
  // The rig stays with the receiver, or with the sender if the request is left waiting.
  void Befriend(const std::string& from, std::int64_t to, bool accepted) {
    const std::int64_t id = rig.Become(from);
    Await(rig.FriendMethods().SendFriendRequest(to));
    if (!accepted) return;
    rig.Become(names.at(to));
    Await(rig.FriendMethods().AcceptFriendRequest(id));
  }
  // Starts the game as that player, with the services' scope.
  void Play(std::int64_t id) {
    rig.Become(names.at(id));
    // As the start-up queue does, before anyone asks for the player.
    rig.Get<TessaryFriendSystem>();
    // Comes after Become, since the services need the scope of the player who has just been signed
    // in.
    quenby::ServicesRegistry::RegisterScope(*rig.scope);
  }
  // A service of this run alone, where one test plays several players.
  template <class TService>
  std::shared_ptr<TService> Fresh() {
    // Injects before initializing, as the service takes its systems from the scope. A new object
    // each time keeps one player's service from being used for the next.
    auto service = std::make_shared<TService>();
    service->Inject(*rig.scope);
    service->InitializeService();
    return service;
  }
  // Gives the searchable name of the player who is signed in now, as name#digits. A test that
  // wants another player's tag has to read it before it switches.
  std::string NameAndTag() {
    const auto& user = rig.Get<vantor::IUserMethods>().CorePlayerData();
    return user.GetUsernameForTag() + "#" + user.GetUsernameDigitTag();
  }

  tracking::TrackedEvents events;
  quenby::SocialRig rig;
  std::shared_ptr<AvatarConfig> avatars;
  QuestObjectiveConfigs objectives;
  // Leads from an id back to the name, which is what Become takes.
  std::map<std::int64_t, std::string> names;
  std::int64_t ann = 0, bea = 0, cat = 0, dan = 0, eve = 0;
};

class FriendsWorldTest : public FriendsTest {
 protected:
  // Ann has beaten three games, her friends Bea five, Cat two and Dan none; Eve asks to be one.
  FriendsWorldTest() {
    // The tuples carry the addresses of the members, so the loop fills ann to eve with the ids
    // that the backend hands out. Those cannot be known beforehand.
    for (auto [id, name, wins] :
         {std::tuple(&ann, "ann", 3), std::tuple(&bea, "bea", 5), std::tuple(&cat, "cat", 2),
          std::tuple(&dan, "dan", 0), std::tuple(&eve, "eve", 4)}) {
      *id = Player(name, wins);
      names[*id] = name;
    }
    Befriend("bea", ann, true);
    Befriend("cat", ann, true);
    Befriend("dan", ann, true);
    // Leaves the rig acting as Eve, so each test begins by playing or creating the player it
    // needs.
    Befriend("eve", ann, false);
  }
};

TEST_F(FriendsWorldTest, TheTopListRanksByWinsAndLeavesOutPlayersWithoutAWin) {
  Play(ann);
  auto& service = quenby::DefaultService<TessaryFriendsService>();
  const auto model = service.GetFriendListModel();
  // Three entries are Bea, Cat and Ann herself. Dan is a friend too, but without a win he would
  // never make a fourth.
  RunUntil([&] { return model->FriendsToplist().size() == 3; });

  EXPECT_THAT(IdsOf(model->FriendsList()), UnorderedElementsAre(bea, cat));
  EXPECT_THAT(IdsOf(model->PendingFriends()), Contains(eve)) << "and the seeded players who ask";
  EXPECT_TRUE(model->HasPendingFriendRequest());
  EXPECT_FALSE(model->LoadingFriendsData());
  const auto& toplist = model->FriendsToplist();
  EXPECT_THAT(IdsOf(toplist), ElementsAre(bea, ann, cat));
  // Positions start at 1, and the local player is ranked among her friends: 5 wins, then her own
  // 3, then 2.
  std::vector<std::tuple<int, int, bool>> ranks;
  for (const auto& entry : toplist)
    ranks.emplace_back(entry->Position(), entry->Wins(), entry->IsLocalPlayer());
  EXPECT_THAT(
      ranks, ElementsAre(std::tuple(1, 5, false), std::tuple(2, 3, true), std::tuple(3, 2, false)));
  EXPECT_EQ(toplist[0]->DisplayName(), "bea");
  EXPECT_EQ(toplist[0]->ProfileImage().Name(), "art/coin");
  EXPECT_FALSE(service.IsFriends(dan)) << "no win, so in no list";
  EXPECT_TRUE(service.HasPendingFriendRequest(eve));
}

// The add-friend link of a friend is only noted, a waiting request is accepted, an unreadable
// sender is reported, and anyone else goes to the server, which refuses a link it does not know.
TEST_F(FriendsWorldTest, AnAddFriendLinkAcceptsAWaitingRequestAndLeavesTheRestToTheServer) {
  Play(ann);
  auto& friends = quenby::DefaultService<TessaryFriendsService>();
  // The handler decides by the friends that are loaded, so they have to be there before the first
  // link is opened; otherwise Bea could pass for a stranger.
  RunUntil([&] { return friends.GetFriendListModel()->FriendsList().size() == 2; });
  assets.AddText("Handler", R"(<AddFriendDeepLinkHandler Feature="addFriend"
      FriendsService="TessaryFriendsService" BaseFriendsService="FriendsService"/>)");
  auto handler = assets.Load<AddFriendDeepLinkHandler>("Handler");
  handler->Inject(*rig.scope);
  // Counts the links that were taken to the server, which separates the senders settled on the
  // device from those that the server has to judge.
  int attributions = 0;
  rig.backend.Server().Intercept([&](const std::string& uri, const Json&, server::Reply&) {
    if (uri == "sharethelove/attributeInstallation") ++attributions;
  });
  // Opens a link with the sender's id exactly as given and returns the newest deep_link event. The
  // three seconds leave time for the outcome to be tracked.
  const auto open = [&](const std::string& uid) {
    const auto link =
        DeepLinkParser().ParseUrl("tessary://link/addFriend?ref=unknown&shareId=s&uid=" + uid);
    Await(handler->Execute(*link));
    loop.Advance(3s);
    return events.Named("deep_link").back();
  };
  struct Case {
    std::string Uid, Sender, Successful, Reason;
    int Attributions;
  };
  // The second case decodes to a space, a plus, the id and a space, and is still read as Eve's id.
  // An id that is no number is tracked as sender 0. Dan is a friend on the server, but without a
  // win he is in no loaded list, so his link is the one that goes to the server.
  for (const Case& c :
       {Case{std::to_string(bea), std::to_string(bea), "True", "", 0},
        Case{"%20%2B" + std::to_string(eve) + "%20", std::to_string(eve), "True", "", 0},
        Case{"abc", "0", "False", "invalid_user_id_abc_in_AddFriendDeepLinkHandler", 0},
        Case{std::to_string(dan), std::to_string(dan), "False", "No player has that link", 1}}) {
    SCOPED_TRACE(c.Uid);
    // The interceptor adds up over all cases, so each starts again from 0.
    attributions = 0;
    const auto tracked = open(c.Uid);
    // A field that is absent and one without a value both read as empty text, so the checks below
    // need not tell them apart.
    const auto text = [&](const char* name) {
      return tracked.contains(name) ? tracked.at(name).value_or("") : std::string();
    };
    EXPECT_EQ(text("deep_link_sender_id"), c.Sender);
    EXPECT_EQ(text("deep_link_is_successful"), c.Successful);
    EXPECT_THAT(text("deep_link_fail_reason"), testing::HasSubstr(c.Reason));
    EXPECT_EQ(text("deep_link_id"), "s");
    EXPECT_EQ(attributions, c.Attributions);
  }
  // Asks for the list again, in which Eve now counts as a friend because her waiting request was
  // accepted by the second case.
  friends.FriendsServiceUpdated(true);
  EXPECT_TRUE(RunUntil([&] { return friends.IsFriends(eve); }));
}

// The server refuses a player's own link; the player is told that it is theirs, and nothing is
// reported as a fault.
TEST_F(FriendsWorldTest, OpeningOnesOwnLinkSaysThatItIsOnesOwn) {
  // Writes down the boxes instead of showing them. The form with one button is noted in full, the
  // one with two choices by its title only, and no button's action is ever run.
  struct Boxes final : IMessageBoxController {
    void Show(const std::string& title, const std::string& description, const std::string& ok,
              Action) override {
      Shown.push_back(title + " / " + description + " / " + ok);
    }
    void Show(const std::string& title, const std::string&, const std::string&, const std::string&,
              Action, Action) override {
      Shown.push_back(title);
    }
    std::vector<std::string> Shown;
  } boxes;
  // A copy of the fixture's callback, so that the new one can call it and add the message box to
  // the usual registrations. It has to be in place before Play builds the scope.
  auto configure = rig.Configure;
  rig.Configure = [&](ContainerBuilder& builder) {
    configure(builder);
    builder.RegisterInstance<IMessageBoxController>(boxes);
  };
  Play(ann);
  // Ann creates this reference herself, so the server knows the link and refuses it for being her
  // own, not for being unknown as in the test above.
  const std::string reference =
      Await(rig.Get<vantor::ShareTheLoveMethods>().CreateShareLinkReference()).LinkReference;
  assets.AddText("Handler", R"(<AddFriendDeepLinkHandler Feature="addFriend"
      FriendsService="TessaryFriendsService" BaseFriendsService="FriendsService"/>)");
  auto handler = assets.Load<AddFriendDeepLinkHandler>("Handler");
  handler->Inject(*rig.scope);
  const auto link = DeepLinkParser().ParseUrl("tessary://link/addFriend?ref=" + reference +
                                              "&uid=" + std::to_string(ann));
  Await(handler->Execute(*link));
  loop.Advance(3s);
  EXPECT_THAT(boxes.Shown,
              ElementsAre("That's your own link / Send it to your friends: when one "
                          "of them opens it, the two of you become friends. / Got it"));
  // The friendly message does not change the tracking: the link still counts as unsuccessful.
  EXPECT_EQ(events.Named("deep_link").back().at("deep_link_is_successful").value_or(""), "False");
}

TEST_F(FriendsWorldTest, TheServerIsAskedAgainOnlyAfterAMinuteOrWhenForced) {
  Play(ann);
  int lists = 0;
  rig.backend.Server().Intercept([&](const std::string& uri, const Json&, server::Reply&) {
    if (uri == "friends/listFriends") ++lists;
  });
  auto& system = rig.Get<TessaryFriendSystem>();
  // Returns the number of list requests so far, so the expectations give a running total: one that
  // stays the same means that the answer came without the server.
  const auto settle = [&](bool force) {
    Await(system.GetFriends(force).Result);
    return lists;
  };
  EXPECT_EQ(settle(false), 1) << "the first call always fetches";
  EXPECT_EQ(settle(false), 1);
  rig.backend.Time.Jump(59s);
  EXPECT_EQ(settle(false), 1);
  // 59 + 2 = 61 seconds since the first fetch, just past the minute.
  rig.backend.Time.Jump(2s);
  EXPECT_EQ(settle(false), 2);
  // Counted from the start, the fetch that was due came at 61 seconds and the forced one comes at
  // 91. At 111 nothing is asked, as only 50 seconds have passed since 61. At 131 it is 70 seconds,
  // so the list is fetched, although the forced one is just 40 seconds old.
  rig.backend.Time.Jump(30s);
  EXPECT_EQ(settle(true), 3) << "forced inside the minute";
  rig.backend.Time.Jump(20s);
  EXPECT_EQ(settle(false), 3);
  rig.backend.Time.Jump(20s);
  EXPECT_EQ(settle(false), 4) << "the minute runs from the fetch that was due, not the forced one";
}

TEST_F(FriendsWorldTest, AlonePlayerHasNoTopListAndTheEmptyBatchAsksNothing) {
  // Fay has wins but no friends. The list must then be empty instead of showing her alone in first
  // place.
  const std::int64_t fay = Player("fay", 7);
  names[fay] = "fay";
  Play(fay);
  const auto data = Await(rig.Get<TessaryFriendSystem>().GetFriends(false).Result);
  EXPECT_THAT(data.FriendsToplist, IsEmpty());

  TessaryFriendStatisticsPropertyHandler handler(rig.Get<StatisticsSystem>());
  // With no ids there is nothing to wait for: the result is read straight away and must already
  // have succeeded, even under FetchAlways.
  const auto values = handler.LoadProperty({}, quenby::FetchPolicy::FetchAlways);
  EXPECT_TRUE(values.Result.Succeeded());
  EXPECT_THAT(values.Result.Result(), IsEmpty());
}

TEST_F(FriendsWorldTest, ASearchFindsAPlayerWithHisStatusAndARequestIsAccepted) {
  Play(ann);
  // Read while Ann is signed in, as Eve's game needs it for the search.
  const std::string annTag = NameAndTag();
  Play(eve);
  // Loads Eve's own list first, so that the search can tell that her request to Ann is waiting.
  Await(rig.Get<quenby::IFriendSystem>().GetFriends(true).Result);
  auto finder = Fresh<FindUserService>();
  // Belongs to this finder's model, so it is not used any more once finder is replaced further
  // down.
  const auto& results = finder->Model()->SearchResultUserModel;

  finder->FindFriend(annTag);
  EXPECT_TRUE(finder->Model()->SearchingForFriend());
  RunUntil([&] { return !finder->Model()->SearchingForFriend(); });
  ASSERT_EQ(results().size(), 1u);
  EXPECT_EQ(results()[0]->PlayerModel()->UserId(), ann);
  EXPECT_EQ(results()[0]->PlayerModel()->DisplayName(), "ann");
  EXPECT_EQ(results()[0]->FriendStatus(), FriendStatus::FriendRequestSent);
  EXPECT_FALSE(results()[0]->IsLocalPlayer());

  // Ann accepts; Eve sees it once her list is fetched again.
  Play(ann);
  int updates = 0;
  auto annFriends = Fresh<FriendsService>();
  annFriends->OnFriendsUpdated.Subscribe(owner, [&] { ++updates; });
  // Collects the success flags of the social events of one type, in the order of sending. An empty
  // list means that nothing of that type has been tracked yet.
  const auto tracked = [&](const std::string& type) {
    std::vector<std::string> outcomes;
    for (const auto& event : events.Named("social")) {
      if (event.at("social_type_tier1").value_or("") == type)
        outcomes.push_back(event.at("social_is_successful").value_or(""));
    }
    return outcomes;
  };
  annFriends->AcceptFriendRequest(eve);
  EXPECT_EQ(updates, 1) << "at once, before the answer";
  EXPECT_THAT(tracked("accepted_friend_request"), IsEmpty()) << "not before the answer";
  RunUntil([&] { return !tracked("accepted_friend_request").empty(); });
  EXPECT_THAT(tracked("accepted_friend_request"), ElementsAre("True"));
  // The server refuses this one, and analytics hear so.
  rig.backend.Server().Script({.UriPrefix = "friends/declineInvite"});
  // The listeners hear of the change at once, so updates is 2 although the server is about to
  // refuse.
  annFriends->RejectFriendRequest(dan);
  EXPECT_EQ(updates, 2);
  RunUntil([&] { return !tracked("declined_friend_request").empty(); });
  EXPECT_THAT(tracked("declined_friend_request"), ElementsAre("False"));
  Await(rig.Get<quenby::IFriendSystem>().GetFriends(true).Result);

  Play(eve);
  // Eve's list has to be fetched after Ann's acceptance; only then does the same search show
  // Friend in place of FriendRequestSent.
  Await(rig.Get<quenby::IFriendSystem>().GetFriends(true).Result);
  finder = Fresh<FindUserService>();
  finder->FindFriend(annTag);
  RunUntil([&] { return !finder->Model()->SearchingForFriend(); });
  ASSERT_EQ(finder->Model()->SearchResultUserModel().size(), 1u);
  EXPECT_EQ(finder->Model()->SearchResultUserModel()[0]->FriendStatus(), FriendStatus::Friend);

  // Eve looks for herself. The old result goes as soon as the search starts, so nobody can act on
  // Ann's entry while waiting.
  finder->FindFriend(NameAndTag());
  EXPECT_THAT(finder->Model()->SearchResultUserModel(), IsEmpty()) << "emptied at once";
  RunUntil([&] { return !finder->Model()->SearchingForFriend(); });
  ASSERT_EQ(finder->Model()->SearchResultUserModel().size(), 1u);
  EXPECT_TRUE(finder->Model()->SearchResultUserModel()[0]->IsLocalPlayer());
  EXPECT_FALSE(finder->Model()->FoundNobody());

  // The name that the profile shows, without its tag, is the player's own too.
  const auto& own = rig.Get<vantor::IUserMethods>().CorePlayerData();
  // The second spelling has a leading space and capital letters, and must find the same player
  // under her proper name.
  for (const std::string& typed :
       {own.GetUsernameForTag(), " " + ToUpper(own.GetUsernameForTag())}) {
    SCOPED_TRACE(typed);
    finder->FindFriend(typed);
    RunUntil([&] { return !finder->Model()->SearchingForFriend(); });
    ASSERT_EQ(finder->Model()->SearchResultUserModel().size(), 1u);
    EXPECT_TRUE(finder->Model()->SearchResultUserModel()[0]->IsLocalPlayer());
    EXPECT_EQ(finder->Model()->SearchResultUserModel()[0]->PlayerModel()->DisplayName(),
              own.GetUsernameForTag());
    EXPECT_FALSE(finder->Model()->FoundNobody());
  }

  // An empty result list alone says little, as it is also empty while a search runs. FoundNobody
  // tells the two apart.
  finder->FindFriend("nobody#0000");
  RunUntil([&] { return !finder->Model()->SearchingForFriend(); });
  EXPECT_THAT(finder->Model()->SearchResultUserModel(), IsEmpty());
  EXPECT_TRUE(finder->Model()->FoundNobody()) << "the tab says that nobody was found";
  finder->FindFriend(annTag);
  EXPECT_FALSE(finder->Model()->FoundNobody()) << "until the next search begins";
}

TEST_F(FriendsWorldTest, ASentRequestShowsInTheSearchResultAndIsTrackedOnceSettled) {
  Play(bea);
  const std::string beaTag = NameAndTag();
  Play(eve);
  auto finder = Fresh<FindUserService>();
  auto friends = Fresh<FriendsService>();
  finder->FindFriend(beaTag);
  RunUntil([&] { return !finder->Model()->SearchingForFriend(); });
  // Keeps the model from the first search, so the later check shows that this very entry changes,
  // without a new search.
  const auto result = finder->Model()->SearchResultUserModel().at(0);
  EXPECT_EQ(result->FriendStatus(), FriendStatus::None);

  // Held instead of awaited, so that the moment between sending and answer can be looked at.
  const Task<> sent = friends->SendFriendRequest(bea);
  finder->UpdateFriendStatus();
  EXPECT_EQ(result->FriendStatus(), FriendStatus::FriendRequestSent) << "at once";
  EXPECT_THAT(events.Named("social"), IsEmpty()) << "not before the answer";
  Await(sent);
  EXPECT_TRUE(sent.Succeeded());
  const auto social = events.Named("social");
  ASSERT_EQ(social.size(), 1u);
  EXPECT_EQ(social[0].at("social_type_tier1").value_or(""), "friend_request_sent");
  EXPECT_EQ(social[0].at("social_interaction_id").value_or(""),
            "00000000-0000-0000-0000-000000000000");
}

TEST_F(FriendsWorldTest, ARefusedRequestIsReportedAsAFailure) {
  Play(ann);
  auto friends = Fresh<FriendsService>();
  int updates = 0;
  friends->OnFriendsUpdated.Subscribe(owner, [&] { ++updates; });

  const Task<> sent = friends->SendFriendRequest(999'999);
  // The failure is wanted here and is checked through the task itself below.
  sent.IgnoreFailure();
  RunUntil([&] { return sent.IsDone(); });
  EXPECT_TRUE(sent.Failed());
  // The friends model is updated once even though the request is refused.
  EXPECT_EQ(updates, 1);
  const auto social = events.Named("social");
  ASSERT_FALSE(social.empty());
  EXPECT_EQ(social.back().at("social_type_tier1").value_or(""), "friend_request_sent");
  EXPECT_EQ(social.back().at("social_is_successful").value_or(""), "False");
}

TEST_F(FriendsTest, ANewNameAndAvatarShowAtOnceAfterTheAnswerAndAfterARestart) {
  ann = Player("ann", 1);
  names[ann] = "ann";
  Play(ann);
  std::vector<std::string> sent, reported;
  // Notes the calls that change the profile and nothing else, so the list stays empty when a
  // change is not worth sending.
  rig.backend.Server().Intercept([&](const std::string& uri, const Json&, server::Reply&) {
    if (uri.starts_with("user/update")) sent.push_back(uri);
  });
  auto& tracker = rig.Get<TessaryQuestObjectiveTrackerSystem>();
  for (const char* key : {"change_username", "change_profile_picture"}) {
    tracker.RegisterObjectiveListener(
        {"profile", key}, 0, owner,
        [&](const std::string& objective, int) { reported.push_back(objective); });
  }
  auto service = Fresh<LocalPlayerService>();
  const auto& model = *service->GetLocalPlayerModel();
  // The present name has to be loaded before the next calls, which are compared with it.
  RunUntil([&] { return model.DisplayName() == "ann"; });
  EXPECT_EQ(model.ProfileImage().Name(), "art/coin");

  // Avatar 0 and the name ann are what the player already has, so neither reaches the server nor
  // counts for a quest.
  service->UpdateAvatar(0);
  service->UpdateUsername("ann");
  EXPECT_THAT(sent, IsEmpty()) << "nothing changed";
  EXPECT_THAT(reported, IsEmpty());

  service->UpdateAvatar(3);
  // A change of letter case alone is a real change and is sent.
  service->UpdateUsername("Ann");
  EXPECT_TRUE(model.Updating());
  EXPECT_THAT(reported, IsEmpty()) << "the quests count a change once the server has taken it";
  RunUntil([&] { return !model.Updating(); });
  // The two calls are independent of each other, so their order is left open.
  EXPECT_THAT(sent, UnorderedElementsAre("user/updateUser", "user/updateUsername"));
  EXPECT_THAT(reported, UnorderedElementsAre("change_profile_picture", "change_username"));
  RunUntil([&] { return model.DisplayName() == "Ann"; });
  EXPECT_EQ(model.ProfileImage().Name(), "art/gem");
  EXPECT_FALSE(model.WasRefused());

  // A name and an avatar that the server turns down count for nothing.
  rig.backend.Server().Script({.UriPrefix = "user/updateUser", .Times = 1});
  // The scripted refusal holds for one call to user/updateUser, so it meets this avatar and leaves
  // later calls alone.
  service->UpdateAvatar(0);
  service->UpdateUsername("");
  RunUntil([&] { return !model.Updating(); });
  EXPECT_TRUE(model.WasRefused());
  // Still the two changes from before: the quests hear nothing of a refused one.
  EXPECT_EQ(reported.size(), 2u);

  // Starts again with a new service, which has to read the profile from the backend. It finds Ann
  // and avatar 3, so the refused avatar was not kept.
  Play(ann);
  service = Fresh<LocalPlayerService>();
  const auto& restarted = *service->GetLocalPlayerModel();
  RunUntil([&] { return restarted.DisplayName() == "Ann"; });
  EXPECT_EQ(restarted.ProfileImage().Name(), "art/gem");

  // A blank name is refused; the editor leaves its waiting state and says why.
  service->UpdateUsername("   ");
  // Even a name that is bound to be refused first puts the editor into its waiting state, so the
  // test waits for that to end before it looks at the reason.
  EXPECT_TRUE(restarted.Updating());
  RunUntil([&] { return !restarted.Updating(); });
  EXPECT_TRUE(restarted.WasRefused());
  EXPECT_EQ(restarted.UpdateRefusal(), quenby::LocalisationKey("profile_name_invalid"));
  RunUntil([&] { return restarted.CorePlayerData().UserId == ann; });
  EXPECT_EQ(restarted.DisplayName(), "Ann");
}

TEST_F(FriendsTest, ThePickerOffersTheConfiguredAvatarsAndForgetsAnUnsavedChoice) {
  assets.AddText("Faces", R"(<AvatarConfig><Avatar Id="0" Image="art/coin"/>
      <Avatar Id="-1" Image="art/gem"/><Avatar Id="0" Image="art/gem"/></AvatarConfig>)");
  // Replaces the fixture's avatars before the first player is created, since the registration
  // reads them when the scope is built.
  avatars = assets.Load<AvatarConfig>("Faces");
  ann = Player("ann", 0);
  names[ann] = "ann";
  Play(ann);
  auto picker = Fresh<AvatarBatchService>();
  const auto& model = *picker->Model();
  std::vector<int> ids;
  for (const auto& avatar : model.Avatars()) ids.push_back(avatar->Id());
  // The configured ids are 0, -1 and 0 again. The -1 is dropped and the second 0 becomes 1, so
  // that each id on offer stands for one picture.
  EXPECT_THAT(ids, ElementsAre(0, 1)) << "the negative one is not offered, the twin is renumbered";
  EXPECT_EQ(picker->GetCurrentAvatarIndex(), 0);
  // Marks a choice without saving it; the mark moves from avatar 0 to avatar 1.
  picker->SelectAvatar(1);
  EXPECT_EQ(model.SelectedAvatarId(), 1);
  EXPECT_FALSE(model.Avatars()[0]->Selected());
  picker->SelectAvatar(7);
  EXPECT_EQ(model.SelectedAvatarId(), 1) << "an unknown id changes nothing";
  EXPECT_EQ(picker->GetCurrentAvatarIndex(), 0) << "nothing is selected";
  // Goes back to avatar 0, which the player has, and marks its model as selected again.
  picker->ResetAvatarChoice();
  EXPECT_EQ(model.SelectedAvatarId(), 0);
  EXPECT_TRUE(model.Avatars()[0]->Selected());
}

TEST_F(FriendsTest, ASeededPlayerWhoAcceptsJoinsTheTopListWithHisWins) {
  ann = Player("ann", 1);
  names[ann] = "ann";
  Play(ann);
  // Kofi is one of the seeded players, so he is looked up by name to learn his id.
  const quenby::Player kofi = Await(rig.Get<quenby::IPlayersSystem>().GetPlayer("Kofi", {}));
  auto friends = Fresh<FriendsService>();
  Await(friends->SendFriendRequest(kofi.UserId));
  // Forced, so that the list is sure to come from after the acceptance.
  const auto data = Await(rig.Get<TessaryFriendSystem>().GetFriends(true).Result);
  ASSERT_EQ(data.FriendsToplist.size(), 2u) << "he accepts at once";
  // His 130 wins put him ahead of Ann, who has 1.
  EXPECT_EQ(data.FriendsToplist[0].UserId, kofi.UserId);
  EXPECT_EQ(TessaryFriendSystem::GetWins(data.FriendsToplist[0]), 130)
      << "as content/players.json has";
}

}  // namespace
}  // namespace tessary::social
