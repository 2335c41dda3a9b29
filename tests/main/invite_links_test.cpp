// Sharing the invite link and opening it, by four players on one server: at launch, into the
// running game, after an install, and the sharer's first invite reward paid once.
#include <fstream>
#include <map>

#include "app/shell/user_state/share_the_game_user_state.h"
#include "backend/services/user/i_user_methods.h"
#include "features/social/invites/rewarded_invites_service.h"
#include "features/social/share/share_game_service.h"
#include "main/data_directory_lock.h"
#include "main/support/game_flow_test.h"
#include "platform/engine/input/clipboard.h"
#include "platform/services/links/app_links.h"
#include "server/local_server.h"

namespace tessary {
namespace {

class InviteLinksTest : public GameFlowTest {
 protected:
  InviteLinksTest() : shared(server::ServerOptions{.DataDirectory = files.Path() / "shared"}) {
    shared.With([](server::Api& api) {
      api.Content().Patch("settings/ThemedGames.json", ParseJson(R"({"Enabled": false})"));
    });
    flags.Server = shared.ApiUrl();
  }

  void As(const std::string& player, const std::string& link = "") {
    Close();
    flags.DataDir = files.Path() / player;
    flags.Link = link;
  }

  std::int64_t Me() { return Service<vantor::IUserMethods>().GetUserId(); }
  // On the server: the friends' list leaves out players without a win.
  bool IsFriendOf(std::int64_t id) {
    const std::int64_t me = Me();
    return RunUntil(
        [&] {
          return shared.With([&](server::Api& api) {
            return api.Db().Exists("SELECT 1 FROM invitations WHERE from_id = ? AND to_id = ?",
                                   {me, id}) &&
                   api.Db().Exists("SELECT 1 FROM invitations WHERE from_id = ? AND to_id = ?",
                                   {id, me});
          });
        },
        20s);
  }
  ShareTheGameUserStateModel& Referrals() { return Service<ShareTheGameUserStateModel>(); }

  server::LocalServer shared;
};

TEST_F(InviteLinksTest, OpenersBecomeFriendsAndTheSharersFirstTierPaysOnce) {
  As("ada");
  OpenAsVeteran(7);
  const std::int64_t ada = Me();
  OpenLayer("InvitesLayer");
  Snapshot("invites_empty");
  Tap("InvitesLayer//Share");
  ASSERT_TRUE(RunUntil([&] { return Sees("ShareSheet"); }, 20s));
  Snapshot("share_sheet");
  const std::string link = Clipboard::GetText();
  EXPECT_THAT(link, testing::StartsWith("tessary://link/addFriend?ref="));
  EXPECT_THAT(link, testing::HasSubstr("&uid=" + std::to_string(ada) + "&shareId="));
  Tap("ShareSheet//BackToGame");
  Advance(1s);
  EXPECT_EQ(events->Named("social").size(), 1u);

  // Bea opens the link as she starts the game for the first time.
  As("bea", link);
  LaunchAndStartUp();
  EXPECT_TRUE(IsFriendOf(ada));

  // Cem is playing already when he opens it: a second launch hands it to his game.
  As("cem");
  LaunchAndStartUp();
  AppLinks::HandOver(DataDirectoryLock::LinkInbox(flags.DataDir), link);
  EXPECT_TRUE(IsFriendOf(ada));

  // Dan installs the game from the link: the attribution service reports it after the install.
  As("dan");
  std::filesystem::create_directories(flags.DataDir / "services");
  std::ofstream(flags.DataDir / "services" / "install-link.txt") << link << "\n";
  LaunchAndStartUp();
  EXPECT_TRUE(IsFriendOf(ada));
  EXPECT_FALSE(std::filesystem::exists(flags.DataDir / "services" / "install-link.txt"));

  // Ada's tokens become referrals, and the first tier pays once.
  As("ada");
  leavesSplash = true;
  LaunchAndStartUp();
  WaitForMenu();
  const int gems = Balance("Gem");
  OpenLayer("InvitesLayer");
  ASSERT_TRUE(RunUntil([&] { return Referrals().ReferralCount() == 3; }, 20s));
  Advance(2s);
  Snapshot("invites_due");
  Tap("InvitesLayer//Claim");
  ASSERT_TRUE(RunUntil([&] { return Sees("InvitesRewardLayer"); }, 20s));
  Snapshot("invites_reward");
  EXPECT_EQ(Balance("Gem"), gems + 20);
  EXPECT_EQ(Referrals().SeenReferralCount(), 1);
  Close();  // Killed before the reward screen is answered.

  LaunchAndStartUp();
  WaitForMenu();
  Advance(3s);
  EXPECT_EQ(Balance("Gem"), gems + 20);
  EXPECT_EQ(Referrals().SeenReferralCount(), 1);
  EXPECT_EQ(Referrals().ReferralCount(), 3);
}

class InviteTiersTest : public GameFlowTest {
 protected:
  InviteTiersTest() {
    PatchSetting("ThemedGames", R"({"Enabled": false})");
    PatchSetting("RewardedInvites", R"({"Tiers": [
        {"NumFriendsThreshold": 1, "Reward": {"Key": "Gem", "Amount": 1}},
        {"NumFriendsThreshold": 2, "Reward": {"Key": "Gem", "Amount": 20}},
        {"NumFriendsThreshold": 3, "Reward": {"Key": "Gem", "Amount": 300}}],
        "ScheduledPopupData": {"Enabled": false}})");
  }

