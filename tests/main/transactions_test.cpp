// Spending and granting in the whole game, against its server.
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/tessary_currency_data.h"
#include "app/shell/statistics/statistics_system.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/transactions/transaction_model.h"
#include "app/shell/transactions/transaction_product.h"
#include "backend/connector/queue/i_queue_executor.h"
#include "backend/services/user/i_user_methods.h"
#include "main/support/game_test.h"
#include "platform/services/reporting/journal.h"
#include "server/areas/wallets.h"

namespace tessary {
namespace {

using server::Fault;
using testing::ElementsAre;

// Starts the game on a server with small, known balances and products, then passes transactions to
// the game's own controller. Held() reads the amount the client believes in and OnServer() the one
// in the server's database, so a test can check that the two agree.
class TransactionsTest : public GameTest {
 protected:
  using Pairs = std::vector<KeyAmountPair>;

  void SetUp() override {
    // The hook must be set before Restart() launches the game, or the first start would not see
    // these balances and products.
    beforeStart = [](Game& game) {
      game.Server()->With([](server::Api& api) {
        api.Content().Patch(
            "commerce/currencies.json",
            ParseJson(
                R"({"Coin": {"start": 100}, "Gem": {"start": 100}, "WildTile": {"start": 0}})"));
        // The kit is paid for in gems, while the gift names a store product and so goes through
        // the store's purchase sheet.
        api.Content().Patch("commerce/products.json", ParseJson(R"({
          "kit": {"price": {"Gem": 40}, "bundle": {"deposit_coin": 5, "timed_wild_tile": 30}},
          "gift": {"storeId": "gems_handful", "bundle": {"deposit_gem": 80, "timed_wild_tile": 60}},
          "gems_handful": null})"));
      });
    };
    Restart();
  }
  void Restart() {
    LaunchAndStartUp();
    Advance(1s);
  }

  ITransactionController& Transactions() { return Service<ITransactionController>(); }
  // A handling moves on only while the game runs, so the game is driven until the task is done and
  // only then is the result read.
  TransactionResult Finish(const Task<TransactionResult>& handling) {
    RunUntil([&] { return handling.IsDone(); });
    return handling.Result();
  }
  TransactionResult Run(TransactionPtr transaction) {
    return Finish(Transactions().HandleTransactionAsync(std::move(transaction)));
  }
  // With the default empty reward the transaction is pure spending.
  static TransactionPtr Exchange(Pairs cost, Pairs reward = {}) {
    return TransactionResourceKeys::Create({"test"}, std::move(cost), std::move(reward));
  }
  TransactionPtr Order(std::string_view product, int amount = 1) {
    return TransactionProduct::Create(
        {"test"}, Service<economy::IPurchasingApi>().GetProductById(product), amount);
  }

