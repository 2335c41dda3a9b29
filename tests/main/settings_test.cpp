#include "app/shell/language/language_system.h"
#include "app/shell/statistics/statistics_system.h"
#include "app/shell/user_state/application_user_state.h"
#include "backend/services/user/i_user_methods.h"
#include "device/audio/audio_center_controller.h"
#include "foundation/screens/loading_screen.h"
#include "main/support/game_test.h"
#include "platform/engine/audio/audio_output.h"
#include "platform/engine/input/clipboard.h"
#include "platform/engine/terms/terms.h"
#include "server/local_server.h"

namespace tessary {
namespace {

class SettingsTest : public GameTest {
 protected:
  // By itself, in the place of whatever the game has opened.
  void Open(const std::string& tag, const std::string& attributes = "") {
    LaunchAndStartUp();
    Advance(5s);
    AssetCatalog& assets = AssetCatalog::Current();
    assets.AddText(
        "Alone",
        "<Scene><LayerHost Name='Host' SortingOrder='1000'><Box Name='Page' Color='sky'/><" + tag +
            " Name='Panel' Margin='48 200' " + attributes + "/></LayerHost></Scene>");
    assets.LoadScene("Alone");
    if (auto* cover = World::Current().FindComponent<LoadingScreenView>())
      cover->Object().SetActive(false);
    Advance(1s);
  }
};

TEST_F(SettingsTest, SwitchesAndTheLanguageSurviveARestartAndTheIdIsCopied) {
  Open("SettingsPanel");
  Tap("MusicToggle");
  Tap("UserId");
  EXPECT_EQ(Clipboard::GetText(), std::to_string(Service<vantor::IUserMethods>().GetUserId()));
  Snapshot("settings");

  Tap("Rows/Language");
  Advance(1s);
  Tap(Find("Spanish").Area.Center());
  Snapshot("language");
  Tap("SaveButton");
  WaitUntilGone("SaveButton");
  EXPECT_EQ(TextOf("Rows/Language"), "Idioma");
  EXPECT_THAT(TextOf("UserId"), testing::StartsWith("Tu ID: "));
  Snapshot("settings_es");

  LaunchAndStartUp();
  EXPECT_EQ(Terms::Current().Language(), "es");
  EXPECT_FALSE(Service<ApplicationUserStateModel>().MusicEnabled());
  EXPECT_TRUE(Service<ApplicationUserStateModel>().SfxEnabled());
}

// Only an asynchronous game goes on without the player, so only it can be left from the settings.
TEST_F(SettingsTest, TheGamesSettingsOfferTheWayHomeOnlyInAsynchronousGames) {
  for (const bool async : {false, true}) {
    PatchSetting("AsyncGamesConfig", async ? R"({"Enabled": true})" : R"({"Enabled": false})");
    Open("SettingsPanel", "InGame='true'");
    EXPECT_TRUE(Sees("TutorialButton"));
    EXPECT_EQ(Sees("SettingsHomeButton"), async);
    EXPECT_EQ(Sees("AutoRematch"), async);
  }
}

TEST_F(SettingsTest, EffectsSwitchedOffAreSilentAtOnceAndAfterARestart) {
  const auto audible = [&] {
    // What plays from here on, without the voices of an earlier run.
    AudioOutput output;
    Service<device::AudioCenterController>().PlayAudio(
        AssetCatalog::Current().Load<device::AudioData>("sounds/victory"));
    Advance(0.1s);
    // The first stretch ramps to the new volume, so that nothing clicks.
    std::array<float, 480> samples{};
    output.Mix(samples);
    output.Mix(samples);
    return std::ranges::any_of(samples, [](float sample) { return std::abs(sample) > 0.01f; });
  };
  Open("SettingsPanel");
  Tap("MusicToggle");
  Advance(1s);
  EXPECT_TRUE(audible());
  Tap("SfxToggle");
  EXPECT_FALSE(audible());

  LaunchAndStartUp();
  Advance(1s);
  EXPECT_FALSE(audible());
}

TEST_F(SettingsTest, CommittedStatisticsShowInThePanel) {
  LaunchAndStartUp();
  Service<TessaryStatisticsSystem>().CreateAndCommitTransaction<PlayerGameStatsTransaction>(
      [](auto& game) {
        game.Wins = vantor::StatisticEntry::Create(7);
        game.Losses = vantor::StatisticEntry::Create(3);
      });
  Advance(1s);
  Open("StatisticsPanel");
  EXPECT_EQ(TextOf("Played/Value"), "10");
  Snapshot("statistics");
}

TEST_F(SettingsTest, ARefusedStatisticIsDroppedWithoutAnError) {
  LaunchAndStartUp();
  Server().Script({.UriPrefix = "statistic/", .Times = server::FaultScript::kAlways});
  Service<TessaryStatisticsSystem>().CreateAndCommitTransaction<PlayerGameStatsTransaction>(
      [](auto& game) { game.Wins = vantor::StatisticEntry::Create(1); });
  Advance(3s);
  EXPECT_THAT(log.Errors(), testing::Not(testing::Contains(testing::HasSubstr("Unhandled"))));
}

}  // namespace
}  // namespace tessary
