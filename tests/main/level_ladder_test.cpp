// The level bar, the level-up popup and the ladder that pays for each level, over the real game.
#include "app/game/collection/collection_messages_model.h"
#include "app/meta/player_level/player_level_progression_model.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/ui/common/screen_input_blocker.h"
#include "app/ui/rewards/reward_popup_controller.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "foundation/scopes/lifetime_scope.h"
#include "foundation/screens/loading_screen.h"
#include "main/support/game_test.h"
#include "menu/player_level/level_bar_controller.h"
#include "menu/player_level/leveled_up_view_controller.h"
#include "menu/player_level/player_level_progression_ladder_controller.h"
#include "menu/player_level/player_level_progression_ladder_view.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/ui/scroll/scroll_list.h"

namespace tessary::menu {
namespace {

using namespace testing;
using Behaviour = FillData::DisplayBehaviour;

// Chapters of 3 and 2 levels; the last entry pays two rewards, the others one.
constexpr char kLadder[] = R"({"Chapters": [
    {"LocalisedName": "progression_chapter_paris", "BannerId": "banner_paris",
     "BackgroundId": "background_paris", "Levels": [
      {"RequiredExperience": 10, "Rewards": [{"Key": "Coin", "Amount": 10}]},
      {"RequiredExperience": 20, "Rewards": [{"Key": "Coin", "Amount": 20}]},
      {"RequiredExperience": 30, "Rewards": [{"Key": "Coin", "Amount": 30}]}]},
    {"LocalisedName": "progression_chapter_venice", "BannerId": "banner_none",
     "BackgroundId": "background_none", "Levels": [
      {"RequiredExperience": 40, "Rewards": [{"Key": "Gem", "Amount": 4}]},
      {"RequiredExperience": 50, "SuitcaseType": 3,
       "Rewards": [{"Key": "Coin", "Amount": 5}, {"Key": "Gem", "Amount": 5}]}]}]})";

// Answers every payment with a refusal, as a wallet that cannot take it would.
class RefusingTransactions final : public ITransactionController {
 public:
  // Keeps only a reference, so the real controller must outlive this object. Validation is still
  // passed on to it; prediction and handling are not.
  explicit RefusingTransactions(ITransactionController& real) : _real(real) {}

  bool ValidateTransaction(const TransactionPtr& transaction) override {
    return _real.ValidateTransaction(transaction);
  }
  TransactionResult PredictTransaction(const TransactionPtr&) override { return {}; }
  // Refuses at once: the predicted callback, if there is one, and the finished task both carry a
  // default result. The callback runs before this method returns, so the caller must be ready for
  // it inside its own call.
  Task<TransactionResult> HandleTransactionAsync(TransactionPtr, const Owner&,
                                                 TransactionCallbacks callbacks) override {
    ++Refused;
    if (callbacks.OnPredictedResult) callbacks.OnPredictedResult({});
    return Task<TransactionResult>::Resolved(TransactionResult{});
  }
  Task<TransactionResult> HandleTransactionAsync(TransactionPtr) override {
    return Task<TransactionResult>::Resolved(TransactionResult{});
  }

  // Counts only the calls that come with callbacks; the shorter overload refuses without counting.
  int Refused = 0;

 private:
  ITransactionController& _real;
};

// Runs the level bar, the popup and the ladder against the services of a launched game. A test
// calls Start, then Stand if the player should not be at the beginning, then Build, because Stand
// and Build both need services that exist only after the launch.
class LevelLadderTest : public GameTest {
 protected:
  // The setting is patched before the launch, so that the game starts up with the test's ladder.
  void Start(std::string_view ladder = kLadder) {
    PatchSetting("PlayerProgressionConfig", std::string(ladder));
    LaunchAndStartUp();
    Service<ILoadingScreenController>().HideLoadingScreen();
    Advance(1s);
  }

  // Where the player stands before the bar is made.
  void Stand(std::int64_t level, std::int64_t experience, std::int64_t seenLevel,
             std::int64_t seenExperience) {
    // The seen pair may lag behind the real one, and that gap is what the menu still has to show
    // and pay. With the real level 5 and the seen level 3, levels 4 and 5 are owed.
    auto& state = Service<MetaProgressionUserStateModel>();
    state.SetLevel(level);
    state.SetExperience(experience);
    state.SetSeenLevel(seenLevel);
    state.SetSeenExperience(seenExperience);
  }

