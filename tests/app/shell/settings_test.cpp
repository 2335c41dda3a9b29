#include "app/shell/language/language_system.h"
#include "app/shell/opponents/avatar_config.h"
#include "app/shell/opponents/opponent_data_setting.h"
#include "app/shell/records/list_extensions.h"
#include "app/shell/settings/level_data_settings.h"
#include "app/shell/settings/meta_settings.h"
#include "app/shell/settings/spinner_settings.h"
#include "app/shell/startup/startup_adapters.h"
#include "app/shell/support/shell_rig.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "platform/engine/support/world_test.h"

namespace tessary {
namespace {

using namespace testing;

class SettingsTest : public WorldTest {
 protected:
  CoreMetaProgressionUserStateModel& Progress() {
    return shell.Get<CoreMetaProgressionUserStateModel>();
  }

  ShellRig shell;
};

struct ChestData {
  int Coins = 5;
  int Gems = 1;

  void Describe(Fields& f) { f("Coins", Coins)("Gems", Gems); }
};

struct ChestSetting final : ApplicationSetting<ChestData> {
  explicit ChestSetting(vantor::ICommonMethods& common) : ApplicationSetting(common, "Chest") {}
};

std::vector<std::string> IdsOf(const Opponents& opponents) {
  std::vector<std::string> ids;
  for (const OpponentPtr& opponent : opponents) ids.push_back(opponent->Id);
  return ids;
}

TEST_F(SettingsTest, ASettingStartsFromDefaultsFollowsTheServerAndSurvivesNonsense) {
  shell.Configure = [](ContainerBuilder& builder) { builder.Register<ChestSetting>(); };
  shell.Launch();
  auto& chest = shell.Get<ChestSetting>();
  int updates = 0;
  chest.OnSettingsUpdated.Subscribe(owner, [&] { ++updates; });
  EXPECT_FALSE(chest.SettingsAvailable());
  EXPECT_EQ(Await(chest.WaitForUpdatedSettings()).Coins, 5);

  shell.PatchSetting("Chest", R"({"Coins": 70, "Gems": 3})");
  const auto before = chest.Snapshot();
  shell.PatchSetting("Chest", R"({"Gems": null})");
  EXPECT_EQ(before->Gems, 3);
  EXPECT_EQ(chest.Settings().Gems, 1) << "a missing member takes its default, not its last value";

  shell.Start();
  EXPECT_EQ(shell.Get<ChestSetting>().Settings().Coins, 70) << "before any download";
  shell.Backend.Settle();
  shell.PatchSetting("Chest", R"({"Coins": "plenty"})");
  EXPECT_EQ(shell.Get<ChestSetting>().Settings().Coins, 70);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Chest")));
  EXPECT_EQ(updates, 2);
}

TEST_F(SettingsTest, BoardsAreUnknownUntilDownloadedAndFallBackToEnglish) {
  shell.Start();
  auto& levels = shell.Get<RemoteLevelDataApplicationSetting>();
  EXPECT_EQ(levels.GetRemoteLevelData("en_US"), nullptr);
  Await(levels.WaitForUpdatedSettings());
  EXPECT_EQ(levels.GetRemoteLevelData("es_ES")->Language, "es_ES");
  EXPECT_EQ(levels.GetRemoteLevelData("de_DE")->Language, "en_US");

  const BoardBucketMetaData small{"6x7", {}, {"Easy"}}, large{"9x10"};
  const RemoteLevelData data{.AvailableAmountsPerBucket = {{{small, 10}, {large, 5}}},
                             .SequenceByName = {"a", "b", "c"},
                             .AllowedSizesDefaultTrack = {small}};
  EXPECT_EQ(data.GetTotalAmountOfBoardsDefaultTrack(), 13);
  EXPECT_THAT(data.GetBucketFromTags({"Food", "Easy"}), ElementsAre(small));
}

TEST_F(SettingsTest, ThePlainMetaSettingsKeepTheirDefaultsBesideWhatTheServerGives) {
  shell.PatchSetting("MetaConfig", R"({"MetaUnlockLevel": 7, "MetaScene": null})");
  shell.PatchSetting("metaconfig", R"({"MetaScene": "AsyncMeta", "UseSimpleMeta": true})");
  shell.PatchSetting("FreeCurrencyConfig", R"({"RefreshInMinutes": 5000000000})");
  shell.PatchSetting("RewardedInvites", R"({"Enabled": true, "LevelRequirement": 4,
      "Tiers": [{"NumFriendsThreshold": 3, "Reward": {"Key": "Gem", "Amount": 50}}],
      "ScheduledPopupData": null})");
  shell.Launch();

