#include "main/support/game_flow_test.h"

#include "app/game/collection/collection_messages.h"
#include "app/game/flow/core_meta_controller.h"
#include "app/game/pre_game/pre_game_model.h"
#include "app/game/themed/themed_games_service.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/currencies/currency_models.h"
#include "app/shell/language/language_system.h"
#include "app/shell/statistics/statistics_system.h"
#include "backend/services/user/i_user_methods.h"
#include "device/notifications/notification_actions.h"
#include "device/notifications/notification_intents.h"
#include "foundation/scopes/scope_initializer.h"
#include "platform/core/async/promise.h"
#include "platform/core/data/json_text.h"
#include "platform/core/events/message_bus.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/core/text/strings.h"
#include "platform/engine/draw/screen.h"
#include "puzzle/model/contract/core_input.h"
#include "server/core/api.h"

namespace tessary {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

TEST_F(GameFlowTest, ANewcomerPlaysUntilTheThirdWinOpensTheWayHome) {
  Open();
  WaitForPuzzle();
  EXPECT_FALSE(Sees("LoadingScreen"));
  const int coins = Balance("Coin"), gems = Balance("Gem");
  std::vector<std::string> boards;
  for (const auto& [score, bar] : {std::pair{55, "1/3"}, {12, "1/3"}, {40, "2/3"}}) {
    boards.push_back(Puzzle().LevelName);
    Finish(score);
    Snapshot(fmt::format("game_over_locked_{}", score));
    EXPECT_EQ(TextOf("UnlockProgress/Bar"), bar);
    EXPECT_FALSE(Sees("GoHomeButton"));
    Tap("PlayAgainButton");
    WaitForPuzzle();
  }
  EXPECT_EQ(Balance("Coin"), coins);
  EXPECT_EQ(Balance("Gem"), gems + 2 * 18);

  boards.push_back(Puzzle().LevelName);
  EXPECT_THAT(boards, ElementsAre("start_0", "start_1", "start_2", "start_3"));
  Finish(60);
  Snapshot("game_over_unlocked");
  EXPECT_FALSE(Sees("PlayAgainButton"));
  Tap("GoHomeButton");
  WaitForMenu();
  EXPECT_FALSE(Sees("GameOverScreenView"));
  EXPECT_EQ(Progress().StartedLevels(), 4);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// The win that opens the menu fills the progress bar for a while: Home takes taps meanwhile.
TEST_F(GameFlowTest, TheResultScreenTakesHomeWhileItsProgressStillFills) {
  Open();
  WaitForPuzzle();
  for (int game = 0; game < 2; ++game) {
    Finish(55);
    Tap("PlayAgainButton");
    WaitForPuzzle();
  }
  End(60);
  ASSERT_TRUE(RunUntil([this] {
    return std::ranges::any_of(
        Tappable(), [](const FoundObject& found) { return found.Name == "GoHomeButton"; });
  }));
  EXPECT_FALSE(Sees("UnlockProgress/Reached")) << "the progress is already full";
  Tap("GoHomeButton", 0s);
  WaitForMenu();
  EXPECT_FALSE(Sees("PreGameView"));
}

TEST_F(GameFlowTest, TheFirstGameOutlastsARestartAndCountsOnce) {
  Open();
  WaitForPuzzle();
  const std::string board = Puzzle().LevelName;
  Open();
  WaitForPuzzle();
  EXPECT_EQ(Puzzle().LevelName, board);
  EXPECT_EQ(Progress().StartedLevels(), 1);
}

// The opponent that a new game meets depends on the language: a game under way keeps its own, and
// its board is not introduced a second time.
TEST_F(GameFlowTest, AResumedGameKeepsItsOpponentAndSkipsTheIntroduction) {
  OpenAsVeteran(7);
  OpenPreGame();
  Tap("StartButton");
  WaitForPuzzle();
  const std::string opponent = Service<puzzle::CoreInput>().OpponentData->Id;
  const Task<> switched = Service<LanguageSystem>().SetLocale("es_ES");
  ASSERT_TRUE(RunUntil([&] { return switched.IsDone(); }));

  Open();
  WaitForMenu();
  OpenPreGame();
  if (Sees("PreGameView//StartButton")) Tap("StartButton");
  EXPECT_FALSE(RunUntil([this] { return Sees("StarterLetters"); }, 8s));
  EXPECT_EQ(Service<puzzle::CoreInput>().OpponentData->Id, opponent);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// The game-over screen counts down to a rematch, and the sheet that then opens takes no entry from
// a tap that was on its way to the screen below it.
TEST_F(GameFlowTest, TheRematchSheetIgnoresATapMeantForTheGameOverScreen) {
  OpenAsVeteran(7);
  OpenPreGame();
  Tap("StartButton");
  WaitForPuzzle();
  Finish(52);
  ASSERT_TRUE(Sees("GoHomeButton"));
  const Vec2 home = Find("GoHomeButton").Area.Center();
  ASSERT_TRUE(RunUntil([this] { return Sees("PreGameView"); }, 30s));
  const int started = Progress().StartedLevels();
  Tap(home);
  Tap(Find("StartButton").Area.Center());
  Advance(2s);
  EXPECT_TRUE(Sees("PreGameView"));
  EXPECT_EQ(Progress().StartedLevels(), started);

  Tap("StartButton");
  WaitForPuzzle();
  EXPECT_EQ(Progress().StartedLevels(), started + 1);
}

// A game that ends while the ice is being introduced, as one won from the debug console, takes the
// introduction with it: nothing of it stands over the game-over screen or the next game's popup,
// and their taps do not step it on. The next board with ice introduces it again.
TEST_F(GameFlowTest, AGameThatEndsTakesItsUnfinishedIntroductionAway) {
  PatchSetting("BoardAddonsConfig", R"({"BoardAddons": [{"Id": "ClueBlock", "Amounts": [3],
      "Period": 1, "Offset": 0, "OnboardingTimes": 1}]})");
  const auto introduces = [this] {
    return Sees("Onboarding/Darkness") || SeesText("Brr! Some clues have frozen over.") ||
           SeesText("Play a correct tile next to the ice, and it breaks.") ||
           SeesText("Every hint or swap melts one block, too.");
  };
  OpenAsVeteran(5);
  OpenPreGame();
  Tap("StartButton");
  WaitForPuzzle();
  ASSERT_TRUE(RunUntil([this] { return SeesText("Brr! Some clues have frozen over."); }, 20s));

