#include "app/shell/currencies/currency_models.h"
#include "app/shell/game/core_meta_config.h"
#include "app/shell/language/language_system.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/shell/user_state/user_state_controller.h"
#include "main/support/game_flow_test.h"
#include "menu/league/vip_league_model.h"
#include "menu/renovation/location/progression_location_display.h"
#include "menu/renovation/progress/locations_controller.h"
#include "menu/scope/main_menu_scope.h"
#include "platform/core/files/preferences.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/text/text.h"
#include "platform/engine/tuning.h"

namespace tessary {
namespace {

using testing::IsEmpty;

class MenuTest : public GameFlowTest {
 protected:
  void TearDown() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

  MetaProgressionUserStateModel& Meta() { return Service<MetaProgressionUserStateModel>(); }
  void Restart() {
    Open();
    WaitForMenu();
    Advance(2s);
  }
  void ComeBackAfter(double hours) {
    Meta().UpdateLastTimePlayed();
    const auto later = Clock::UtcNow().AddHours(hours);
    beforeStart = [later](Game& game) { game.GetEngine().GetVirtualClock()->Set(later); };
    Restart();
  }
};

TEST_F(MenuTest, ASecondPressFinishesTheSlideOfTheFirst) {
  OpenAsVeteran(7);
  Tap("MapButton");
  Advance(0.1s);
  Tap("SettingsButton");
  Advance(1s);
  Snapshot("menu_settings");
  EXPECT_TRUE(Sees("SettingsTab"));
  EXPECT_FALSE(Sees("HomeTab"));
  EXPECT_FALSE(Sees("MapTab"));
  Tap("Language");
  WaitFor("SaveButton");
}

// Whatever the other scene left it at, the menu and each game run at sixty frames a second once
// they are built.
TEST_F(MenuTest, EachVisitOfTheMenuOrAGameSetsSixtyFramesASecond) {
  OpenAsVeteran(4);
  EXPECT_EQ(EngineTuning::Current().TargetFrameRate, 60);
  OpenPreGame();
  EngineTuning::Current().TargetFrameRate = 120;
  Tap("StartButton");
  WaitForPuzzle();
  EXPECT_EQ(EngineTuning::Current().TargetFrameRate, 60);
  EngineTuning::Current().TargetFrameRate = 120;
  Finish(60);
  Tap("GoHomeButton");
  WaitForMenu();
  Advance(1s);
  EXPECT_EQ(EngineTuning::Current().TargetFrameRate, 60);
}

TEST_F(MenuTest, TheWelcomeBackGiftIsPaidOnceEvenIfItIsNeverClaimed) {
  OpenAsVeteran(4);
  const int gems = Balance("Gem");
  ComeBackAfter(71);
  EXPECT_FALSE(Sees("WelcomeBackView"));
  ComeBackAfter(73);
  Snapshot("menu_welcome_back");
  EXPECT_TRUE(Sees("WelcomeBackView"));
  Restart();
  EXPECT_FALSE(Sees("WelcomeBackView"));
  EXPECT_EQ(Balance("Gem"), gems + 50);

  ComeBackAfter(73);
  Tap("ClaimGift");
  Advance(0.8s);
  Snapshot("menu_welcome_back_flight");
  WaitUntilGone("WelcomeBackView");
  EXPECT_EQ(Balance("Gem"), gems + 100);
}

TEST_F(MenuTest, TheLikeUsRewardIsPaidOnceEvenIfItIsNeverClaimed) {
  OpenAsVeteran(5);
  const int gems = Balance("Gem");
  Snapshot("menu_home");
  Tap("LikeUsBadge");
  Advance(1s);
  Snapshot("menu_like_us");
  Tap("VisitButton");
  Tap("BackToGame");
  WaitFor("LikeUsOnSocialRewardPopup");
  Advance(1s);
  Snapshot("menu_like_us_reward");
  Restart();
  EXPECT_FALSE(Sees("LikeUsOnSocialRewardPopup"));
  EXPECT_FALSE(Sees("LikeUsBadge"));
  EXPECT_EQ(Balance("Gem"), gems + 40);
}

TEST_F(MenuTest, BoughtTasksAppearAndAFinishedAreaPaysAndOpensTheNext) {
  OpenAsVeteran(5);
  // Short of the price: nothing is bought, and the task stays on offer.
  SetBalance("Coin", 50);
  EXPECT_FALSE(Sees("TaskBadge"));
  Tap("TaskButton");
  Tap("Price");
  WaitFor("NotEnoughCurrencyPopup");
  Advance(1s);
  Snapshot("renovation_not_enough");
  Tap("NotEnoughCurrencyPopup//CloseButton");
  WaitUntilGone("NotEnoughCurrencyPopup");
  EXPECT_EQ(Meta().CurrentTask(), 0);
  EXPECT_EQ(Balance("Coin"), 50);

  // A new player's first list cannot be closed, and waits for the coins.
  SetBalance("Coin", 5000);
  SetBalance("Gem", 100);
  EXPECT_TRUE(Sees("TaskBadge"));
  EXPECT_EQ(TextOf("AreaText"), "Area 1");
  // The list names the place and the area's number that its button shows.
  EXPECT_EQ(TextOf("TaskPopup//Title"), "Lighthouse Point");
  EXPECT_EQ(TextOf("TasksLabel"), "Area 1 tasks");
  Snapshot("renovation_task_popup");
  EXPECT_EQ(TextOf("TaskName"), "Rebuild the tower");
  EXPECT_FALSE(Sees("lh_tower"));
  Tap("Price");
  Advance(0.6s);
  Snapshot("renovation_task_appearing");
  Advance(3s);
  EXPECT_TRUE(Sees("lh_tower"));
  EXPECT_EQ(Meta().CurrentTask(), 1);
  EXPECT_EQ(Balance("Coin"), 4900);
  WaitFor("TaskPopup");
  EXPECT_EQ(TextOf("TaskName"), "Light the lamp");

  // A restart keeps what was bought.
  Restart();
  EXPECT_TRUE(Sees("lh_tower"));
  EXPECT_FALSE(Sees("lh_lamp"));

  Tap("TaskButton");
  for (int i = 1; i < 5; ++i) {
    // Each purchase opens the list again, on the next task.
    WaitFor("TaskPopup");
    Advance(1s);
    Tap("Price");
    Advance(4s);
  }
  Snapshot("renovation_all_tasks");
  EXPECT_TRUE(Sees("lh_boat"));
  // The popup came back with nothing left to buy, and goes on to the reward by itself.
  WaitFor("RewardPopup");
  EXPECT_EQ(Meta().CurrentLocation(), 1);
  EXPECT_EQ(Meta().CurrentTask(), 0);
  Advance(1s);
  Snapshot("renovation_area_reward");
  for (int i = 0; i < 6 && Sees("RewardPopup"); ++i) {
    if (Sees("Claim")) Tap("Claim");
    Advance(1.5s);
  }
  WaitUntilGone("RewardPopup");
  EXPECT_EQ(Balance("Gem"), 140);
  WaitFor("ContinueButton");
  Advance(1s);
  Snapshot("renovation_area_done");
  Tap("ContinueButton");
  WaitFor("NewAreaUnlockedPopup");
  Advance(1s);
  Snapshot("renovation_new_area");
  Tap("GoButton");
  WaitUntilGone("NewAreaUnlockedPopup");
  Advance(2s);
  EXPECT_EQ(TextOf("AreaText"), "Area 2");
  EXPECT_TRUE(Sees("//hb_pier") == false);
  Snapshot("renovation_harbour");
  Tap("TaskButton");
  WaitFor("TaskPopup");
  EXPECT_EQ(TextOf("TaskPopup//Title"), "Old Harbour");
  EXPECT_EQ(TextOf("TasksLabel"), "Area 2 tasks");
  Tap("TaskPopup//CloseButton");
  WaitUntilGone("TaskPopup");
  Restart();
  EXPECT_EQ(TextOf("AreaText"), "Area 2");
  EXPECT_EQ(Balance("Gem"), 140);
}

TEST_F(MenuTest, ATaskWithoutItsPartIsLoggedAndTheMenuComesBack) {
  PatchSetting("DestinationSeaside", R"({"Locations": [{
      "Name": "location_lighthouse", "Template": "Lighthouse", "Rewards": [],
      "Tasks": [{"Id": "no_such_part", "Name": "task_lh_tower", "Cost": {"Key": "Coin", "Amount": 100}},
                {"Id": "LH_LAMP", "Name": "task_lh_lamp", "Cost": {"Key": "Coin", "Amount": 120}}]}]})");
  OpenAsVeteran(5);
  Meta().SetProgress(0, 0);
  Tap("TaskButton");
  Tap("Price");
  Advance(2s);
  EXPECT_EQ(log.Count("Could not find task no_such_part in Location view"), 1);
  // The list opens again on the next task, whose part is found whatever its letters' case.
  WaitFor("TaskPopup");
  EXPECT_EQ(TextOf("TaskName"), "Light the lamp");
  Tap("Price");
  Advance(4s);
  EXPECT_TRUE(Sees("lh_lamp"));
  log.Clear();
}

