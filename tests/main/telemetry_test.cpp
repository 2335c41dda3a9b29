// What the whole game tells its server's analytics and the outside attribution service.
#include "app/meta/async_games/async_games_model.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/transactions/transaction_product.h"
#include "features/ads/layer/ads_api.h"
#include "features/telemetry/attribution/adjust_controller.h"
#include "features/telemetry/context/tracking_controller.h"
#include "features/telemetry/context/tracking_ping.h"
#include "main/support/puzzle_test.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/services/adverts/desktop_ad_network.h"
#include "platform/services/reporting/analytics_service.h"
#include "platform/services/reporting/desktop_attribution_service.h"
#include "server/areas/analytics.h"
#include "tracking/events/tracking_api.h"

namespace tessary::telemetry {
namespace {

using namespace testing;
using Names = std::vector<std::string>;
using Variables = std::map<std::string, std::string>;

// Matches a payload that holds at least these pairs, so a test names the variables it cares about
// and ignores the rest.
auto Has(Variables expected) { return IsSupersetOf(expected); }

class TelemetryTest : public puzzle::PuzzleTest {
 protected:
  // Makes logged errors part of each test's result: none are accepted unless the test says how
  // many. This runs before the destructor closes the game, so errors logged during that closing
  // are not counted.
  void TearDown() override { EXPECT_THAT(log.Errors(), SizeIs(expectedErrors)); }

  std::vector<server::AnalyticsEvent> OnServer() {
    return Server().With([](server::Api& api) { return server::ReadAnalyticsEvents(api.Db()); });
  }
  // Events travel in batches, each sent by a later event.
  void WaitForNextBatch() {
    // The count is taken first, then the jump lets the batch fall due and the extra event sends
    // it. A failed assertion here leaves this helper only; the test itself goes on.
    const std::size_t before = OnServer().size();
    Time().Jump(1min);
    tracking::TrackingApi::Trackmagic({"flush"});
    ASSERT_TRUE(RunUntil([&] { return OnServer().size() > before; }));
  }
  // Returns the payloads of one name in the order of the server's list, but checks the events of
  // other names as well: one with invalid variables fails the test whichever name was asked for.
  std::vector<Variables> Arrived(std::string_view name) {
    std::vector<Variables> payloads;
    for (const auto& event : OnServer()) {
      EXPECT_FALSE(event.Variables.contains("invalidVariables"))
          << event.Name << ": " << event.Variables.at("invalidVariables");
      if (event.Name == name) payloads.push_back(event.Variables);
    }
    return payloads;
  }
  // Handling needs frames to get on, so this runs them until the transaction is done. It does not
  // suit a transaction that waits for a tap.
  void Transact(TransactionPtr transaction) {
    const auto handling = Service<ITransactionController>().HandleTransactionAsync(transaction);
    RunUntil([&] { return handling.IsDone(); });
    EXPECT_TRUE(handling.Result().Success);
  }
  // Entries without that member are left out, so the positions in two columns need not belong to
  // the same entry. The member has to be a string.
  static Names Column(const Journal& journal, std::string_view member) {
    Names values;
    for (const Json& entry : journal.Entries()) {
      if (const Json* value = entry.as_object().if_contains(member))
        values.emplace_back(value->as_string());
    }
    return values;
  }
  const Journal& Attribution() { return Service<DesktopAttributionService>().Events(); }
  const Journal& Analytics() { return Service<DesktopAnalyticsService>().Events(); }