  // Null takes the game's own transaction controller; a test passes another to change how payments
  // end. The order is fixed by the references: the bar needs the ladder, and the popup needs both.
  void Build(ITransactionController* transactions = nullptr) {
    // The canvas starts inactive, so that the injection below is done before its components become
    // active.
    AssetCatalog::Current().AddText("LevelBarTestScreen", R"(
        <Canvas SortingOrder="50" Active="false">
          <LevelBar Name="LevelBar" Anchor="Top" Position="0 -420"/>
        </Canvas>)");
    screen = AssetCatalog::Current().Instantiate("LevelBarTestScreen");
    InjectInto(*screen, Service<Container>());
    screen->SetActive(true);
    ladder = std::make_unique<PlayerLevelProgressionLadderController>(
        Service<UIFlowController>(), Service<device::AudioCenterController>(),
        Service<TessaryWalletWrapper>(), Model(), Service<PlayerProgressionApplicationSetting>(),
        Service<TopBarController>(),
        transactions ? *transactions : Service<ITransactionController>(),
        Service<ScreenInputBlockerController>(), Service<RewardPopupController>());
    bar = std::make_unique<LevelBarController>(
        screen->Find("LevelBar")->RequireComponent<LevelBarView>(), Model(),
        Service<PlayerProgressionApplicationSetting>(), Service<MetaProgressionUserStateModel>(),
        Service<ICollectionMessagesController>(), Service<TessaryWalletWrapper>(), *ladder,
        Service<ScreenInputBlockerController>());
    popup = std::make_unique<LeveledUpViewController>(Service<UIFlowController>(),
                                                      Service<device::AudioCenterController>(),
                                                      *bar, Model(), *ladder);
    // Both subscriptions come after the bar is built, so anything raised inside its constructor
    // would not be recorded here.
    bar->OnLeveledUp.Subscribe(*bar, [this] { ++levelUps; });
    Service<MetaProgressionUserStateModel>().SeenLevelUpdated.Subscribe(
        *bar, [this](std::int64_t level) { seen.push_back(level); });
  }

  // Goes against the order of Build, since the popup refers to the bar and the ladder, and the bar
  // to the ladder and to a view on the screen. A test that never built the menu passes through
  // too: resetting an empty pointer does nothing, and the screen is checked.
  void TearDownMenu() {
    popup.reset();
    bar.reset();
    ladder.reset();
    if (screen) screen->Destroy();
  }
  void TearDown() override { TearDownMenu(); }

  PlayerLevelProgressionModel& Model() { return Service<PlayerLevelProgressionModel>(); }
  std::int64_t Amount(std::string_view id) {
    return Service<ICurrencyModelProvider>().Get(id)->GetAmount();
  }
  // The tests use this as the sign that the ladder is still busy: once the input is free again,
  // they take the payments as finished.
  bool Blocked() { return Service<ScreenInputBlockerController>().IsInputBlocked(); }
  // Opens the ladder from the bar in a phone's window, and waits until it has paid what it will
  // and stands.
  void OpenLadderOnAPhone() {
    Screen::Resize({540, 1080});
    Build();
    Advance(0.5s);
    Tap("//LevelBar");
    WaitFor("//PlayerLevelProgressionLadderView");
    // A fatal failure here returns from this helper alone, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(RunUntil([&] { return !Blocked(); }, 30s));
    Advance(1s);
  }
  // Continues from the popup, and waits for the ladder to have paid what it will.
  void ContinueToTheLadder() {
    WaitFor("//LeveledUpView");
    Tap("//Continue");
    WaitFor("//PlayerLevelProgressionLadderView");
    ASSERT_TRUE(RunUntil([&] { return !Blocked(); }, 30s));
  }

