// The collection leaderboard: ranks with shared places, the pinned row of the player, joining on
// the first items, the "!" of a changed rank and the claim; and how its screens and the collection
// event's look.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/shell/currencies/currency_model_configurator.h"
#include "app/shell/opponents/avatar_config.h"
#include "app/shell/statistics/statistics_system.h"
#include "app/shell/support/shell_rig.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "app/ui/support/layer_test.h"
#include "backend/services/user/i_user_methods.h"
#include "competitions/bots/bots_system.h"
#include "competitions/server/competition_configuration.h"
#include "features/live_events/collection/mini_event_views.h"
#include "features/live_events/competitions/competition_scroll_list_navigation_layer_controller.h"
#include "features/live_events/competitions/competitions_configurator.h"
#include "features/live_events/leaderboard/leaderboard_collection_badge.h"
#include "features/live_events/leaderboard/leaderboard_collection_scroll_list_data.h"
#include "features/live_events/leaderboard/leaderboard_collection_views.h"
#include "features/live_events/leaderboard/leaderboard_competition.h"
#include "features/live_events/support/live_events_rig.h"
#include "platform/engine/assets/theme.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/ui/scroll/scroll_view.h"

namespace tessary {
namespace {

using competitions::CompetitionStage;
using competitions::RegistrationStatus;
using testing::ElementsAre;

// The same text reaches the code by two ways: Standings puts it into the competition as its
// CustomConfig, while Model and Data parse it straight into LeaderboardCollectionGameEventData. A
// key changed here therefore changes both.
constexpr std::string_view kSettings =
    R"({"Name": "Medal Cup", "CollectionItem": "Medal", "ScheduledPopupData": null})";

// Builds a reward list with one entry, so the tests can tell the brackets apart by the coin amount
// alone.
competitions::CompetitionRewards Rewards(std::int64_t coins) {
  using Reward = competitions::CompetitionRewardOf<KeyAmountPair>;
  return {std::make_shared<const Reward>(KeyAmountPair{.Key = "Coin", .Amount = coins})};
}

// Makes an opponent who is already registered. Only the score, the id, the name and the avatar
// vary; the player is not made here but comes from the competition itself.
std::shared_ptr<competitions::UserParticipant> User(std::int64_t id, std::string name,
                                                    std::int64_t score, int avatarId = 0) {
  return std::make_shared<competitions::UserParticipant>(
      competitions::Score{.Value = score},
      competitions::UserData{.UserId = id, .Username = std::move(name), .AvatarId = avatarId},
      competitions::UserParticipantState{.IsRegistered = true});
}

// An extension that ignores Init. MakeCompetition is given one, and with this one no event logic
// reacts to the competition, so the tests alone decide when scores, standings and views change.
class Inert final : public competitions::ICompetitionExtension {
 public:
  void Init(competitions::CompetitionPtr, competitions::ICompetitionsApi&) override {}
};

// Opens a view in the flow and fills it, as the event's own controller does.
class Showing final : public CompetitionPopupController {
 public:
  // The fill function is kept and runs later, from ViewWillShow, not during construction. Whatever
  // it captures by reference must outlive the popup, which is why the tests declare such variables
  // before the popup.
  Showing(UIFlowController& flow, device::AudioCenterController& audio, std::string resource,
          std::function<void(NavigationLayerView&)> fill)
      : CompetitionPopupController(flow, audio),
        _resource(std::move(resource)),
        _fill(std::move(fill)) {}
  std::string ViewResource() const override { return _resource; }

 protected:
  // The view exists only from here on, so this is the first point at which the fill can cast it
  // and hand it data.
  void ViewWillShow() override { _fill(*_view); }