  std::size_t expectedErrors = 0;
};

TEST_F(TelemetryTest, TheLaunchArrivesFirstAndThenAPingEveryThirtySeconds) {
  LaunchAndStartUp();
  // Asks for the settings once more after start-up. A second launch event or a second series of
  // pings caused by that would break the exact order expected below.
  Service<vantor::ICommonMethods>().RequestGetSettings().Forget();
  Advance(100s);
  WaitForNextBatch();

  Names order;
  for (const auto& event : OnServer()) {
    if (event.Name == "app_launch" || event.Name == "ping") order.push_back(event.Name);
  }
  // With 30 seconds between them and the first at the start, four pings fit into 100 seconds: at
  // 0, 30, 60 and 90.
  EXPECT_THAT(order, ElementsAre("app_launch", "ping", "ping", "ping", "ping"));
  EXPECT_THAT(Arrived("ping").back(), Has({{"ping_interval", "30"}, {"core_level", "0"}}));
  EXPECT_TRUE(Arrived("ping").back().contains("primary_currency_balance"));

  // One ping, on an object of its own that outlives the scene; destroying that ends the pings.
  const auto pings = World::Current().FindComponents<TrackingPing>();
  ASSERT_THAT(pings, SizeIs(1));
  EXPECT_EQ(pings[0]->Object().Name(), "TrackingPing");
  pings[0]->Object().Destroy();
  const std::size_t sent = Arrived("ping").size();
  // Long enough for three more pings if something still sent them.
  Advance(100s);
  WaitForNextBatch();
  EXPECT_THAT(Arrived("ping"), SizeIs(sent));
}

TEST_F(TelemetryTest, AnEventThatIsSwitchedOffDoesNotArrive) {
  PatchSetting("TrackingSettings",
               R"({"TrackingEventStatus": [{"TrackingEvent": "ping", "Enabled": false}]})");
  LaunchAndStartUp();
  // Longer than one interval of 30 seconds, so a ping would have been due.
  Advance(40s);
  WaitForNextBatch();
  // The launch event shows that a batch did arrive; without it, the absence of pings would prove
  // nothing.
  EXPECT_THAT(Arrived("app_launch"), SizeIs(1));
  EXPECT_THAT(Arrived("ping"), IsEmpty());
}

TEST_F(TelemetryTest, TransactionsAreReportedOneUnitAtATime) {
  LaunchAndStartUp();
  // A gift spends nothing, so its entries can be reported one by one: 70 coins and 2 swaps become
  // an event each. The timed entry is expected to yield none.
  Transact(TransactionResourceKeys::Receive({"gift"},
                                            {{"Coin", 70}, {"Swap", 2}, {"WildTile", 5, "Timed"}}));
  Transact(TransactionResourceKeys::Create({"trade"}, {{"Coin", 50}}, {{"Hint", 3}}));
  // One price for two different goods does not come down to a single pair of units. No engagement
  // is expected from it, and the test counts on one logged error.
  Transact(TransactionResourceKeys::Create({"bundle"}, {{"Coin", 1}}, {{"Hint", 1}, {"Swap", 1}}));
  expectedErrors = 1;
  Service<IEconomyTracking>().TrackRewardedVideoShown("restore_streak");
  Service<IEconomyTracking>().TrackEconomyPrecursor("free_hint", std::nullopt);
  WaitForNextBatch();

  // The precursor was given no type of engagement, and its reason stands in for it. It travels
  // under a name of its own and so stays out of the engagements below.
  EXPECT_THAT(
      Arrived("economy_precursor"),
      ElementsAre(Has({{"econ_reason", "free_hint"}, {"econ_type_of_engagement", "free_hint"}})));

  // Exactly four events in the order of the calls: two from the gift, one from the trade of 50
  // coins for hints, and one from the video, which counts as a price of one unit. A fifth would
  // fail the match.
  EXPECT_THAT(Arrived("economy_engagement"), ElementsAre(Has({{"econ_reason", "gift"},
                                                              {"econ_received_units", "coin"},
                                                              {"econ_received_amounts", "70"},
                                                              {"econ_spent_amount", "0"}}),
                                                         Has({{"econ_reason", "gift"},
                                                              {"econ_received_units", "swap"},
                                                              {"econ_received_amounts", "2"}}),
                                                         Has({{"econ_spent_unit", "coin"},
                                                              {"econ_spent_amount", "50"},
                                                              {"econ_received_units", "hint"}}),
                                                         Has({{"econ_reason", "restore_streak"},
                                                              {"econ_spent_unit", "video"},
                                                              {"econ_spent_amount", "1"}})));
}

TEST_F(TelemetryTest, TheBotsDifficultyIsThatOfTheRunningGameEvenAfterASettingsRefresh) {
  OpenGame(ReadFileText(InstallPaths::Assets() / "Boards/board_0.json"));
  // Put into the running puzzle's input after the game has opened, so that the value 3 can come
  // from nowhere but this game.
  auto difficulty = std::make_shared<DifficultySettings>();
  difficulty->Modifiers = {3};
  Service<puzzle::CoreInput>().DifficultySettings = difficulty;
  for (int turn = 0; turn < 2; ++turn) {
    WaitForMyTurn();
    PlaceTiles();
    EndTurn();
    // Refreshing after each turn gives new settings the chance to displace the game's own
    // difficulty, which is what the checks below would notice.
    const Task<> refresh = Service<vantor::ICommonMethods>().RequestGetSettings();
    RunUntil([&] { return refresh.IsDone(); });
  }
  // Once the turn is back with the player, the bot has answered the second turn as well.
  WaitForMyTurn();

  const auto& context = Service<TrackingController>();
  EXPECT_EQ(context.GetGame_difficulty(), 3);
  EXPECT_EQ(context.GetGame_difficulty_display(), "Easy");
  EXPECT_EQ(context.GetGame_difficulty_display_reason(), "Modifier");
  // Names and amounts are two lists in the same order, so the leading 3 belongs to Base. Only the
  // beginnings are compared, which leaves room for more components.
  EXPECT_THAT(context.GetGame_difficulty_components(),
              StartsWith("Base,Streak,Boosters,AllTilesUsed,BotScoreRandomModifier"));
  EXPECT_THAT(context.GetGame_difficulty_components_amounts(), StartsWith("3,"));
}

TEST_F(TelemetryTest, AsynchronousGamesAreCountedWithoutAWriteAndNameTheGame) {
  // Set before the launch, which reads the flags.
  flags.Profile = "async";
  LaunchAndStartUp();
  auto& context = Service<TrackingController>();
  auto& store = Service<AsyncGameModelPersistenceController>();
  // Starts from an empty store, so the counts below come from the games made here and not from the
  // profile.
  store.ResetStorage();
  using enum AsyncGameModel::State;
  // More finished games than a cull would keep.
  std::vector states(20, GameOver);
  // Five unfinished games join the twenty finished ones, 25 in all. Three of these five are
  // expected to count as active.
  states.insert(states.end(), {PlayerTurn, PlayerTurn, BotTurn, NewInvite, NewPlayerInitiated});
  for (const auto state : states) {
    const auto game = std::make_shared<AsyncGameModel>();
    game->Init(store.GetIndex(), "en_US", "1234", "bot", "Bot", state);
    store.SaveAsyncGame(game, false);
  }
  EXPECT_EQ(context.GetActive_games(), 3);
  // All 25 have to be there after the count: had counting culled finished games and saved the
  // result, fewer would load.
  EXPECT_THAT(store.LoadAll(), SizeIs(states.size()));

  Service<IGameTrackingController>().SetInCore(true);
  const AsyncGamePtr current = store.LoadAll().back();
  current->TrackingRound = 3;
  context.SetCurrentAsyncGame(current);
  context.SetGameStartCodeTrackingValue(std::nullopt);
  // The round's id joins the game's id and the round number, with a space before the number:
  // "1234" and 3 give "1234_ 3".
  EXPECT_EQ(context.GetRound_id(), "1234_ 3");
  // A start code that was set to nothing reads differently from one that was reset: "not_defined"
  // here, an empty string after the reset below.
  EXPECT_EQ(context.GetGame_start_code(), "not_defined");
  context.ResetAsyncTrackingValues();
  EXPECT_EQ(context.GetGame_id(), "");
  EXPECT_EQ(context.GetRound_id(), "-1");
  EXPECT_EQ(context.GetGame_start_code(), "");
}

// Four rules tell the conditions apart. The first fires on exactly the second tutorial, in spite
// of its minimum of 5; the second has no tokens and sends nothing; the third takes wins from 2 to
// 3; the fourth depends on the player's age in the game. The journals are read after the third
// launch, yet hold what the second run sent.
TEST_F(TelemetryTest, AttributionRulesMatchCountsValuesAndAge) {
  PatchSetting("UserAcquisitionConfig", R"({"Events": [
    {"Trigger": 1, "PreciseValue": 2, "MinRangeValue": 5, "Tokens": {"AdjustAndroid": "second", "Firebase": "again"}},
    {"Trigger": 1},
    {"Trigger": 3, "MinRangeValue": 2, "MaxRangeValue": 3, "Tokens": {"AdjustAndroid": "few_wins"}},
    {"Trigger": 3, "MaxDSR": 1, "Tokens": {"AdjustIOS": "elsewhere", "Firebase": "early_win"}}]})");
  // One completion per launch, so the count reaches 2 only if it is kept across restarts. The
  // third completion must not fire the rule again.
  for (int run = 0; run < 3; ++run) {
    LaunchAndStartUp();
    Advance(1s);
    Service<puzzle::ITutorialAttribution>().TutorialCompleted();
  }
  // Falls below the range of 2 to 3 but within the age limit of 1, so it yields "early_win" and no
  // "few_wins".
  Service<CoreMetaProgressionUserStateModel>().SetWonLevels(1);
  // Two days put the player past the age limit: of the wins that follow, 2 and 3 yield "few_wins",
  // 4 lies beyond the range, and none yields "early_win".
  Time().Jump(48h);
  for (const int wins : {2, 3, 4}) Service<CoreMetaProgressionUserStateModel>().SetWonLevels(wins);