  End(52);
  Advance(2s);
  EXPECT_FALSE(introduces()) << "on the game-over screen";
  Tap("ThumbsUp");
  ASSERT_TRUE(RunUntil([this] { return Sees("PreGameView"); }, 30s));
  Advance(1s);
  EXPECT_FALSE(introduces()) << "on the next game's popup";

  Tap("StartButton");
  WaitForPuzzle();
  EXPECT_TRUE(RunUntil([this] { return SeesText("Brr! Some clues have frozen over."); }, 20s));
}

// The banner shows in every window once its setting allows it, and the screens over the game, from
// the report of a clue to the sheet of the rematch, keep every button above it.
class BannerLayoutTest : public GameFlowTest, public testing::WithParamInterface<IVec2> {};

TEST_P(BannerLayoutTest, NoButtonOverTheGameLiesUnderTheBanner) {
  PatchSetting("Ads_BannerConfig", R"({"MinAspectRatio": 0, "Settings": [
      {"Placement": "Global", "Enabled": true}, {"Placement": "TY_BannerCore", "Enabled": true}]})");
  const IVec2 size = GetParam();
  OpenAsVeteran(7);
  Screen::Resize(size);
  OpenPreGame();
  Tap("StartButton");
  WaitForPuzzle();
  Advance(1s);
  ASSERT_TRUE(Sees("TestBanner"));
  const Rect banner = Find("TestBanner/Strip").Area;
  const auto clear = [&](std::string_view screen) {
    for (const FoundObject& button : Tappable()) {
      EXPECT_FALSE(button.Area.Overlaps(banner)) << button.Path << " of " << screen;
    }
  };
  clear("the game");
  Tap("ReportButton");
  Advance(1s);
  ASSERT_TRUE(Sees("ReportCoreView//ReportOther"));
  clear("the report");
  Tap(Find("ReportCoreView//CloseButton").Area.Center());
  WaitUntilGone("ReportCoreView");

  Finish(52);
  clear("the game over");
  ASSERT_TRUE(RunUntil([this] { return Sees("PreGameView"); }, 30s));
  Advance(1s);
  clear("the rematch sheet");
  Screen::Resize(Screen::kDefaultSize);
}