TEST_F(MenuTest, TheMapShowsDoneCurrentLockedAndComingSoonPlacesAndReplaysADoneOne) {
  OpenAsVeteran(5);
  Meta().SetProgress(0, 1);
  Restart();
  Tap("MapButton");
  Advance(2s);
  Snapshot("map_seaside");
  EXPECT_EQ(TextOf("Seaside/Location2/Label/Name"), "2. Old Harbour");
  EXPECT_TRUE(Sees("Seaside/Location1/Check"));
  EXPECT_TRUE(Sees("Seaside/Location2/Ring"));
  EXPECT_TRUE(Sees("Seaside/Location3/Lock"));
  EXPECT_FALSE(Sees("Seaside/Location3/Picture"));
  // A place's picture shows what has been built there.
  EXPECT_TRUE(Sees("Seaside/Location1/lh_tower"));
  EXPECT_TRUE(Sees("Seaside/Location1/lh_boat"));
  EXPECT_FALSE(Sees("Seaside/Location2/hb_pier"));

  // A locked place says what opens it.
  Tap("Seaside/Location3");
  Advance(1s);
  EXPECT_TRUE(Sees("Seaside/Location3/Bubble"));
  EXPECT_EQ(TextOf("Seaside/Location3/Bubble//Label"), "Complete Old Harbour to unlock");

  // The next destination lies above: the finger pulls it down.
  Drag("Seaside/Location3", "Seaside/Location1");
  Advance(2s);
  Snapshot("map_village");
  EXPECT_TRUE(Sees("Village/Locked"));
  EXPECT_EQ(TextOf("Village/Locked/Instruction"), "Complete Seaside to unlock this destination");
  EXPECT_FALSE(Sees("Village/Location4"));
  Drag("Village/Title", "Village/Locked");
  Advance(2s);
  Snapshot("map_coming_soon");
  EXPECT_TRUE(Sees("ComingSoon/Card"));

  // The first two destinations done: the last place of the second is still to come.
  Meta().SetProgress(1, 3);
  Advance(1s);
  Snapshot("map_league_begins");
  Tap("OkButton");
  Restart();
  Tap("MapButton");
  Advance(2s);
  Snapshot("map_village_soon");
  EXPECT_TRUE(Sees("Village/Location4/Soon"));
  EXPECT_TRUE(Sees("Village/Location3/Check"));
  Drag("Village/Location1", "Village/Location3");
  Advance(2s);
  Tap("Seaside/Location1");
  WaitFor("ReplayDone");
  Advance(1s);
  Snapshot("map_replay_start");
  Advance(4s);
  Snapshot("map_replay");
  EXPECT_TRUE(Sees("Replay//lh_boat"));
  Tap("ReplayDone");
  Advance(1s);
  EXPECT_FALSE(Sees("Replay//lh_boat"));
  EXPECT_TRUE(Sees("MapButton"));
}

