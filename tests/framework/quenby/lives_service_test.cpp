// The model of a family's lives, bound to the lives system and the items of the local server.
#include "framework/quenby/lives/lives_service.h"
#include "economy/support/economy_rig.h"
#include "framework/quenby/support/memory_user_state.h"
#include "framework/quenby/support/quenby_test.h"
#include "framework/quenby/support/system_rigs.h"
#include "framework/quenby/tracking/tracking_vantor_integration.h"

namespace tessary::quenby {
namespace {

class LivesServiceTest : public QuenbyTest {
 protected:
  LivesServiceTest() {
    assets.AddText("Lives", "<LivesService/>");
    economy.Backend.PatchSetting("QuenbyTrackingConfig", R"({"Enabled": false})");
    economy.Backend.Server().With([](server::Api& api) {
      // The "hearts" family holds at most 2 lives, starts with none and renews one every 600 s. A
      // first grant of 0 lets the tests see the model before any life item exists.
      api.Content().Patch(
          "commerce/items.json",
          ParseJson(R"({"itemTemplates": [)" + LifeTemplate("life", "hearts", 2, 0, 600) + "," +
                    InfiniteLifeTemplate("hearts") + "]}"));
    });
    // Has to be set before Start, which builds the container from it. The user state and the debug
    // system are registered as instances, so they stay owned by the fixture.
    economy.Configure = [this](ContainerBuilder& builder) {
      RegisterClockAndTracking(builder);
      builder.RegisterInstance<IUserStateSystem>(userState);
      builder.RegisterInstance<IDebugSystem>(debug);
      builder.Register<LivesSystem>().As<ILivesSystem>();
    };
    economy.Start();
    // The LivesService asset is loaded without being handed a lives system, so the rig's scope is
    // published here before the first call to Hearts.
    ServicesRegistry::RegisterScope(economy.Scope());
  }

  // Returns the model shared by the whole family: a second call yields the same pointer. The
  // parameters live on this stack frame, so their address is good only during the GetModel call,
  // and the cast gives null for a model of another type.
  std::shared_ptr<LifeModel> Hearts() {
    LifeModelParameters parameters;
    parameters.Family = "hearts";
    return std::dynamic_pointer_cast<LifeModel>(
        assets.Load<LivesService>("Lives")->GetModel(&parameters));
  }
  ILivesSystem& Lives() { return economy.Get<ILivesSystem>(); }

  MemoryUserState userState;
  PagesOnly debug;
  EconomyRig economy;
};

TEST_F(LivesServiceTest, TheModelBindsTheLifeItemWhenItComesAndFollowsItsCount) {
  const auto model = Hearts();
  EXPECT_EQ(Hearts(), model);
  EXPECT_EQ(model->Quantity(), 0);
  EXPECT_TRUE(model->NextRenewUtc()) << "below the maximum a life is always on its way";

  ASSERT_EQ(Lives().AddLife("hearts"), economy::AddItemErrorCode::None);
  EXPECT_EQ(model->Quantity(), 1);
  EXPECT_EQ(model->MaxRenewQuantity(), 2);
  EXPECT_FALSE(model->IsMaxQuantityReached());
  Lives().AddLife("hearts");
  EXPECT_TRUE(model->IsMaxQuantityReached());
  // The quantity follows the item at once, but the renewal time is looked at only after a frame
  // has run, both here and after the spend.
  loop.RunFrame();
  EXPECT_FALSE(model->NextRenewUtc()) << "a full family waits for nothing";

  Lives().SpendLife("hearts");
  loop.RunFrame();
  EXPECT_EQ(model->Quantity(), 1);
  ASSERT_TRUE(model->NextRenewUtc());
  EXPECT_EQ(model->NextRenewUtc()->UtcDateTime(), Lives().GetLifeNextRenewUtc("hearts"));
}

TEST_F(LivesServiceTest, InfiniteLivesTurnOffWhenTheirItemGoesAndOnForTheNext) {
  const auto model = Hearts();
  EXPECT_FALSE(model->IsInfinite());
  Lives().AddInfiniteLife("hearts");
  EXPECT_TRUE(model->IsInfinite());
  ASSERT_TRUE(model->InfiniteExpirationUtc());
  EXPECT_EQ(model->InfiniteExpirationUtc()->Offset(), TimeSpan());

  std::vector<bool> seen;
  // Subscribed after the first infinite life was added, so that change is not recorded. The list
  // starts with the removal's false, followed by the true of the second item.
  model->PropertyChanged().Subscribe(owner, [&](std::string_view name) {
    if (name == "IsInfinite") seen.push_back(model->IsInfinite());
  });
  const IReadOnlyItem* first = Lives().GetInfiniteLifeItem("hearts");
  economy.Get<economy::IInventoryApi>().User().RemoveItem(first->Id(), 1);
  EXPECT_FALSE(model->IsInfinite());
  Lives().AddInfiniteLife("hearts");
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace tessary::quenby
