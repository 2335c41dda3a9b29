// The games' menu as the profile "async" serves it: the tab with its play button, the player's
// level and the grid of games; and, in a game, the footer's lists of the other games.
#include "app/game/async_games/async_game_cell_data.h"
#include "app/game/async_games/async_mini_games_navigation_controller.h"
#include "app/game/flow/core_meta_controller.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/meta/tracking/game_tracking.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "main/support/game_flow_test.h"
#include "menu/async_meta/async_meta_controller.h"
#include "menu/async_meta/async_meta_games_view.h"
#include "menu/scope/async_meta_scope.h"
#include "platform/core/data/json.h"
#include "platform/core/data/json_text.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/core/files/preferences.h"
#include "platform/core/time/clock.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/ui/layout/layout_element.h"
#include "platform/engine/ui/layout/layout_group.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/game/game_state_controller.h"
#include "puzzle/view/scope/core_scope.h"

namespace tessary::menu {
namespace {

using namespace testing;
using GameState = AsyncGameModel::State;

class AsyncMetaTest : public GameFlowTest {
 protected:
  AsyncMetaTest() { flags.Profile = "async"; }

  AsyncGamesModel& Games() { return Service<AsyncGamesModel>(); }
  AsyncGamePtr Game(GameState state, int player, int opponent, std::string language = "en_US",
                    double hoursAgo = 0) {
    AsyncGamePtr game = Games().CreateNew(std::nullopt, false, std::move(language));
    game->CurrentState = state;
    game->PlayerScore = player;
    game->OpponentScore = opponent;
    if (state == GameState::BotTurn) game->SetNextBotPlayTime(Clock::Now().AddHours(5));
    if (hoursAgo > 0) game->OpponentPlayedTime = Clock::Now().AddHours(-hoursAgo).ToString();
    Games().SaveAsyncGame(*game, false);
    return game;
  }
  template <class T>
  T& Menu() {
    return World::Current().FindComponent<AsyncMetaScope>()->GetContainer().Resolve<T>();
  }
  AsyncMetaGamesView& Grid() { return *World::Current().FindComponent<AsyncMetaGamesView>(); }
  // The opponents' names of a section, as its cards show them from the top.
  std::vector<std::string> Section(std::string_view key) {
    std::vector<std::string> names;
    const auto group = Grid().Groups().find(std::string(key));
    if (group == Grid().Groups().end()) return names;
    for (const auto& card : group->second.Cells) names.push_back(card->Data()->OpponentName);
    return names;
  }
  std::vector<std::string> Headers() {
    std::vector<std::pair<float, std::string>> found;
    for (std::string_view text : {"Your turn", "Challenges", "Their turn", "Finished games"})
      for (const auto& object : Find(By::Text, text)) found.emplace_back(object.Area.Min.y, text);
    std::ranges::sort(found);
    std::vector<std::string> order;
    for (const auto& [y, text] : found) order.push_back(text);
    return order;
  }
};

// Your turn, challenges, their turn, then won and lost together: a draw counts as won. A challenge
// is accepted from its card, which opens that game and counts for the quests.
TEST_F(AsyncMetaTest, TheTabGroupsTheGamesUnderFourHeadersAndAChallengeOpensItsGame) {
  OpenAsVeteran(3);
  EXPECT_EQ(World::Current().ActiveScene().Name(), "AsyncMeta");
  Game(GameState::GameOver, 20, 30);
  Game(GameState::GameOver, 25, 25);
  Game(GameState::BotTurn, 12, 8);
  Game(GameState::PlayerTurn, 3, 9);
  const AsyncGamePtr challenge = Games().CreateInvitation(std::nullopt);
  Advance(2s);
  Snapshot("async_meta_home");
  EXPECT_TRUE(Sees("//LevelBar"));
  EXPECT_TRUE(Sees("//PlayButton"));
  EXPECT_FALSE(Sees("//ActiveGames"));
  EXPECT_THAT(Headers(), ElementsAre("Your turn", "Challenges", "Their turn", "Finished games"));
  EXPECT_EQ(Find(By::Text, "You won").size(), 1u);
  EXPECT_EQ(Find(By::Text, "They won").size(), 1u);
  EXPECT_TRUE(SeesText("25-25"));

  ASSERT_EQ(Grid().Groups().at("Challenges").Cells.at(0)->Data()->AsyncGame, challenge);
  Tap("//Game" + std::to_string(challenge->Id) + "/Action");
  Advance(2s);
  Snapshot("async_meta_challenge_accepted");
  Tap("//StartButton");
  WaitForPuzzle();
  EXPECT_EQ(Service<CoreMetaController>().GetCurrentAsyncGame()->Id, challenge->Id);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// With the collection event running, its badge joins the one to follow the game down the left of
// the band below the level: the games' headers and cards begin below every badge and its timer,
// at every shape of window and in both languages.
TEST_F(AsyncMetaTest, NoHeaderOrCardCoversAnEventsBadge) {
  RunOnlyTheEventsOf("CollectionEvent");
  OpenAsVeteran(5);
  Advance(3s);
  CloseWhatIsOpen();
  for (int i = 0; i < 3; ++i) Game(GameState::PlayerTurn, i, 1);
  ASSERT_TRUE(RunUntil([this] { return Sees("//CollectionEventBadge"); }, 30s));
  for (const std::string_view language : {"es", "en"}) {
    Terms::Current().SetLanguage(language);
    for (const IVec2 window : {IVec2{540, 1080}, IVec2{1536, 2048}, IVec2{1920, 1080}}) {
      Screen::Resize(window);
      Advance(2s);
      if (window.x == 540 && language == "es") Snapshot("async_meta_badges_es");
      const std::vector<FoundObject> badges = Find(By::Component, "HomeScreenBadge");
      ASSERT_GE(badges.size(), 2u);
      std::vector<FoundObject> games = Find(By::Component, "AsyncMetaGamesHeaderView");
      for (const FoundObject& card : Find(By::Component, "AsyncMetaGamesCellView"))
        games.push_back(card);
      ASSERT_GE(games.size(), 4u);
      for (const FoundObject& badge : badges) {
        for (const FoundObject& game : games)
          EXPECT_FALSE(badge.Area.Overlaps(game.Area))
              << game.Path << " over " << badge.Path << " at " << window.x << " in " << language;
      }
    }
  }
  Screen::Resize(Screen::kDefaultSize);
  Terms::Current().SetLanguage("en");
}

// A burst of changes rebuilds the tab once, 0.6 s after the last; each section keeps the newest
// games up to the phone's limit, and more of them never add a card.
TEST_F(AsyncMetaTest, ABurstRebuildsOnceAndASectionKeepsItsNewestGamesUpToTheLimit) {
  PatchSetting("AsyncGamesConfig", R"({"DisplayedAsyncGamesPerHeaderMobile": 3})");
  OpenAsVeteran(3);
  Advance(1s);
  const int before = Menu<AsyncMetaController>().Rebuilds();
  std::vector<std::string> names;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) Advance(0.1s);
    names.push_back(Game(GameState::BotTurn, i, 0, "en_US", 5 - i)->OpponentName);
  }
  Advance(0.55s);
  EXPECT_EQ(Menu<AsyncMetaController>().Rebuilds(), before);
  Advance(0.1s);
  EXPECT_EQ(Menu<AsyncMetaController>().Rebuilds(), before + 1);
  // The newest bot move first.
  EXPECT_THAT(Section("Their Turn"), ElementsAre(names[4], names[3], names[2]));
  Game(GameState::BotTurn, 9, 0);
  Advance(1s);
  EXPECT_EQ(Section("Their Turn").size(), 3u);
}

// Games in two languages show their flags; the grid has four columns on a tablet, in Spanish.
TEST_F(AsyncMetaTest, TheGridReadsInSpanishOnATabletWithFlagsForTwoLanguages) {
  flags.Window = IVec2(1536, 2048);
  OpenAsVeteran(3);
  Terms::Current().SetLanguage("es");
  for (int i = 0; i < 5; ++i) Game(GameState::PlayerTurn, i, 1, i % 2 ? "es_ES" : "en_US");
  Game(GameState::GameOver, 30, 10, "es_ES");
  Advance(2s);
  Snapshot("async_meta_tablet_es");
  EXPECT_TRUE(SeesText("Te toca"));
  const auto& yourTurn = Grid().Groups().at("Your Turn");
  ASSERT_GE(yourTurn.Cells.size(), 5u);
  EXPECT_TRUE(yourTurn.Cells[0]->Object().Find("Flag")->IsActiveInHierarchy());
  // Four to a row.
  const auto top = [&](int i) {
    return Find("//Game" + std::to_string(yourTurn.Cells[i]->Data()->Id())).Area.Min.y;
  };
  EXPECT_FLOAT_EQ(top(3), top(0));
  EXPECT_GT(top(4), top(0));
}

// A newcomer's hint points at the play button; pressing it starts a new game with its code.
TEST_F(AsyncMetaTest, TheNewcomersHintPressesThePlayButton) {
  leavesSplash = false;
  LaunchAndStartUp();
  Progress().LevelStarted({});
  Progress().LevelCompleted({.GameResult = GameResult::Win}, false);
  Progress().SetWonLevels(3);
  Progress().SetLevelIndex(3);
  Progress().SetDefaultTrackProgression(3);
  leavesSplash = true;
  Open();
  WaitForMenu();
  Advance(3s);
  Snapshot("async_meta_hint");
  EXPECT_TRUE(SeesText("Well done!"));
  // The hint takes the touch itself, and presses the button under it.
  Tap(Find("//PlayButton").Area.Center());
  Advance(2s);
  EXPECT_FALSE(SeesText("Well done!"));
  EXPECT_TRUE(Sees("//PreGameView") || Sees("//VersusView"));
}

// With the grid in the tab the play button stands low and the list's button is hidden; without
// it the button is taller and the list's button counts the games that wait for the player, the
// challenges among them, and hides at none.
TEST_F(AsyncMetaTest, TheHudMakesRoomForTheGridOrShowsTheListsButtonWithItsCount) {
  const auto hud = [&] {
    const auto& area = *Find("//ButtonArea").Object->GetComponent<LayoutElement>();
    const auto& group = *Find("//Hud").Object->GetComponent<LayoutGroup>();
    return std::tuple{group.Padding().Bottom, area.Along(Orientation::Vertical).Min,
                      area.Along(Orientation::Vertical).Preferred};
  };
  OpenAsVeteran(3);
  Advance(2s);
  EXPECT_EQ(hud(), std::tuple(50.f, 150.f, 150.f));
  EXPECT_FALSE(Sees("//ActiveGames"));

  Close();
  PatchSetting("AsyncGamesConfig", R"({"ShowAsyncGamesInMetaScrollView": false})");
  Open();
  WaitForMenu();
  Advance(2s);
  EXPECT_EQ(hud(), std::tuple(100.f, 400.f, 600.f));
  ASSERT_TRUE(Sees("//ActiveGames"));
  Games().RemoveGames(Games().GetAllGames());
  Advance(2s);
  EXPECT_FALSE(Sees("//ActiveGames/GamesBadge"));
  std::vector<AsyncGamePtr> waiting;
  for (int i = 0; i < 11; ++i) waiting.push_back(Game(GameState::PlayerTurn, 3, 9));
  Game(GameState::BotTurn, 12, 8);
  Game(GameState::GameOver, 20, 30);
  waiting.push_back(Games().CreateInvitation(std::nullopt));
  Advance(2s);
  Snapshot("async_meta_games_badge");
  EXPECT_EQ(TextOf("//ActiveGames/GamesBadge/Label"), "12");
  Games().RemoveGames(waiting);
  Advance(2s);
  EXPECT_FALSE(Sees("//ActiveGames/GamesBadge"));
  EXPECT_TRUE(Sees("//ActiveGames"));
}

// A won game passes a level: back in the menu the bar fills, one popup shows the new level, and its
// ladder pays the level's reward once.
TEST_F(AsyncMetaTest, AWonGamesLevelShowsThePopupAndTheLadderPaysIt) {
  PatchSetting("PlayerProgressionConfig", R"({"Chapters": [
      {"LocalisedName": "progression_chapter_paris", "BannerId": "banner_paris",
       "BackgroundId": "background_paris", "Levels": [
        {"RequiredExperience": 10, "Rewards": [{"Key": "Coin", "Amount": 40}]},
        {"RequiredExperience": 1000, "Rewards": [{"Key": "Gem", "Amount": 4}]}]}]})");
  OpenAsVeteran(4);
  PlayAWholeGame(60);
  WaitFor("//LeveledUpView");
  Snapshot("async_meta_level_up");
  const int coins = Balance("Coin");
  Tap("//LeveledUpView//Continue");
  WaitFor("//PlayerLevelProgressionLadderView");
  Advance(6s);
  Snapshot("async_meta_ladder");
  EXPECT_EQ(Balance("Coin"), coins + 40);
  Tap("//PlayerLevelProgressionLadderView//BackButton");
  WaitUntilGone("//PlayerLevelProgressionLadderView");
  Advance(1s);
  EXPECT_FALSE(Sees("//LeveledUpView"));
  EXPECT_EQ(Balance("Coin"), coins + 40);
}

