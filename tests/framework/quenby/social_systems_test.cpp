#include "framework/quenby/support/social_rig.h"

namespace tessary::quenby {
namespace {

using testing::ElementsAre;

std::vector<std::int64_t> IdsOf(const std::vector<Player>& players) {
  std::vector<std::int64_t> ids;
  for (const Player& player : players) ids.push_back(player.UserId);
  return ids;
}

class SocialSystemsTest : public LoopTest {
 protected:
  SocialSystemsTest() {
    rig.chatConfig.Enabled = true;
    cat = rig.Become("cat");
    bea = rig.Become("bea");
    ann = rig.Become("ann");
  }

  IPlayersSystem& Players() { return rig.Get<IPlayersSystem>(); }
  IFriendSystem& Friends() { return rig.Get<IFriendSystem>(); }
  IChatSystem& Chat() { return rig.Get<IChatSystem>(); }

  SocialRig rig;
  std::int64_t ann = 0, bea = 0, cat = 0;
};

TEST_F(SocialSystemsTest, OnlyTheUncachedPlayerIsReadAndAnUnknownOneStaysUnknown) {
  std::vector<std::string> read;
  rig.backend.Server().Intercept([&](const std::string& uri, const Json& envelope, server::Reply&) {
    if (uri == "user/readUsers") read.push_back(ToJsonText(envelope.at("userIds")));
  });
  Await(Players().GetPlayers({bea, cat}, {}, FetchPolicy::FetchAlways).Result);
  rig.Become("ann");  // the cache outlives a restart

  const auto players =
      Players().GetPlayers({bea, ann, cat, 999}, {}, FetchPolicy::FetchOnCacheMiss);
  EXPECT_THAT(IdsOf(*players.CachedResult), ElementsAre(bea, ann, cat, 999));
  EXPECT_TRUE(players.CachedResult->at(3).IsUnknown);
  const std::vector<Player> final = Await(players.Result);
  EXPECT_THAT(IdsOf(final), ElementsAre(bea, ann, cat, 999));
  EXPECT_EQ(final.at(3).Username, "Unknown");
  EXPECT_TRUE(final.at(1).IsCurrentPlayer);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read.at(1), R"(["999"])");

  // Cached players make no request at all, and a day later they count as missing.
  const auto cached = Players().GetPlayers({bea, cat}, {}, FetchPolicy::FetchOnCacheMiss);
  EXPECT_TRUE(cached.Result.IsDone());
  rig.backend.Time.Jump(24h + 1s);
  EXPECT_TRUE(Players().GetPlayer(bea, {}, FetchPolicy::CacheOnly).CachedResult->IsUnknown);
  EXPECT_EQ(read.size(), 2u);
}

TEST_F(SocialSystemsTest, AnAcceptedRequestIsAFriendAtOnceAfterTheRefreshAndAfterARestart) {
  rig.Become("bea");
  Await(rig.FriendMethods().SendFriendRequest(ann));
  rig.Become("ann");
  const auto first = Friends().GetFriends(false);
  EXPECT_TRUE(first.CachedResult->PendingFriendRequests.empty());
  EXPECT_THAT(IdsOf(Await(first.Result).PendingFriendRequests), ElementsAre(bea));
  EXPECT_TRUE(Friends().HasPendingFriendRequest(bea));

  const auto accepted = Friends().AcceptFriendRequest(bea);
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
  EXPECT_TRUE(restarted.Result.IsDone());
  EXPECT_FALSE(restarted.CachedResult->Friends.at(0).IsUnknown);
}

TEST_F(SocialSystemsTest, ARefusedChangeIsTakenBackAndEndsTheModelsLoading) {
  Await(Friends().GetFriends(true).Result);
  // Ann has no request from cat to accept: the server refuses.
  const auto refused = Friends().AcceptFriendRequest(cat);
  EXPECT_TRUE(Friends().IsFriend(cat));
  RunUntil([&] { return refused.Result.IsDone(); });
  EXPECT_TRUE(refused.Result.Failed());
  EXPECT_FALSE(Friends().IsFriend(cat));
  EXPECT_FALSE(Friends().HasPendingFriendRequest(cat));

  rig.backend.Server().Script({"friends/listFriends", server::Fault::Fail});
  const auto failed = Friends().GetFriends(true);
  RunUntil([&] { return failed.Result.IsDone(); });
  EXPECT_TRUE(failed.Result.Failed());
}

}  // namespace
}  // namespace tessary::quenby