TEST_F(MenuTest, WhenTheContentEndsALeagueRunsAndItsPrizeIsPaidOnce) {
  // The offer that a fifth win brings would come up over the league.
  PatchContent("commerce/offers.json", R"({"weekend_chest:1": null})");
  OpenAsVeteran(5);
  Meta().SetProgress(1, 3);
  WaitFor("OkButton");
  Tap("OkButton");
  WaitFor("VipLeagueButton");
  Advance(1s);
  Snapshot("league_home");
  ASSERT_TRUE(Meta().VipLeagueData());
  const std::vector<LeaderboardBotPersistedData> bots = Meta().VipLeagueData()->BotDataList;
  EXPECT_EQ(bots.size(), 29u);
  const double start = Meta().VipLeagueData()->StartTimeMillis;

  // The same bots after a restart; a won game counts for the player.
  Restart();
  ASSERT_TRUE(Meta().VipLeagueData());
  EXPECT_EQ(Meta().VipLeagueData()->StartTimeMillis, start);
  for (std::size_t i = 0; i < bots.size(); ++i)
    EXPECT_EQ(Meta().VipLeagueData()->BotDataList[i].Id, bots[i].Id);
  OpenPreGame();
  Tap("StartButton");
  WaitForPuzzle();
  Finish(60);
  Tap("GoHomeButton");
  WaitForMenu();
  EXPECT_GT(Meta().VipLeagueData()->NumLeaguePointsEarned, 0);
  Tap("VipLeagueButton");
  WaitFor("Leaderboard");
  Advance(1s);
  Snapshot("league_table");
  Tap("CloseButton");
  Advance(1s);

  // After its end the prize is paid once, and the next league begins. A strong finish:
  std::optional<VipLeagueData> league = Meta().VipLeagueData();
  league->NumLeaguePointsEarned = 1000;
  Meta().SetCurrentVipLeagueData(league);
  ComeBackAfter(24 * 4);
  Tap("ClaimGift");  // Four days away earn the welcome-back gift first.
  WaitUntilGone("WelcomeBackView");
  const int gems = Balance("Gem");
  Tap("VipLeagueButton");
  WaitFor("ClaimButton");
  Snapshot("league_ended");
  Tap("ClaimButton");
  WaitFor("RewardPopup");
  for (int i = 0; i < 6 && Sees("RewardPopup"); ++i) {
    if (Sees("Claim")) Tap("Claim");
    Advance(1.5s);
  }
  WaitUntilGone("RewardPopup");
  const int paid = Balance("Gem");
  EXPECT_EQ(paid, gems + 300);
  WaitFor("OkButton");
  Tap("OkButton");
  ASSERT_TRUE(Meta().VipLeagueData());
  EXPECT_GT(Meta().VipLeagueData()->StartTimeMillis, start);
  Restart();
  EXPECT_EQ(Balance("Gem"), paid);
  EXPECT_TRUE(Sees("VipLeagueButton"));

  // New content: the league gives way, and the place that opened is shown.
  Meta().SetProgress(1, 0);
  Advance(2s);
  Snapshot("league_gives_way");
  EXPECT_FALSE(Sees("VipLeagueButton"));
  EXPECT_TRUE(Sees("Location//Backdrop"));
  EXPECT_EQ(TextOf("AreaText"), "Area 4");
}

