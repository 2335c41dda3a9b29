/*
 * Checks that user state, settings and the debug console behave across devices, deliveries and
 * permission changes. Launch starts the client on a device, signs in and builds the container, and
 * WaitUntilInitialized then starts the framework. Namespaces should be registered between these
 * two steps if they are to take part in the first read. Changes travel through the backend after
 * WaitASecond, so a later launch on another device can read them, while Deliver hands a document
 * straight to the local record.
 */
#include "backend/services/client/vantor_registration.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/support/backend_rig.h"
#include "backend/services/user/i_user_methods.h"
#include "framework/quenby/debug/debug_system.h"
#include "framework/quenby/events/ui_event.h"
#include "framework/quenby/quenby_configurator.h"
#include "framework/quenby/quenby_types.h"
#include "framework/quenby/settings/settings_service.h"
#include "framework/quenby/tracking/tracking_system.h"
#include "platform/engine/support/world_test.h"

namespace tessary::quenby {
namespace {

using namespace vantor;

// Counts pages instead of showing them. Pages is the net number, so a page added twice would show
// as 2. No method turns IsOn off again.
class FakeConsole final : public IDebugConsole {
 public:
  bool IsInitialized() const override { return IsOn; }
  void Initialize() override { IsOn = true; }
  void AddOptionContainer(IDebugOptions&) override { ++Pages; }
  void RemoveOptionContainer(IDebugOptions&) override { --Pages; }
  void AddSystemInfo(const std::string&, const InfoEntry&) override {}

  bool IsOn = false;
  int Pages = 0;
};

// The framework's real systems, over the real client and server.
class OnlineSystemsTest : public WorldTest {
 protected:
  OnlineSystemsTest() {
    RegisterQuenbyTypes(assets.Types());
    backend.Config.AdditionalMethods.push_back(
        ModuleOf<UserStateMethods>(RecordsOf<PersistedUserStateSystemData>()));
  }

  // The login, and its read of the documents, come before the framework starts.
  void Launch(const std::string& device) {
    // The systems of the previous launch go before the client under them is started anew.
    scope.reset();
    backend.UseDevice(device);
    backend.RegistersItself = username.empty();
    auto& client = backend.Start();
    if (!username.empty()) client.Get<IUserMethods>()->RequestLogin(username, "secret1").Forget();
    backend.Settle();
    if (username.empty()) {
      // The name is kept as the server answered it, since later logins depend on it.
      username = Await(client.Get<IUserMethods>()->RequestUpdateUsername("ada")).Username;
      Await(client.Get<IUserMethods>()->RequestUpdatePassword("secret1"));
    }

    ContainerBuilder builder;
    backend.RegisterIn(builder);
    QuenbyConfigurator().Configure(builder);
    builder.RegisterInstance<IDebugConsole>(console);
    scope = builder.Build();
  }
  // The settings are asked for first, as a loaded service would.
  ISettingsSystem& LaunchAndStart(const std::string& device) {
    Launch(device);
    auto& settings = scope->Resolve<ISettingsSystem>();
    QuenbyConfigurator::WaitUntilInitialized(*scope);
    return settings;
  }
  // Call it before changing device, so that pending state is written and its requests are
  // finished.
  void WaitASecond() {
    loop.Advance(1.05s);
    backend.Settle();
  }
  // Fetch it anew after a Launch, which starts another client.
  PersistedUserStateSystemData& Record() {
    return *backend.Module<UserStateMethods>().GetPersistedData<PersistedUserStateSystemData>();
  }
  // Takes the members of the Namespaces object without the outer braces, such as
  // "Level":{"Version":3,"Value":30}.
  void Deliver(const std::string& namespaces) {
    Record().UpdateFromServerData(R"({"Namespaces":{)" + namespaces + "}}");
  }