  Handle<SceneObject> screen;
  std::unique_ptr<PlayerLevelProgressionLadderController> ladder;
  std::unique_ptr<LevelBarController> bar;
  std::unique_ptr<LeveledUpViewController> popup;
  // The levels in the order in which they were marked as seen. It outlives a rebuilt menu, so a
  // test that builds twice must clear it in between.
  std::vector<std::int64_t> seen;
  // Counts the bar's level-up events, not the levels: two levels gained at once are expected to
  // raise it by one.
  int levelUps = 0;
};

// Five levels and two chapter headers make seven rows. Level indices start at 0 while players
// start at level 1, so the entry at index i pays for reaching level i + 2. At level 5 with level 3
// seen, indices 0 and 1 are done, 2 and 3 are owed, and 4 is in progress.
TEST_F(LevelLadderTest, ChaptersOfThreeAndTwoGiveSevenRowsFromTheTopLevelDown) {
  Start();
  Stand(5, 7, 3, 0);
  Build();
  const std::vector<LadderCellData> rows = ladder->CreateCellDataList();
  const struct {
    std::int64_t Index;
    bool Header;
    Behaviour Fill;
    bool Lock, Active;
  } expected[] = {
      {4, true, Behaviour::Locked, false, false},   {4, false, Behaviour::Animate, false, false},
      {3, false, Behaviour::Animate, false, true},  {2, true, Behaviour::Locked, false, false},
      {2, false, Behaviour::Animate, false, false}, {1, false, Behaviour::Seen, false, false},
      {0, false, Behaviour::Seen, false, false},
  };
  // Fatal, because the loop and the checks after it index into both lists.
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const auto& want = expected[i];
    // Compared as one tuple, so that a failure shows the whole row and not just the first field
    // that differs.
    EXPECT_EQ(std::tuple(row.LevelIndex, row.IsChapterHeader(), row.FillData.Behaviour,
                         row.ShowLock, row.IsActiveProgressionLevel),
              std::tuple(want.Index, want.Header, want.Fill, want.Lock, want.Active))
        << "row " << i;
  }
  // A header stands above its chapter's levels and carries the index of the highest of them: 4 for
  // Venice, 2 for Paris.
  EXPECT_EQ(rows[0].ChapterHeaderText, "Venice");
  EXPECT_EQ(rows[0].ChapterIndex, 1);
  // Level 5 is under way at 7 of its 50; the row of level 6 shows it.
  EXPECT_FLOAT_EQ(rows[1].FillData.ToPercent, 7.0f / 50);
  // This row has index 2, the step from level 3 to 4. The player was last seen at level 3 with no
  // experience, so its fill starts from nothing.
  EXPECT_FLOAT_EQ(rows[4].FillData.FromPercent, 0);
}

// The paid level's card is never left empty: it says "Collected" while its reward flies off.
TEST_F(LevelLadderTest, APaidCardSaysCollectedAsItsRewardLeavesIt) {
  Start();
  Screen::Resize({540, 1080});
  Build();
  Model().AddExperience(Model().ClampExperienceToGain(25));
  const Task<> landed = bar->AllocateCollectionMessages({});
  WaitFor("//LeveledUpView");
  Tap("//Continue");
  // The level is marked as seen about when its reward sets off. The short wait that follows lands
  // in the middle of the flight, where both the flying reward and the check must be visible.
  ASSERT_TRUE(RunUntil([&] { return !seen.empty(); }, 30s));
  Advance(0.1s);
  EXPECT_TRUE(Sees("//PlayerLevelProgressionLadderView//Flight"));
  EXPECT_TRUE(Sees("//PlayerLevelProgressionLadderView//Check"));
  ASSERT_TRUE(RunUntil([&] { return !Blocked(); }, 30s));
  EXPECT_TRUE(Sees("//PlayerLevelProgressionLadderView//Check"));
}