  // The token for iOS does not turn up in either journal; the Android ones go to attribution and
  // the Firebase ones to analytics.
  EXPECT_THAT(Column(Attribution(), "token"), ElementsAre("second", "few_wins", "few_wins"));
  EXPECT_THAT(Column(Analytics(), "event"), ElementsAre("again", "early_win"));
}

TEST_F(TelemetryTest, APurchaseIsAttributedWithItsRevenueAndTransaction) {
  PatchSetting("UserAcquisitionConfig",
               R"({"Events": [{"Trigger": 2, "Tokens": {"AdjustAndroid": "paid"}}]})");
  LaunchAndStartUp();
  Advance(1s);
  // Started without waiting for its end, because the purchase stays open until the sheet's button
  // is tapped below.
  Service<ITransactionController>().HandleTransaction(TransactionProduct::Create(
      {"shop"}, Service<economy::IPurchasingApi>().GetProductById("gems_handful"), 1));
  Tap("TestPurchaseSheet//Buy");
  // The attribution follows the purchase some frames later, so the test waits for the token before
  // it reads the other columns.
  ASSERT_TRUE(RunUntil([&] { return !Column(Attribution(), "token").empty(); }));
  EXPECT_THAT(Column(Attribution(), "currency"), ElementsAre("USD"));
  EXPECT_THAT(Column(Attribution(), "transactionId"), ElementsAre(Not(IsEmpty())));
}

