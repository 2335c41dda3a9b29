// Transactions that move currencies. Rewards are granted only once every cost has been paid.
//
//   transactions.HandleTransaction(TransactionResourceKeys::Spend({"hint"}, {{"Hint", 1}}));
//   co_await transactions.HandleTransactionAsync(
//       TransactionResourceKeys::Receive({"gift"}, {{"Coin", 50}, {"WildTile", 30, "Timed"}}));
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/shell/transactions/transaction_base.h"

namespace tessary {

class TransactionResourceKeys : public TransactionBase {
 public:
  using Pairs = std::vector<KeyAmountPair>;

  TransactionResourceKeys(tessary::TransactionTrackingData trackingData, Pairs toSpend,
                          Pairs toReceive)
      : TransactionBase(std::move(trackingData)),
        _resourceKeysToSpend(std::move(toSpend)),
        _resourceKeysToReceive(std::move(toReceive)) {}

  static TransactionPtr Create(tessary::TransactionTrackingData trackingData, Pairs toSpend,
                               Pairs toReceive);
  static TransactionPtr Spend(tessary::TransactionTrackingData trackingData, Pairs pairs) {
    return Create(std::move(trackingData), std::move(pairs), {});
  }
  static TransactionPtr Receive(tessary::TransactionTrackingData trackingData, Pairs pairs) {
    return Create(std::move(trackingData), {}, std::move(pairs));
  }

  bool EnableScreenLock() const final { return false; }
  bool Setup(const TransactionContext& context) final;
  bool CanAfford(const TransactionContext& context) final;
  Task<TransactionResult> Execute(TransactionContext context) final;

 private:
  // The failure for the first key that names no currency of the table.
  std::optional<economy::PurchaseResult> ValidateCurrenciesData() const;

  Pairs _resourceKeysToSpend, _resourceKeysToReceive;
};

// The same, for callers that hold the economy's currencies.
class TransactionResources final : public TransactionResourceKeys {
 public:
  using Resources = std::vector<ResourceAmountPair>;

  TransactionResources(tessary::TransactionTrackingData trackingData, const Resources& toSpend,
                       const Resources& toReceive);

  static TransactionPtr Create(tessary::TransactionTrackingData trackingData,
                               const Resources& toSpend, const Resources& toReceive) {
    return std::make_shared<TransactionResources>(std::move(trackingData), toSpend, toReceive);
  }
};

}  // namespace tessary
