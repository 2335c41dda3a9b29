// An offer is bought, and the game is killed at a random moment of the purchase, then started
// again on the same data. However often that happens, the server counts each purchase that it
// charged for once, the player holds exactly what those purchases paid and brought, and no more is
// sold than the offer holds.
#include "endurance/expected_errors.h"
#include "endurance/payout_kill_test.h"
#include "server/core/api.h"
#include "server/local_server.h"

namespace tessary {
namespace {

constexpr int kRounds = 4;
constexpr int kCoins = 2000;
constexpr int kPrice = 900;
constexpr int kGemsInside = 40;
constexpr int kItems = 2;

class OfferKillTest : public PayoutKillTest {
 protected:
  // Taps the offer's badge and its buy button, and dies by SIGKILL that many hundredths of a
  // second later. False if the child ended otherwise.
  bool BuyAndGetKilled(int hundredths) {
    return ActAndGetKilled(
        [this] {
          Open();
          WaitForMenu();
          Advance(2s);
          if (Sees("//OfferChestBadge")) {
            Tap("//OfferChestBadge");
            Advance(1s);
            Tap("//Buy");
          }
        },
        hundredths);
  }

  int CountedPurchases() {
    int count = 0;
    Server().With([&](server::Api& api) {
      count = static_cast<int>(api.Db()
                                   .QueryValue("SELECT count FROM offer_purchases WHERE "
                                               "campaign_key = 'weekend_chest:1'")
                                   .value_or(0)
                                   .Int());
    });
    return count;
  }
};

TEST_P(OfferKillTest, AKilledPurchaseIsChargedAndDeliveredOnceOrNotAtAll) {
  OpenAsVeteran(5);
  SetBalance("Coin", kCoins);
  const int gems = Balance("Gem");
  Close();

  for (int round = 1; round <= kRounds && !HasFailure(); ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    ASSERT_TRUE(BuyAndGetKilled(std::uniform_int_distribution(0, 300)(_random)))
        << "the game ended before it was killed";
    Open();
    WaitForMenu();
    ASSERT_TRUE(RunUntil([this] { return WalletDisagreement().empty(); }, kAgreementLimit))
        << WalletDisagreement();
    const int bought = CountedPurchases();
    EXPECT_LE(bought, kItems);
    EXPECT_EQ(Balance("Coin"), kCoins - kPrice * bought);
    EXPECT_EQ(Balance("Gem"), gems + kGemsInside * bought);
    Close();
  }
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, OfferKillTest, testing::Range(1, 3));

// The offer ladder's free first step, killed at a random moment of its claim: after the restart
// the coins it brings are there exactly when the ladder has moved on to its second step.
class LadderKillTest : public OfferKillTest {
 protected:
  LadderKillTest() { flags.Profile = "events"; }

  void OpenTheLadder() {
    Progress().ClearCurrentGame();
    CloseWhatIsOpen();
    if (!RunUntil([this] { return Sees("//OfferLadderBadge"); }, 30s)) return;
    Advance(1s);
    Tap("//OfferLadderBadge");
    Advance(2s);
  }

  bool ClaimAndGetKilled(int hundredths) {
    return ActAndGetKilled(
        [this] {
          Open();
          WaitForMenu();
          Advance(2s);
          OpenTheLadder();
          Tap("//OfferLadderView//Position1//Buy");
        },
        hundredths);
  }
};

TEST_P(LadderKillTest, AKilledClaimOfAStepIsPaidWithTheStepOrNotAtAll) {
  OpenAsVeteran(5);
  const int coins = Balance("Coin");
  Close();
  ASSERT_TRUE(ClaimAndGetKilled(std::uniform_int_distribution(0, 20)(_random)));
  Open();
  WaitForMenu();
  ASSERT_TRUE(RunUntil([this] { return WalletDisagreement().empty(); }, kAgreementLimit))
      << WalletDisagreement();
  Advance(2s);
  OpenTheLadder();
  ASSERT_TRUE(Sees("//OfferLadderView"));
  const bool movedOn = TextOf("//OfferLadderView//Position1//Buy/Price/Price") != "Free";
  EXPECT_EQ(Balance("Coin"), coins + (movedOn ? 100 : 0));
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, LadderKillTest, testing::Range(1, 4));

}  // namespace
}  // namespace tessary