TEST_F(TelemetryTest, AdvertsAreAttributedOnceSetUpAndTheirRevenueIsReported) {
  PatchSetting("UserAcquisitionConfig", R"({"Events": [
    {"Trigger": 4, "Tokens": {"AdjustAndroid": "rewarded"}},
    {"Trigger": 6, "PreciseValue": 2, "Tokens": {"AdjustAndroid": "second_interstitial"}}]})");
  LaunchAndStartUp();
  auto& adverts = Service<ads::IAdsApi>();
  // Both kinds have to be loaded, not just the network set up, before the first one is shown.
  ASSERT_TRUE(RunUntil([&] {
    return adverts.Initialized() && adverts.IsRewardedAdAvailable() &&
           adverts.IsInterstitialAdAvailable();
  }));
  // Shows one advert from start to finish. It waits for the kind to be available again first,
  // since an earlier showing may have used up the loaded one, and closes the advert a second after
  // its full length has run.
  const auto watch = [&](bool rewarded) {
    ASSERT_TRUE(RunUntil([&] {
      return rewarded ? adverts.IsRewardedAdAvailable() : adverts.IsInterstitialAdAvailable();
    }));
    if (rewarded) {
      adverts.ShowRewardedVideo("TestVideo", false);
    } else {
      adverts.ShowInterstitial("TestBreak", false);
    }
    WaitFor("TestAdvert");
    Advance(DesktopAdNetwork::kAdvertLength + 1s);
    Tap("TestAdvert//Close");
    WaitUntilGone("TestAdvert");
  };
  watch(true);
  // Two interstitials, because the rule asks for a count of exactly 2: the first sends no token,
  // the second does. The rewarded rule has no condition and fires at once.
  watch(false);
  watch(false);

  EXPECT_THAT(Column(Attribution(), "token"), ElementsAre("rewarded", "second_interstitial"));
  std::vector<Json> impressions;
  // The journal holds other analytics events too, so the impressions are picked out by name. Three
  // adverts were watched, and three are expected.
  for (const Json& entry : Analytics().Entries()) {
    if (entry.at("event") == "custom_ad_impression") impressions.push_back(entry.at("parameters"));
  }
  ASSERT_THAT(impressions, SizeIs(3));
  // Entries stand in the order they were reported, so this is the rewarded video, whose format is
  // the name it was shown under.
  const JsonObject& first = impressions[0].as_object();
  EXPECT_EQ(first.at("ad_format"), "TestVideo");
  EXPECT_EQ(first.at("currency"), "USD");
  EXPECT_GT(first.at("value").as_double(), 0);
  EXPECT_FALSE(first.at("ad_source").as_string().empty());
  EXPECT_EQ(first.at("ad_platform"), first.at("ad_unit_name"));
}