// The server opens a place whose scenery only a newer build holds: the prize comes first, and then
// the request for an update.
TEST_F(MenuTest, AfterTheLeaguesPrizeAPlaceThatThisBuildLacksAsksForAnUpdate) {
  PatchContent("commerce/offers.json", R"({"weekend_chest:1": null})");
  OpenAsVeteran(5);
  Meta().SetProgress(1, 3);
  WaitFor("OkButton");
  Tap("OkButton");
  WaitFor("VipLeagueButton");
  std::optional<VipLeagueData> league = Meta().VipLeagueData();
  ASSERT_TRUE(league);
  league->NumLeaguePointsEarned = 1000;
  Meta().SetCurrentVipLeagueData(league);

  PatchSetting("DestinationVillage", R"({"Locations": [
      {"Name": "location_cabin", "Template": "Cabin"},
      {"Name": "location_bridge", "Template": "Bridge"},
      {"Name": "location_market", "Template": "MarketSquare"},
      {"Name": "location_peaks", "Template": "SnowyPeaks",
       "Tasks": [{"Id": "sp_hut", "Name": "task_cb_cabin", "Cost": {"Key": "Coin", "Amount": 100}}]}]})");
  ComeBackAfter(24 * 4);
  Tap("ClaimGift");
  WaitUntilGone("WelcomeBackView");
  const int gems = Balance("Gem");
  Tap("VipLeagueButton");
  WaitFor("ClaimButton");
  Tap("ClaimButton");
  WaitFor("RewardPopup");
  EXPECT_FALSE(Sees("LocalForceUpdatePopup"));
  for (int i = 0; i < 6 && Sees("RewardPopup"); ++i) {
    if (Sees("Claim")) Tap("Claim");
    Advance(1.5s);
  }
  WaitUntilGone("RewardPopup");
  EXPECT_EQ(Balance("Gem"), gems + 300);
  WaitFor("LocalForceUpdatePopup");
  Advance(1s);
  Snapshot("league_needs_update");
  EXPECT_TRUE(Preferences::Shared().GetBool("LocalForceUpdate"));
  EXPECT_FALSE(Meta().VipLeagueData());
  EXPECT_EQ(log.Count("The next location's template is missing"), 1);

  // Its button goes to the store, and leaves the popup up for the way back.
  for (int taps = 1; taps <= 2; ++taps) {
    Tap("UpdateButton");
    Tap("BackToGame");
    EXPECT_EQ(log.Count("ButtonClicked IN butotn"), taps);
    EXPECT_TRUE(Sees("LocalForceUpdatePopup"));
  }
}

