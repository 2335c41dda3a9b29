/*
 * Turns a pack into a transaction that spends gems and grants the resource, then prices, checks
 * and buys through that same transaction. SetupTransaction must come first, as the other methods
 * dereference what it stores.
 */
#include "features/shop/popups/currency_pack_model.h"

#include "app/shell/transactions/currency_transactions.h"

namespace tessary::shop {

// The pack's price is per unit: 5 units at 3 gems each cost 15.
void PurchaseCurrencyPackShopModel::SetupTransaction(const PurchaseCurrencyPackShopViewData& pack) {
  const std::int64_t price = economy::CheckedProduct(pack.ProductPrice, pack.ProductAmount);
  _transaction = TransactionResourceKeys::Create({pack.TrackingReason},
                                                 {{_gemCurrency.GetCurrencyId(), price}},
                                                 {{pack.ResourceTypeId, pack.ProductAmount}});
  _transactionController.ValidateTransaction(_transaction);
}

// Summed from the transaction and not from the pack, so that the price shown cannot differ from
// the one charged.
std::int64_t PurchaseCurrencyPackShopModel::GetMiniShopPrice() const {
  std::int64_t price = 0;
  for (const auto& cost : _transaction->CurrenciesToSpend()) price += cost.Amount;
  return price;
}

bool PurchaseCurrencyPackShopModel::CanAfford() const {
  return _transactionController.PredictTransaction(_transaction).Success;
}

Task<bool> PurchaseCurrencyPackShopModel::Purchase() {
  co_return (co_await _transactionController.HandleTransactionAsync(_transaction)).Success;
}

}  // namespace tessary::shop