// A chest card lists what its box holds on a tap, on the card or on the box; a press that scrolls
// the ladder lists nothing, wherever it began.
TEST_F(LevelLadderTest, AChestCardListsItsRewardsOnATapAndNotOnADrag) {
  // The middle level has two rewards and so gets a chest, while its neighbours have one each and
  // do not.
  Start(R"({"Chapters": [{"LocalisedName": "progression_chapter_paris", "Levels": [
      {"RequiredExperience": 10, "Rewards": [{"Key": "Coin", "Amount": 10}]},
      {"RequiredExperience": 20, "SuitcaseType": 2,
       "Rewards": [{"Key": "Coin", "Amount": 5}, {"Key": "Gem", "Amount": 5}]},
      {"RequiredExperience": 30, "Rewards": [{"Key": "Coin", "Amount": 30}]}]}]})");
  ASSERT_NO_FATAL_FAILURE(OpenLadderOnAPhone());
  auto& list = *World::Current().FindComponent<ScrollList>();
  const auto listed = [this] { return Sees("//LadderSuitcase//Rewards"); };
  const Vec2 box = Find("//LadderSuitcase/Touch").Area.Center();
  // Same height as the box but 200 units to its left, so it hits the card and misses the box.
  const Vec2 card = box - Vec2{200, 0};

  for (const Vec2 from : {box, card}) {
    const float offset = list.Offset();
    Swipe(from, from + Vec2{0, 150}, 0.4s);
    // The list took the drag, and springs back to where it stood.
    EXPECT_NE(list.Offset(), offset) << from.x;
    // The spring back must be over before the next round and the taps below, because box and card
    // were measured once, with the list at rest.
    Advance(1s);
    EXPECT_FALSE(listed()) << from.x;
  }

  Driver::Tap(card);
  Advance(1s);
  EXPECT_TRUE(listed());
  Snapshot("level_ladder_chest_rewards");
  // The box works as a toggle: the list opened by the tap on the card is closed by this one,
  // opened by the next and closed again by the last.
  Driver::Tap(box);
  ASSERT_TRUE(RunUntil([&] { return !listed(); }, 3s));
  Driver::Tap(box);
  Advance(1s);
  EXPECT_TRUE(listed());
  Driver::Tap(box);
  ASSERT_TRUE(RunUntil([&] { return !listed(); }, 3s));

  // A press that travelled but that no list took, as when another finger holds the list, lists
  // nothing either, on the card or on the box.
  PlayerLevelProgressionLadderCellView* chest = nullptr;
  for (auto* cell : World::Current().FindComponents<PlayerLevelProgressionLadderCellView>()) {
    // With this ladder only the chest's row is neither a header nor a single reward.
    if (!cell->RowData().IsChapterHeader() && !cell->RowData().HasSingleReward()) chest = cell;
  }
  ASSERT_NE(chest, nullptr);
  auto& touch = chest->GetRewardBox()->BoxObject().Find("Touch")->RequireComponent<UIButton>();
  PointerEvent travelled;
  travelled.HasTravelled = true;
  // The list's type is spelled out because a cell and a button are different pointer types, from
  // which no common element type could be deduced.
  for (IPointerHandler* pressed : std::initializer_list<IPointerHandler*>{chest, &touch}) {
    pressed->OnPointerClick(travelled);
    Advance(1s);
    EXPECT_FALSE(listed());
  }
}