  // Opens the invites, collects every reward that is due, and gives the gems it brought.
  int Collect() {
    const int before = Balance("Gem");
    OpenLayer("InvitesLayer");
    if (Sees("InvitesLayer//Claim")) Tap("InvitesLayer//Claim");
    while (ShowsAReward()) TakeTheReward();
    CloseTheInvites();
    return Balance("Gem") - before;
  }
  // Opens the invites and claims; whether a reward screen came up.
  bool Claim() {
    OpenLayer("InvitesLayer");
    Tap("InvitesLayer//Claim");
    return ShowsAReward();
  }
  bool ShowsAReward() {
    return RunUntil([&] { return Sees("InvitesRewardLayer//Collect"); }, 5s);
  }
  void TakeTheReward() {
    Advance(1s);
    Tap("InvitesRewardLayer//Collect");
    Advance(1s);
  }
  void CloseTheInvites() {
    Tap("InvitesLayer//CloseButton");
    Advance(2s);
  }
  ShareTheGameUserStateModel& Referrals() { return Service<ShareTheGameUserStateModel>(); }
};

// The count of rewarded invites is set to each tier's threshold, not raised by it, so that every
// tier is paid once, and the reward shown is the one being paid.
TEST_F(InviteTiersTest, EachTierIsPaidOnceAsItsFriendsArriveOneByOneOrTogether) {
  OpenAsVeteran(7);
  Referrals().IncreaseReferralCount(2);
  EXPECT_EQ(Collect(), 1 + 20);
  EXPECT_EQ(Referrals().SeenReferralCount(), 2);
  EXPECT_EQ(Collect(), 0);
  Referrals().IncreaseReferralCount(1);
  EXPECT_EQ(Collect(), 300);
  EXPECT_EQ(Referrals().SeenReferralCount(), 3);
  EXPECT_TRUE(quenby::DefaultService<social::RewardedInvitesService>()
                  .GetInvitesModel()
                  ->HasClaimedAllRewards());
}

// Tiers listed out of order are paid from the lowest up, each once, and the screen shows as
// claimed only the tiers already paid.
TEST_F(InviteTiersTest, TiersListedOutOfOrderArePaidEachOnce) {
  PatchSetting("RewardedInvites", R"({"Tiers": [
      {"NumFriendsThreshold": 3, "Reward": {"Key": "Gem", "Amount": 300}},
      {"NumFriendsThreshold": 1, "Reward": {"Key": "Gem", "Amount": 1}}]})");
  OpenAsVeteran(7);
  Referrals().IncreaseReferralCount(3);
  const auto model = quenby::DefaultService<social::RewardedInvitesService>().GetInvitesModel();
  const auto claimed = [&] {
    std::map<int, bool> reached;
    for (const auto& tier : model->TierList())
      reached[tier->FriendsThreshold()] = tier->IsReached();
    return reached;
  };
  const int before = Balance("Gem");
  ASSERT_TRUE(Claim());
  EXPECT_EQ(Balance("Gem") - before, 1);
  EXPECT_EQ(claimed(), (std::map<int, bool>{{1, true}, {3, false}}));
  while (ShowsAReward()) TakeTheReward();
  EXPECT_EQ(Balance("Gem") - before, 301);
  CloseTheInvites();
  EXPECT_EQ(claimed(), (std::map<int, bool>{{1, true}, {3, true}}));
  EXPECT_EQ(Collect(), 0);
}