// With the simple meta, the way to the menu promises no travels.
TEST_F(MenuTest, TheSimpleMetaIsWhatANewcomersWinsOpen) {
  flags.Profile = "simple_meta";
  Open();
  WaitForPuzzle();
  for (const int score : {55, 55}) {
    Finish(score);
    EXPECT_EQ(TextOf("UnlockProgress/Goal"), "Win games to open your home");
    Tap("PlayAgainButton");
    WaitForPuzzle();
  }
  Finish(60);
  EXPECT_EQ(TextOf("UnlockProgress/Reached"), "Your home is open: your wins count there!");
  Tap("GoHomeButton");
  WaitForMenu();
  EXPECT_FALSE(Sees("TaskButton"));
}

// The map is set up hidden, before the player changes the language in the settings.
TEST_F(MenuTest, TheMapSpeaksTheLanguageChosenWhileItWasHidden) {
  OpenAsVeteran(5);
  const Task<> switched = Service<LanguageSystem>().SetLocale("es_ES");
  ASSERT_TRUE(RunUntil([&] { return switched.IsDone(); }));
  Tap("MapButton");
  Advance(2s);
  EXPECT_EQ(TextOf("Seaside/Title"), "La costa");
  EXPECT_EQ(TextOf("Seaside/Location1/Label/Name"), "1. Punta del faro");
  Tap("Seaside/Location2");
  Advance(1s);
  EXPECT_EQ(TextOf("Seaside/Location2/Bubble//Label"), "Completa Punta del faro para desbloquear");
}

// The hint points at the task list once the first task can be paid for, exactly then and not one
// coin short, and a tap on the list's button opens it and ends the hint.
TEST_F(MenuTest, TheTaskListHintComesOnceTheFirstTaskCanBePaidAndOpensTheList) {
  PatchSetting("CoreGameConfig", R"({"HowToPlayTutorial": null, "DisabledOnboardingIds": []})");
  OpenAsVeteran(5);
  SetBalance("Coin", 99);
  Restart();
  Advance(2s);
  EXPECT_FALSE(SeesText("You can open your task list from here!"));

  SetBalance("Coin", 100);
  Restart();
  Advance(2s);
  Snapshot("renovation_hint");
  EXPECT_TRUE(SeesText("You can open your task list from here!"));
  Tap(Find("TaskButton").Area.Center());
  Advance(2s);
  EXPECT_FALSE(SeesText("You can open your task list from here!"));
  EXPECT_EQ(TextOf("TaskName"), "Rebuild the tower");
}

