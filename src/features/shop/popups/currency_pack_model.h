// The sale of one pack of a resource for gems, outside any catalogue.
#pragma once

#include "app/meta/shop/currency_pack_shop.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/transactions/transaction_controller.h"

namespace tessary::shop {

class PurchaseCurrencyPackShopModel final : public Owner {
 public:
  PurchaseCurrencyPackShopModel(ICurrencyModelProvider& currencyModelProvider,
                                ITransactionController& transactionController)
      : _transactionController(transactionController),
        _gemCurrency(*currencyModelProvider.Get<GemCurrencyModel>()) {}

  // The others act on the pack last set up.
  void SetupTransaction(const PurchaseCurrencyPackShopViewData& pack);
  std::int64_t GetMiniShopPrice() const;
  bool CanAfford() const;
  // Whether the pack was bought.
  Task<bool> Purchase();

 private:
  ITransactionController& _transactionController;
  const GemCurrencyModel& _gemCurrency;
  TransactionPtr _transaction;
};

}  // namespace tessary::shop
