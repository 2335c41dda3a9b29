/*
 * Sends a transaction's purchases to the purchasing API and grants minutes of unlimited supply
 * once they all went through. A concrete transaction can split its two currency lists first, so
 * that units go one way and minutes the other. It then either calls the API itself and hands the
 * minutes over, or packs both into a journal entry for the static path, which needs no transaction
 * object and so can also replay an entry of an earlier run. Both ways label purchases through the
 * same tracking variables.
 */
#include "app/shell/transactions/transaction_base.h"

#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/currency_models.h"
#include "app/shell/currencies/purchasing_extensions.h"
#include "economy/purchasing/purchasing_api.h"
#include "foundation/logging/report_error.h"
#include "platform/core/math/rounding.h"
#include "tracking/events/tracking_parameters.h"

namespace tessary {
namespace {

std::string WalletIdOf(const CurrencyModel* model) {
  return model && model->CurrencyInstance() ? model->CurrencyInstance()->Currency().Id() : "";
}

// A missing balance becomes empty text, so it can't be mistaken for a balance of 0.
std::string TextOf(std::optional<int> number) { return number ? std::to_string(*number) : ""; }

}  // namespace

TransactionBase::TimedSplit TransactionBase::SplitTimedCurrencies() const {
  TimedSplit split;
  for (const CurrencyModelAmountPair& pair : _currenciesToSpend) {
    const auto* timed = dynamic_cast<TimedCurrencyModel*>(pair.CurrencyModel);
    // Only a timed currency whose supply is unlimited right now is dropped; a null model fails the
    // cast and stays in the list.
    if (!timed || !timed->HasUnlimitedSupply()) split.ToSpend.push_back(pair);
  }
  for (const CurrencyModelAmountPair& pair : _currenciesToReceive) {
    if (!pair.IsTimed()) {
      split.ToReceive.push_back(pair);
    } else if (auto* timed = dynamic_cast<TimedCurrencyModel*>(pair.CurrencyModel)) {
      split.Timed.emplace_back(timed, pair.Amount);
    } else {
      // Reported and left out: the pair lands in neither ToReceive nor Timed.
      ReportError("Currency " + WalletIdOf(pair.CurrencyModel) +
                  " is not of type TimedCurrencyModel");
    }
  }
  return split;
}

void TransactionBase::HandleTimedCurrencies(const TimedMinutes& timed,
                                            std::string_view trackingReason) {
  for (const auto& [model, minutes] : timed) {
    model->AddUnlimitedSupplyMinutes(SaturatingCast<int>(static_cast<double>(minutes)),
                                     trackingReason);
  }
}

orbell::TrackVars TransactionBase::GetTrackVars(std::string_view reason,
                                                const TransactionContext& context) {
  orbell::TrackVars variables;
  variables.Add("econ_reason", reason);
  // Without tracking in the context, the reason is the only variable set here.
  if (const auto* tracking = context.Tracking) {
    variables.Add("core_level", tracking->GetCore_level())
        .Add("progression", tracking->GetProgression())
        .Add("game_id", tracking->GetGame_id())
        .Add("location", tracking->GetLocation())
        .Add("primary_currency_balance", TextOf(tracking->GetPrimary_currency_balance()))
        .Add("secondary_currency_balance", TextOf(tracking->GetSecondary_currency_balance()))
        .Add("round_id", tracking->GetRound_id());
  }
  return variables;
}

Task<std::vector<economy::PurchaseResult>> TransactionBase::CarryOut(TransactionContext context,
                                                                     JournalEntry entry) {
  // An entry with a single kind of step has nothing waiting on another, so it skips the journal.
  TransactionJournal* journal = entry.NeedsKeeping() ? context.Journal : nullptr;
  if (journal) journal->Begin(entry);

  std::vector<economy::PurchaseResult> answers;
  // Consumptions first, deposits second. Spending 100 coins for 5 gems sends the 100 in the first
  // pass, and the 5 only if that succeeded. With no consumptions the first pass is empty, which
  // all_of takes as success, and the deposits follow.
  for (const bool deposits : {false, true}) {
    std::vector<Task<economy::PurchaseResult>> operations;
    for (const JournalPurchase& purchase : entry.Purchases) {
      if (purchase.Deposit != deposits) continue;
      orbell::TrackVars variables = GetTrackVars(entry.Reason, context);
      variables.Add(std::string(economy::PurchasingApi::kEconomyTransactionIdKey),
                    purchase.TransactionId);
      if (!purchase.Product.empty()) {
        operations.push_back(context.PurchasingApi.Purchase(purchase.Product, purchase.Amount,
                                                            std::move(variables)));
        continue;
      }
      const auto move = deposits ? &IPurchasingExtensions::DepositCurrency
                                 : &IPurchasingExtensions::ConsumeCurrency;
      operations.push_back(
          move(context.PurchasingApi, purchase.CurrencyId, purchase.Amount, std::move(variables)));
    }
    for (const auto& operation : operations) answers.push_back(co_await operation);
    if (!std::ranges::all_of(answers, &economy::PurchaseResult::Success)) break;
  }

  // What went through stays done: nothing is taken back, and nothing is tried again.
  if (std::ranges::all_of(answers, &economy::PurchaseResult::Success)) {
    TimedMinutes timed;
    for (const auto& [currencyId, minutes] : entry.Minutes) {
      if (auto* model = context.CurrencyModelProvider.GetTimedCurrency(currencyId))
        timed.emplace_back(model, minutes);
    }
    HandleTimedCurrencies(timed, entry.MinutesReason.empty() ? entry.Reason : entry.MinutesReason);
  }
  // Reached after a refusal too, so a refused entry isn't sent again in the next run. If awaiting
  // a purchase throws, this is skipped and the entry stays in the journal.
  if (journal) journal->End(entry.Id);
  co_return answers;
}

}  // namespace tessary
