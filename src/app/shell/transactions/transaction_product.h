// Buys a product of the shop, for currencies or in the app store.
#pragma once

#include <memory>
#include <string>

#include "app/shell/transactions/transaction_base.h"

namespace tessary {

// Ties one product and an amount to the shared handling of transactions. Setup fills the currency
// lists, and both CanAfford and Execute call it themselves, so neither depends on an earlier
// validation. The product is fixed at construction, where null is refused, so the accessors
// dereference it unchecked.
class TransactionProduct final : public TransactionBase, public IProductTransaction {
 public:
  // The config of a bundle's entry that grants minutes instead of units.
  struct TimedProductConfig {
    // Empty when the entry grants units; otherwise the entry's amount is a number of minutes of
    // this currency.
    std::string Currency;
    std::string MetaData;

    void Describe(Fields& f) { f("Currency", Currency)("MetaData", MetaData); }
  };

  TransactionProduct(tessary::TransactionTrackingData trackingData, economy::ProductPtr product,
                     int amount = 1);

  static TransactionPtr Create(tessary::TransactionTrackingData trackingData,
                               economy::ProductPtr product, int amount = 1) {
    return std::make_shared<TransactionProduct>(std::move(trackingData), std::move(product),
                                                amount);
  }

  const economy::IProduct& Product() const override { return *_product; }
  const economy::ProductPtr& SharedProduct() const { return _product; }
  bool EnableScreenLock() const override { return _product->AsRealMoney() != nullptr; }
  bool Setup(const TransactionContext& context) override;
  bool CanAfford(const TransactionContext& context) override;
  Task<TransactionResult> Execute(TransactionContext context) override;

 private:
  CurrencyModelAmounts ContentOf(const TransactionContext& context) const;

  economy::ProductPtr _product;
  // Multiplies both price and content: 2 of a product that costs 100 coins and holds 5 gems cost
  // 200 and bring 10.
  int _amount;
};

}  // namespace tessary
