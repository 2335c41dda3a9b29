/*
 * Follows real-money purchases from the payment sheet through the receipt to the gems on the
 * server. A paid receipt stays with the store until the server accepts it, so a failed purchase
 * can finish later without a second payment. Other tests hand receipts straight to the server, or
 * check how the validator repacks them.
 */
#include <gmock/gmock.h>

#include "backend/services/client/vantor_methods.h"
#include "backend/services/commerce/i_commerce_methods.h"
#include "economy/store/receipt_validator.h"
#include "economy/support/economy_test.h"
#include "platform/services/store/test_receipt.h"

namespace tessary::economy {
namespace {

using server::Fault;

class StoreTest : public EconomyTest {
 protected:
  bool IsPending() { return rig.Get<IStore>().GetProduct("gems_handful")->HasReceipt(); }
  // Goes past the store and its sheet, so that a test can send a receipt that no payment made.
  Task<> Present(std::string receipt) {
    auto& commerce = rig.Get<vantor::ICommerceMethods>();
    return commerce.RequestPurchaseProduct2(
        {.Product = *commerce.CommerceData().GetProduct("gems_handful"),
         .Receipt = std::move(receipt)},
        true);
  }
};

TEST_F(StoreTest, APurchaseIsConfirmedOnlyOnceTheServerAcceptsIt) {
  Script(Fault::Fail);
  EXPECT_EQ(Await(rig.Buy("gems_handful")).Error, PurchaseError::IapProductPurchaseError);
  EXPECT_TRUE(IsPending());
  EXPECT_EQ(Agreed(Gem), 100);

  // The receipt kept from the failed try is used: no second sheet is shown, and the 80 gems are
  // added once.
  EXPECT_TRUE(Await(rig.Buy("gems_handful")).Success);
  EXPECT_EQ(rig.SheetsShown, 1) << "the first payment counts";
  EXPECT_FALSE(IsPending());
  EXPECT_EQ(Agreed(Gem), 180);

  const auto history = Await(rig.Get<vantor::ICommerceMethods>().RequestGetPurchaseHistory());
  ASSERT_EQ(history.HistoricPurchases.size(), 1u);
  EXPECT_EQ(history.HistoricPurchases.front().PurchaseCount, 1);
}

TEST_F(StoreTest, TheStoresFailuresComeBackByName) {
  using enum iap::PurchaseError;
  rig.PlayerBuys = false;
  const auto first = rig.Buy("gems_handful");
  // The first purchase is still under way, and it blocks other products too.
  EXPECT_EQ(Await(rig.Buy("gems_pouch")).IapError, AlreadyInProgress);
  EXPECT_EQ(Await(first).Error, PurchaseError::IapPurchaseError);
  EXPECT_EQ(first.Result().IapError, UserCancelled);

  rig.Get<DesktopAppStore>().NextFailure = PurchaseFailureReason::PaymentDeclined;
  EXPECT_EQ(Await(rig.Buy("gems_handful")).IapError, PaymentDeclined);
  rig.PatchProducts(R"({"unlisted": {"storeId": "unlisted"}})");
  EXPECT_EQ(Await(rig.Buy("unlisted")).IapError, ProductNotAvailable);
  EXPECT_EQ(Agreed(Gem), 100);
}

TEST_F(StoreTest, AReceiptThatIsWithTheServerIsNotHandedOutAgain) {
  Script(Fault::DropRequest);
  const auto first = rig.Buy("gems_handful");
  // The payment is made but the request is lost. Waiting for the receipt places the second order
  // between payment and delivery.
  ASSERT_TRUE(RunUntil([&] { return IsPending(); }));
  EXPECT_EQ(Await(rig.Buy("gems_handful")).IapError, iap::PurchaseError::AlreadyInProgress);
  EXPECT_TRUE(Await(first).Success);
}

TEST_F(StoreTest, TheServerHonoursOnlyGenuineReceiptsAndEachOnce) {
  const std::string genuine = TestReceipt{"gems_handful", "1"}.Sign();
  // An empty receipt, a damaged one, and one that is signed but for another product.
  for (const std::string& forged :
       {std::string(), "x" + genuine, TestReceipt{"gems_pouch", "2"}.Sign()}) {
    EXPECT_THROW(Await(Present(forged)), vantor::VantorRequestException);
  }
  Await(Present(genuine));
  // Showing it again is accepted but adds no second 80 gems; from another device, below, it is
  // refused.
  Await(Present(genuine));
  EXPECT_EQ(Agreed(Gem), 180);

  rig.Stop();
  rig.Backend.UseDevice("other");
  rig.Start();
  EXPECT_THROW(Await(Present(genuine)), vantor::VantorRequestException);
}

TEST(ReceiptValidatorTest, RepacksOnlySignedPayloads) {
  const auto validated = [](std::string receipt) {
    return ReceiptValidator::GetProductValidatedReceipt({.Receipt = std::move(receipt)});
  };
  EXPECT_EQ(validated(""), "");
  EXPECT_EQ(validated(R"({"Store": "Other", "Payload": "abc"})"), "abc");
  // The payload is JSON held as text within JSON. Its two parts move to new keys, and the result
  // is encoded as Base64.
  EXPECT_EQ(
      BytesToText(FromBase64(validated(
          R"({"Store": "GooglePlay", "Payload": "{\"json\": \"J\", \"signature\": \"S\"}"})"))),
      R"({"SKPaymentTransactionReceiptSignedData":"J","SKPaymentTransactionReceiptSignature":"S"})");
}

}  // namespace
}  // namespace tessary::economy