class AsyncFooterTest : public AsyncMetaTest {
 protected:
  puzzle::GameStateController& Puzzle() {
    return World::Current()
        .FindComponent<puzzle::CoreScope>()
        ->GetContainer()
        .Resolve<puzzle::GameStateController>();
  }
  AsyncMiniGamesNavigationController& MiniList() {
    return Service<AsyncMiniGamesNavigationController>();
  }
  void InAGame() {
    OpenAsVeteran(4);
    Game(GameState::PlayerTurn, 3, 9);
    OpenPreGame();
    Tap("StartButton");
    WaitForPuzzle();
  }
  // While the bot thinks: past the short list, to the footer's button.
  void OpenTheWholeList() {
    Puzzle().OnSecondsUntilBotPlay.Raise(10);
    Advance(1s);
    Tap("//AsyncGamesMiniView/Outside");
    WaitUntilGone("//AsyncGamesMiniView");
    Tap("//Footer//ActiveGames");
    WaitFor("//AsyncGamesView");
    Advance(2s);
  }
};

// With ten seconds to the bot's move the short list slides up and the footer shows its button; at
// zero both go.
TEST_F(AsyncFooterTest, WaitingForTheBotOpensTheShortListAndItsEndClosesIt) {
  // The bot of a new game is still on its break, which the offline record is for.
  PatchSetting("AsyncGamesConfig", R"({"CharacterAnimationOfflineData": {"Enabled": true,
      "ShowAnimationUntilWonLevels": -1, "ShowUntilPlayableGamesCount": 9,
      "ShowBasedOnFrequency": [], "MessageKeys": [], "Messages": ["Play on while they think!"]}})");
  InAGame();
  Puzzle().OnSecondsUntilBotPlay.Raise(10);
  Advance(1s);
  Snapshot("async_mini_list");
  EXPECT_TRUE(Sees("//AsyncGamesMiniView"));
  EXPECT_TRUE(SeesText("Play on while they think!"));
  EXPECT_TRUE(Sees("//Footer//ActiveGames"));
  Puzzle().OnSecondsUntilBotPlay.Raise(0);
  WaitUntilGone("//AsyncGamesMiniView");
  EXPECT_FALSE(Sees("//Footer//ActiveGames"));

  Puzzle().OnSecondsUntilBotPlay.Raise(2);
  Advance(1s);
  EXPECT_FALSE(Sees("//AsyncGamesMiniView"));
  EXPECT_FALSE(Sees("//Footer//ActiveGames"));
}