  const auto& meta = shell.Get<MetaApplicationSetting>();
  EXPECT_EQ(meta.GetMetaUnlockLevel(), 7);
  EXPECT_TRUE(meta.ShowMetaUnlockProgressBar());
  EXPECT_EQ(meta.Settings().MetaScene, "RenovationMeta");
  ASSERT_TRUE(shell.Get<vantor::ICommonMethods>().SettingsData().HasClientProperty("metaconfig"));
  EXPECT_FALSE(meta.UseSimpleMeta()) << "a key that differs only in case is another key";
  EXPECT_EQ(shell.Get<FreeCurrencyApplicationSetting>().GetRefreshInMinutes(), 5'000'000'000);
  const auto& invites = shell.Get<RewardedInvitesApplicationSetting>().Settings();
  ASSERT_EQ(invites.Tiers.size(), 1u);
  EXPECT_EQ(invites.Tiers[0].Reward.Amount, 50);
  EXPECT_FALSE(invites.ScheduledPopupData.Enabled);
}

TEST_F(SettingsTest, TheBonusSpinBacksOffWithEverySkipAndForgetsAfterDays) {
  shell.PatchSetting("Core_EndTurnConfig", R"({"EndTurnSpinner": {"Enabled": true,
      "MinCoreLevel": 3, "MinRoundsUntilSpinner": 3, "SecondsBetweenSpinners": 60,
      "AdditionalSecondsPerSkip": 300, "MaxSecondsBetweenSpinners": 900, "ResetSkipsAfterDays": 4,
      "SpinnerRewardedVideo": {"Placement": "Bonus"}}})");
  shell.Launch();
  auto& spinner = shell.Get<EndTurnApplicationSetting>();
  EXPECT_FALSE(spinner.CanShowSpinner(3));
  Progress().SetWonLevels(3);
  EXPECT_FALSE(spinner.CanShowSpinner(2));
  EXPECT_EQ(spinner.GetSpinnerPopupSetting().Title, "Bonus spin");

  for (const auto& [spun, pause] :
       {std::pair{true, 60s}, {false, 360s}, {false, 660s}, {false, 900s}}) {
    spinner.SpinnerClosed(spun);
    shell.Backend.Time.Jump(pause - 2s);
    EXPECT_FALSE(spinner.CanShowSpinner(3)) << pause.count();
    shell.Backend.Time.Jump(2s);
    EXPECT_TRUE(spinner.CanShowSpinner(3)) << pause.count();
  }

  for (const auto& [wait, skips] : {std::pair{72h, 3}, {24h, 0}}) {
    shell.Backend.Time.Jump(wait);
    shell.Launch();
    shell.Get<EndTurnApplicationSetting>();
    EXPECT_EQ(Progress().EndTurnSpinnerData().NextEndTurnSpinnerSkips, skips);
  }
}

TEST_F(SettingsTest, EveryLanguageHasItsBotsAndItsTrainer) {
  shell.Launch();
  auto& opponents = shell.Get<OpponentDataApplicationSetting>();
  for (const char* locale : {"es_ES", "en_US"}) {
    Await(shell.Get<LanguageSystem>().SetLocale(locale));
    EXPECT_GE(opponents.GetOpponents().size(), 40u);
    EXPECT_THAT(opponents.GetOpponentById("TrainerBot")->SpecificLocales, ElementsAre(locale));
    for (const OpponentPtr& bot : opponents.GetOpponents()) {
      EXPECT_TRUE(bot->AvatarSprite);
      EXPECT_NO_THROW(bot->PlayTimeProfile->GetNextStateChangeTime());
    }
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(SettingsTest, OpponentsAreFoundByLocaleIdOrNameAndBeginnersGetQuickOnes) {
  shell.Start();
  auto& opponents = shell.Get<OpponentDataApplicationSetting>();
  EXPECT_THAT(IdsOf(opponents.GetOpponents()), ElementsAre("BackupBot01", "BackupBot02"));
  shell.Backend.Settle();
  Await(shell.Get<LanguageSystem>().SetLocale("en_US"));
  shell.PatchSetting("OpponentDataConfig", R"({"Opponents": [{"Id": "Old"}], "LocalisedOpponents": [
      {"Id": "A", "SpecificLocales": ["en_US", "sv_SE"]}, {"Id": "B", "Name": "Bea"},
      {"Id": "C", "SpecificLocales": ["fr_FR"]}]})");

  EXPECT_THAT(IdsOf(opponents.GetOpponents()), ElementsAre("A", "B"));
  EXPECT_THAT(IdsOf(opponents.GetOpponents(true)), ElementsAre("A", "A", "B", "C"));
  EXPECT_EQ(opponents.GetOpponentAtIndex(5)->Id, "B");
  EXPECT_EQ(opponents.GetRandomOpponent({opponents.GetOpponentById("Bea")})->Id, "A");
  EXPECT_THAT(opponents.GetRandomOpponent(opponents.GetOpponents())->Id, AnyOf("A", "B"));
  EXPECT_THAT(opponents.GetOpponentById("Nobody")->Id, StartsWith("BackupBot"));
  EXPECT_EQ(opponents.GetOpponentById("Old")->PlayTimeProfile->Name, "TrainerBot");
  Progress().SetWonLevels(3);
  EXPECT_EQ(opponents.GetOpponentById("C")->PlayTimeProfile->Name, "OnlineOlivia");
}

