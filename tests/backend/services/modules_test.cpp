/*
 * Tests the modules around the login: user documents, settings, events, happenings, invites,
 * inventories, and the lookup of modules in the client and in a scope. A test adjusts the
 * configuration or the server's content before it starts the rig's client, because the start puts
 * them to use; a second start works from what the device has stored. Time is moved by hand, the
 * clock for the age of records and the loop for retries. Smaller tests at the end need no server:
 * addresses, the device id, query strings and the one-instance component.
 */
#include "backend/services/client/messaging_module.h"
#include "backend/services/client/singleton.h"
#include "backend/services/client/utils.h"
#include "backend/services/commerce/commerce_methods.h"
#include "backend/services/events/event_methods.h"
#include "backend/services/happenings/happenings_methods.h"
#include "backend/services/inventory/inventory_methods.h"
#include "backend/services/invites/share_the_love_methods.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/support/backend_rig.h"
#include "backend/services/user/user_methods.h"
#include "backend/services/user_state/merging_user_state_methods.h"
#include "backend/services/user_state/user_state_methods.h"
#include "platform/core/support/loop_test.h"
#include "platform/engine/support/world_test.h"
#include "server/areas/analytics.h"

namespace tessary::vantor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A document that is nothing but its version.
struct Progress : UserStatePersistedData<int> {
  explicit Progress(Environment environment)
      : UserStatePersistedData(environment, "progress", UserStateType::PrivateClientReadWrite,
                               "test") {}

  // The higher number wins. With 9 here and 7 on the server the local copy is to be written; with
  // 5 and 7 the server's is taken over. A missing server document compares below any number, as an
  // empty optional does, so a local version is then sent up.
  ServerAction UpdateFromServerDocument(std::optional<int> server) override {
    if (Get() > server) return ServerAction::WriteLocalState;
    if (server) Set(*server);
    return ServerAction::None;
  }
};

class ModulesTest : public LoopTest {
 protected:
  ModulesTest() {
    backend.Config.AdditionalMethods = {
        ModuleOf<UserStateMethods>(RecordsOf<Progress>()), ModuleOf<HappeningsMethods>(),
        ModuleOf<ShareTheLoveMethods>(), ModuleOf<MergingUserStateMethods>(),
        ModuleOf<InventoryMethods>()};
  }

  IUserStateModule& States() { return backend.Module<IUserStateModule>(); }
  Progress& Local() { return *States().GetPersistedData<Progress>(); }
  std::int64_t UserId() { return backend.Module<IUserMethods>().GetUserId(); }
  // Reads the document back through a request, so it shows the server's copy and not the local
  // one. A refused read throws out of Await, which the test of access rights relies on.
  std::string OnServer(std::int64_t userId) {
    return Await(States().RequestReadUserStatesBatched(
                     {{userId, UserStateType::PrivateClientReadWrite, "test"}}))
        .at(0)
        .DataStr;
  }

  int SettingsDownloads() { return backend.Server().RequestCount("game/common/settings"); }
  // Settling lets the requests that a change of focus sets off finish before the test counts them.
  void Focus(bool on) {
    backend.Motor.OnApplicationFocusChanged.Raise(on);
    backend.Settle();
  }

  BackendRig backend;
};

TEST_F(ModulesTest, TheNewerCopyOfADocumentWinsAtLogin) {
  backend.StartLoggedIn();
  Await(States().UpdateDataToServer(Local(), [](int& version) { version = 7; }));

  Local().Set(5);
  backend.StartLoggedIn();
  EXPECT_EQ(Local().Get(), 7);

  // Set changes the local copy without sending it, so this one is now the newer and the login has
  // to write it back.
  Local().Set(9);
  backend.StartLoggedIn();
  EXPECT_EQ(OnServer(UserId()), "9");
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ModulesTest, APlayerCanNeitherReadNorWriteAnothersPrivateDocument) {
  backend.StartLoggedIn();
  const auto other = UserId();
  backend.UseDevice("second");
  backend.StartLoggedIn();

  EXPECT_THROW(OnServer(other), VantorRequestException);
  EXPECT_THROW(
      Await(backend.Module<UserStateMethods>().RequestWriteUserStatesBatched(other, {&Local()})),
      VantorRequestException);
  // Taking on the other player's id in the client does not open the document either.
  backend.Client().QueueExecutor().UserId = other;
  EXPECT_THROW(OnServer(other), VantorRequestException);
}