// The footer's button opens the whole list over the puzzle; leaving it starts nothing.
TEST_F(AsyncFooterTest, TheFootersButtonOpensTheWholeList) {
  InAGame();
  const int id = Service<CoreMetaController>().GetCurrentAsyncGame()->Id;
  OpenTheWholeList();
  Snapshot("async_list_in_game");
  Tap("//AsyncGamesView//CloseButton");
  WaitUntilGone("//AsyncGamesView");
  EXPECT_EQ(Service<CoreMetaController>().GetCurrentAsyncGame()->Id, id);
}

// In the puzzle the lists mark the game in play: its row offers no removal, so that it cannot be
// taken from under the player, while another running game's row still does.
TEST_F(AsyncFooterTest, TheGameInPlayCannotBeRemovedFromTheLists) {
  InAGame();
  const AsyncGamePtr playing = Service<CoreMetaController>().GetCurrentAsyncGame();
  ASSERT_TRUE(playing);
  Game(GameState::PlayerTurn, 1, 2);
  OpenTheWholeList();

  AsyncGameScrollListData rows;
  rows.SetModel(Games(), &Service<puzzle::CoreInput>());
  int running = 0;
  for (const AsyncGameCellPtr& row : rows.Cells()) {
    if (!row->AsyncGame || row->IsHeader || row->IsCoreStartGameCell) continue;
    EXPECT_EQ(row->CurrentlyPlaying, row->AsyncGame->Id == playing->Id);
    if (row->AsyncGame->CurrentState != GameState::GameOver) ++running;
  }
  ASSERT_GE(running, 2);
  EXPECT_EQ(Find(By::Path, "//AsyncGamesView//Remove").size(), running - 1);
}