// Two tiers of one friend count are each paid once, one screen after the other, and each shows as
// claimed only once it is paid; the tier after them is still paid when its friend comes.
TEST_F(InviteTiersTest, TiersOfOneFriendCountAreEachPaidOnce) {
  PatchSetting("RewardedInvites", R"({"Tiers": [
      {"NumFriendsThreshold": 1, "Reward": {"Key": "Gem", "Amount": 1}},
      {"NumFriendsThreshold": 1, "Reward": {"Key": "Gem", "Amount": 20}},
      {"NumFriendsThreshold": 2, "Reward": {"Key": "Gem", "Amount": 300}}]})");
  OpenAsVeteran(7);
  Referrals().IncreaseReferralCount(1);
  const auto model = quenby::DefaultService<social::RewardedInvitesService>().GetInvitesModel();
  const auto claimed = [&] {
    std::vector<bool> reached;
    for (const auto& tier : model->TierList()) reached.push_back(tier->IsReached());
    return reached;
  };
  const int before = Balance("Gem");
  ASSERT_TRUE(Claim());
  EXPECT_EQ(Balance("Gem") - before, 1);
  EXPECT_EQ(claimed(), (std::vector<bool>{true, false, false}));
  TakeTheReward();
  ASSERT_TRUE(ShowsAReward());
  EXPECT_EQ(Balance("Gem") - before, 1 + 20);
  EXPECT_EQ(claimed(), (std::vector<bool>{true, true, false}));
  TakeTheReward();
  CloseTheInvites();
  EXPECT_EQ(Collect(), 0);

  Referrals().IncreaseReferralCount(1);
  EXPECT_EQ(Collect(), 300);
  EXPECT_EQ(claimed(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Balance("Gem") - before, 1 + 20 + 300);
}

// The reward screen is shown by the invites screen. Closed at once after the claim, it never shows
// the reward nor answers; the later tiers are held up only for a while, then paid at the next
// claim, and the one already paid is not paid again.
TEST_F(InviteTiersTest, AScreenThatNeverAnswersLeavesTheLaterTiersForTheNextClaim) {
  OpenAsVeteran(7);
  Referrals().IncreaseReferralCount(2);
  const int before = Balance("Gem");
  OpenLayer("InvitesLayer");
  Tap("InvitesLayer//Claim");
  Tap("InvitesLayer//CloseButton");
  Advance(2s);
  ASSERT_FALSE(Sees("InvitesRewardLayer//Collect"));
  EXPECT_EQ(Balance("Gem") - before, 1);
  EXPECT_EQ(Referrals().SeenReferralCount(), 1);

  Advance(social::RewardedInvitesService::kRewardScreenAnswerLimit);
  EXPECT_EQ(Collect(), 20);
  EXPECT_EQ(Referrals().SeenReferralCount(), 2);
  EXPECT_EQ(Balance("Gem") - before, 1 + 20);
}

// Tokens are credited as invites before the spend is through; a spend that the server refuses takes
// the credit back, so that the same tokens are not counted again.
TEST_F(InviteTiersTest, ACreditWhoseTokensCannotBeSpentIsTakenBack) {
  OpenAsVeteran(7);
  SetBalance("InviteToken", 3);
  const std::int64_t me = Service<vantor::IUserMethods>().GetUserId();
  Server().With([&](server::Api& api) {
    api.Db().Execute("UPDATE wallets SET amount = 0 WHERE user_id = ? AND currency = 9", {me});
  });
  quenby::DefaultService<social::ShareGameService>().OnEventRaised();
  EXPECT_EQ(Referrals().ReferralCount(), 3);  // At once, as the spend shows at once.
  Advance(5s);
  EXPECT_EQ(Referrals().ReferralCount(), 0);

  SetBalance("InviteToken", 2);
  quenby::DefaultService<social::ShareGameService>().OnEventRaised();
  Advance(5s);
  EXPECT_EQ(Referrals().ReferralCount(), 2);
  EXPECT_EQ(Balance("InviteToken"), 0);
}

}  // namespace
}  // namespace tessary