INSTANTIATE_TEST_SUITE_P(Windows, BannerLayoutTest,
                         testing::Values(IVec2{540, 1080}, IVec2{1536, 2048}, IVec2{1920, 1080}),
                         [](const auto& info) {
                           return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

// At level 6 the sheet has no stake row, and one of its boosters stands on part of the game-over
// screen's thumbs-up. Taps meant for the game-over screen's buttons, landing as the sheet comes up
// or, once it stands, in its first moment on whatever of it lies there, choose, play and spend
// nothing; on the standing sheet the same places answer.
TEST_F(GameFlowTest, TheRematchSheetTakesNoLateTapOnTheThumbsUp) {
  OpenAsVeteran(4);
  Screen::Resize({540, 1080});
  const auto gameOver = PlayToTheGameOversButtons();
  ASSERT_EQ(gameOver.size(), 4u);
  const Vec2 thumbsUp = gameOver[0].second.Center();
  auto& model = Service<PreGameModel>();
  const auto chosen = [&model] {
    return std::ranges::count_if(model.GetBoosters(), [&model](const auto* booster) {
      return model.IsBoosterSelected(booster->Id);
    });
  };
  ASSERT_TRUE(RunUntil([this] { return Sees("PreGameView"); }, 30s));
  const int started = Progress().StartedLevels(), gems = Balance("Gem");
  const int streaks = Balance("BoostStreak");
  ASSERT_EQ(chosen(), 0);

  // As it comes up, until it stands.
  const auto sheetArea = [this] { return Find("PreGameView//StartButton").Area; };
  for (Rect last, now = sheetArea(); now != last; last = std::exchange(now, sheetArea())) {
    Tap(thumbsUp);
    EXPECT_EQ(chosen(), 0) << "as the sheet comes up";
  }

  // Where each button stood, and each part of it that a control of the standing sheet covers.
  struct Aim {
    std::string Button, Control;
    Vec2 At;
  };
  std::vector<Aim> aims;
  for (const auto& [button, area] : gameOver) {
    aims.push_back({button, "", area.Center()});
    for (const char* name : {"StartButton", "PlayFreeButton", "TicketVideoButton", "BoosterInfo",
                             "WildTile", "MultiplyMultipliers", "BoostStreak", "CloseButton"}) {
      for (const FoundObject& control : Find(By::Path, fmt::format("PreGameView//{}", name))) {
        const Rect both = control.Area.Intersection(area);
        if (!both.IsEmpty()) aims.push_back({button, control.Name, both.Center()});
      }
    }
  }
  const auto onThumbsUp = std::ranges::find_if(
      aims, [](const Aim& aim) { return aim.Button == "ThumbsUp" && !aim.Control.empty(); });
  ASSERT_NE(onThumbsUp, aims.end()) << "nothing of the sheet lies under the thumbs-up";
  EXPECT_EQ(onThumbsUp->Control, "BoostStreak");
  for (const Aim& aim : aims) {
    Tap(aim.At);
    EXPECT_EQ(chosen(), 0) << aim.Control << " on " << aim.Button;
  }

  Advance(2s);
  EXPECT_TRUE(Sees("PreGameView"));
  EXPECT_FALSE(Sees("Betting"));
  EXPECT_EQ(chosen(), 0);
  EXPECT_EQ(Progress().StartedLevels(), started);
  EXPECT_EQ(Balance("Gem"), gems);
  // Nothing of the standing sheet that covers a button was left out.
  for (const FoundObject& control : Tappable()) {
    if (control.Path.find("/PreGameView/") == std::string::npos) continue;
    for (const auto& [button, area] : gameOver) {
      if (control.Area.Intersection(area).IsEmpty()) continue;
      EXPECT_TRUE(std::ranges::any_of(aims,
                                      [&](const Aim& aim) {
                                        return aim.Control == control.Name &&
                                               control.Area.Contains(aim.At);
                                      }))
          << control.Path << " on " << button;
    }
  }

  Tap(onThumbsUp->At);
  EXPECT_EQ(chosen(), 1);
  Tap("StartButton");
  WaitForPuzzle();
  EXPECT_EQ(Progress().StartedLevels(), started + 1);
  EXPECT_EQ(Balance("BoostStreak"), streaks - 1);
  Screen::Resize(Screen::kDefaultSize);
}

// Whatever the window's shape and language, the sheet that the countdown opens puts nothing that
// plays, pays, shows an advert or offers a purchase where a button of the game-over screen stood:
// taps meant for that screen that come well after the sheet's first moment start nothing and spend
// nothing, and a press on the sheet's own play button still plays.
struct RematchSheetCase {
  Vec2 Window;
  std::string_view Locale;
};

class RematchSheetTest : public GameFlowTest,
                         public testing::WithParamInterface<RematchSheetCase> {};

TEST_P(RematchSheetTest, PutsNothingThatPlaysWhereTheGameOverScreensButtonsStood) {
  OpenAsVeteran(7);
  if (!GetParam().Locale.empty()) {
    const Task<> switched = Service<LanguageSystem>().SetLocale(std::string(GetParam().Locale));
    ASSERT_TRUE(RunUntil([&] { return switched.IsDone(); }));
    Open();
    WaitForMenu();
  }
  Screen::Resize(GetParam().Window);
  const auto gameOver = PlayToTheGameOversButtons();
  ASSERT_EQ(gameOver.size(), 4u);
  ASSERT_TRUE(RunUntil([this] { return Sees("PreGameView"); }, 30s));
  Advance(1s);
  ASSERT_TRUE(Sees("TicketVideoButton") && Sees("PlayFreeButton"));
  for (const char* playing : {"StartButton", "PlayFreeButton", "TicketVideoButton", "WildTile",
                              "MultiplyMultipliers", "BoostStreak"}) {
    for (const auto& [button, area] : gameOver) {
      EXPECT_LT(Find(playing).Area.Intersection(area).Height(), 1) << playing << " on " << button;
    }
  }

  const int started = Progress().StartedLevels(), gems = Balance("Gem");
  for (const auto& [button, area] : gameOver) {
    Tap(area.Center());
    Advance(0.5s);
  }
  Advance(2s);
  EXPECT_TRUE(Sees("PreGameView"));
  EXPECT_EQ(Progress().StartedLevels(), started);
  EXPECT_EQ(Balance("Gem"), gems);

  Tap("StartButton");
  WaitForPuzzle();
  EXPECT_EQ(Progress().StartedLevels(), started + 1);
  Screen::Resize(Screen::kDefaultSize);
}

INSTANTIATE_TEST_SUITE_P(Windows, RematchSheetTest,
                         testing::Values(RematchSheetCase{{540, 1080}, ""},
                                         RematchSheetCase{{1536, 2048}, ""},
                                         RematchSheetCase{{1920, 1080}, ""},
                                         RematchSheetCase{{540, 1080}, "es_ES"},
                                         RematchSheetCase{{1536, 2048}, "es_ES"},
                                         RematchSheetCase{{1920, 1080}, "es_ES"}),
                         [](const auto& sheet) {
                           return fmt::format("{}x{}{}", sheet.param.Window.x, sheet.param.Window.y,
                                              sheet.param.Locale.empty() ? "" : "_es");
                         });

// With a keyring running, the sheet has all its rows: the players, the stake, the keyring, the
// boosters, the advert and the ways to play. Each of them shows whole inside the sheet and the
// window, one beside the other, and the top bar's counters leave the sheet and its close button
// free, before a game and on the rematch sheet over the advert banner.
class KeyringSheetTest : public GameFlowTest, public testing::WithParamInterface<RematchSheetCase> {
 protected:
  void ExpectWhole(std::string_view sheet) {
    const Rect frame = Find("PreGameView/Frame").Area;
    const Rect window = Rect::FromSize({0, 0}, Vec2(Screen::Size()));
    EXPECT_TRUE(Within(window, frame)) << "the frame of " << sheet;
    for (const char* counter : {"Counter1", "Counter2"}) {
      ASSERT_TRUE(Sees(counter)) << sheet;
      const Rect area = Find(counter).Area;
      EXPECT_FALSE(area.Overlaps(frame)) << counter << " over " << sheet;
      EXPECT_FALSE(area.Overlaps(Find("PreGameView//CloseButton").Area))
          << counter << " over the close button of " << sheet;
    }
    std::vector<FoundObject> rows;
    for (const char* name : {"Avatars", "Betting", "Keyring", "Boosters", "TicketOffer",
                             "PlayFreeButton", "StartButton"}) {
      const std::string path = fmt::format("PreGameView//{}", name);
      if (Sees(path)) rows.push_back(Find(path));
    }
    EXPECT_EQ(rows.size(), 7u) << sheet;
    for (const FoundObject& row : rows) {
      EXPECT_TRUE(Within(frame, row.Area)) << row.Name << " on " << sheet;
      for (const FoundObject& other : rows) {
        if (&other != &row) {
          EXPECT_LT(row.Area.Intersection(other.Area).Height(), 1)
              << row.Name << " over " << other.Name << " on " << sheet;
        }
      }
    }
  }

 private:
  // Within a pixel, as the window rounds its places.
  static bool Within(const Rect& outer, const Rect& inner) {
    return outer.Expanded(1).Union(inner) == outer.Expanded(1);
  }
};

TEST_P(KeyringSheetTest, ShowsEveryRowWholeAndClearOfTheTopBar) {
  PatchSetting("Ads_BannerConfig", R"({"MinAspectRatio": 0, "Settings": [
      {"Placement": "Global", "Enabled": true}, {"Placement": "TY_BannerCore", "Enabled": true}]})");
  OpenAsVeteran(7);
  const Task<> switched = Service<LanguageSystem>().SetLocale(std::string(GetParam().Locale));
  ASSERT_TRUE(RunUntil([&] { return switched.IsDone(); }));
  Open();
  WaitForMenu();
  Service<KeyringCurrencyModel>().AddUnlimitedSupplyMinutes(30, "test");
  Screen::Resize(GetParam().Window);
  const std::string size =
      fmt::format("{}x{}_{}", GetParam().Window.x, GetParam().Window.y, GetParam().Locale);

  OpenPreGame();
  Advance(1s);
  ASSERT_TRUE(Sees("PreGameView//Keyring/TimeLeft"));
  ExpectWhole("the pre-game popup at " + size);
  Snapshot("keyring_pre_game_" + size);
  Tap("StartButton");
  WaitForPuzzle();
  Finish(52);
  ASSERT_TRUE(RunUntil([this] { return Sees("PreGameView"); }, 30s));
  Advance(1s);
  ASSERT_TRUE(Sees("PreGameView//Keyring/TimeLeft") && Sees("TestBanner"));
  ExpectWhole("the rematch sheet at " + size);
  Snapshot("keyring_rematch_" + size);
  CloseWhatIsOpen();
  EXPECT_FALSE(Sees("PreGameView")) << "the close button of the rematch sheet at " << size;
  Screen::Resize(Screen::kDefaultSize);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, KeyringSheetTest,
    testing::Values(RematchSheetCase{{540, 1080}, "es_ES"}, RematchSheetCase{{1536, 2048}, "es_ES"},
                    RematchSheetCase{{1920, 1080}, "es_ES"}, RematchSheetCase{{540, 1080}, "en_US"},
                    RematchSheetCase{{1536, 2048}, "en_US"},
                    RematchSheetCase{{1920, 1080}, "en_US"}),
    [](const auto& sheet) {
      return fmt::format("{}x{}_{}", sheet.param.Window.x, sheet.param.Window.y,
                         sheet.param.Locale.substr(0, 2));
    });