  BackendRig backend;
  FakeConsole console;
  // Declared after `backend` and `console`, so the systems are destroyed before what they use.
  Owned<Container> scope;
  std::string username;
};

TEST_F(OnlineSystemsTest, ASettingChangedByAnActionComesBackOnAnotherDevice) {
  LaunchAndStart("phone");
  WaitASecond();
  assets.AddText("Moved", "<UIEvent/>");
  Build(R"(<ActionExecutor Event="Moved">
             <SetMusicVolumeAction VolumeValue="0.25" ShouldPersist="true"/>
             <SetLanguageAction Language="Spanish"/>
           </ActionExecutor>)");
  // Raising the event runs both actions. The model must show the new volume at once, before
  // anything has been written.
  assets.Load<UIEvent>("Moved")->Raise();
  const ModelPtr model = DefaultService<SettingsService>(SettingsService::kName).GetModel();
  EXPECT_EQ(model->Item("MusicVolume").As<float>(), 0.25f);
  WaitASecond();

  const SettingsData onTablet = LaunchAndStart("tablet").GetSettingsData();
  EXPECT_EQ(onTablet.MusicVolume, 0.25f);
  EXPECT_EQ(onTablet.Language, "Spanish");
}

TEST_F(OnlineSystemsTest, ANamespaceThatNobodyAskedForSurvivesTheWriteBack) {
  LaunchAndStart("phone").SetSoundVolume(0.5f, true);
  WaitASecond();

  // The settings aren't resolved here, so nobody registers their namespace on the tablet. Its
  // write must still carry the unknown entry along, or the laptop would not find 0.5.
  Launch("tablet");
  QuenbyConfigurator::WaitUntilInitialized(*scope);
  WaitASecond();
  EXPECT_EQ(LaunchAndStart("laptop").GetSettingsData().SoundVolume, 0.5f);
}

TEST_F(OnlineSystemsTest, EveryLaterDeliveryIsMergedByVersionOrByTheGivenRule) {
  Launch("phone");
  auto& system = scope->Resolve<IUserStateSystem>();
  int merges = 0;
  // Level goes by version and falls back to 1. Best has a rule of its own, the larger value, and
  // no callback, so `merges` counts for Level alone.
  const auto level = system.RegisterNamespace<int>(owner, "Level", [&] { ++merges; }, 1);
  const auto best = system.RegisterNamespace<int>(owner, "Best", nullptr, 0,
                                                  [](int a, int b) { return std::max(a, b); });
  Deliver(R"("Level":{"Version":3,"Value":30})");
  QuenbyConfigurator::WaitUntilInitialized(*scope);
  EXPECT_EQ(level.Read(), 30);

  best.Write(9);
  // Level arrives with the version it already has, so 30 stays and 31 is dropped. For Best the
  // rule decides whatever the version: the larger of 9 and 4 is 9.
  Deliver(R"("Level":{"Version":3,"Value":31},"Best":{"Version":8,"Value":4})");
  EXPECT_EQ(level.Read(), 30);
  EXPECT_EQ(best.Read(), 9);
  EXPECT_EQ(merges, 1);

  // The newer version wins even though its value can't be read as an int, which leaves Level at
  // its default of 1.
  Deliver(R"("Level":{"Version":5,"Value":"broken"})");
  EXPECT_EQ(level.Read(), 1);
  EXPECT_EQ(merges, 2);
}

TEST_F(OnlineSystemsTest, AHandlerIsFoundByItsNameAndType) {
  Launch("phone");
  auto& system = scope->Resolve<IUserStateSystem>();
  system.RegisterNamespace<int>(owner, "Level", nullptr, 1).Write(7);

  const auto level = system.GetUserStateHandler<int>("Level");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Read(), 7);
  // Handlers of one namespace share its state, so a newly fetched one sees this write.
  level->Write(8);
  EXPECT_EQ(system.GetUserStateHandler<int>("Level")->Read(), 8);
  // A known name with the wrong type gives an empty result, whereas an unknown name throws.
  EXPECT_FALSE(system.GetUserStateHandler<std::string>("Level"));
  EXPECT_THROW(system.GetUserStateHandler<int>("Best"), std::out_of_range);
}

TEST_F(OnlineSystemsTest, AnUnpersistedWriteKeepsItsVersionAndLeavesTheFileAlone) {
  auto& settings = LaunchAndStart("phone");
  settings.SetMusicVolume(0.5f, false);
  // Taken after a first unpersisted change, so the comparison below is about the second one:
  // memory moves to 0.75 while the version stays 1 and the raw file is the same.
  const auto file = Record().GetRaw();
  ASSERT_TRUE(file);

  settings.SetMusicVolume(0.75f, false);
  EXPECT_EQ(settings.GetSettingsData().MusicVolume, 0.75f);
  EXPECT_EQ(Record().GetOrCreateNew().Get("Settings").Version, 1u);
  EXPECT_EQ(Record().GetRaw(), file);
}

TEST_F(OnlineSystemsTest, TheConsoleComesOnOnceTheSettingsListThePlayerAndStaysOn) {
  struct Page final : IDebugOptions, Owner {
    void DescribeOptions(Fields&) override {}
  } page;
  // Makes `id` the only listed user on the server and fetches the settings again, as the client
  // acts only on what it has received.
  const auto list = [&](std::int64_t id) {
    backend.PatchSetting("ExtendedPermissionsConfig",
                         fmt::format(R"({{"Users":[{{"Id":{}}}]}})", id));
    Await(scope->Resolve<ICommonMethods>().RequestGetSettings());
  };
  Launch("phone");
  const std::int64_t player = scope->Resolve<IUserMethods>().GetUserId();
  scope->Resolve<IDebugSystem>().Register(page);
  // Registered twice, and before the console is on, yet the console must get the page once.
  scope->Resolve<IDebugSystem>().Register(page);

  list(player + 1);
  EXPECT_FALSE(console.IsOn);
  list(player);
  // The player is no longer listed, but a console that has come on stays on.
  list(player + 1);
  EXPECT_TRUE(console.IsOn);
  EXPECT_EQ(console.Pages, 1);
  EXPECT_TRUE(scope->Resolve<ITrackingVantorIntegration>().GetTrackingConfig().Enabled);
}

}  // namespace
}  // namespace tessary::quenby