// While the ladder scrolls by itself, and for a moment after, a tap aimed at a chest card as it
// stood opens no box's list; once the ladder stands, a tap on the chest lists its box.
TEST_F(LevelLadderTest, ATapDuringTheLaddersOwnScrollOpensNoChest) {
  // Nine levels and a header overflow a phone's window, so the list has somewhere to scroll. The
  // chest belongs to the second level and so lies near the bottom, as rows run from the top level
  // down.
  Start(R"({"Chapters": [{"LocalisedName": "progression_chapter_paris", "Levels": [
      {"RequiredExperience": 10, "Rewards": [{"Key": "Coin", "Amount": 10}]},
      {"RequiredExperience": 20, "SuitcaseType": 2,
       "Rewards": [{"Key": "Coin", "Amount": 5}, {"Key": "Gem", "Amount": 5}]},
      {"RequiredExperience": 30, "Rewards": [{"Key": "Coin", "Amount": 30}]},
      {"RequiredExperience": 40, "Rewards": [{"Key": "Coin", "Amount": 40}]},
      {"RequiredExperience": 50, "Rewards": [{"Key": "Coin", "Amount": 50}]},
      {"RequiredExperience": 60, "Rewards": [{"Key": "Coin", "Amount": 60}]},
      {"RequiredExperience": 70, "Rewards": [{"Key": "Coin", "Amount": 70}]},
      {"RequiredExperience": 80, "Rewards": [{"Key": "Coin", "Amount": 80}]},
      {"RequiredExperience": 90, "Rewards": [{"Key": "Coin", "Amount": 90}]}]}]})");
  ASSERT_NO_FATAL_FAILURE(OpenLadderOnAPhone());
  auto& view = *World::Current().FindComponent<PlayerLevelProgressionLadderView>();
  auto& list = view.ScrollListComponent();
  ASSERT_GT(list.MaxOffset(), 0);
  const auto listed = [this] { return Sees("//LadderSuitcase//Rewards"); };
  // Looks the chest up on each call, since it moves with the list; the fixed point for the taps
  // during the scroll is taken from it once.
  const auto chest = [this] { return Find("//LadderSuitcase/Touch").Area.Center(); };
  const int rows = list.NumberOfCells();
  const auto stands = [&list](float offset) { return std::abs(list.Offset() - offset) < 1; };

  // To the top and back to the bottom, a tap where the chest stood every frame or two.
  const Vec2 aimed = chest();
  for (const int row : {0, rows - 1}) {
    const float from = list.Offset();
    const Task<> scrolled = view.ScrollToIndex(row, rows, false);
    // There is no Advance in this loop: the taps themselves run the frames that bring the scroll
    // to its end.
    while (!scrolled.IsDone()) {
      Driver::Tap(aimed);
      EXPECT_FALSE(listed()) << row;
    }
    // Proves that the list really moved. Without it, a scroll that did nothing would pass the
    // checks above without testing them.
    EXPECT_FALSE(stands(from)) << row;
    // The scroll has just ended here, and taps must still be ignored for a moment.
    Driver::Tap(aimed);
    Advance(0.5s);
    EXPECT_FALSE(listed()) << row;
  }
  Advance(1s);
  Driver::Tap(chest());
  Advance(1s);
  EXPECT_TRUE(listed());
}

// From level 1, 25 points use up the 10 of the first level and leave 15 of the 20 for the second.
// So only level 2 is reached, and only its 10 coins are due.
TEST_F(LevelLadderTest, AGameThatPassesALevelShowsOnePopupAndTheLadderPaysForIt) {
  Start();
  Screen::Resize({540, 1080});
  Build();
  Advance(0.5s);
  Snapshot("level_bar");
  const std::int64_t coins = Amount("Coin");

  Model().AddExperience(Model().ClampExperienceToGain(25));
  EXPECT_EQ(std::tuple(Model().Level(), Model().Experience()), std::tuple(2, 15));
  const Task<> landed = bar->AllocateCollectionMessages({});
  WaitFor("//LeveledUpView");
  Advance(0.6s);
  Snapshot("leveled_up_popup");
  EXPECT_EQ(TextOf("//LeveledUpView//Star/Number"), "2");
  EXPECT_EQ(levelUps, 1);
  // The task stays open across the popup and the ladder and is done only after the ladder has been
  // closed, so whoever awaits it waits for the whole flow.
  EXPECT_FALSE(landed.IsDone());

  ContinueToTheLadder();
  Snapshot("level_ladder");
  // A row shows its level's number and its reward, under no caption that says neither.
  EXPECT_TRUE(SeesText("30"));
  EXPECT_FALSE(SeesText("Reward"));
  EXPECT_THAT(seen, ElementsAre(2));
  EXPECT_EQ(Amount("Coin"), coins + 10);
  Tap("//PlayerLevelProgressionLadderView//BackButton");
  ASSERT_TRUE(RunUntil([&] { return landed.IsDone(); }));
  EXPECT_FALSE(Model().IsLevelUpFlowPendingOrInProgress());
  EXPECT_EQ(TextOf("//LevelBar//Bar/Label"), "15/20");
}