TEST_F(GameFlowTest, AnEntryIsPaidOnceAndItsTierDecidesTheReward) {
  OpenAsVeteran(7);
  SetBalance("Coin", 0);
  const int gems = Balance("Gem"), tickets = Balance("FreeTicket"), wild = Balance("WildTile");
  OpenPreGame();
  Tap("Picker/Plus");
  Tap("Boosters//WildTile");
  Advance(1s);
  Snapshot("pre_game");
  const std::string previewed = TextOf("PreGameView//OpponentName");
  Tap("StartButton");
  WaitForPuzzle();
  EXPECT_EQ(ToUpper(Service<puzzle::CoreInput>().OpponentData->Name), previewed);
  EXPECT_THAT(Puzzle().BoostersAtStartOfLevel, ElementsAre("WildTile"));
  const std::string board = Puzzle().LevelName;
  const int started = Progress().StartedLevels();

  Open();
  WaitForMenu();
  OpenPreGame();
  WaitForPuzzle();
  EXPECT_EQ(Puzzle().LevelName, board);
  EXPECT_EQ(Progress().StartedLevels(), started);
  EXPECT_EQ(Balance("Gem"), gems - (20 - 5));
  EXPECT_EQ(Balance("FreeTicket"), tickets - 1);
  EXPECT_EQ(Balance("WildTile"), wild - 1);

  Finish(52);
  Snapshot("game_over");
  EXPECT_EQ(Balance("Gem"), gems - 15 + 40);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// Without its settings a booster has no effect in the game: choosing it costs nothing, and it
// stays chosen for a game that can apply it.
TEST_F(GameFlowTest, ABoosterThatTheGameCannotApplyIsNotSpent) {
  PatchSetting("CoreGameConfig", R"({"BoosterSettings": {"WildTile": null}})");
  OpenAsVeteran(7);
  const int wild = Balance("WildTile"), streaks = Balance("BoostStreak");
  ASSERT_GT(wild, 0);
  ASSERT_GT(streaks, 0);
  OpenPreGame();
  Tap("Boosters//WildTile");
  Tap("Boosters//BoostStreak");
  Tap("StartButton");
  WaitForPuzzle();
  // The streak's booster applies; the wild tile's is kept.
  EXPECT_TRUE(RunUntil([this] { return Progress().ActivatedBoosters().size() == 1; }, 30s));
  EXPECT_THAT(Progress().ActivatedBoosters(), ElementsAre("WildTile"));
  EXPECT_EQ(Balance("WildTile"), wild);
  EXPECT_EQ(Balance("BoostStreak"), streaks - 1);
}

// The game may be killed at any moment between the tap and the board: the entry is paid once.
TEST_F(GameFlowTest, AStartCutShortChargesTheEntryOnce) {
  OpenAsVeteran(7);
  SetBalance("FreeTicket", 5);
  for (const Seconds cut : {Seconds(0.05), Seconds(0.15), Seconds(0.5)}) {
    SCOPED_TRACE(cut.count());
    const int tickets = Balance("FreeTicket");
    OpenPreGame();
    Tap("StartButton");
    Advance(cut);
    Open();
    WaitForMenu();
    OpenPreGame();
    if (Sees("PreGameView//StartButton")) Tap("StartButton");
    WaitForPuzzle();
    EXPECT_EQ(Balance("FreeTicket"), tickets - 1);
    Finish(50);
    Tap("GoHomeButton");
    WaitForMenu();
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// The game may be killed at any moment between a won game's end and its rewards landing on their
// counters: the win counts once and its rewards are paid once.
TEST_F(GameFlowTest, AnEndCutShortPaysTheRewardsOnce) {
  OpenAsVeteran(7);
  SetBalance("FreeTicket", 6);
  const auto play = [this] {
    OpenPreGame();
    Tap("StartButton");
    Advance(3s);
    // Every so often the game is a themed one, whose theme is chosen first.
    if (const auto themes = Find(By::Name, "ChooseButton"); !themes.empty())
      Tap(themes.front().Area.Center());
    WaitForPuzzle();
  };
  play();
  int coins = Balance("Coin"), gems = Balance("Gem");
  Finish(52);
  Tap("GoHomeButton");
  WaitForMenu();
  const int coinReward = Balance("Coin") - coins, gemReward = Balance("Gem") - gems;
  ASSERT_GT(coinReward, 0);

  for (const int frames : {0, 1, 2, 3, 30}) {
    SCOPED_TRACE(frames);
    play();
    coins = Balance("Coin");
    gems = Balance("Gem");
    const int won = Progress().WonLevels();
    End(52);
    for (int frame = 0; frame < frames; ++frame) Advance(0s);
    Open();
    WaitForMenu();
    EXPECT_EQ(Progress().WonLevels(), won + 1);
    EXPECT_EQ(Balance("Coin"), coins + coinReward);
    EXPECT_EQ(Balance("Gem"), gems + gemReward);
    EXPECT_EQ(WalletDisagreement(), "");
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// A watched advert gives one ticket, which then pays the entry, and the next offer waits its turn.
TEST_F(GameFlowTest, TheTicketOfferGivesOneTicketAndThenWaits) {
  OpenAsVeteran(7);
  SetBalance("FreeTicket", 0);
  const int gems = Balance("Gem");
  OpenPreGame();
  EXPECT_EQ(TextOf("TicketOffer/Offer"), "Get a free ticket!");
  Tap("TicketVideoButton");
  WaitFor("TestAdvert");
  Advance(6s);
  Tap("TestAdvert//Close");
  WaitUntilGone("TestAdvert");
  Advance(2s);
  EXPECT_EQ(Balance("FreeTicket"), 1);
  EXPECT_FALSE(Sees("TicketOffer"));

  Tap("PreGameView//CloseButton");
  Advance(2s);
  OpenPreGame();
  EXPECT_EQ(TextOf("TicketOffer/Offer"), "Next free ticket in");
  EXPECT_FALSE(Sees("TicketVideoButton"));
  Advance(30min);
  EXPECT_EQ(TextOf("TicketOffer/Offer"), "Get a free ticket!");
  EXPECT_TRUE(Sees("TicketVideoButton"));

  Tap("StartButton");
  WaitForPuzzle();
  EXPECT_EQ(Balance("FreeTicket"), 0);
  EXPECT_EQ(Balance("Gem"), gems);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// The coin counter comes into the top bar with the result screen, after the coins were paid.
TEST_F(GameFlowTest, TheCountersWaitForTheRewardsThatFlyToThem) {
  OpenAsVeteran(7);
  const int coins = Balance("Coin"), gems = Balance("Gem");
  OpenPreGame();
  Tap("StartButton");
  WaitForPuzzle();
  Finish(52);
  ASSERT_GT(Balance("Coin"), coins);
  EXPECT_EQ(TextOf("Counter2/Label"), std::to_string(coins));
  EXPECT_EQ(TextOf("Counter1/Label"), std::to_string(gems));
  Tap("GoHomeButton");
  Advance(3s);
  EXPECT_EQ(TextOf("Counter2/Label"), std::to_string(Balance("Coin")));
  EXPECT_EQ(TextOf("Counter1/Label"), std::to_string(Balance("Gem")));
}

TEST_F(GameFlowTest, APlayerWhoCannotPayKeepsTheTicket) {
  OpenAsVeteran(7);
  SetBalance("Gem", 3);
  const int tickets = Balance("FreeTicket");
  OpenPreGame();
  for (const char* info : {"TierInfo", "BoosterInfo"}) {
    Tap(info);
    Advance(1s);
    Snapshot(fmt::format("pre_game_{}", info));
    Tap(Find("Body/Hint").Area.Center());
    Advance(1s);
  }
  Tap("Picker/Plus");
  Tap("StartButton");
  Advance(2s);
  Snapshot("pre_game_too_poor");
  EXPECT_EQ(Balance("FreeTicket"), tickets);
  EXPECT_EQ(Balance("Gem"), 3);
  EXPECT_TRUE(Sees("PreGameView"));
}

// The cheapest entry is a fraction of what the free gems give, so nobody is ever stuck.
TEST_F(GameFlowTest, APlayerWithNothingLeftPlaysOnWithTheFreeGems) {
  OpenAsVeteran(7);
  SetBalance("Gem", 0);
  SetBalance("FreeTicket", 0);
  OpenPreGame();
  Tap("StartButton");
  Advance(2s);
  Tap("ShopPopupView//ClaimButton");
  Advance(3s);
  Tap("ShopPopupView//CloseButton");
  Advance(2s);
  Snapshot("pre_game_after_free_gems");
  const int gems = Balance("Gem");
  EXPECT_GT(gems, 0);
  Tap("StartButton");
  WaitForPuzzle();
  EXPECT_LT(Balance("Gem"), gems);
  EXPECT_GE(Balance("Gem") * 2, gems);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(GameFlowTest, TheGameThatReachesTheTopLevelShowsTheExperienceItGave) {
  PatchSetting("PlayerProgressionConfig",
               R"({"Chapters": [{"Levels": [{"RequiredExperience": 4}]}]})");
  Open();
  WaitForPuzzle();
  Finish(55);
  EXPECT_EQ(TextOf("GameOverScreenView//Experience/Amount"), "4");
}

TEST_F(GameFlowTest, AStoredTierThatIsNoLongerOfferedPlaysTheFirst) {
  OpenAsVeteran(7);
  Progress().SetChosenBettingTier(7);
  const int gems = Balance("Gem"), tickets = Balance("FreeTicket");
  OpenPreGame();
  Tap("StartButton");
  WaitForPuzzle();
  EXPECT_EQ(Balance("Gem"), gems);
  EXPECT_EQ(Balance("FreeTicket"), tickets - 1);
}

// Fewer themes than reels: no draw moves every reel, so a spin is neither endless nor charged.
TEST_F(GameFlowTest, AThemedGameWithASingleThemeLeftStillBegins) {
  Json levels =
      ParseJson(ReadFileText(InstallPaths::Content() / "settings/RemoteLevelDataLocalised.json"));
  for (Json& language : levels.at("Languages").as_array()) {
    JsonArray& amounts = language.at("AvailableAmountsPerBucket").at("Amounts").as_array();
    const auto others = std::ranges::remove_if(amounts, [](const Json& amount) {
      const auto* tags = amount.at("Bucket").as_object().if_contains("tags");
      return tags && tags->as_array().front() != "Animals";
    });
    amounts.erase(others.begin(), others.end());
  }
  beforeStart = [text = boost::json::serialize(levels)](Game& game) {
    game.Server()->With([&](server::Api& api) {
      api.Content().Patch("settings/RemoteLevelDataLocalised.json",
                          ParseJson(ReplaceAll(text, "{server}", api.Content().Address())));
    });
  };
  OpenAsVeteran(9);
  OpenPreGame();
  Tap("StartButton");
  Advance(3s);
  const int gems = Balance("Gem");
  Tap("RerollButton");
  Advance(2s);
  Snapshot("themed_reels_single");
  EXPECT_EQ(Balance("Gem"), gems);
  Tap(Find(By::Name, "ChooseButton").front().Area.Center());
  WaitForPuzzle();
  EXPECT_THAT(Puzzle().BoardBucket, HasSubstr("animals"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(GameFlowTest, AReopenedResultPaysAndAnnouncesNothingAgain) {
  OpenAsVeteran(4);
  Owner listener;
  int wins = 0;
  Service<MessageBus>().Subscribe<CollectionMessage>(
      listener, [&](const CollectionMessage& message) { wins += message.Key == "GameWon"; });
  OpenPreGame();
  Snapshot("pre_game_early");
  Tap("StartButton");
  WaitForPuzzle();
  Finish(50);
  const int gems = Balance("Gem");
  Tap("ThumbsUp");
  const auto feedback = events->Named("user_feedback");
  ASSERT_EQ(feedback.size(), 1u);
  EXPECT_EQ(feedback[0].at("user_feedback_values"), R"(["up"])");
  // A game outside the asynchronous list has no language of its own.
  EXPECT_EQ(feedback[0].at("user_feedback_id"), Puzzle().LevelName);
  for (int i = 0; i < 2; ++i) {
    Tap("PlayAgainButton");
    Advance(3s);
    Tap("PreGameView//CloseButton");
    Advance(2s);
  }
  Snapshot("game_over_reopened");
  Tap("GoHomeButton");
  WaitForMenu();
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Balance("Gem"), gems);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(GameFlowTest, AFailedStartClosesThePopupAndKeepsTheEntry) {
  OpenAsVeteran(4);
  Service<puzzle::CoreInput>().Requests.AddExternalRequest(
      std::make_shared<puzzle::ExternalBoardPropertiesRequest>(
          puzzle::ExternalBoardPropertiesRequest{
              .PreGameTask = []() -> Task<> { throw std::runtime_error("out of order"); }}));
  const int tickets = Balance("FreeTicket");
  OpenPreGame();
  Tap("StartButton");
  WaitUntilGone("PreGameView");
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("out of order")));

  OpenPreGame();
  WaitForPuzzle();
  EXPECT_EQ(Balance("FreeTicket"), tickets - 1);
}

TEST_F(GameFlowTest, AThemedGameIsRerolledAndItsCategoryPicksTheBoard) {
  OpenAsVeteran(9);
  const auto& rows = quenby::DefaultService<ThemedGamesService>().ThemedModel().CategoryRows;
  const auto offered = [&](int row) {
    return rows()[row]->Categories()[rows()[row]->Index()]->Id();
  };
  OpenPreGame();
  Snapshot("pre_game_themed");
  Tap("StartButton");
  Advance(3s);
  const std::string before = offered(0);
  const int gems = Balance("Gem");
  Tap("RerollButton");
  Advance(2s);
  Snapshot("themed_reels");
  EXPECT_NE(offered(0), before);
  EXPECT_EQ(Balance("Gem"), gems - 5);

  const std::string chosen = offered(0);
  Tap(Find(By::Name, "ChooseButton").front().Area.Center());
  WaitForPuzzle();
  Snapshot("themed_game");
  EXPECT_THAT(Puzzle().BoardBucket, HasSubstr(ToLower(chosen)));
  EXPECT_FALSE(Sees("ChooseCategoryView"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(GameFlowTest, AnAsynchronousGameBeginsWithASearchAndANotificationLeadsBackToIt) {
  flags.Profile = "async";
  OpenAsVeteran(4);
  OpenPreGame();
  Snapshot("pre_game_async");
  Tap("StartButton");
  Advance(1.2s);
  Snapshot("versus");
  EXPECT_EQ(TextOf("VersusView//OpponentName"), "Finding an opponent…");
  WaitForPuzzle();
  EXPECT_FALSE(Sees("VersusView"));
  const int id = Service<CoreMetaController>().GetCurrentAsyncGame()->Id;
  const int started = Progress().StartedLevels();

  Service<CoreMetaController>().BackToMeta().Forget();
  WaitForMenu();
  const auto intent = device::AsyncGameNotificationIntentData::For(id);
  Service<device::NotificationActionService>().TryRunAction(intent, ToJsonText(intent));
  WaitForPuzzle();
  EXPECT_EQ(Service<puzzle::CoreInput>().GetGameId(), id);
  EXPECT_EQ(Progress().StartedLevels(), started);
  EXPECT_THAT(log.Errors(), IsEmpty());

  // One whose game cannot be read, or is gone, opens nothing.
  Service<CoreMetaController>().BackToMeta().Forget();
  WaitForMenu();
  auto& actions = Service<device::NotificationActionService>();
  actions.TryRunAction(intent, R"({"IntentType":"LoadAsyncGameNotificationAction","GameId":"x"})");
  actions.TryRunAction(intent, ToJsonText(device::AsyncGameNotificationIntentData::For(id + 1000)));
  Advance(2s);
  EXPECT_NE(World::Current().ActiveScene().Name(), CoreMetaController::CoreSceneName);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("AsyncGamesModel is null"),
                                        HasSubstr("Intended game is null")));
}

// Before the menu opens, "Rematch" plays the same opponent again, and a restart goes on with the
// game that was under way.
TEST_F(GameFlowTest, ANewcomersRematchIsAgainstTheSameOpponent) {
  flags.Profile = "async";
  Open();
  WaitForPuzzle();
  const std::string opponent = Service<puzzle::CoreInput>().OpponentData->Id;
  for (int game = 0; game < 2; ++game) {
    Finish(52);
    EXPECT_EQ(TextOf("PlayAgainButton"), "Rematch");
    Tap("PlayAgainButton");
    WaitForPuzzle();
    EXPECT_EQ(Service<puzzle::CoreInput>().OpponentData->Id, opponent);
  }
  const std::optional<int> left = Service<puzzle::CoreInput>().GetGameId();
  Open();
  WaitForPuzzle();
  EXPECT_EQ(Service<puzzle::CoreInput>().GetGameId(), left);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

class HeldBackGameTest : public GameFlowTest {
 protected:
  // An asynchronous game of a veteran, started from the pre-game popup, whose board waits until
  // the promise is settled.
  Promise<> StartAnAsynchronousGameHeldBack() {
    flags.Profile = "async";
    OpenAsVeteran(4);
    const Promise<> ready;
    Service<puzzle::CoreInput>().Requests.AddExternalRequest(
        std::make_shared<puzzle::ExternalBoardPropertiesRequest>(
            puzzle::ExternalBoardPropertiesRequest{.PreGameTask = [ready] { return ready; }}));
    OpenPreGame();
    Tap("StartButton");
    return ready;
  }
};

TEST_F(HeldBackGameTest, TheSearchGoesOnUntilTheGameBehindItIsReady) {
  const Promise<> ready = StartAnAsynchronousGameHeldBack();
  Advance(6s);
  EXPECT_EQ(TextOf("VersusView//OpponentName"), "Finding an opponent…");
  ready.Resolve();
  Advance(0.5s);
  EXPECT_NE(TextOf("VersusView//OpponentName"), "Finding an opponent…");
  WaitForPuzzle();
  EXPECT_FALSE(Sees("VersusView"));
}

TEST_F(HeldBackGameTest, AFailedAsynchronousStartTakesTheVersusScreenAway) {
  const Promise<> ready = StartAnAsynchronousGameHeldBack();
  Advance(2s);
  ready.Reject(std::runtime_error("out of order"));
  WaitUntilGone("VersusView");
  WaitUntilGone("PreGameView");
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("out of order")));
}

TEST_F(GameFlowTest, SwitchingToAsynchronousGamesBringsOneGift) {
  OpenAsVeteran(4);
  const int gems = Balance("Gem");
  flags.Profile = "async";
  Open();
  Snapshot("conversion");
  Tap("ContinueButton");
  WaitForMenu();
  Open();
  WaitForMenu();
  EXPECT_EQ(Balance("Gem"), gems + 2000);
}

TEST_F(GameFlowTest, ALaterStartOpensTheMenuAndPlaysWithTheServerGone) {
  OpenAsVeteran(4);
  beforeStart = [](Game& game) {
    game.Server()->Script({"", server::Fault::DropRequest, server::FaultScript::kAlways});
  };
  Open();
  WaitForMenu();
  EXPECT_FALSE(Sees("LoadingScreen"));
  OpenPreGame();
  Tap("StartButton");
  WaitForPuzzle();
}

// What a game and its setting up report to the quests, and what it writes to the statistics.
TEST_F(GameFlowTest, AGameIsCountedInTheQuestsAndInTheStatistics) {
  OpenAsVeteran(7);
  const Owner listener;
  std::map<std::string, int> reports;
  auto& objectives = Service<TessaryQuestObjectiveTrackerSystem>();
  for (const char* key : {"log_in", "use_wild_tiled", "win_game"}) {
    objectives.RegisterObjectiveListener(
        {"quest", key}, 0, listener,
        [&](const std::string& objective, int progress) { reports[objective] = progress; });
  }
  OpenPreGame();
  for (int tap = 0; tap < 3; ++tap) Tap("Boosters//WildTile");
  Tap("StartButton");
  WaitForPuzzle();
  Finish(52);
  Tap("GoHomeButton");
  WaitForMenu();
  EXPECT_THAT(reports,
              ElementsAre(Pair("log_in", 1), Pair("use_wild_tiled", 2), Pair("win_game", 1)));

  const auto read = Service<StatisticsSystem>().GetUserStatistics<PlayerGameStatsResponse>(
      StatisticsSystem::AllTimeOf(Service<vantor::IUserMethods>().GetUserId()));
  ASSERT_TRUE(RunUntil([&] { return read.Result.IsDone(); }));
  const PlayerGameStats stats = read.Result.Result().Stats.at(0);
  EXPECT_EQ(stats.Wins.Value, Progress().WonLevels());
  EXPECT_EQ(stats.Losses.Value, Progress().PlayedLevels() - Progress().WonLevels());
  EXPECT_EQ(stats.HighestGameScore.Value, 52);
  EXPECT_EQ(stats.WinStreak.Value, 1);
  EXPECT_EQ(stats.HardWins.Value + stats.HardLosses.Value, 0);
}

TEST_F(GameFlowTest, TheLoginSceneEndsInTheMenu) {
  OpenAsVeteran(4);
  Service<IScopeInitializer>().InitializeScope("Login").Forget();
  Advance(0.1s);
  WaitForMenu();
  EXPECT_FALSE(Sees("LoadingScreen"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace tessary