 private:
  std::string _resource;
  std::function<void(NavigationLayerView&)> _fill;
};

// Shows the standings' list through the competition popups' list base, without the top bar and
// the claim of the game's own controller.
class ListOnly final
    : public CompetitionScrollListNavigationLayerController<LeaderboardCollectionView,
                                                            LeaderboardCollectionScrollListData,
                                                            LeaderboardParticipantCellData> {
 public:
  // The model is shared, but the popup data is held by reference. The caller must keep that data
  // in a named variable until the popup is gone; a temporary would be left dangling.
  ListOnly(UIFlowController& flow, device::AudioCenterController& audio,
           std::shared_ptr<const LeaderboardCollectionModel> model,
           const LeaderboardCollectionPopupData& data)
      : CompetitionScrollListNavigationLayerController(flow, audio),
        _model(std::move(model)),
        _data(data) {}

  // Holds ranks as the rows show them, counted from 1, not indices into the list.
  std::vector<int> Clicked;
  // Each pair is the first and last row in view, counted from 0 with both ends included. The tests
  // read the last pair as the present state.
  std::vector<std::pair<int, int>> Visible;

 protected:
  // Gives the list its rows: the model that Open built goes into the scroll list data, and the
  // view receives the same model in ViewWillShow.
  void OnSetup(LeaderboardCollectionScrollListData& data) override { data.SetModel(_model); }
  void OnCellClicked(const LeaderboardParticipantCellData& row) override {
    Clicked.push_back(row.Position);
  }
  // The view gets its data and model first, and the subscription is made before the base's
  // ViewWillShow runs. A visible range announced during that call is thus recorded too;
  // subscribing afterwards could miss the opening range.
  void ViewWillShow() override {
    auto& view = View<LeaderboardCollectionView>();
    view.SetViewData(_data);
    view.Setup(_model, _data);
    OnVisibleCellsChanged.Subscribe(
        *this, [this](int first, int last) { Visible.emplace_back(first, last); });
    CompetitionScrollListNavigationLayerController::ViewWillShow();
  }

 private:
  std::shared_ptr<const LeaderboardCollectionModel> _model;
  // Not owned; it refers to the data passed to Open.
  const LeaderboardCollectionPopupData& _data;
};

// Builds leaderboards out of a real competition, a real model and the real list view, with only
// the currencies replaced. The usual path is Standings for the competition, Data for what a popup
// needs, and Open to show it; tests of the model alone go from Data to Model.
class CollectionLeaderboardTest : public LayerTest {
 protected:
  // The member initialisers run before this body, so the avatar asset is loaded before these types
  // are added. The bots' database type is added here because Standings loads that asset.
  CollectionLeaderboardTest() {
    live_events::RegisterCompetitionTypes(assets.Types());
    RegisterCurrencyTypes(assets.Types());
    assets.Types().Add<competitions::ScriptableBotsDatabase>();
    shell.Launch();
  }

  std::shared_ptr<LeaderboardCollectionModel> Model(const LeaderboardCollectionPopupData& data) {
    LeaderboardCollectionGameEventData settings =
        FromJsonText<LeaderboardCollectionGameEventData>(kSettings);
    // The JSON names no competition, so the link is set by hand before the settings move into the
    // model.
    settings.Competition = data.Competition;
    return std::make_shared<LeaderboardCollectionModel>(avatars, shell.Get<vantor::IUserMethods>(),
                                                        data, std::move(settings), currencies);
  }

  // Opens the standings through the list base and lets them settle.
  std::unique_ptr<ListOnly> Open(const LeaderboardCollectionPopupData& data) {
    auto listData = std::make_shared<LeaderboardCollectionScrollListData>(
        data.Competition, data.ApplicationSetting, data.Player);
    auto popup = std::make_unique<ListOnly>(flow, audio, Model(data), data);
    popup->Setup(listData).AddToFlow().Forget();
    // The condition is never true, so the call simply lets the given time pass. The tests use this
    // form wherever a view has to finish opening, scrolling or closing.
    RunUntil([] { return false; }, Seconds(1.5));
    return popup;
  }

