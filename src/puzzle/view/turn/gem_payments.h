// Pays for something in the middle of a game: at once, without waiting for the server.
#pragma once

#include "app/meta/shop/shop_popup.h"
#include "app/shell/transactions/transaction_controller.h"

namespace tessary::puzzle {

class GemPayments {
 public:
  GemPayments(ITransactionController& transactions, IShopPopup* shop)
      : _transactions(transactions), _shop(shop) {}

  // False, with nothing spent, when the player has too few gems.
  bool TryPay(int price, TransactionTrackingData tracking);
  // Ends when the shop has closed.
  Task<> OpenShop();

 private:
  ITransactionController& _transactions;
  IShopPopup* _shop;
};

}  // namespace tessary::puzzle
