// Lives against the local server's inventory: the first grant, renewal one period at a time up to
// the maximum, spending, and infinite lives.
#include "framework/quenby/lives/lives_system.h"

#include "economy/support/economy_test.h"
#include "framework/quenby/lives/lives_debug_options.h"
#include "framework/quenby/support/memory_user_state.h"
#include "framework/quenby/support/system_rigs.h"
#include "framework/quenby/time/time_system.h"
#include "framework/quenby/tracking/tracking_vantor_integration.h"

namespace tessary::quenby {
namespace {

using economy::RemoveItemErrorCode;

// Starts the rig with a "hearts" family of at most 5 lives, a first grant of 1 and a 600 s period,
// and a "stars" family with a maximum of 3, no grant and 60 s. The tests move the backend's time
// and compare the client's count with the server's.
class LivesSystemTest : public EconomyTest {
 protected:
  LivesSystemTest() {
    rig.Backend.PatchSetting("QuenbyTrackingConfig", R"({"Enabled": false})");
    rig.Backend.Server().With([](server::Api& api) {
      api.Content().Patch(
          "commerce/items.json",
          ParseJson(R"({"itemTemplates": [)" + LifeTemplate("life", "hearts", 5, 1, 600) + "," +
                    InfiniteLifeTemplate("hearts") + "," + LifeTemplate("star", "stars", 3, 0, 60) +
                    "]}"));
    });
    rig.Configure = [this](ContainerBuilder& builder) {
      RegisterClockAndTracking(builder);
      builder.RegisterInstance<IUserStateSystem>(userState);
      builder.RegisterInstance<IDebugSystem>(debug);
      builder.Register<LivesSystem>().As<ILivesSystem>();
    };
  }
  void SetUp() override { Restart(); }

  // Each start yields a new lives system, so the subscription has to be made again. Entries from
  // before a restart stay in renewals, which is why the tests look at the last one or clear the
  // list first.
  void Restart() {
    rig.Start();
    Lives().FamilyNextRenewUtcChanged.Subscribe(
        owner, [this](std::string family, std::optional<DateTime> at) {
          if (family == "hearts") renewals.push_back(at);
        });
  }
  ILivesSystem& Lives() { return rig.Get<ILivesSystem>(); }
  std::int64_t Hearts() { return Lives().GetLivesQuantity("hearts"); }
  DateTime Due() { return Lives().GetLifeNextRenewUtc("hearts").value(); }
  // Moves the clock and runs a frame that notices, at that very time.
  void At(DateTime utc) {
    rig.Backend.Time.Set(utc);
    loop.RunFrame(0s);
  }
  // Settles the backend first so that the client's pending changes have reached the database, then
  // sums the "life" rows of this user. This checks the server's own count and not the client's
  // copy.
  std::int64_t ServerHearts() {
    rig.Backend.Settle();
    return rig.Backend.Server().With([&](server::Api& api) {
      return api.Db()
          .QueryValue(
              "SELECT SUM(quantity) FROM inventory_items WHERE user_id = ? AND "
              "template = 'life'",
              {rig.Backend.Client().QueueExecutor().UserId})
          .value()
          .Int();
    });
  }

