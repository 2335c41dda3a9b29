/*
 * Opens the game over screen, steps simulated time and checks what is visible at chosen moments:
 * the automatic rematch bar, and the banner that gives way to the result. Those tests start from
 * the data of a won game, change a field or two and pass it to Open, which fills the screen handle
 * that the lookups then read. Tests that loop destroy their screen before opening the next. The
 * statistics test needs no screen and builds its own container from markup.
 */
#include "app/game/game_over/game_over_screen_view.h"

#include "app/game/core_meta_configurator.h"
#include "app/ui/support/layer_test.h"

namespace tessary {
namespace {

class GameOverScreenViewTest : public LayerTest {
 protected:
  // The layouts name their components by type, so the types are registered before a test shows or
  // builds one.
  GameOverScreenViewTest() { RegisterCoreMetaTypes(assets.Types()); }

  // A won game of a player whose menu is open, far enough along for a rematch to start by itself.
  static GameOverScreenData WonGame() {
    return {.LocalPlayerScore = 120,
            .OpponentScore = 80,
            .OpponentData = std::make_shared<OpponentData>(OpponentData{.Name = "Dan"}),
            .UnlockMetaData = {.Unlocked = true,
                               .CurrentLevelIndex = 6,
                               .PreviousLevelIndex = 5,
                               .MetaUnlocksAtLevel = 3},
            .WonLevels = 6,
            .BoardLevelIndex = 6};
  }

  GameOverScreenView& Open(GameOverScreenData data, bool autoRematch = false) {
    screen = Show("GameOverScreenView");
    auto& view = screen->RequireComponent<GameOverScreenView>();
    // Setup comes before Show, and Show's task is let go with Forget, so the test itself decides
    // how far the animation gets by advancing time.
    view.Setup(std::move(data),
               {.AutoRematch = autoRematch, .HasPredictedRewardResult = [] { return true; }});
    view.Show().Forget();
    return view;
  }

  SceneObject& Part(std::string_view path) const { return *screen->FindDescendant(path); }
  Text& TextAt(std::string_view path) const { return *screen->Find(path)->GetComponent<Text>(); }

  Handle<SceneObject> screen;
};

// The bar says that the next game starts by itself; it counts down only where Play again starts it.
TEST_F(GameOverScreenViewTest, TheAutoRematchBarShowsWheneverTheRematchIsAutomatic) {
  struct Case {
    const char* Name;
    bool AutoRematch;
    bool Themed;
    int WonLevels;
    // Bar and PlayAgain are the expected visibility. Expires is true just for the row where both
    // are, since the bar needs the button beside it to count down.
    bool Bar, PlayAgain, Expires;
  };
  for (const Case& test : std::initializer_list<Case>{
           {"counts down beside Play again", true, false, 6, true, true, true},
           {"stands still without Play again", true, true, 6, true, false, false},
           {"waits for a second won game", true, false, 1, false, true, false},
           {"is off in the settings", false, false, 6, false, true, false},
       }) {
    GameOverScreenData data = WonGame();
    data.NextGameIsThemed = test.Themed;
    data.WonLevels = test.WonLevels;
    GameOverScreenView& view = Open(data, test.AutoRematch);
    int expired = 0;
    int pressed = 0;
    view.OnPlayAgainTimerExpire.Subscribe(owner, [&] { ++expired; });
    view.OnPlayAgainButtonClicked.Subscribe(owner, [&] { ++pressed; });
    // Six seconds must land inside the countdown, with the fill between 0.1 and 0.9; the 15
    // seconds that follow take it past its end.
    Advance(6s);
    EXPECT_EQ(Part("AutoRematch").IsActiveInHierarchy(), test.Bar) << test.Name;
    EXPECT_EQ(Part("PlayAgainButton").IsActiveInHierarchy(), test.PlayAgain) << test.Name;
    const float halfway =
        Part("AutoRematch").FindDescendant("Fill")->GetComponent<Image>()->FillAmount();
    if (test.Expires) {
      EXPECT_GT(halfway, 0.1f) << test.Name;
      EXPECT_LT(halfway, 0.9f) << test.Name;
    } else if (test.Bar) {
      // A bar that has nothing to start stays completely full instead of draining.
      EXPECT_EQ(halfway, 1.0f) << test.Name;
    }
    Advance(15s);
    EXPECT_EQ(expired, test.Expires ? 1 : 0) << test.Name;
    // The end of the countdown has an event of its own, so the click event stays silent even in
    // the row that expires.
    EXPECT_EQ(pressed, 0) << test.Name;
    screen->Destroy();
  }
}

// One header too long for its column shrinks, and the others come down to its size.
TEST_F(GameOverScreenViewTest, TheStatisticsHeadersTakeTheSizeOfTheOneThatShrankMost) {
  // Only D has its header text replaced, with one long enough to need shrinking; A, B and C take
  // theirs from translation terms.
  SceneObject& stats = Build(R"(
    <Box Size="984 280">
      <Row Padding="16 32 16 16" Spacing="16"/>
      <GameOverStatsContainer Headers="A/Header, B/Header, C/Header, D/Header" HighestRoundScore="A/Value"
                              TilesPlayed="B/Value" MultipliersUsed="C/Value" WordsCompleted="D/Value"/>
      <GameOverStat Name="A" Icon="emoji:🏅" Term="core_game_over_view_highest_round_points"/>
      <GameOverStat Name="B" Icon="art/tile" Term="core_game_over_view_tiles_played"/>
      <GameOverStat Name="C" Icon="emoji:📖" Term="core_game_over_view_words_completed"/>
      <GameOverStat Name="D" Icon="emoji:📖">
        <Edit Path="Header" Text="Multipliers used on the tiles of this board"/>
      </GameOverStat>
    </Box>)",
                             &RootCanvas());
  stats.RequireComponent<GameOverStatsContainer>().Setup({42, 17, 3, 9});
  Advance(0.1s);