  int Held(std::string_view id) { return Service<ICurrencyModelProvider>().Get(id)->GetAmount(); }
  // Looks the balance up in the server's database by the currency's numeric VantorId, so the
  // client's model has no part in the answer.
  std::int64_t OnServer(std::string_view id) {
    const auto currency =
        static_cast<int>(TessaryCurrencyData::Current().GetCurrencyData(id)->VantorId);
    const std::int64_t user = Service<orbell::IQueueExecutor>().UserId;
    return Server().With(
        [&](server::Api& api) { return server::BalanceOf(api.Db(), user, currency); });
  }
  // Gives 0 when there is no period at all. An end time that has already passed gives a negative
  // number.
  double WildMinutesLeft() {
    const auto end = Service<WildTileCurrencyModel>().GetUnlimitedSupplyEndTime();
    return end ? (*end - Clock::UtcNow()).TotalMinutes() : 0;
  }
};

TEST_F(TransactionsTest, EveryCurrencyCanBeGrantedAndSpent) {
  for (const CurrencyModel* model : Service<ICurrencyModelProvider>().Models()) {
    const std::string& id = model->GetCurrencyId();
    const int before = model->GetAmount();
    // A cost of zero must not stop the grant. Granting 7 and then spending 3 leaves 4 more than
    // before, in the model and on the server.
    EXPECT_TRUE(Run(Exchange({{id, 0}}, {{id, 7}})).Success) << id;
    EXPECT_TRUE(Run(Exchange({{id, 3}})).Success) << id;
    EXPECT_EQ(model->GetAmount(), before + 4) << id;
    EXPECT_EQ(OnServer(id), before + 4) << id;
  }
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(TransactionsTest, NoRewardComesWithoutItsPayment) {
  // The cost is one coin more than the wallet holds. The single purchase result belongs to the
  // failed payment, and neither the gems nor the timed tiles follow it.
  const TransactionResult result =
      Run(Exchange({{"Coin", 101}}, {{"Gem", 5}, {"WildTile", 30, "Timed"}}));
  EXPECT_FALSE(result.Success);
  EXPECT_EQ(result.PurchaseResults.size(), 1u);
  EXPECT_EQ(Held("Coin"), 100);
  EXPECT_EQ(OnServer("Gem"), 100);
  EXPECT_EQ(WildMinutesLeft(), 0);

  // The reward is an unknown currency, and the transaction must fail before its one coin is taken.
  EXPECT_FALSE(Run(Exchange({{"Coin", 1}}, {{"Moonbeam", 1}})).Success);
  EXPECT_TRUE(log.Contains("CurrencyData is null for CurrenciesToReceive with id Moonbeam."));
  EXPECT_EQ(OnServer("Coin"), 100);
}

TEST_F(TransactionsTest, EveryCoinSpentOrReceivedIsCounted) {
  // Spent coins add up to 40 + 2 = 42 and received coins to 25. The two are not set off against
  // each other, gems do not count, and the failed spending of 500 leaves no trace.
  EXPECT_TRUE(Run(Exchange({{"Coin", 40}, {"Gem", 3}}, {{"Coin", 25}, {"Gem", 9}})).Success);
  EXPECT_TRUE(Run(Exchange({{"Coin", 2}})).Success);
  EXPECT_FALSE(Run(Exchange({{"Coin", 500}})).Success);
  Advance(2s);
  const auto read = Service<StatisticsSystem>().GetUserStatistics<CurrencyStatsResponse>(
      StatisticsSystem::AllTimeOf(Service<vantor::IUserMethods>().GetUserId()));
  ASSERT_TRUE(RunUntil([&] { return read.Result.IsDone(); }));
  const CurrencyStats stats = read.Result.Result().Stats.at(0);
  EXPECT_EQ(stats.GoldSpent.Value, 42);
  EXPECT_EQ(stats.GoldReceived.Value, 25);
}

TEST_F(TransactionsTest, APredictionCountsTheWholeCost) {
  // Ids that differ only in case name the same currency, so their amounts are added before they
  // are compared with the wallet: 60 + 40 is just covered by 100 coins, but 60 + 60 is not, though
  // each part alone would be. Likewise two kits cost 80 of the 100 gems, and three would cost 120.
  const std::pair<TransactionPtr, bool> cases[] = {{Exchange({{"Coin", 60}, {"coin", 40}}), true},
                                                   {Exchange({{"Coin", 60}, {"coin", 60}}), false},
                                                   {Exchange({{"Moonbeam", 1}}), false},
                                                   {Order("kit", 2), true},
                                                   {Order("kit", 3), false}};
  for (const auto& [transaction, affordable] : cases) {
    EXPECT_EQ(Transactions().PredictTransaction(transaction).Success, affordable);
  }
}

// A bundle whose entry list is empty holds what the product's own wallet holds.
TEST_F(TransactionsTest, AnEmptyBundleHoldsTheProductsWallet) {
  const economy::ProductPtr coin =
      Service<economy::IPurchasingApi>().GetProductById("deposit_coin");
  economy::GenericProductData data;
  data.Id = "empty_bundle";
  data.ServerProduct = coin->ServerProduct();
  // The bundle is now present but has no entries, which is a different state from having no
  // bundle.
  data.ServerProduct.BundleData.emplace();
  const auto transaction = TransactionProduct::Create(
      {"test"}, std::make_shared<economy::GenericProduct>(std::move(data)), 3);
  // Validation runs before the currencies are read. An order of three then has to hold three
  // coins, taken from the wallet of the product.
  Transactions().ValidateTransaction(transaction);
  ASSERT_EQ(transaction->CurrenciesToReceive().size(), 1u);
  EXPECT_EQ(transaction->CurrenciesToReceive().front().CurrencyModel->GetCurrencyId(), "Coin");
  EXPECT_EQ(transaction->CurrenciesToReceive().front().Amount, 3);
}

TEST_F(TransactionsTest, AHandlingTellsInOrderAndOutlastsItsCaller) {
  std::vector<std::string> told;
  Owner caller;
  Service<IReadWriteTransactionModel>().OnTransactionCompleted.Subscribe(
      caller, [&] { told.push_back("completed"); });
  const TransactionCallbacks callbacks{[&](auto&) { told.push_back("predicted"); },
                                       [&](auto&) { told.push_back("actual"); },
                                       [&](auto) { told.push_back("error"); }};
  // A handling that succeeds tells its prediction first, then the model's completed event, then
  // the actual result.
  Finish(Transactions().HandleTransactionAsync(Exchange({{"Coin", 1}}), caller, callbacks));
  // Without a transaction there is nothing to predict, so only the error callback is told.
  Finish(Transactions().HandleTransactionAsync(nullptr, caller, callbacks));
  const auto abandoned = Transactions().HandleTransactionAsync(
      Exchange({{"Coin", 1}}, {{"Gem", 1}}), caller, callbacks);
  // The prediction of the third handling has been told by now, which is why the list ends with it.
  // Ending the owner silences its callbacks and its subscription, but the handling itself runs on
  // and still grants the gem.
  caller.EndLifetime();

  EXPECT_TRUE(Finish(abandoned).Success);
  EXPECT_THAT(told, ElementsAre("predicted", "completed", "actual", "error", "predicted"));
  EXPECT_EQ(OnServer("Gem"), 101);
}

TEST_F(TransactionsTest, ATimedWildTileIsFreeForItsMinutesAcrossARestart) {
  ASSERT_TRUE(Run(Exchange({}, {{"WildTile", 30, "Timed"}})).Success);
  const DateTime granted = Clock::UtcNow();
  Restart();
  // The jump is measured from the moment of the grant, because the restart has used up game time
  // too. At 29 minutes the period still runs and three tiles cost nothing, although the wallet
  // starts with none. Two minutes later the 30 are over.
  Time().Jump(granted + 29min - Clock::UtcNow());
  EXPECT_TRUE(Run(Exchange({{"WildTile", 3}})).Success);
  Time().Jump(2min);
  EXPECT_FALSE(Run(Exchange({{"WildTile", 1}})).Success);
}

TEST_F(TransactionsTest, PeriodsFollowOneAnother) {
  Run(Exchange({}, {{"WildTile", 30, "Timed"}}));
  // Two kits add 60 minutes to the 30 already running, so 45 of the 90 are left after the jump.
  // They also bring 2 * 5 coins, which makes 110.
  EXPECT_TRUE(Run(Order("kit", 2)).Success);
  Time().Jump(45min);
  EXPECT_NEAR(WildMinutesLeft(), 45, 0.1);
  EXPECT_EQ(Held("Coin"), 110);
}

// The player's own cancel is logged but is no crash; a purchase that fails otherwise is one.
TEST_F(TransactionsTest, TheStoresSheetAnswersWhileTheScreenIsLocked) {
  const auto failuresReported = [] {
    return std::ranges::count_if(Journal("crash-reports").Entries(), [](const Json& report) {
      // Only a message that begins with these words counts, hence the comparison with position 0.
      return std::string_view(report.at("message").as_string()).find("Failed transaction") == 0;
    });
  };
  // The handling is kept as a task instead of going through Run(), since it cannot finish until
  // the sheet has been tapped.
  auto handling = Transactions().HandleTransactionAsync(Order("gift"));
  Tap("TestPurchaseSheet//Cancel");
  EXPECT_EQ(Finish(handling).PurchaseResults.at(0).IapError,
            economy::iap::PurchaseError::UserCancelled);
  EXPECT_TRUE(log.Contains("Failed transaction with EconomyEngagementReason test. Error "));
  EXPECT_EQ(failuresReported(), 0);
  EXPECT_FALSE(Run(Exchange({{"Coin", 101}})).Success);
  EXPECT_EQ(failuresReported(), 1);

  handling = Transactions().HandleTransactionAsync(Order("gift"));
  Advance(1s);
  EXPECT_EQ(TextOf("TestPurchaseSheet//Price"), "$0.99");
  Snapshot("test_purchase");
  Tap("TestPurchaseSheet//Buy");
  EXPECT_TRUE(Finish(handling).Success);
  // The cancelled order brought nothing, so the one gift that was bought raises 100 gems to 180.
  EXPECT_EQ(Held("Gem"), 180);
  EXPECT_FALSE(Sees("TestPurchaseSheet"));
}

// The game is torn down while a purchase is under way, once with its request dropped and once with
// the answer dropped. The wallet is kept between the two passes, so the expected gems are 180 and
// then 260.
TEST_F(TransactionsTest, AStorePurchaseThatAKillInterruptsIsGrantedOnce) {
  int purchases = 0;
  for (const Fault fault : {Fault::DropRequest, Fault::DropAnswer}) {
    Server().Script({"commerce/purchase", fault});
    // Counted before the order is made, so that the wait below ends on the new request and not on
    // an earlier one.
    const int sent = Server().RequestCount("commerce/purchase");
    Transactions().HandleTransaction(Order("gift"));
    Tap("TestPurchaseSheet//Buy");
    ASSERT_TRUE(RunUntil([&] { return Server().RequestCount("commerce/purchase") > sent; }));

    Restart();
    // The first restart gives the game its chance to finish the purchase. The second shows that a
    // finished purchase is not granted again.
    Restart();
    ++purchases;
    EXPECT_EQ(Held("Gem"), 100 + 80 * purchases);
    EXPECT_EQ(OnServer("Gem"), 100 + 80 * purchases);
    EXPECT_NEAR(WildMinutesLeft(), 60 * purchases, 2);
  }
}

// A kit costs 40 gems and brings 5 coins and 30 minutes of wild tiles.
TEST_F(TransactionsTest, AnExchangeThatAKillInterruptsIsFinishedOnce) {
  // Gems is the price that a case takes and Coins the reward it brings. Transaction is a function
  // because every case follows restarts, and an order has to look up its product in the game that
  // is running then.
  struct Case {
    std::function<TransactionPtr()> Transaction;  // Made in the game that runs it.
    std::string_view Request;
    Fault Kind;
    int Gems, Coins;
  };
  const auto exchange = [] {
    return Exchange({{"Gem", 10}}, {{"Coin", 50}, {"WildTile", 30, "Timed"}});
  };
  const auto kit = [this] { return Order("kit"); };
  const Case cases[] = {
      {exchange, "commerce/purchase2", Fault::DropRequest, 10, 50},
      {exchange, "commerce/purchase2", Fault::DropAnswer, 10, 50},
      {kit, "commerce/purchaseAndConsumeBundle", Fault::DropRequest, 40, 5},
      {kit, "commerce/purchaseAndConsumeBundle", Fault::DropAnswer, 40, 5},
  };
  // The totals run on through the cases. The prices 10 + 10 + 40 + 40 use up exactly the 100 gems,
  // so a single double charge would leave too few for the rest. Coins end at 210 and the granted
  // minutes at 120.
  int gems = 100, coins = 100, minutes = 0;
  const DateTime began = Clock::UtcNow();  // The periods follow one another from here.
  for (const auto& [transaction, request, fault, price, reward] : cases) {
    Server().Script({std::string(request), fault});
    const int sent = Server().RequestCount(request);
    Transactions().HandleTransaction(transaction());
    // The game is restarted only once the request has gone out, so that the exchange is cut off
    // halfway and not before it began.
    ASSERT_TRUE(RunUntil([&] { return Server().RequestCount(request) > sent; }));

    Restart();
    Restart();
    gems -= price;
    coins += reward;
    minutes += 30;
    EXPECT_EQ(OnServer("Gem"), gems) << request << static_cast<int>(fault);
    EXPECT_EQ(OnServer("Coin"), coins) << request << static_cast<int>(fault);
    EXPECT_EQ(Held("Coin"), coins) << request << static_cast<int>(fault);
    // The time since the start is subtracted because the periods run down while the cases are
    // played. The margin is two minutes.
    EXPECT_NEAR(WildMinutesLeft(), minutes - (Clock::UtcNow() - began).TotalMinutes(), 2)
        << request << static_cast<int>(fault);
  }
}

// Coin appears twice and is summed to 12 at the place of its first entry. Without metadata, timed
// gems can no longer be told from plain ones.
TEST(AmountPairsTest, FlattenSumsEachKeyInOrderAndDropsMetadata) {
  const std::vector<KeyAmountPair> pairs{{"Coin", 5, "x"}, {"Gem", 2, "Timed"}, {"Coin", 7}};
  EXPECT_THAT(AmountPairExtensions::Flatten(pairs),
              ElementsAre(KeyAmountPair{"Coin", 12}, KeyAmountPair{"Gem", 2}));
}

}  // namespace
}  // namespace tessary