TEST_F(ModulesTest, TheOlderModuleMergesAndWritesBack) {
  backend.StartLoggedIn();
  auto& module = backend.Module<MergingUserStateMethods>();
  VantorPersistedData<int> total(Environment::Production, "total");
  // Neither copy exists at first, so the first read stores 1 + 10 = 11. The second gives 11 + 11 =
  // 22; had the first not written its result back, it would be 11 + 10 = 21.
  module.Manage(UserStateType::PublicClientReadWrite, total,
                [](auto local, auto server) { return local.value_or(1) + server.value_or(10); });

  Await(module.RequestReadUserState(UserStateType::PublicClientReadWrite, true));
  Await(module.RequestReadUserState(UserStateType::PublicClientReadWrite, false));
  EXPECT_EQ(total.Get(), 22);
  EXPECT_THROW(Await(module.RequestWriteUserState(UserStateType::PublicClientRead)),
               std::invalid_argument);
}

TEST_F(ModulesTest, SettingsAreRefreshedOnFocusOnlyWhenOld) {
  backend.StartLoggedIn();
  backend.Time.Jump(29min);
  Focus(true);
  EXPECT_EQ(SettingsDownloads(), 1);
  backend.Time.Jump(2min);
  Focus(true);
  EXPECT_EQ(SettingsDownloads(), 2);
}

// A list that an answer lacks stays; one that it holds replaces the stored one, even when empty.
// A typed setting reads the property again once new settings have come.
TEST_F(ModulesTest, SettingsAnswersReplaceTheListsTheyHold) {
  backend.PatchSetting("Answer", "42");
  backend.StartLoggedIn();
  SettingsPersistedData& settings = backend.Module<ICommonMethods>().SettingsData();
  Setting<int> answer(settings, "Answer");
  EXPECT_EQ(answer.Get(), 42);
  const auto receive = [&](std::string_view json) {
    settings.Set(FromJsonText<orbell::Settings>(json));
  };
  receive(R"({"timestamp": 5, "properties": {"key": "Answer", "value": "7"},
              "bannerCampaigns": [{"name": "Spring"}]})");
  EXPECT_EQ(answer.Get(), 7);
  // Neither list is in this answer: the timestamp moves to 6 while the 7 and the campaign stay.
  receive(R"({"timestamp": 6})");
  EXPECT_EQ(settings.GetOrCreateNew().Timestamp, 6);
  EXPECT_EQ(answer.Get(), 7);
  EXPECT_EQ(settings.GetOrCreateNew().BannerCampaigns.size(), 1u);
  receive(R"({"timestamp": 7, "properties": [], "bannerCampaigns": []})");
  EXPECT_FALSE(settings.HasProperties());
  EXPECT_TRUE(settings.GetOrCreateNew().BannerCampaigns.empty());
  EXPECT_EQ(answer.Get(), std::nullopt);
}

TEST_F(ModulesTest, AFailedSettingsDownloadIsTriedAgainWithBackOff) {
  // The first two downloads fail; after 14 seconds the third has not been sent, and 2 seconds
  // later it has come and the settings have an age.
  backend.Server().Script({.UriPrefix = "game/common/settings", .Times = 2});
  backend.StartLoggedIn();
  loop.Advance(14s);
  EXPECT_EQ(SettingsDownloads(), 2);
  loop.Advance(2s);
  EXPECT_TRUE(backend.Module<ICommonMethods>().SettingsAge());
}

TEST_F(ModulesTest, WaitingEventsSurviveARestartAndGoOutWithTheFirstOneAfterTheInterval) {
  // Settles first so that events on their way arrive, then lists the names the server has stored,
  // in the order it returns them.
  const auto received = [&] {
    backend.Settle();
    std::vector<std::string> names;
    backend.Server().With([&](server::Api& api) {
      for (const auto& event : ReadAnalyticsEvents(api.Db())) names.push_back(event.Name);
    });
    return names;
  };
  backend.StartLoggedIn();
  backend.Module<IEventMethods>().LogCustomEvent("first", {});
  // Losing focus ends the session, which adds AppSessionEnd to the waiting events; they must
  // outlive the restart that follows.
  Focus(false);

  backend.StartLoggedIn();
  // At 29 seconds the new event waits with the rest. At 31 seconds the next one is past the
  // interval and takes the whole queue along, the events of the first session ahead.
  backend.Time.Jump(29s);
  backend.Module<IEventMethods>().LogCustomEvent("early", {});
  EXPECT_THAT(received(), IsEmpty());
  backend.Time.Jump(2s);
  backend.Module<IEventMethods>().LogCustomEvent("late", {});
  EXPECT_THAT(received(), ElementsAre("AppSessionStart", "first", "AppSessionEnd",
                                      "AppSessionStart", "early", "late"));
}