// A restart in the middle of a game comes home to a Play that says the game waits, and goes back
// into it.
TEST_F(MenuTest, AGameLeftUnderWayIsNamedOnPlayWhichGoesBackIntoIt) {
  OpenAsVeteran(5);
  EXPECT_FALSE(Sees("PlayButton/UnderWay"));
  OpenPreGame();
  Tap("//StartButton");
  WaitForPuzzle();
  const std::string game = Progress().CurrentGameId();
  Restart();
  Snapshot("menu_game_under_way");
  EXPECT_EQ(TextOf("PlayButton/UnderWay/Label"), "Game under way");
  Tap("PlayButton");
  WaitForPuzzle();
  EXPECT_EQ(Progress().CurrentGameId(), game);
  Finish(60);
  Tap("GoHomeButton");
  WaitForMenu();
  EXPECT_FALSE(Sees("PlayButton/UnderWay"));
}

TEST_F(MenuTest, WithTheGameListOnThePlayButtonStartsANewGame) {
  flags.Profile = "async";
  OpenAsVeteran(5);
  EXPECT_EQ(TextOf("PlayButton/Label"), "New game");
  EXPECT_FALSE(Sees("HardBot"));
}

TEST_F(MenuTest, TheSimpleMetaCountsAWinAndMovesOnToTheNextMilestone) {
  flags.Profile = "simple_meta";
  OpenAsVeteran(5);
  Snapshot("menu_simple_meta");
  EXPECT_FALSE(Sees("MapButton"));
  EXPECT_FALSE(Sees("TaskButton"));
  EXPECT_EQ(TextOf("MilestoneBar"), "2/3");
}

// The second host of a location's scenery, which no menu builds, shows the current location, lends
// its look to the puzzle and follows drags until it is disposed of.
TEST_F(MenuTest, TheSecondSceneryHostLendsItsLookAndLetsGoOfDragsOnceDisposed) {
  OpenAsVeteran(5);
  Container& scope = World::Current().FindComponent<menu::MainMenuScope>()->GetContainer();
  AssetCatalog::Current().AddText("SceneryHostTestScreen", R"(
      <Canvas SortingOrder="50">
        <Object Name="Host" Size="600 800"><LocationDisplayView SwipeX="Host"/><SwipeX/></Object>
      </Canvas>)");
  SceneObject& screen = AssetCatalog::Current().Instantiate("SceneryHostTestScreen");
  auto& view = screen.Find("Host")->RequireComponent<menu::LocationDisplayView>();
  menu::LocationDisplayModel model;
  const auto look = std::make_shared<CoreMetaConfig>();
  menu::LocationDisplayController controller(view, model, Meta(),
                                             scope.Resolve<menu::LocationsController>(), look,
                                             scope.Resolve<menu::VipLeagueModel>());
  ASSERT_TRUE(RunUntil([&] { return view.GetLocationExtrudePerSide() > 0; }));
  EXPECT_TRUE(look->Sprite_0);
  EXPECT_TRUE(look->Palette);

  menu::SwipeX& swipe = *view.GetSwipeXComponent();
  swipe.SwipeMoved.Raise(Vec2{40, 0});
  const float dragged = view.GetCurrentLocationPos().x;
  EXPECT_GT(dragged, 0);
  EXPECT_LT(dragged, 40);
  controller.Dispose();
  swipe.SwipeMoved.Raise(Vec2{40, 0});
  EXPECT_EQ(view.GetCurrentLocationPos().x, dragged);
  screen.Destroy();
}