// The two levels take 10 and 20 points, so the top level is 3. At level 2 with 15 points, a win of
// 10 has room for just 5.
TEST_F(LevelLadderTest, TheWinThatReachesTheTopLevelIsClampedAndShowsTheBanner) {
  Start(R"({"Chapters": [{"Levels": [
      {"RequiredExperience": 10, "Rewards": [{"Key": "Coin", "Amount": 10}]},
      {"RequiredExperience": 20, "Rewards": [{"Key": "Coin", "Amount": 20}]}]}]})");
  Terms::Current().SetLanguage("es");
  Screen::Resize({1536, 2048});
  Model().AddExperience(25);
  // The 25 points already gave level 2 and 15; what matters here is that they also count as seen,
  // so the bar starts with nothing owed.
  Stand(2, 15, 2, 15);
  Build();
  Advance(0.5s);
  const std::int64_t coins = Amount("Coin");
  const int win = Model().ClampExperienceToGain(10);
  EXPECT_EQ(win, 5);
  Model().AddExperience(win);
  EXPECT_TRUE(Model().IsMaxLevel());
  const Task<> landed = bar->AllocateCollectionMessages({});
  WaitFor("//LeveledUpView");
  EXPECT_EQ(TextOf("//LeveledUpView//Ribbon/Label"), "Nivel máximo");
  ContinueToTheLadder();
  EXPECT_EQ(Amount("Coin"), coins + 20);
  Tap("//PlayerLevelProgressionLadderView//BackButton");
  ASSERT_TRUE(RunUntil([&] { return landed.IsDone(); }));
  Advance(0.5s);
  Snapshot("level_bar_top_es");
  EXPECT_EQ(TextOf("//LevelBar//Window/Real"), "3");
  EXPECT_FLOAT_EQ(screen->Find("LevelBar/MaxBanner")->RequireComponent<CanvasGroup>().Alpha(), 1);
  EXPECT_FALSE(Model().IsLevelUpFlowPendingOrInProgress());
}

// No experience is added here: the bar finds the gap between the real and the seen level by itself
// once it is built. Levels 4 and 5 share one popup that names the higher, yet are paid one by one,
// 30 coins and then 4 gems.
TEST_F(LevelLadderTest, LevelsLeftUnseenRollTwiceUnderOnePopupAndArePaidInOrder) {
  Start();
  Terms::Current().SetLanguage("es");
  Screen::Resize({1536, 2048});
  Stand(5, 7, 3, 0);
  // Read before Build, because the built menu starts the flow that changes them.
  const std::int64_t coins = Amount("Coin"), gems = Amount("Gem");
  Build();
  WaitFor("//LeveledUpView");
  Advance(0.6s);
  Snapshot("leveled_up_popup_es_tablet");
  EXPECT_EQ(TextOf("//LeveledUpView//Star/Number"), "5");
  EXPECT_EQ(TextOf("//LevelBar//Window/Real"), "5");
  EXPECT_EQ(levelUps, 1);

  ContinueToTheLadder();
  Advance(1s);
  Snapshot("level_ladder_es_tablet");
  EXPECT_THAT(seen, ElementsAre(4, 5));
  EXPECT_EQ(Amount("Coin"), coins + 30);
  EXPECT_EQ(Amount("Gem"), gems + 4);
  EXPECT_EQ(levelUps, 1);
  EXPECT_TRUE(SeesText("Venecia"));
}

// Level 6 is reached through the last entry, which pays 5 coins and 5 gems together. Such a
// payment stops at a popup that has to be claimed, so Continue is tapped directly here instead of
// through ContinueToTheLadder.
TEST_F(LevelLadderTest, ALevelOfSeveralRewardsIsPaidFromItsBoxInTheRewardPopup) {
  Start();
  Screen::Resize({1536, 2048});
  Stand(6, 0, 5, 0);
  const std::int64_t coins = Amount("Coin"), gems = Amount("Gem");
  Build();
  WaitFor("//LeveledUpView");
  EXPECT_EQ(TextOf("//LeveledUpView//Star/Number"), "6");
  Tap("//Continue");
  WaitFor("//RewardPopup//ClaimPlate");
  Advance(0.4s);
  Snapshot("level_ladder_reward_popup_tablet");
  // The level already counts as seen while the popup is still open, before the claim.
  EXPECT_EQ(Model().SeenLevel(), 6);
  Tap("//Claim");
  WaitUntilGone("//RewardPopup");
  ASSERT_TRUE(RunUntil([&] { return !Blocked(); }, 30s));
  EXPECT_EQ(Amount("Coin"), coins + 5);
  EXPECT_EQ(Amount("Gem"), gems + 5);
  Tap("//PlayerLevelProgressionLadderView//BackButton");
  WaitUntilGone("//PlayerLevelProgressionLadderView");
  EXPECT_FALSE(Model().IsLevelUpFlowPendingOrInProgress());
}