  // The player (id 7) among opponents of the given scores, with rewards for ranks 1 to 3.
  competitions::CompetitionPtr Standings(std::int64_t playerScore, std::vector<std::int64_t> others,
                                         CompetitionStage stage = CompetitionStage::Running) {
    const DateTime now = TimeUtility::GetCurrentServerTime();
    auto competition =
        MakeCompetition(std::make_shared<Inert>(), {.GameType = "CollectionLeaderboard",
                                                    .CustomConfig = std::string(kSettings),
                                                    .Start = now - TimeSpan::FromDays(1),
                                                    .End = now + TimeSpan::FromDays(2),
                                                    .EndClaim = now + TimeSpan::FromDays(3),
                                                    .Stage = stage,
                                                    .Registration = RegistrationStatus::Registered,
                                                    .Score = playerScore});
    // The definition is copied because the rewards are added after the competition was made; the
    // copy is then put in place through Update.
    auto definition =
        std::make_shared<competitions::CompetitionDefinition>(competition->Definition());
    // A bracket is the first rank, the last rank and the reward, with both ends included: rank 1
    // earns 500 coins, ranks 2 and 3 earn 100, and rank 4 has no bracket.
    definition->LeaderboardRewards = std::make_shared<const competitions::LeaderboardRewards>(
        std::vector<competitions::LeaderboardRewards::Bracket>{{1, 1, Rewards(500)},
                                                               {2, 3, Rewards(100)}});
    std::vector<competitions::ParticipantPtr> participants{competition->Player()};
    const auto& bots = *assets.Load<competitions::ScriptableBotsDatabase>("ScriptableBotsDatabase");
    // With more than ten opponents the names repeat: numbers 0, 10 and 20 are all "Ada". A test
    // that searches by name must make sure which of them is on screen.
    const char* names[] = {"Ada", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy", "Jo"};
    for (std::size_t i = 0; i < others.size(); ++i) {
      // The opponents wear the bots' avatars, as the game's bots do.
      const auto bot = bots.BotAt(static_cast<int>(i) % bots.TotalBots());
      // Ids start at 100, well away from the player's 7, so no opponent can be taken for the
      // player.
      participants.push_back(
          User(100 + static_cast<std::int64_t>(i), names[i % 10], others[i], bot.AvatarId));
    }
    auto leaderboard = competitions::LeaderboardUtilities::CreateLeaderboard(
        participants, definition->LeaderboardRewards, competitions::CompetitionType::Leaderboard);
    // Puts the new definition and the leaderboard in place together, with the same stage, player
    // and registration as before, so that the rewards and the ranks worked out from them agree.
    competition->Update({.Definition = definition,
                         .Stage = stage,
                         .Player = competition->Player(),
                         .Leaderboard = leaderboard,
                         .RegistrationStatus = RegistrationStatus::Registered});
    return competition;
  }

  // Returns by value. Tests that open the list keep the result in a local variable, since ListOnly
  // only refers to it.
  LeaderboardCollectionPopupData Data(const competitions::CompetitionPtr& competition) {
    return {competition,
            std::make_shared<LeaderboardCollectionGameEventData>(
                FromJsonText<LeaderboardCollectionGameEventData>(kSettings)),
            {},
            competition->Player()};
  }

  ShellRig shell;
  AvatarConfig& avatars = *assets.Load<AvatarConfig>("AvatarConfig");
  NoCurrencies currencies;
};

// Equal scores share a rank and the next lower score takes its place number; the player comes
// first among equals; a row without score gets no reward.
TEST_F(CollectionLeaderboardTest, RanksAreSharedByEqualScoresAndZeroScoresEarnNothing) {
  const auto competition = Standings(50, {50, 40, 0});
  // The shared pointer stays in its own variable so that the reference below it remains valid for
  // the whole test.
  const auto held = Model(Data(competition));
  const LeaderboardCollectionModel& model = *held;
  // Each tuple is rank, whether it is the player, score and number of rewards. With two rows at 50
  // the row of 40 is third, so its rank is 3 and rank 2 is not given to anyone.
  std::vector<std::tuple<int, bool, int, std::size_t>> rows;
  for (const auto& row : model.Rows()) {
    rows.emplace_back(row.Position, row.IsPlayer, row.Score, row.Rewards.size());
  }
  EXPECT_THAT(rows, ElementsAre(std::tuple(1, true, 50, 1u), std::tuple(1, false, 50, 1u),
                                std::tuple(3, false, 40, 1u), std::tuple(4, false, 0, 0u)));
  // This is an index counted from 0, unlike Position, which counts from 1: the player at rank 1
  // has index 0.
  EXPECT_EQ(model.GetPlayerPositionIndex(), 0);
  EXPECT_EQ(model.Rows()[0].Rewards[0].Amount, 500);
  EXPECT_EQ(model.Rows()[2].Rewards[0].Amount, 100);
  EXPECT_EQ(model.Rows()[0].Name, Terms::Current().Translate("general_you"));
}

// Calls the rule directly with ranges whose ends both count as visible. Row 19 lies below 0-9, so
// it is pinned at the bottom, and above 25-29, so it is pinned at the top. The ranges 19-28 and
// 10-19 check the two edges, where the row is just in view and is not pinned.
TEST_F(CollectionLeaderboardTest, ThePlayersRowIsPinnedWhileItIsOutOfSight) {
  using enum PlayerHighlightCellPosition;
  const struct {
    int First, Last, Player;
    PlayerHighlightCellPosition Pin;
  } cases[] = {{0, 9, 19, Bottom}, {25, 29, 19, Top}, {19, 28, 19, None},
               {10, 19, 19, None}, {0, 9, 2, None},   {12, 20, 19, None}};
  for (const auto& c : cases) {
    EXPECT_EQ(PlayerHighlightFor(c.First, c.Last, c.Player), c.Pin)
        << c.First << "-" << c.Last << " player " << c.Player;
  }
}

// The badge marks a rank that the player has not seen, and a finished cup that waits for its claim.
// Of thirty rows the list makes only those in view, and reports the range with every row it hands
// out; a tap on a row reaches the controller with that row.
TEST_F(CollectionLeaderboardTest, TheListMakesTheRowsInViewAndReportsThem) {
  // The opponents score from 1000 down to 720 and the player 5, so the player is last, at index 29
  // of 30, and opponent i stands at index i.
  std::vector<std::int64_t> others;
  for (int i = 0; i < 29; ++i) others.push_back(1000 - 10 * i);
  auto competition = Standings(5, others);
  const auto data = Data(competition);
  auto popup = Open(data);
  const auto made = Find(By::Path, "//Standings/Rows/*");
  EXPECT_GT(made.size(), 3u);
  EXPECT_LT(made.size(), 12u);
  ASSERT_FALSE(popup->Visible.empty());
  EXPECT_EQ(popup->Visible.back().first, 0);
  // The last index is included in the range, so a list seen from row 0 has one more row object
  // than that index.
  const int lastInView = popup->Visible.back().second;
  EXPECT_EQ(static_cast<int>(made.size()), lastInView + 1);

  // "Bo" is opponent 1, with 990 points and rank 2. The next "Bo" is at index 11, and fewer than
  // 12 rows have been made, so only one of them can be found here.
  Tap(Find(By::Text, "Bo").front().Area.Center());
  RunUntil([] { return false; }, Seconds(0.2));
  EXPECT_THAT(popup->Clicked, ElementsAre(2));

  Find("//Standings").Object->GetComponent<ScrollView>()->SetFraction(1);
  RunUntil([] { return false; }, Seconds(0.2));
  EXPECT_EQ(popup->Visible.back().second, 29);
  // The player's row, last with 5, is drawn as the player's own.
  EXPECT_TRUE(SeesText(Terms::Current().Translate("general_you")));
  // Rows must be reused or dropped while scrolling. The one extra allows for a row that is cut at
  // the edge of the view.
  EXPECT_LE(Find(By::Path, "//Standings/Rows/*").size(), made.size() + 1);
  // The popup is closed and given a second to leave the flow before its pointer and the data it
  // refers to are destroyed at the end of the test.
  popup->ForceCloseView();
  RunUntil([] { return false; }, Seconds(1));
}

TEST_F(CollectionLeaderboardTest, TheBadgeMarksAChangedRankAndAWaitingClaim) {
  // Six opponents stand above 30 and one below, so the player starts at rank 7, the same rank that
  // is stored as last seen.
  auto competition = Standings(30, {90, 80, 70, 60, 50, 40, 20});
  auto& badge =
      assets.Instantiate<LeaderboardCollectionBadge>("CollectionLeaderboardBadge", &RootCanvas());
  LeaderboardCompetitionPlayerState seen;
  seen.LastSeenPosition = 7;
  const auto settings = FromJsonText<LeaderboardCollectionGameEventData>(kSettings);
  badge.Setup(seen, competition, settings);
  RunUntil([] { return false; }, Seconds(0.2));
  EXPECT_EQ(badge.NotificationText(), "");
  EXPECT_FALSE(SeesText("!"));
  // Rising from rank 7 to 5.
  competition->Player()->SetInternalScore({.Value = 55});
  competition->GetLeaderboard()->UpdateStandings();
  badge.UpdateNotificationBadge(seen);
  RunUntil([] { return false; }, Seconds(0.2));
  EXPECT_EQ(badge.NotificationText(), "!");
  EXPECT_TRUE(SeesText("!"));
  Snapshot("collection_leaderboard_badge");
  // Storing the present rank as seen takes the mark away again. The text is read from the badge at
  // once, without letting time pass.
  seen.LastSeenPosition = 5;
  badge.UpdateNotificationBadge(seen);
  EXPECT_EQ(badge.NotificationText(), "");

  // The same badge is set up a second time, now on a finished competition, and has to drop what it
  // showed for the running one.
  auto finished = Standings(30, {50}, CompetitionStage::Finished);
  badge.Setup(seen, finished, settings);
  EXPECT_EQ(badge.NotificationText(), "!");
}

TEST_F(CollectionLeaderboardTest, TheStandingsShowEveryRowAndTheClaimOnceFinished) {
  for (const bool finished : {false, true}) {
    // Five opponents are above 120, so the player is sixth of ten. "Ada" with 300 is the first row
    // and "Ivy" with 0 the last, which lets the test tell by name which end of the list is in
    // view.
    auto competition = Standings(120, {300, 250, 180, 150, 140, 90, 60, 20, 0},
                                 finished ? CompetitionStage::Finished : CompetitionStage::Running);
    const auto data = Data(competition);
    auto popup = Open(data);
    // Once finished, the list opens on the player's row.
    EXPECT_EQ(SeesText("Ada"), !finished);
    EXPECT_TRUE(SeesText(Terms::Current().Translate("general_you")));
    EXPECT_EQ(Sees("//ClaimButton"), finished);
    Snapshot(finished ? "collection_leaderboard_claim" : "collection_leaderboard_standings");
    if (finished) {
      // The player's row ends just above the list's middle.
      const Rect list = Find("//Standings").Area;
      // Rows are taken to be of one height. If the player's row ends at the middle, its centre is
      // half a row above it, so the two checks below accept anything from the middle up to one
      // full row higher; y grows downwards.
      const float rowHeight = Find(By::Path, "//Standings/Rows/*").front().Area.Height();
      const Rect you = Find(By::Text, Terms::Current().Translate("general_you")).front().Area;
      EXPECT_LT(you.Center().y, list.Center().y);
      EXPECT_GT(you.Center().y, list.Center().y - rowHeight);
      // Scrolled to its end, the list's last row stands clear of the claim button.
      Find("//Standings").Object->GetComponent<ScrollView>()->SetFraction(1);
      RunUntil([] { return false; }, Seconds(0.2));
      EXPECT_FALSE(Find(By::Text, "Ivy").front().Area.Overlaps(Find("//ClaimButton").Area));
    }
    popup->ForceCloseView();
    RunUntil([] { return false; }, Seconds(1));
  }
}

// A score of 35 pays for the steps of 10 and 20, which use up 30, and leaves 5 towards the step of
// 30. Hence two claimed rows, one current row and the text "5/30".
TEST_F(CollectionLeaderboardTest, TheCollectionEventShowsItsLadderAndItsStep) {
  FakeWallet wallet;
  TessaryCurrencyData currencyData;
  const TessaryWalletWrapper walletWrapper(wallet, currencyData);
  auto settings = std::make_shared<CollectionGameEventData>(FromJsonText<CollectionGameEventData>(
      R"({"Name": "Tile Hunt", "CollectionItem": "TilesPlayed", "RewardLadder": {"Steps": [
          {"Amount": 10, "RewardKeys": [{"Key": "Coin", "Amount": 50}]},
          {"Amount": 20, "RewardKeys": [{"Key": "Gem", "Amount": 3}]},
          {"Amount": 30, "RewardKeys": [{"Key": "Coin", "Amount": 200}]}]}})"));
  // The ladder is prepared with the wallet before the settings are handed to the view, which
  // shares them through the popup data.
  RewardLadderExtensions::AssignRewardLadder(settings->RewardLadder, walletWrapper);
  auto competition = Standings(35, {});
  auto data =
      std::make_shared<CollectionGameEventPopupData>(competition, settings, competition->Player());
  // Stays null until the popup fills its view, so the check after the wait also proves that the
  // view was opened. The cast is to a reference and throws if the resource holds another kind of
  // view.
  MiniEventView* shown = nullptr;
  Showing popup(flow, audio, "MiniEventView_RiruduZido", [&](NavigationLayerView& view) {
    shown = &dynamic_cast<MiniEventView&>(view);
    shown->SetViewData(data);
  });
  popup.AddToFlow().Forget();
  RunUntil([] { return false; }, Seconds(1.5));
  ASSERT_TRUE(shown);
  MiniEventView& view = *shown;
  ASSERT_TRUE(view.Scroll());
  std::vector<RewardState> states;
  for (const auto& [number, row] : view.Scroll()->Rows()) states.push_back(row->State());
  EXPECT_THAT(states,
              ElementsAre(RewardState::Claimed, RewardState::Claimed, RewardState::Current));
  EXPECT_TRUE(SeesText("5/30"));
  Snapshot("collection_event_main");
}

// A ladder taller than its view opens on the step being worked on, and its foot shows whether the
// first step is done.
TEST_F(CollectionLeaderboardTest, TheLadderOpensOnTheStepBeingWorkedOn) {
  FakeWallet wallet;
  TessaryCurrencyData currencyData;
  const TessaryWalletWrapper walletWrapper(wallet, currencyData);
  std::string steps;
  // Ten equal steps of 10 make the ladder taller than its view and put its end at 100 points.
  for (int i = 0; i < 10; ++i) {
    steps += (i ? "," : "") +
             std::string(R"({"Amount": 10, "RewardKeys": [{"Key": "Coin", "Amount": 50}]})");
  }
  auto settings = std::make_shared<CollectionGameEventData>(FromJsonText<CollectionGameEventData>(
      R"({"Name": "Tile Hunt", "CollectionItem": "TilesPlayed", "RewardLadder": {"Steps": [)" +
      steps + "]}}"));
  RewardLadderExtensions::AssignRewardLadder(settings->RewardLadder, walletWrapper);
  // Score, the row in focus, and whether the foot's pole is coloured as done.
  for (const auto& [score, focus, footDone] :
       {std::tuple{0, 1, false}, std::tuple{45, 5, true}, std::tuple{100, 10, true}}) {
    auto competition = Standings(score, {});
    auto data = std::make_shared<CollectionGameEventPopupData>(competition, settings,
                                                               competition->Player());
    MiniEventView* shown = nullptr;
    Showing popup(flow, audio, "MiniEventView_RiruduZido", [&](NavigationLayerView& view) {
      shown = &dynamic_cast<MiniEventView&>(view);
      shown->SetViewData(data);
    });
    popup.AddToFlow().Forget();
    RunUntil([] { return false; }, Seconds(1.5));
    ASSERT_TRUE(shown && shown->Scroll());
    const RewardScroll& scroll = *shown->Scroll();
    ASSERT_EQ(scroll.Rows().size(), 10u);
    const Rect view = scroll.GetTransform().WorldRect();
    for (const auto& [number, row] : scroll.Rows()) {
      const Rect area = row->GetTransform().WorldRect();
      // A row is in view when the part inside the view is as high as the row itself, less one unit
      // for rounding. Only the row in focus is checked.
      const bool inView = area.Intersection(view).Height() >= area.Height() - 1;
      if (number != focus) continue;
      EXPECT_TRUE(inView) << "score " << score << ", row " << number;
      // In the ladder's middle the row's pivot comes to the view's own; at the ends the content
      // still covers the view.
      if (score == 45) EXPECT_NEAR(area.Center().y, view.Center().y, 1);
    }
    ASSERT_TRUE(scroll.Top() && scroll.Bottom());
    const auto* pole = scroll.Bottom()->Object().Find("Pole");
    ASSERT_TRUE(pole);
    // Compares two truth values, so the test also fails if the pole is coloured at score 0, when
    // the first step is not done.
    EXPECT_EQ(pole->GetComponent<Graphic>()->GetColor() == Theme::Current().GetColor("teal"),
              footDone)
        << "score " << score;
    if (score == 45) Snapshot("collection_event_ladder_focus");
    popup.ForceCloseView();
    RunUntil([] { return false; }, Seconds(1));
  }
}

// The three steps of "How the cup works" are set in one size, in both languages and shapes.
TEST_F(CollectionLeaderboardTest, TheCupsStepsShareOneSizeOfText) {
  for (const auto& [language, size] :
       {std::pair{"en", Screen::kDefaultSize}, std::pair{"es", IVec2{1536, 2048}},
        std::pair{"es", IVec2{1920, 1080}}}) {
    // Size and language are set before the popup is made, so it is laid out for them from the
    // start.
    Screen::Resize(size);
    Terms::Current().SetLanguage(language);
    Showing info(flow, audio, "LeaderboardInfoPopup", [](NavigationLayerView&) {});
    info.AddToFlow().Forget();
    RunUntil([] { return false; }, Seconds(1.5));
    std::vector<float> sizes;
    for (const char* step : {"Win", "Climb", "Claim"}) {
      const Text& title =
          Find(std::string("//Steps/") + step + "/Texts/Title").Object->RequireComponent<Text>();
      // The size the text was really set in, not the one asked for. A long Spanish title that had
      // to shrink would differ from its neighbours or from the 40 expected below.
      sizes.push_back(title.Typeset().Size);
      EXPECT_FALSE(title.Typeset().IsCutShort) << language << " " << step;
    }
    EXPECT_THAT(sizes, testing::Each(sizes.front())) << language;
    EXPECT_FLOAT_EQ(sizes.front(), 40) << language;
    // The width is part of the name because Spanish is drawn in two shapes, 1536 and 1920 wide;
    // without it the second picture would share the first one's name.
    Snapshot(std::string("leaderboard_info_") + language + "_" + std::to_string(size.x));
    info.ForceCloseView();
    RunUntil([] { return false; }, Seconds(1));
  }
  // Language and screen size belong to the whole program, not to the fixture, so they are put back
  // for the tests that follow.
  Terms::Current().SetLanguage("en");
  Screen::Resize(Screen::kDefaultSize);
}

// The welcome popups and the standings in Spanish, on a tablet's shape.
TEST_F(CollectionLeaderboardTest, TheScreensReadInSpanishOnATablet) {
  Screen::Resize({1536, 2048});
  Terms::Current().SetLanguage("es");
  auto competition = Standings(120, {300, 250, 180, 150, 140, 90});
  // Here the settings carry a NameKey beside the Name. The welcome popup shows the translated key,
  // "Caza de fichas", while the main view further down shows the plain Name.
  auto settings = std::make_shared<CollectionGameEventData>(FromJsonText<CollectionGameEventData>(
      R"({"Name": "Tile Hunt", "NameKey": "collection_event_name",
          "DescriptionKey": "collection_event_description",
          "CollectionItem": "TilesPlayed", "RewardLadder": {"Steps": [{"Amount": 10}]}})"));
  auto welcome =
      std::make_shared<CollectionGameEventPopupData>(competition, settings, competition->Player());
  Showing first(flow, audio, "MiniEventWelcomePopup_RiruduZido", [&](NavigationLayerView& view) {
    auto& popup = dynamic_cast<MiniEventWelcomePopupView&>(view);
    popup.SetViewData(welcome);
    // Init comes after SetViewData, so the view has its data by then.
    popup.Init();
  });
  first.AddToFlow().Forget();
  RunUntil([] { return false; }, Seconds(1.5));
  EXPECT_TRUE(SeesText("Caza de fichas"));
  EXPECT_TRUE(SeesText("Jugar"));
  Snapshot("collection_event_welcome_tablet_es");
  // Each popup is closed and given time to leave before the next opens; otherwise the text
  // searches and pictures could take in both.
  first.ForceCloseView();
  RunUntil([] { return false; }, Seconds(1));

  Showing main(flow, audio, "MiniEventView_RiruduZido", [&](NavigationLayerView& view) {
    dynamic_cast<MiniEventView&>(view).SetViewData(welcome);
  });
  main.AddToFlow().Forget();
  RunUntil([] { return false; }, Seconds(1.5));
  // The main popup's title is the event's name as it stands.
  EXPECT_TRUE(SeesText("Tile Hunt"));
  EXPECT_TRUE(SeesText("Gana partidas para reunir fichas"));
  Snapshot("collection_event_main_tablet_es");
  main.ForceCloseView();
  RunUntil([] { return false; }, Seconds(1));

  const auto data = Data(competition);
  auto second = Open(data);
  EXPECT_TRUE(SeesText("Tú") || SeesText(Terms::Current().Translate("general_you")));
  Snapshot("collection_leaderboard_tablet_es");
  second->ForceCloseView();
  RunUntil([] { return false; }, Seconds(1));

  // A second, finished competition is needed for the claim button. It has nine opponents again, so
  // that "Ivy" is the last row and can be checked against the button in this narrower shape.
  auto ended = Standings(120, {300, 250, 180, 150, 140, 90, 60, 20, 0}, CompetitionStage::Finished);
  const auto endedData = Data(ended);
  auto third = Open(endedData);
  Find("//Standings").Object->GetComponent<ScrollView>()->SetFraction(1);
  RunUntil([] { return false; }, Seconds(0.2));
  Snapshot("collection_leaderboard_claim_tablet_es");
  EXPECT_FALSE(Find(By::Text, "Ivy").front().Area.Overlaps(Find("//ClaimButton").Area));
  third->ForceCloseView();
  RunUntil([] { return false; }, Seconds(1));
  Terms::Current().SetLanguage("en");
  Screen::Resize(Screen::kDefaultSize);
}

}  // namespace
}  // namespace tessary