TEST_F(TelemetryTest, AControllerGoneBeforeTheAdvertsAreSetUpLeavesThemAlone) {
  // Launched without starting up, so that the adverts are not set up yet; the assertion below
  // makes sure of it.
  Launch();
  auto& adverts = Service<ads::IAdsApi>();
  ASSERT_FALSE(adverts.Initialized());
  // Builds a second controller beside the game's own and destroys it at once. If it left anything
  // behind that waits for the adverts, the video shown later would run into it.
  MakeOwned<AdjustController>(
      Service<UserAcquisitionConfig>(), Service<vantor::IVantor>(),
      Service<IReadOnlyTransactionModel>(), Service<vantor::ICommonMethods>(), adverts,
      Service<CoreMetaProgressionUserStateModel>(), Service<ApplicationUserStateModel>(),
      Service<UserAcquisitionPersistenceController>(), Service<IAttributionService>())
      .reset();
  ASSERT_TRUE(StartUp());
  ASSERT_TRUE(RunUntil([&] { return adverts.Initialized() && adverts.IsRewardedAdAvailable(); }));
  adverts.ShowRewardedVideo("TestVideo", false);
  WaitFor("TestAdvert");
  Advance(DesktopAdNetwork::kAdvertLength + 1s);
  Tap("TestAdvert//Close");
  WaitUntilGone("TestAdvert");
  // The count of 1 comes from the game's own controller. A leftover of the destroyed one could
  // have counted the same video a second time.
  EXPECT_EQ(
      Service<UserAcquisitionPersistenceController>().Get().GetValue("AdjustEvent_RewardedVideo"),
      1);
}

}  // namespace
}  // namespace tessary::telemetry