// A level that grants nothing still passes through the reward popup, and is seen when it closes.
TEST_F(LevelLadderTest, ALevelWithoutRewardsIsSeenWhenItsPopupCloses) {
  Start(R"({"Chapters": [{"LocalisedName": "progression_chapter_paris", "Levels": [
      {"RequiredExperience": 10, "Rewards": [{"Key": "Coin", "Amount": 10}]},
      {"RequiredExperience": 20, "Rewards": []},
      {"RequiredExperience": 30, "Rewards": [{"Key": "Coin", "Amount": 30}]}]}]})");
  // Level 3 is owed, which is paid by the second entry, the one with an empty reward list.
  Stand(3, 0, 2, 0);
  const std::int64_t coins = Amount("Coin");
  Build();
  WaitFor("//LeveledUpView");
  Tap("//Continue");
  WaitFor("//RewardPopup//Claim");
  Advance(0.4s);
  Tap("//Claim");
  WaitUntilGone("//RewardPopup");
  ASSERT_TRUE(RunUntil([&] { return !Blocked(); }, 30s));
  EXPECT_EQ(Model().SeenLevel(), 3);
  EXPECT_EQ(Amount("Coin"), coins);
  Tap("//PlayerLevelProgressionLadderView//BackButton");
  WaitUntilGone("//PlayerLevelProgressionLadderView");
  EXPECT_FALSE(Model().IsLevelUpFlowPendingOrInProgress());
}

TEST_F(LevelLadderTest, AGameKilledWhileTheLadderPaysGoesOnWithoutPayingTwice) {
  Start();
  Stand(5, 7, 3, 0);
  const std::int64_t coins = Amount("Coin"), gems = Amount("Gem");
  Build();
  WaitFor("//LeveledUpView");
  Tap("//Continue");
  // Waits for both signs of the first payment, the seen level and the coins. Level 5 is then still
  // unseen, so the menu is torn down between two payments.
  ASSERT_TRUE(RunUntil([&] { return Model().SeenLevel() == 4 && Amount("Coin") == coins + 30; }));
  // The controllers hold references to the running game's services, so they have to go before the
  // relaunch replaces that game.
  TearDownMenu();
  LaunchAndStartUp();
  Service<ILoadingScreenController>().HideLoadingScreen();
  // The progress of the first payment survived the relaunch, and level 5 is still pending.
  EXPECT_EQ(Model().SeenLevel(), 4);
  EXPECT_TRUE(Model().IsLevelUpFlowPendingOrInProgress());

  // Still holds level 4 from the first run; cleared, it shows that the second run marks level 5
  // alone.
  seen.clear();
  Terms::Current().SetLanguage("es");
  Screen::Resize({540, 1080});
  Build();
  ContinueToTheLadder();
  Advance(1s);
  Snapshot("level_ladder_es_phone");
  EXPECT_THAT(seen, ElementsAre(5));
  // Measured from before the first run, so a second payment for level 4 would show up as 60 more
  // coins instead of 30.
  EXPECT_EQ(Amount("Coin"), coins + 30);
  EXPECT_EQ(Amount("Gem"), gems + 4);
}

// Levels 4 and 5 are both owed, but a single refusal is counted: the ladder stops at the first
// failed payment and does not try the next. The flow stays pending, with level 4 still the next to
// pay.
TEST_F(LevelLadderTest, ARefusedPaymentLeavesItsLevelAndThoseAboveUnseen) {
  Start();
  Stand(5, 7, 3, 7);
  const std::int64_t coins = Amount("Coin");
  RefusingTransactions refusing(Service<ITransactionController>());
  Build(&refusing);
  ContinueToTheLadder();
  EXPECT_EQ(refusing.Refused, 1);
  EXPECT_EQ(Model().SeenLevel(), 3);
  EXPECT_EQ(Amount("Coin"), coins);
  EXPECT_TRUE(Model().IsLevelUpFlowPendingOrInProgress());
}