  // Owned by the fixture and not by the container, so what the lives system stores here outlasts a
  // Restart.
  MemoryUserState userState;
  PagesOnly debug;
  std::vector<std::optional<DateTime>> renewals;
};

TEST_F(LivesSystemTest, OverdueLivesComeBackByWholePeriodsAndTheNextIsAPeriodAway) {
  ASSERT_EQ(Hearts(), 1) << "the first grant";
  EXPECT_EQ(Lives().GetLivesQuantity("stars"), 0) << "a grant of none gives no item";
  const DateTime due = Due();
  EXPECT_NEAR((due - Clock::UtcNow()).TotalSeconds(), 600, 1);

  At(due + TimeSpan::FromSeconds(1500));
  EXPECT_EQ(Hearts(), 4) << "1,500 s are 2.5 periods, which round to 2, and the life that was due";
  // The wait starts again from the moment of the catch-up: 1,500 s plus one period of 600 s is
  // 2,100 s after the old due time. Counting on from the old due time in whole periods would give
  // 1,800 s.
  EXPECT_EQ(Due(), due + TimeSpan::FromSeconds(2100));
  EXPECT_EQ(renewals.back(), due + TimeSpan::FromSeconds(2100));
  EXPECT_EQ(ServerHearts(), 4);

  Restart();
  EXPECT_EQ(Hearts(), 4) << "the first grant is not made again";
  EXPECT_EQ(Due(), due + TimeSpan::FromSeconds(2100));
}

TEST_F(LivesSystemTest, ARenewalThatWouldPassTheMaximumFillsTheFamilyAndEndsTheWait) {
  const DateTime due = Due();
  At(due + TimeSpan::FromSeconds(2100));
  EXPECT_EQ(Hearts(), 5) << "3.5 periods round to 4, and 5 due lives are capped at 4";
  EXPECT_FALSE(Lives().GetLifeNextRenewUtc("hearts"));
  EXPECT_EQ(renewals.back(), std::nullopt);

  // Cleared so that an event raised by the next frame would show, although five more hours have
  // gone by.
  renewals.clear();
  At(due + TimeSpan::FromHours(5));
  EXPECT_TRUE(renewals.empty()) << "a full family is left alone";

  ASSERT_EQ(Lives().SpendLife("hearts"), RemoveItemErrorCode::None);
  // The full family had no renewal time, so the new wait is measured from the spend and lasts a
  // whole period. The hours spent at the maximum do not count towards it.
  const DateTime spent = Clock::UtcNow();
  loop.RunFrame();
  EXPECT_EQ(Hearts(), 4) << "no life comes back at the frame after the spend";
  EXPECT_NEAR((Due() - spent).TotalSeconds(), 600, 1);
  EXPECT_EQ(ServerHearts(), 4);
}

TEST_F(LivesSystemTest, InfiniteLivesMakeSpendingFreeAndTheLaterOfTwoStays) {
  EXPECT_FALSE(Lives().HasInfiniteLives("hearts"));
  ASSERT_EQ(Lives().AddInfiniteLife("hearts"), economy::AddItemErrorCode::None);
  // Ten minutes are exactly the 600 s period, so this step also brings back one life and takes the
  // count from 1 to 2. The first infinite life has about 3,000 s left by now, so the second, with
  // 3,600 s, is the later one.
  At(Clock::UtcNow() + TimeSpan::FromMinutes(10));
  ASSERT_EQ(Lives().AddInfiniteLife("hearts"), economy::AddItemErrorCode::None);
  const auto expiry = Lives().GetInfiniteLivesExpirationTime("hearts");
  ASSERT_TRUE(expiry);
  EXPECT_NEAR((*expiry - Clock::UtcNow()).TotalSeconds(), 3600, 1) << "the second one stays";
  int held = 0;
  for (const auto* item :
       rig.Get<economy::IInventoryApi>().User().GetDefaultInventory().Value()->Items())
    held += item->Template().Name() == "infinite_life" && !item->IsRemoved();
  EXPECT_EQ(held, 1);

  EXPECT_EQ(Lives().SpendLife("hearts"), RemoveItemErrorCode::None);
  EXPECT_EQ(Hearts(), 2) << "the life that came due, and none spent";

  // The clock offers its page too.
  const auto lives = std::ranges::find_if(
      debug.Pages, [](IDebugOptions* page) { return dynamic_cast<LivesDebugOptions*>(page); });
  ASSERT_NE(lives, debug.Pages.end());
  LivesDebugOptions& page = dynamic_cast<LivesDebugOptions&>(**lives);
  EXPECT_EQ(page.FamilyChoice.DropDownOptions, (std::vector<std::string>{"hearts", "stars"}));
  EXPECT_EQ(page.FamilyChoice.SelectedOption(), 0);
  // The choice and the family follow each other in both directions: index 1 selects "stars", and
  // setting "hearts" moves the index back to 0.
  page.FamilyChoice.SetSelectedOption(1);
  EXPECT_EQ(page.Family(), "stars") << "the console's choice picks the family";
  page.SetFamily("hearts");
  EXPECT_EQ(page.FamilyChoice.SelectedOption(), 0);
  // Infinite lives must be off before the next check, because spending would otherwise succeed
  // even with no lives left.
  page.SetInfinite(false);
  EXPECT_FALSE(Lives().HasInfiniteLives("hearts"));
  page.SetLives(0);
  EXPECT_EQ(Lives().SpendLife("hearts"), RemoveItemErrorCode::NotEnoughQuantity);
  page.SetLives(3);
  EXPECT_EQ(Hearts(), 3);
}

}  // namespace
}  // namespace tessary::quenby