TEST_F(ModulesTest, HappeningsRecurAndAreServedFromTheRecordWithinTheInterval) {
  backend.Server().With([](server::Api& api) {
    // Starts 11 hours after the epoch (39600000 ms), lasts 2 hours (7200000 ms) and recurs daily
    // (86400000 ms), so it runs from 11:00 to 13:00 UTC each day.
    api.Content().Patch("happenings.json", ParseJson(R"([{"happeningId": 3, "baseType": "gameEvent",
        "startTimeUtcEpochMs": 39600000, "msDuration": 7200000, "periodMs": 86400000}])"));
  });
  backend.StartLoggedIn();
  // Result is taken without Await, so the task must be finished already, which holds when the
  // answer comes from the record.
  const Happenings list = backend.Module<HappeningsMethods>().RequestListHappenings().Result();

  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].GetStatus(), HappeningStatus::Running);
  // Ids of one width, of which none lies within another.
  EXPECT_EQ(list[0].Id.size(), list[1].Id.size());
  EXPECT_TRUE(list[1].Id.starts_with("0000000003-")) << list[1].Id;
  // The next run starts tomorrow at 11:00, which is 24 + 11 = 35 hours after the start of today.
  EXPECT_EQ(list[1].StartTimeUtc, Clock::Today() + 35h);
  EXPECT_EQ(FromJsonText<Happenings>(ToJsonText(list))[1].ToString(), list[1].ToString());
}

TEST_F(ModulesTest, AnInviteCountsOnceForItsSenderWhoGetsATokenAndAFriend) {
  backend.StartLoggedIn();
  const std::int64_t sharer = UserId();
  auto& share = backend.Module<ShareTheLoveMethods>();
  const auto reference = Await(share.CreateShareLinkReference()).LinkReference;
  // Following one's own link, or a link that nobody has, is refused.
  EXPECT_THROW(Await(share.InstallationAttribute(reference, true)), VantorRequestException);
  backend.UseDevice("invited");
  backend.StartLoggedIn();
  const std::int64_t opener = UserId();
  EXPECT_THROW(Await(backend.Module<ShareTheLoveMethods>().InstallationAttribute("nobody's", true)),
               VantorRequestException);
  Await(backend.Module<ShareTheLoveMethods>().InstallationAttribute(reference, true));
  // The same player cannot be counted twice: repeating the link is refused and leaves the sender's
  // reward at 1.
  EXPECT_THROW(Await(backend.Module<ShareTheLoveMethods>().InstallationAttribute(reference, true)),
               VantorRequestException);

  backend.Server().With([&](server::Api& api) {
    for (const auto& [from, to] : {std::pair{sharer, opener}, {opener, sharer}}) {
      EXPECT_TRUE(
          api.Db().Exists("SELECT 1 FROM invitations WHERE from_id = ? AND to_id = ?", {from, to}));
    }
    EXPECT_EQ(
        api.Db()
            .QueryValue("SELECT amount FROM wallets WHERE user_id = ? AND currency = 9", {sharer})
            ->Int(),
        1);
  });
  backend.UseDevice("device");
  backend.StartLoggedIn();
  EXPECT_EQ(backend.Module<ShareTheLoveMethods>().PersistedData().GetInstallCount(), 1);
}

