#include "app/shell/language/language_system.h"
#include "app/shell/language/script_localization.h"
#include "app/shell/support/shell_rig.h"
#include "backend/services/user/i_user_methods.h"
#include "platform/engine/support/world_test.h"
#include "platform/engine/text/text.h"
#include "platform/services/device/desktop_device_facts.h"

namespace tessary {
namespace {

using namespace testing;

class LanguageTest : public WorldTest {
 protected:
  struct Device final : DesktopDeviceFacts {
    DeviceLocale Locale() const override { return Spoken; }
    DeviceLocale Spoken{"es", "MX"};
  };

  LanguageSystem& Language() { return shell.Get<LanguageSystem>(); }
  std::string LocaleOnServer() {
    return shell.Backend.Server().With([](server::Api& api) {
      // The newest account is the player's; the others are the seeded population.
      return api.Db().QueryValue("SELECT locale FROM accounts ORDER BY id DESC LIMIT 1")->Text();
    });
  }

  ShellRig shell;
  Device device;
  DeviceFactsOverride facts{device};
};

TEST_F(LanguageTest, TheFirstSessionTakesTheDevicesLanguageAndThenOnlyThePlayerChangesIt) {
  shell.Start();
  EXPECT_EQ(ScriptLocalization::shop(), "Tienda") << "before there is an account";
  shell.Backend.Settle();
  EXPECT_EQ(Language().GetLocale(), "es_ES");
  EXPECT_EQ(LocaleOnServer(), "es_ES");

  auto& label = SceneObject::Create("Label").AddComponent<Text>();
  label.SetTerm("shop");
  Await(Language().SetLocale("en_US"));
  EXPECT_EQ(label.GetText(), "Shop");
  EXPECT_EQ(LocaleOnServer(), "en_US");

  shell.PatchSetting("LanguageSelectionConfig", "{}");
  EXPECT_EQ(Language().GetLocale(), "en_US");
  shell.Launch();
  EXPECT_EQ(Language().GetLocale(), "en_US");
  shell.MoveToDevice("tablet");
  shell.Launch();
  EXPECT_EQ(ScriptLocalization::shop(), "Shop");
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LanguageTest, TheStoredLanguageIsSpokenFromTheFirstFrame) {
  shell.Launch();
  Terms::Current().SetLanguage("en");
  device.Spoken = {"en", "GB"};
  shell.Start();
  EXPECT_EQ(ScriptLocalization::shop(), "Tienda");
}

TEST_F(LanguageTest, AnUnknownDeviceLanguageFallsBackAndWithoutAChoiceTheDefaultHolds) {
  device.Spoken = {"de", "DE"};
  shell.Launch();
  EXPECT_EQ(LocaleOnServer(), "en_US");

  shell.Close();
  shell.PatchSetting("LanguageSelectionConfig",
                     R"({"Enabled": false, "DefaultLanguage": "es_ES"})");
  shell.Launch();
  EXPECT_EQ(LocaleOnServer(), "es_ES");
}

TEST_F(LanguageTest, TheScreenIsLockedWhileListenersRunEvenIfOneFails) {
  shell.Launch();
  const Promise<> download;
  int laterCalls = 0;
  Language().AddLanguageChangedListener(owner, [&] { return Task<>(download); });
  Language().AddLanguageChangedListener(owner, [&] { return ++laterCalls, Task<>(); });
  Await(Language().SetLocale("es_ES"));

  const Task<> change = Language().SetLocale("en_US");
  shell.Backend.Settle();
  EXPECT_EQ(shell.Locker.Locks, 1);
  download.Reject(std::runtime_error("no boards"));
  EXPECT_THROW(Await(change), std::runtime_error);
  EXPECT_EQ(shell.Locker.Locks, 0);
  EXPECT_EQ(laterCalls, 0);
}

TEST_F(LanguageTest, EveryAccessorHasItsText) {
  const std::string_view keys[] = {
#define TERM(name) ScriptTerms::name,
#include "app/shell/language/common_terms.inc"
#undef TERM
  };
  for (const std::string_view key : keys) EXPECT_TRUE(Terms::Current().Contains(key)) << key;
}

}  // namespace
}  // namespace tessary
