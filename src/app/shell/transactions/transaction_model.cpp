/*
 * Runs transactions against one context and does what follows a success: coin statistics first,
 * then the event for real-money purchases, then the one for completed transactions. Validation and
 * prediction only call into the transaction; a null one is reported and answered without throwing.
 * A failed execution is logged answer by answer and raises no event. Entries left by an earlier
 * run go straight to the static send, past transaction objects, statistics and events.
 */
#include "app/shell/transactions/transaction_model.h"

#include "app/shell/currencies/currency_models.h"
#include "app/shell/statistics/statistics_records.h"
#include "app/shell/statistics/statistics_system.h"
#include "app/shell/transactions/currency_transactions.h"
#include "foundation/logging/report_error.h"

namespace tessary {
namespace {

// A result that no purchase stands behind.
TransactionResult Unanswered() { return {.PurchaseResults = {economy::PurchaseResult()}}; }

bool ValidateSetup(const TransactionPtr& transaction, std::string_view operation) {
  if (!transaction)
    ReportError(fmt::format("TransactionModel {}: Transaction is null.", operation));
  return transaction != nullptr;
}

// Timed pairs are left out because their amount is minutes: 30 minutes must not count as 30 coins.
bool IsCoin(const CurrencyModelAmountPair& pair) {
  const auto* instance = pair.CurrencyModel ? pair.CurrencyModel->CurrencyInstance() : nullptr;
  return instance && instance->Currency().Id() == "Coin" && !pair.IsTimed();
}

void HandleExceptions(const ITransaction& transaction, const TransactionResult& result) {
  const std::string failed = "Failed transaction with EconomyEngagementReason " +
                             transaction.TransactionTrackingData().EconomyEngagementReason;
  // With no answers the loop below does nothing, so the failure would pass in silence.
  if (result.PurchaseResults.empty()) ReportError(failed + ". No purchase result available.");
  for (const economy::PurchaseResult& answer : result.PurchaseResults) {
    const std::string message =
        fmt::format("{}. Error {} and IAP error {} with {}", failed, EnumName(answer.Error),
                    EnumName(answer.IapError),
                    answer.Exception ? "exception " + MessageOf(answer.Exception)
                                     : "null exception in PurchaseResult.");
    // The player's own cancel is no fault of the game: it is logged, never reported as a crash.
    if (answer.IapError == economy::iap::PurchaseError::UserCancelled)
      CDebug::LogError(message);
    else
      ReportError(message);
  }
}

}  // namespace

bool TransactionModel::ValidateTransaction(const TransactionPtr& transaction) {
  return ValidateSetup(transaction, "ValidateTransaction") && transaction->Setup(_context);
}

TransactionResult TransactionModel::PredictTransaction(const TransactionPtr& transaction) {
  // The lists read below rely on CanAfford having run the transaction's Setup, so it has to come
  // first.
  if (!ValidateSetup(transaction, "PredictTransaction") || !transaction->CanAfford(_context))
    return Unanswered();
  // Success is true, yet the purchase result is a default one: nothing was bought, so it answers
  // nothing.
  return {true, Unanswered().PurchaseResults, transaction->CurrenciesToSpend(),
          transaction->CurrenciesToReceive()};
}

Task<TransactionResult> TransactionModel::ExecuteTransaction(TransactionPtr transaction) {
  if (!ValidateSetup(transaction, "ExecuteTransaction")) co_return Unanswered();
  const TransactionResult result = co_await transaction->Execute(_context);
  if (!result.Success) {
    HandleExceptions(*transaction, result);
    co_return result;
  }

  // The goods have moved: no listener's failure may turn that into a failed transaction.
  UpdateCoinStatistics(result);
  const auto* purchase = dynamic_cast<const IProductTransaction*>(transaction.get());
  // A transaction without a product fails the cast above and gives null here, as does a product
  // that isn't sold for real money.
  if (const auto* iap = purchase ? purchase->Product().AsRealMoney() : nullptr) {
    OnIapPurchaseCompleted.RaiseGuarded(*iap);
  }
  OnTransactionCompleted.RaiseGuarded(result, transaction->TransactionTrackingData());
  co_return result;
}

// Their callers are gone, so no one is told; the goods arrive all the same.
Task<> TransactionModel::FinishInterruptedTransactions() {
  // Unfinished returns a list of its own, so the journal can change while this loop runs. Each
  // entry is awaited to its end before the next is sent.
  for (JournalEntry& entry : _journal.Unfinished()) {
    const auto answers = co_await TransactionBase::CarryOut(_context, std::move(entry));
    for (const economy::PurchaseResult& answer : answers) {
      if (!answer.Success)
        ReportError("An interrupted transaction failed: " + EnumName(answer.Error));
    }
  }
}

void TransactionModel::UpdateCoinStatistics(const TransactionResult& result) const {
  // Makes one record for each coin pair, with the member pointer choosing the field. Spending 100
  // coins and receiving 20 and 30 gives one record with GoldSpent 100 and two with GoldReceived 20
  // and 30.
  const auto commit = [this](const CurrencyModelAmounts& pairs, auto statistic) {
    for (const CurrencyModelAmountPair& pair : pairs) {
      if (!IsCoin(pair)) continue;
      _statistics.CreateAndCommitTransaction<CurrencyStatsTransaction>([&](auto& record) {
        record.*statistic = vantor::StatisticEntry::Create(static_cast<int>(pair.Amount));
      });
    }
  };
  commit(result.SpentResources, &CurrencyStatsTransaction::GoldSpent);
  commit(result.ReceivedResources, &CurrencyStatsTransaction::GoldReceived);
}

}  // namespace tessary