TEST_F(ModulesTest, InventoriesKeepTheNewestAnswerLastAndAreForgottenAtAnyLogout) {
  Vantor& client = backend.StartLoggedIn();
  auto& inventories = backend.Module<InventoryMethods>();
  const auto mine = [&](const char* name) {
    return orbell::InventoryIdentifier{"user", std::to_string(UserId()), name};
  };
  const auto fetch = [&](const char* name) { Await(inventories.GetInventory(mine(name))); };
  fetch("chest");
  fetch("default");
  std::vector<std::string> held;
  for (const auto& answer : inventories.LastServerInventories())
    held.push_back(answer.Inventory->Identifier.Namespace);
  EXPECT_THAT(held, ElementsAre("chest", "default"));

  const int used = backend.Server().RequestCount("inventory/useItem");
  // Thrown by the call itself, with no Await around it. Settling and counting afterwards shows
  // that no request went out.
  EXPECT_THROW(inventories.UseItem("", "", 1, mine("default"), {}), std::invalid_argument);
  backend.Settle();
  EXPECT_EQ(backend.Server().RequestCount("inventory/useItem"), used);

  inventories.SetLocalInventory(inventories.LastServerInventories().back());
  EXPECT_TRUE(inventories.IsInventoriesPersistedDataSet());
  EXPECT_TRUE(inventories.IsTemplatesPersistedDataSet());
  // Even with default options the inventories are cleared, while the templates are kept.
  Await(client.Logout({}));
  EXPECT_FALSE(inventories.IsInventoriesPersistedDataSet());
  EXPECT_THAT(inventories.LastServerInventories(), IsEmpty());
  EXPECT_TRUE(inventories.IsTemplatesPersistedDataSet());
}

// At login a failed fetch of the inventory is reported as unhandled, and one of the templates is
// not.
TEST_F(ModulesTest, AFailedInventoryFetchAtLoginIsReportedAndOneOfTheTemplatesIsNot) {
  std::vector<std::string> reported;
  loop.OnUnobservedFailure.Subscribe(owner, [&](const std::exception_ptr& failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      reported.emplace_back(e.what());
    }
  });
  // Both fetches fail, each with its own message, so the single report can be traced to the
  // inventory.
  backend.Server().Script({.UriPrefix = "inventory/listTemplates", .Message = "no templates"});
  backend.Server().Script({.UriPrefix = "inventory/getInventory", .Message = "no inventory"});
  backend.StartLoggedIn();
  backend.Settle();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_THAT(reported[0], testing::HasSubstr("no inventory"));
  EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("Unhandled failure")));
  EXPECT_THAT(backend.Module<InventoryMethods>().LastServerInventories(), IsEmpty());
}

// Two modules, one of a class derived from the other's.
struct Plain : VantorMethods {
  using VantorMethods::VantorMethods;
};
// KnownAs lets it be found as Plain too, which is why the order of lookup matters below.
struct Derived final : Plain {
  using KnownAs = ModuleTypes<Plain>;
  using Plain::Plain;
};

TEST_F(ModulesTest, AModuleIsFoundByItsOwnClassBeforeADerivedOne) {
  // The derived module comes first, so a search that took the first fitting one would return it
  // for Plain.
  backend.Config.AdditionalMethods = {ModuleOf<Derived>(), ModuleOf<Plain>()};
  Vantor& client = backend.Start();
  const VantorMethods& plain = *client.Get<Plain>();
  EXPECT_EQ(typeid(plain), typeid(Plain));
  // Asked for by the common base, the client gives the user module. The cast leads from the
  // interface to that base so that the two addresses can be compared.
  EXPECT_EQ(client.Get<VantorMethods>(),
            dynamic_cast<VantorMethods*>(client.GetInterface<IUserMethods>()));
}

// A push-messaging module of the game's own.
struct Pager final : MessagingServiceModule {
  using MessagingServiceModule::MessagingServiceModule;
};

