/*
 * Exercises the settings, language, help and statistics panels, each placed alone in a small scene
 * while the game's services run behind it. A test taps the panel or commits figures, then compares
 * what the panel shows with what the services, the clipboard, the audio mix or the scripted server
 * hold. Launching the game a second time within a test checks what was stored. Where the server is
 * told to fail or delay, the timing matters: the fault must be in place before the panel sends its
 * request.
 */
#include <set>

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
#include "platform/engine/text/text.h"
#include "platform/services/device/device_facts.h"
#include "server/local_server.h"

namespace tessary {
namespace {

class SettingsTest : public GameTest {
 protected:
  // By itself, in the place of whatever the game has opened, after `prepare` has run.
  void Open(const std::string& tag, const std::string& attributes = "",
            const std::function<void()>& prepare = {}) {
    // The game starts fully and gets five seconds to open its own screens before they are
    // replaced, so the services are ready for the panel.
    LaunchAndStartUp();
    Advance(5s);
    // Runs with the services up but the panel not yet made, the last chance to commit figures or
    // script faults that its first fetch should meet.
    if (prepare) prepare();
    AssetCatalog& assets = AssetCatalog::Current();
    // The tag becomes the element and the attributes are inserted as they stand, in single quotes:
    // "SettingsPanel" with "InGame='true'" gives one SettingsPanel named Panel with that attribute
    // added.
    assets.AddText(
        "Alone",
        "<Scene><LayerHost Name='Host' SortingOrder='1000'><Box Name='Page' Color='sky'/><" + tag +
            " Name='Panel' Margin='48 200' " + attributes + "/></LayerHost></Scene>");
    assets.LoadScene("Alone");
    // A loading cover, if there is one, would lie over the panel and take its taps.
    if (auto* cover = World::Current().FindComponent<LoadingScreenView>())
      cover->Object().SetActive(false);
    Advance(1s);
  }
};

TEST_F(SettingsTest, SwitchesAndTheLanguageSurviveARestartAndTheIdIsCopied) {
  Open("SettingsPanel");
  // Music alone is switched off, so after the restart one switch must read off and the other on.
  Tap("MusicToggle");
  Tap("UserId");
  // The clipboard receives the bare number, without the label that the line shows before it.
  EXPECT_EQ(Clipboard::GetText(), std::to_string(Service<vantor::IUserMethods>().GetUserId()));
  Snapshot("settings");

  Tap("Rows/Language");
  Advance(1s);
  Tap(Find("Spanish").Area.Center());
  Snapshot("language");
  Tap("SaveButton");
  WaitUntilGone("SaveButton");
  // The panel that was already open changes its language without being reopened.
  EXPECT_EQ(TextOf("Rows/Language"), "Idioma");
  EXPECT_THAT(TextOf("UserId"), testing::StartsWith("Tu ID: "));
  Snapshot("settings_es");

  LaunchAndStartUp();
  EXPECT_EQ(Terms::Current().Language(), "es");
  EXPECT_FALSE(Service<ApplicationUserStateModel>().MusicEnabled());
  EXPECT_TRUE(Service<ApplicationUserStateModel>().SfxEnabled());
}

// The help that the settings open, and the version line, follow the language chosen in the game,
// whatever the device's own.
TEST_F(SettingsTest, TheVersionAndTheHelpSpeakTheLanguageOfTheGame) {
  Open("SettingsPanel");
  const std::string version(kAppVersion);
  EXPECT_EQ(TextOf("Version"), "Version: " + version + " - Production");
  // Every frame shows the line wholly in one language.
  std::set<std::string> shown;
  const Task<> switched = Service<LanguageSystem>().SetLocale("es_ES");
  // The condition runs again and again while the switch is under way, so it doubles as a recorder
  // of each text seen. A mixture such as "Versión" with "Production" would end up in the set and
  // fail the check.
  ASSERT_TRUE(RunUntil([&] {
    shown.insert(TextOf("Version"));
    return switched.IsDone();
  }));
  Advance(1s);
  EXPECT_EQ(TextOf("Version"), "Versión: " + version + " - Producción");
  EXPECT_THAT(shown, testing::Each(testing::AnyOf("Version: " + version + " - Production",
                                                  "Versión: " + version + " - Producción")));

  Tap("SupportButton");
  WaitFor("HelpCategory");
  EXPECT_EQ(TextOf("NavTitle"), "Ayuda");
  EXPECT_TRUE(SeesText("¿En qué podemos ayudarte?"));
  EXPECT_TRUE(SeesText("Cómo se juega"));
  EXPECT_TRUE(SeesText("Escríbenos"));
  EXPECT_FALSE(SeesText("Playing"));
  Snapshot("help_es");
}

// Only an asynchronous game goes on without the player, so only it can be left from the settings.
TEST_F(SettingsTest, TheGamesSettingsOfferTheWayHomeOnlyInAsynchronousGames) {
  for (const bool async : {false, true}) {
    // The setting is patched before Open, which launches the game anew on each pass.
    PatchSetting("AsyncGamesConfig", async ? R"({"Enabled": true})" : R"({"Enabled": false})");
    Open("SettingsPanel", "InGame='true'");
    EXPECT_TRUE(Sees("TutorialButton"));
    EXPECT_EQ(Sees("SettingsHomeButton"), async);
    EXPECT_EQ(Sees("AutoRematch"), async);
  }
}

TEST_F(SettingsTest, EffectsSwitchedOffAreSilentAtOnceAndAfterARestart) {
  // Plays a sound into an output of its own and reports whether the mix rises above near silence.
  // The absolute value is taken because samples swing to both sides of zero.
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
  // Music goes off first and gets a second to fade, so that only the effect can be heard.
  Tap("MusicToggle");
  Advance(1s);
  // Shows that the probe does hear an effect while effects are on; without this, the silence below
  // would prove nothing.
  EXPECT_TRUE(audible());
  Tap("SfxToggle");
  EXPECT_FALSE(audible());

  LaunchAndStartUp();
  Advance(1s);
  EXPECT_FALSE(audible());
}

TEST_F(SettingsTest, CommittedStatisticsShowInThePanel) {
  // The figures are committed in one run of the game and read in the next, since Open launches it
  // again. Games played are the sum: 7 + 3 = 10.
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

// A fetch that fails ends the spinner and says so; the player may ask again. An answer that comes
// after the panel has been hidden still fills it.
TEST_F(SettingsTest, StatisticsThatCannotBeReadSaySoAndCanBeAskedForAgain) {
  Open("StatisticsPanel", "", [this] {
    Service<TessaryStatisticsSystem>().CreateAndCommitTransaction<PlayerGameStatsTransaction>(
        [](auto& game) {
          game.Wins = vantor::StatisticEntry::Create(6);
          game.Losses = vantor::StatisticEntry::Create(-4);
        });
    // The commit needs this second to get through before the fault refuses every statistics
    // request.
    Advance(1s);
    Server().Script({.UriPrefix = "statistic/", .Times = server::FaultScript::kAlways});
  });
  // Long enough for the fetch to give up, after which the spinner must be gone.
  Advance(30s);
  EXPECT_FALSE(Sees("Panel/Loading"));
  EXPECT_TRUE(Sees("Panel/ReadFailed"));
  EXPECT_EQ(TextOf("Panel/ReadFailed/Message"), "The statistics could not be read.");
  EXPECT_FALSE(Sees("Panel/Rows/Record"));
  Snapshot("statistics_unread");

  Server().ClearFaults();
  Tap("Panel/ReadFailed/Retry");
  // The note goes as soon as the player asks again, before the answer is in.
  EXPECT_FALSE(Sees("Panel/ReadFailed"));
  Advance(2s);
  EXPECT_FALSE(Sees("Panel/Loading"));
  EXPECT_TRUE(Sees("Panel/Rows/Record"));
  // Losses count by their size, whatever their sign: 6 wins and -4 losses make 10 games, and the
  // losses read 4.
  EXPECT_EQ(TextOf("Panel/Rows/Played/Value"), "10");
  EXPECT_EQ(TextOf("Panel/Rows/Record/Losses"), "4");

  SceneObject& panel = *World::Current().FindObject("Panel");
  Service<TessaryStatisticsSystem>().CreateAndCommitTransaction<PlayerGameStatsTransaction>(
      [](auto& game) { game.Wins = vantor::StatisticEntry::Create(1); });  // In place of 6.
  Advance(1s);
  // No time passes between these calls, so the fetch started by showing the panel is answered
  // while it is hidden. Only the wins were replaced, so the total becomes 1 + 4 = 5.
  panel.SetActive(false);
  panel.SetActive(true);
  panel.SetActive(false);
  Advance(2s);
  EXPECT_EQ(
      panel.FindDescendant("Played")->FindDescendant("Value")->GetComponent<Text>()->GetText(), "5")
      << "filled while hidden";
  // The panel above is inactive, so the row's own flag is read instead of whether it can be seen.
  EXPECT_TRUE(panel.FindDescendant("Record")->IsActiveSelf()) << "and revealed";
}

// Two fetches in flight together: the newer fails at once, the older answers later. Its figures
// show, and the note that they could not be read goes.
TEST_F(SettingsTest, ALateAnswerAfterAFailedFetchShowsWithoutTheNote) {
  // A plain box stands in for the panel at first, so that no statistics panel uses up the scripted
  // faults before they are wanted.
  Open("Box", "", [this] {
    Service<TessaryStatisticsSystem>().CreateAndCommitTransaction<PlayerGameStatsTransaction>(
        [](auto& game) { game.Wins = vantor::StatisticEntry::Create(6); });
    Advance(1s);
  });
  // The two scripts are taken in turn: the first fetch waits two seconds, the second fails.
  Server().Script(
      {.UriPrefix = "statistic/getStatistics", .Kind = server::Fault::Delay, .Wait = 2s});
  Server().Script({.UriPrefix = "statistic/getStatistics"});
  AssetCatalog::Current().AddText(
      "Late",
      "<Scene><LayerHost Name='Host' SortingOrder='1000'><StatisticsPanel Name='Panel' "
      "Margin='48 200'/></LayerHost></Scene>");
  AssetCatalog::Current().LoadScene("Late");
  SceneObject& panel = *World::Current().FindObject("Panel");
  // Hiding and showing the panel starts the second fetch while the first still waits. The five
  // seconds that follow cover the delay.
  panel.SetActive(false);
  panel.SetActive(true);
  Advance(5s);
  EXPECT_TRUE(Sees("Panel/Rows/Record"));
  EXPECT_EQ(TextOf("Panel/Rows/Played/Value"), "6");
  EXPECT_FALSE(Sees("Panel/ReadFailed"));
}

// The last answer comes at once, and every query asks the server again.
TEST_F(SettingsTest, AStatisticsQueryGivesTheLastAnswerAtOnceAndAsksAgain) {
  LaunchAndStartUp();
  const auto commitWins = [this](int wins) {
    Service<TessaryStatisticsSystem>().CreateAndCommitTransaction<PlayerGameStatsTransaction>(
        [wins](auto& game) { game.Wins = vantor::StatisticEntry::Create(wins); });
    Advance(1s);
  };
  commitWins(3);
  auto& statistics = Service<StatisticsSystem>();
  const std::int64_t me = Service<vantor::IUserMethods>().GetUserId();
  // Twice the same player: a query that the game itself never sends.
  auto query = StatisticsSystem::AllTimeOf(me);
  query.push_back(query.front());
  const std::string key = "owner_user:" + std::to_string(me) + "_periodAllTime_offset0";
  PlayerGameStatsResponse fallback;
  // The 99 can come only from the fallback, which tells it apart from any committed figure.
  fallback.Stats.emplace_back().Wins = vantor::StatisticEntry::Create(99);

  // The call returns two things: a cached result to use at once and a task for the server's
  // answer. Here they read 99 and 3, the next time 3 and 5, and the last cached result is 5.
  const auto first = statistics.GetUserStatistics(query, fallback);
  EXPECT_EQ(first.CachedResult.Stats.at(0).Wins.Value, 99) << "nothing known yet";
  ASSERT_TRUE(RunUntil([&] { return first.Result.IsDone(); }, 10s));
  EXPECT_EQ(first.Result.Result().Stats.at(0).Wins.Value, 3);
  // The doubled query brings two entries, and the cache key in the log joins the keys of both
  // parts.
  EXPECT_EQ(first.Result.Result().Stats.size(), 2u);
  EXPECT_TRUE(log.Contains("CacheKey: " + key + key));

  commitWins(5);
  const auto second = statistics.GetUserStatistics(query, fallback);
  EXPECT_EQ(second.CachedResult.Stats.at(0).Wins.Value, 3) << "the last answer, at once";
  ASSERT_TRUE(RunUntil([&] { return second.Result.IsDone(); }, 10s));
  EXPECT_EQ(second.Result.Result().Stats.at(0).Wins.Value, 5);
  EXPECT_EQ(statistics.GetUserStatistics(query, fallback).CachedResult.Stats.at(0).Wins.Value, 5);
}

TEST_F(SettingsTest, ARefusedStatisticIsDroppedWithoutAnError) {
  LaunchAndStartUp();
  // The fault is set once the game is running, so it meets the commit below. The refusal must not
  // surface as an unhandled error.
  Server().Script({.UriPrefix = "statistic/", .Times = server::FaultScript::kAlways});
  Service<TessaryStatisticsSystem>().CreateAndCommitTransaction<PlayerGameStatsTransaction>(
      [](auto& game) { game.Wins = vantor::StatisticEntry::Create(1); });  // In place of 6.
  Advance(3s);
  EXPECT_THAT(log.Errors(), testing::Not(testing::Contains(testing::HasSubstr("Unhandled"))));
}

}  // namespace
}  // namespace tessary