// With a frequency of 3 the character greets on openings 1, 4 and 7; a disabled record counts
// nothing, and a failed condition counts without resetting.
TEST_F(AsyncFooterTest, TheCharacterGreetsEveryThirdOpeningFromTheFirst) {
  PatchSetting("AsyncGamesConfig", R"({"CharacterAnimationThinkingData": {"Enabled": true,
      "ShowAnimationUntilWonLevels": -1, "ShowUntilPlayableGamesCount": 5,
      "ShowBasedOnFrequency": [{"ShowFromWonLevels": 0, "Frequency": 3}],
      "Messages": ["Play on while they think!"], "MessageKeys": []},
      "CharacterAnimationOfflineData": {"Enabled": false}})");
  OpenAsVeteran(4);
  Advance(2s);
  Preferences::Shared().DeleteKey(AsyncMiniGamesNavigationController::MessagingAttemptsKey);
  std::vector<int> shown;
  for (int opening = 1; opening <= 7; ++opening)
    if (MiniList().ShouldShowCharacterAnimation(false)) shown.push_back(opening);
  EXPECT_THAT(shown, ElementsAre(1, 4, 7));
  EXPECT_EQ(MiniList().GetCharacterAnimationMessage(false), "Play on while they think!");

  const int attempts =
      Preferences::Shared().GetInt(AsyncMiniGamesNavigationController::MessagingAttemptsKey);
  EXPECT_FALSE(MiniList().ShouldShowCharacterAnimation(true));  // The offline record is off.
  EXPECT_EQ(Preferences::Shared().GetInt(AsyncMiniGamesNavigationController::MessagingAttemptsKey),
            attempts);
  for (int i = 0; i < 5; ++i) Game(GameState::PlayerTurn, 1, 0);
  EXPECT_FALSE(MiniList().ShouldShowCharacterAnimation(false));
  EXPECT_FALSE(MiniList().ShouldShowCharacterAnimation(false));
  EXPECT_FALSE(MiniList().ShouldShowCharacterAnimation(false));
  EXPECT_EQ(Preferences::Shared().GetInt(AsyncMiniGamesNavigationController::MessagingAttemptsKey),
            attempts + 3);
}

}  // namespace
}  // namespace tessary::menu