// The home screen's play button and the games' tab's, for a keyring that runs two minutes.
class KeyringButtonTest : public GameFlowTest,
                          public testing::WithParamInterface<std::string_view> {
 protected:
  bool Shows(std::string_view part) { return Sees("PlayButton/" + std::string(part)); }
};

// The countdown runs from the moment the button shows it, and at its end the keyring gives way to
// the plain button at once.
TEST_P(KeyringButtonTest, CountsDownAndGivesWayToThePlainButtonAtTheEnd) {
  flags.Profile = GetParam();
  OpenAsVeteran(5);
  Advance(2s);
  EXPECT_TRUE(Shows("Border") && Shows("Shadow"));
  EXPECT_FALSE(Shows("Keyring") || Shows("Glow") || Shows("KeyringTimer"));

  Service<KeyringCurrencyModel>().AddUnlimitedSupplyMinutes(2, "test");
  EXPECT_TRUE(Shows("Keyring") && Shows("Glow"));
  EXPECT_FALSE(Shows("Border") || Shows("Shadow"));
  EXPECT_EQ(TextOf("PlayButton/KeyringTimer/KeyringTime"), "02:00");
  Advance(1s);
  EXPECT_EQ(TextOf("PlayButton/KeyringTimer/KeyringTime"), "01:59");
  Advance(59s);
  Snapshot(fmt::format("keyring_{}", GetParam().empty() ? "home" : GetParam()));
  EXPECT_EQ(TextOf("PlayButton/KeyringTimer/KeyringTime"), "01:00");
  EXPECT_EQ(TextOf("PlayButton/Keyring/Multiplier"), " x2");

  Advance(59s);
  EXPECT_EQ(TextOf("PlayButton/KeyringTimer/KeyringTime"), "00:01");
  EXPECT_TRUE(Shows("Keyring"));
  Advance(1s);
  EXPECT_FALSE(Shows("Keyring") || Shows("Glow") || Shows("KeyringTimer"));
  EXPECT_TRUE(Shows("Border") && Shows("Shadow"));
}

// The label, "Nueva partida" on the games' tab in Spanish, stands beside the keyring and not under
// it, at every shape of window, and takes its room back when the keyring ends.
TEST_P(KeyringButtonTest, TheLabelStandsBesideTheKeyring) {
  flags.Profile = GetParam();
  OpenAsVeteran(5);
  Advance(2s);
  const auto ink = [this] {
    const Text& label = *Find("PlayButton/Label").Object->GetComponent<Text>();
    std::optional<Rect> inked;
    for (const TextCharacter& character : label.Characters()) {
      if (!character.IsVisible) continue;
      const Rect world = label.GetTransform().LocalToWorld().Bounds(character.Bounds);
      inked = inked ? inked->Union(world) : world;
    }
    // In the window's places, as the finder gives them, whose y runs down.
    const Rect area = inked.value_or(Rect{});
    return Rect::FromSize({area.Min.x, Screen::Size().y - area.Max.y}, area.Size());
  };
  const Rect plain = ink();
  Service<KeyringCurrencyModel>().AddUnlimitedSupplyMinutes(2, "test");
  for (const std::string_view language : {"es", "en"}) {
    Terms::Current().SetLanguage(language);
    for (const IVec2 window : {IVec2{540, 1080}, IVec2{1536, 2048}, IVec2{1920, 1080}}) {
      Screen::Resize(window);
      Advance(1s);
      EXPECT_FALSE(ink().Overlaps(Find("PlayButton/Keyring").Area))
          << TextOf("PlayButton/Label") << " at " << window.x;
    }
  }
  Screen::Resize(Screen::kDefaultSize);
  Advance(2min);
  EXPECT_FALSE(Shows("Keyring"));
  EXPECT_NEAR(ink().Min.x, plain.Min.x, 1) << TextOf("PlayButton/Label");
  Terms::Current().SetLanguage("en");
}

INSTANTIATE_TEST_SUITE_P(HomeAndGames, KeyringButtonTest, testing::Values("", "async"));

}  // namespace
}  // namespace tessary