// A scope holds the modules that the configuration names, in its order: the commerce, settings,
// event and user modules, the push-messaging override when there is one, the additional modules.
// Each is there as a module, as its class and as what its class is known by.
TEST_F(ModulesTest, AScopeHoldsEveryConfiguredModuleInTheOrderOfTheConfiguration) {
  backend.Config.CommerceMethods = ModuleOf<CommerceMethods>(CommerceSettings{});
  backend.Config.AdditionalMethods = {ModuleOf<Derived>(), ModuleOf<InventoryMethods>()};
  for (const bool overridden : {false, true}) {
    backend.Config.MessagingServiceModuleOverride =
        overridden ? ModuleOf<Pager>() : ModuleFactory{};
    Vantor& client = backend.Start();
    // Filled after the start, because the scope is to hand out the client's own modules: the
    // checks compare addresses, not types.
    ContainerBuilder builder;
    backend.RegisterIn(builder);
    const auto scope = builder.Build();

    std::vector<VantorMethods*> expected{client.Get<CommerceMethods>(), client.Get<CommonMethods>(),
                                         client.Get<EventMethods>(), client.Get<UserMethods>()};
    if (overridden) expected.push_back(client.Get<Pager>());
    expected.insert(expected.end(), {client.Get<Derived>(), client.Get<InventoryMethods>()});
    EXPECT_THAT(scope->ResolveAll<VantorMethods>(), ElementsAreArray(expected)) << overridden;

    EXPECT_EQ(&scope->Resolve<Derived>(), client.Get<Derived>());
    // No plain module is configured here, so the derived one answers for Plain through KnownAs.
    EXPECT_EQ(&scope->Resolve<Plain>(), client.Get<Derived>());
    EXPECT_EQ(&scope->Resolve<IInventoryMethods>(), client.GetInterface<IInventoryMethods>());
    EXPECT_EQ(&scope->Resolve<IUserMethods>(), client.GetInterface<IUserMethods>());
    EXPECT_EQ(scope->TryResolve<Pager>(), overridden ? client.Get<Pager>() : nullptr);
    // The built-in one, which the client holds without an override, is its own matter.
    EXPECT_EQ(scope->TryResolve<MessagingServiceModule>(), nullptr);
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(VantorConfigTest, OnlyAValidOverrideReplacesTheBuiltInAddress) {
  VantorConfig config{.Environment = Environment::Beta};
  const std::string builtIn = config.GetServerUrl();
  config.ApiUrlOverrides.Beta = "http://localhost:1/api/";
  EXPECT_EQ(config.GetServerUrl(), "http://localhost:1/api/");
  // Without the closing slash this address is not accepted. As the general override outranks the
  // one for Beta, the result is the built-in address and not port 1.
  config.ApiUrlOverride = "http://localhost:2/api";
  EXPECT_EQ(config.GetServerUrl(), builtIn);
}

TEST(UtilsTest, TheDeviceIdIsAskedForUntilThePlatformHasOne) {
  struct LateDevice final : IUtils {
    std::string GetDeviceId() const override {
      // Empty for the first two questions, then device-3. The number shows how often the platform
      // was asked.
      return ++asked < 3 ? "" : "device-" + std::to_string(asked);
    }
    std::string GetPlatform() const override { return "android"; }
    mutable int asked = 0;
  };
  auto device = std::make_unique<LateDevice>();
  const LateDevice& platform = *device;
  const VantorConfig config;
  const Utils utils(config, std::move(device));
  EXPECT_EQ(utils.GetDeviceId(), "");
  EXPECT_EQ(utils.GetDeviceId(), "device-3");
  // Kept from the call before: another question to the platform would give device-4.
  EXPECT_EQ(utils.GetDeviceId(), "device-3");
  EXPECT_EQ(platform.asked, 3);
}

// Both & and ; separate pairs, the first = ends the key, values of a repeated key are joined with
// a comma, and a key without = gets an empty value.
TEST(UriExtensionsTest, JoinsRepeatedKeys) {
  EXPECT_EQ(ToJsonText(UriExtensions::GetQueryParameters("app://x/?a=1&b=2=3;a=4&c")),
            R"({"a":"1,4","b":"2=3","c":""})");
}

struct Radio : Singleton<Radio> {};

using SingletonTest = WorldTest;

TEST_F(SingletonTest, OneInstanceIsMadeOrAdoptedAndNoneAfterItIsDestroyed) {
  EXPECT_FALSE(Radio::HasInstance());
  Radio* const made = Radio::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Radio::Instance(), made);
  EXPECT_EQ(made->Object().Name(), "(singleton) tessary::vantor::(anonymous namespace)::Radio");

  made->Object().Destroy();
  EXPECT_FALSE(Radio::HasInstance());
  // After its destruction the singleton is not made a second time: callers get null and one
  // warning is logged, so they must check the pointer.
  EXPECT_EQ(Radio::Instance(), nullptr);
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("already destroyed")));
}

TEST_F(SingletonTest, AnInstanceInTheSceneIsAdoptedAndADestroyedCopyChangesNothing) {
  // The type must be known before markup can name it.
  assets.Types().Add<Radio>();
  Radio& placed = *Build(R"(<Radio Name="Kitchen"/>)").GetComponent<Radio>();
  EXPECT_EQ(Radio::Instance(), &placed);
  EXPECT_EQ(placed.Object().Name(), "Kitchen");

  // The second copy does not become the instance, so its end must not mark the singleton as
  // destroyed.
  Build("<Radio/>").Destroy();
  EXPECT_EQ(Radio::Instance(), &placed);
  EXPECT_TRUE(log.Contains("Using instance already created: Kitchen"));
}

}  // namespace
}  // namespace tessary::vantor
