/*
 * Turns lists of currency keys and amounts into one journal entry and carries it out. Setup
 * resolves the keys to models, ValidateCurrenciesData stops at an unknown one, and Execute splits
 * off the timed amounts before building the entry. CanAfford and Execute each call Setup
 * themselves, so neither depends on the other having run. TransactionResources only converts its
 * pairs to keys and then takes the same path.
 */
#include "app/shell/transactions/currency_transactions.h"

#include <algorithm>

#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/currency_models.h"
#include "app/shell/currencies/purchasing_extensions.h"
#include "app/shell/currencies/tessary_currency_data.h"
#include "economy/purchasing/purchasing_api.h"
#include "platform/core/random/guid.h"

namespace tessary {
namespace {

using economy::PurchaseResult;

std::string NewTransactionId() { return Guid::NewGuid().ToString(); }

// The lists are matched by position: resolved[i] must come from keys[i], whose key names the
// culprit when there is no model.
std::optional<PurchaseResult> FirstUnknown(std::string_view list,
                                           const std::vector<KeyAmountPair>& keys,
                                           const CurrencyModelAmounts& resolved) {
  for (std::size_t i = 0; i < resolved.size(); ++i) {
    const CurrencyModel* model = resolved[i].CurrencyModel;
    if (model && TessaryCurrencyData::Current().GetCurrencyData(model->GetCurrencyId())) continue;
    return PurchaseResult::Misconfigured(fmt::format("CurrencyData is null for {} with id {}.",
                                                     list,
                                                     model ? model->GetCurrencyId() : keys[i].Key));
  }
  return std::nullopt;
}

}  // namespace

TransactionPtr TransactionResourceKeys::Create(tessary::TransactionTrackingData trackingData,
                                               Pairs toSpend, Pairs toReceive) {
  return std::make_shared<TransactionResourceKeys>(std::move(trackingData), std::move(toSpend),
                                                   std::move(toReceive));
}

bool TransactionResourceKeys::Setup(const TransactionContext& context) {
  const auto resolve = [&](const Pairs& keys, CurrencyModelAmounts& resolved) {
    // Equal sizes mean the list is already resolved, so repeated calls do no further work. An
    // empty list matches from the start.
    if (keys.size() == resolved.size()) return;
    resolved =
        AmountPairExtensions::ConvertListToCurrencyModelAmount(keys, context.CurrencyModelProvider);
  };
  resolve(_resourceKeysToSpend, _currenciesToSpend);
  resolve(_resourceKeysToReceive, _currenciesToReceive);
  // Unknown keys do not fail here; the callers find them through ValidateCurrenciesData.
  return true;
}

bool TransactionResourceKeys::CanAfford(const TransactionContext& context) {
  Setup(context);
  // Validation has to come first, because the check below takes each model by reference and a key
  // may have resolved to null.
  return !ValidateCurrenciesData() &&
         economy::EveryTotal(
             _currenciesToSpend, &CurrencyModelAmountPair::CurrencyModel,
             [](const CurrencyModel& model, auto total) { return model.CanConsume(total); });
}

Task<TransactionResult> TransactionResourceKeys::Execute(TransactionContext context) {
  Setup(context);
  // Returns before the entry exists, so one unknown key on either side stops the whole
  // transaction.
  if (const auto failure = ValidateCurrenciesData())
    co_return TransactionResult{.PurchaseResults = {*failure}};

  const TimedSplit split = SplitTimedCurrencies();
  JournalEntry entry{.Id = Guid::NewGuid().ToString(),
                     .Reason = TransactionTrackingData().EconomyEngagementReason};
  // Costs are entered before rewards. Spending 1 Hint for 50 Coin, neither timed, gives Hint 1
  // with deposit false, then Coin 50 with deposit true.
  for (const auto& [pairs, deposit] :
       {std::pair(&split.ToSpend, false), {&split.ToReceive, true}}) {
    for (const auto& [model, amount, metaData] : *pairs) {
      // Zero amounts make no purchase. The others each get an id of their own, apart from the
      // entry's.
      if (amount != 0)
        entry.Purchases.push_back({model->GetCurrencyId(), amount, deposit, NewTransactionId()});
    }
  }
  for (const auto& [model, minutes] : split.Timed)
    entry.Minutes.push_back({model->GetCurrencyId(), minutes});

  std::vector<PurchaseResult> answers = co_await CarryOut(context, std::move(entry));
  if (!std::ranges::all_of(answers, &PurchaseResult::Success)) {
    // Only the failures are returned: if one of three answers failed, the result holds that one.
    // An empty list of answers counts as success.
    std::erase_if(answers, std::mem_fn(&PurchaseResult::Success));
    co_return TransactionResult{.PurchaseResults = std::move(answers)};
  }
  co_return Succeeded(std::move(answers));
}

std::optional<PurchaseResult> TransactionResourceKeys::ValidateCurrenciesData() const {
  const auto failure = FirstUnknown("CurrenciesToSpend", _resourceKeysToSpend, _currenciesToSpend);
  // Costs are checked first, so with unknown keys on both sides the cost is the one reported.
  return failure
             ? failure
             : FirstUnknown("CurrenciesToReceive", _resourceKeysToReceive, _currenciesToReceive);
}

TransactionResources::TransactionResources(tessary::TransactionTrackingData trackingData,
                                           const Resources& toSpend, const Resources& toReceive)
    : TransactionResourceKeys(std::move(trackingData),
                              AmountPairExtensions::ToKeyAmountPairs(toSpend),
                              AmountPairExtensions::ToKeyAmountPairs(toReceive)) {}

}  // namespace tessary