TEST_F(SettingsTest, ABotKeepsItsOnlineHours) {
  BotPlayTimeProfile profile = BotPlayTimeProfilesData().DefaultProfile;
  const auto at = [&](int hour) { shell.Backend.Time.Set(DateTime::Utc(2025, 1, 15, hour)); };
  for (const auto& [hour, change] : {std::pair{10, 10h}, {11, 13h}, {21, 31h}}) {
    at(hour);
    EXPECT_EQ(profile.GetNextStateChangeTime(), TimeSpan(change)) << hour;
  }

  profile.OnlineHours = {{"22-2,5:30-6", 9, 9}};
  at(1);
  EXPECT_EQ(profile.GetNextBotMoveDelayInSeconds(), 4 * 3600 + 1800 + 9);
  at(23);
  EXPECT_EQ(profile.GetNextBotMoveDelayInSeconds(), 9);
  EXPECT_THROW(BotProfileTimeSpan::ParseInterval("7"), FormatError);
  EXPECT_THROW(BotProfileTimeSpan::ParseInterval("dawn-10"), FormatError);
}

TEST_F(SettingsTest, AnAvatarIdThatIsTakenMovesToAFreeOne) {
  assets.AddText("Faces", R"(<AvatarConfig><Avatar Id="5" Image="art/coin"/><Avatar Id="0"/>
      <Avatar Id="5" Image="art/gem"/></AvatarConfig>)");
  const auto avatars = assets.Load<AvatarConfig>("Faces");
  EXPECT_THAT(avatars->GetAvailableAvatarIds(), ElementsAre(5, 0, 1));
  EXPECT_EQ(avatars->GetAvatar(99).Name(), "art/coin");
}

TEST(ListExtensionsTest, ChangeListsInPlace) {
  std::vector list{5, 1, 5};
  ListExtensions::AddUnique(list, 3);
  EXPECT_THAT(list, ElementsAre(1, 3, 5));
  EXPECT_TRUE(ListExtensions::Replace(list, [](int n) { return n > 1; }, 4));
  EXPECT_THAT(list, ElementsAre(1, 4, 5));
  for (int round = 0; round < 20; ++round) {
    auto first = list, last = list;
    ListExtensions::ShuffleAllExceptFirst(first);
    ListExtensions::ShuffleAllExceptLast(last);
    EXPECT_THAT(first, AnyOf(ElementsAre(1, 4, 5), ElementsAre(1, 5, 4)));
    EXPECT_THAT(last, AnyOf(ElementsAre(1, 4, 5), ElementsAre(4, 1, 5)));
  }
}

// Fails its first attempts, and notes when each one began.
struct FlakyServices final : IMotorServices {
  ServicesInitializationState State() const override { return _state; }
  Task<> Initialize() override {
    Attempts.push_back(MainLoop::Current().Time());
    if (FailuresToCome-- > 0) return Task<>::Rejected(std::runtime_error("offline"));
    _state = ServicesInitializationState::Initialized;
    return {};
  }

  int FailuresToCome = 0;
  std::vector<Seconds> Attempts;

 private:
  ServicesInitializationState _state = ServicesInitializationState::Uninitialized;
};

TEST_F(SettingsTest, TheOnlineServicesAreTriedAgainAfterGrowingWaits) {
  const struct {
    Seconds RetryDelay, MaxRetryDelay;
    int Failures;
    std::vector<double> AttemptsAt;
  } cases[] = {
      {2s, 30s, 3, {0, 2, 6, 14}},
      {2s, 5s, 3, {0, 2, 6, 11}},
      {1s, 30s, 2, {0, 1, 2}},
      // 1.0005 s is 1000.5 ms, which goes to the even 1000 ms.
      {1.0005s, 30s, 1, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.RetryDelay.count());
    IMotorServicesConfig config;
    config.WaitForInitialization = true;
    config.RetryDelayInSeconds = c.RetryDelay;
    config.MaxRetryDelayInSeconds = c.MaxRetryDelay;
    FlakyServices services;
    services.FailuresToCome = c.Failures;
    log.Clear();
    const Seconds start = loop.Time();

    MotorServicesInitializationAdapter adapter(config, services);
    adapter.BeforeInitialize();
    Await(adapter.Initialize(), 120s);

    std::vector<double> attemptsAt;
    for (const Seconds at : services.Attempts) {
      attemptsAt.push_back(std::round((at - start).count() * 1000) / 1000);
    }
    EXPECT_THAT(attemptsAt, ElementsAreArray(c.AttemptsAt));
    ASSERT_EQ(log.Errors().size(), static_cast<size_t>(c.Failures));
    EXPECT_THAT(log.Errors().back(), HasSubstr(Format("Retry {0}. Exception", c.Failures - 1)));
  }
}

}  // namespace
}  // namespace tessary