TEST_F(LevelLadderTest, ThePreviewAndTheChapterLooksShowOnlyWhatIsCurrent) {
  Start();
  Build();
  const auto* coin = &Service<ICurrencyModelProvider>().Get("Coin")->CurrencyInstance()->Currency();
  const auto* gem = &Service<ICurrencyModelProvider>().Get("Gem")->CurrencyInstance()->Currency();
  auto& preview = screen->Find("LevelBar/Reward")->RequireComponent<MultipleRewardsView>();
  // The first setup has three rewards and the second two, so a view left over from the first would
  // raise the count below. Inactive views are included, so that hiding one is not enough.
  preview.Setup({{coin, 5}, {gem, 5}, {coin, 7}}, GiftboxType::Gold, false);
  preview.Setup({{coin, 9}, {gem, 2}}, GiftboxType::Silver, false);
  EXPECT_FALSE(preview.IsSingle());
  EXPECT_EQ(screen->Find("LevelBar/Reward/Bubble")
                ->GetComponentsInChildren<ResourceView>(Include::Inactive)
                .size(),
            2u);

  ChapterSwitchableAssetHelper looks{
      std::string(PlayerLevelProgressionLadderView::kBackgroundFallback)};
  const Handle<SceneObject> parent(*screen);
  Task<> load = looks.InstantiateItem(0, "background_paris", parent, false, {});
  ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
  SceneObject* paris = looks.TryGetActiveSceneObject();
  ASSERT_NE(paris, nullptr);
  // No look exists under this name, so the fallback given to the constructor is expected as a
  // separate object.
  load = looks.InstantiateItem(1, "background_nowhere", parent, true, {});
  ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
  SceneObject* fallback = looks.TryGetActiveSceneObject();
  ASSERT_NE(fallback, paris);
  // After a switch with true passed, the old look is given half a second to become inactive; after
  // the switch back with false, it is checked without a wait.
  Advance(0.5s);
  EXPECT_FALSE(paris->IsActiveSelf());
  load = looks.InstantiateItem(0, "background_paris", parent, false, {});
  ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
  // Going back to chapter 0 must bring out the object made before, not a second copy. The child
  // count below confirms that none was added.
  EXPECT_EQ(looks.TryGetActiveSceneObject(), paris);
  EXPECT_FALSE(fallback->IsActiveSelf());
  EXPECT_EQ(screen->Children().size(), 3u);  // The bar and the two looks.
}

// These rewards come from a setting of their own, apart from the chapters, and are read through a
// config object made here, so no menu is built.
TEST_F(LevelLadderTest, TheLaddersRemoteRewardsAreRead) {
  PatchSetting("PlayerLevelProgressionLadder",
               R"({"Items": [{"LevelIndex": 3, "Reward": {"Key": "Gem", "Amount": 11}}]})");
  Start();
  PlayerLevelProgressionLadderConfig config(Service<vantor::ICommonMethods>());
  const auto items = config.WaitForUpdatedSettings();
  ASSERT_TRUE(RunUntil([&] { return items.IsDone(); }));
  ASSERT_EQ(items.Result().Items.size(), 1u);
  EXPECT_EQ(items.Result().Items[0].LevelIndex, 3);
  EXPECT_EQ(items.Result().Items[0].Reward.Key, "Gem");
  EXPECT_EQ(items.Result().Items[0].Reward.Amount, 11);
}

// Without chapters there is nothing to scroll to or pay, and the ladder must still release the
// input, or its back button could not be tapped.
TEST_F(LevelLadderTest, ABarTappedOnAnEmptyLadderLeavesTheInputFree) {
  Start(R"({"Chapters": []})");
  Build();
  Advance(0.5s);
  Tap("//LevelBar");
  WaitFor("//PlayerLevelProgressionLadderView");
  Advance(1s);
  EXPECT_FALSE(Blocked());
  Tap("//PlayerLevelProgressionLadderView//BackButton");
  WaitUntilGone("//PlayerLevelProgressionLadderView");
}

}  // namespace
}  // namespace tessary::menu