  const auto header = [&](const char* stat) -> const Text& {
    return *stats.Find(stat)->Find("Header")->GetComponent<Text>();
  };
  // Typeset().Size is the size that the text was really laid out in, and a value under 30 shows
  // that the long header did shrink. The loop then wants both the font size and the laid out size
  // of every header to equal it, so none is shrunk any further.
  const float smallest = header("D").Typeset().Size;
  EXPECT_LT(smallest, 30.0f);
  for (const char* stat : {"A", "B", "C", "D"}) {
    EXPECT_EQ(header(stat).FontSize(), smallest) << stat;
    EXPECT_EQ(header(stat).Typeset().Size, smallest) << stat;
  }
  EXPECT_EQ(TextOf("A/Value"), "42");
  EXPECT_EQ(TextOf("D/Value"), "9");
}

TEST_F(GameOverScreenViewTest, TheBannersBackgroundComesInWithItAndFadesOutBeforeTheResult) {
  for (const bool won : {true, false}) {
    GameOverScreenData data = WonGame();
    // 10 points against the opponent's 80 turn the same data into a lost game.
    if (!won) data.LocalPlayerScore = 10;
    Open(data);
    const SceneObject* backdrop = Part("Banner").Find("Background");
    ASSERT_NE(backdrop, nullptr);
    const auto& background = *backdrop->GetComponent<Image>();
    // The group that fades the sections is looked up from Sections towards the root, so it may sit
    // on an ancestor.
    const auto& content = *Part("Sections").GetComponentInParent<CanvasGroup>();
    EXPECT_EQ(background.Alpha(), 0.0f);

    // After 0.8 seconds the banner is up and the sections are still invisible. At 3.8 seconds it
    // is the other way round, and the banner is inactive, not merely transparent.
    Advance(0.8s);
    EXPECT_TRUE(Part(won ? "Won" : "Lost").IsActiveInHierarchy()) << won;
    EXPECT_FALSE(Part(won ? "Lost" : "Won").IsActiveInHierarchy()) << won;
    EXPECT_GT(background.Alpha(), 0.9f) << won;
    EXPECT_EQ(content.Alpha(), 0.0f) << won;

    Advance(3s);
    EXPECT_EQ(background.Alpha(), 0.0f) << won;
    EXPECT_FALSE(Part("Banner").IsActiveInHierarchy()) << won;
    EXPECT_EQ(content.Alpha(), 1.0f) << won;
    screen->Destroy();
  }
}

}  // namespace
}  // namespace tessary
