/*
 * Works out what buying a number of units of a product costs and brings, and carries the purchase
 * out. The two lists are filled from the price, the product's wallet and its bundle entries, and
 * serve the prediction and the final result; the purchase itself is sent as product and amount.
 * Content given as minutes is granted here after the purchase succeeds. When such a product is
 * paid for in currencies, purchase and minutes go through the journal together.
 */
#include "app/shell/transactions/transaction_product.h"

#include "app/shell/currencies/currency_model_provider.h"
#include "platform/core/data/json.h"
#include "platform/core/random/guid.h"

namespace tessary {
namespace {

constexpr std::string_view kTimedReason = "TimedCurrency";

// Adds nothing for a product without wallet data. A deposit of 50 with a count of 3 adds one pair
// of 150.
void AddContent(CurrencyModelAmounts& content, const economy::IProduct& product, std::int64_t count,
                const ICurrencyModelProvider& models) {
  if (const auto& deposit = product.ServerProduct().WalletData) {
    content.push_back({models.Get(deposit->CurrencyId),
                       economy::CheckedProduct(deposit->Amount, count), product.Config()});
  }
}

}  // namespace

TransactionProduct::TransactionProduct(tessary::TransactionTrackingData trackingData,
                                       economy::ProductPtr product, int amount)
    : TransactionBase(std::move(trackingData)), _product(std::move(product)), _amount(amount) {
  if (!_product) throw std::invalid_argument("A product transaction needs a product");
}

bool TransactionProduct::Setup(const TransactionContext& context) {
  // Keeps the first filling. Setup runs again on predicting and executing, and the price loop
  // appends, so without this a price of 100 would be listed twice.
  if (!_currenciesToSpend.empty() || !_currenciesToReceive.empty()) return true;

  _currenciesToReceive = ContentOf(context);
  if (const auto* priced = _product->AsVirtual()) {
    for (const auto& [currency, amount] : economy::Times(priced->Price(), _amount)) {
      // A price of zero is no spending and gets no pair.
      if (amount > 0)
        _currenciesToSpend.push_back({context.CurrencyModelProvider.Get(currency->Id()), amount});
    }
  }
  return true;
}

bool TransactionProduct::CanAfford(const TransactionContext& context) {
  Setup(context);
  return context.PurchasingApi.CanBePurchased(*_product, _amount);
}

Task<TransactionResult> TransactionProduct::Execute(TransactionContext context) {
  Setup(context);
  // The purchase itself moves the currencies; only time is granted here.
  const TimedMinutes timed = SplitTimedCurrencies().Timed;
  economy::PurchaseResult answer;
  if (_product->AsVirtual() && !timed.empty()) {
    // Kept until its minutes are granted. A store purchase is kept by the store.
    JournalEntry entry{.Id = Guid::NewGuid().ToString(),
                       .Reason = TransactionTrackingData().EconomyEngagementReason,
                       .Purchases = {{.Amount = _amount,
                                      .TransactionId = Guid::NewGuid().ToString(),
                                      .Product = _product->Id()}},
                       .MinutesReason = std::string(kTimedReason)};
    for (const auto& [model, minutes] : timed)
      entry.Minutes.push_back({model->GetCurrencyId(), minutes});
    // The entry holds exactly one purchase, and it isn't a deposit, so it goes out in the first
    // pass and front() has its answer even on failure.
    answer = (co_await CarryOut(context, std::move(entry))).front();
  } else {
    answer = co_await context.PurchasingApi.Purchase(*_product, _amount, GetTrackVars(context));
    // The same reason as in the journal entry, so minutes are tracked alike on both paths.
    if (answer.Success) HandleTimedCurrencies(timed, kTimedReason);
  }
  if (!answer.Success) co_return TransactionResult{.PurchaseResults = {answer}};
  co_return Succeeded({answer});
}

CurrencyModelAmounts TransactionProduct::ContentOf(const TransactionContext& context) const {
  const ICurrencyModelProvider& models = context.CurrencyModelProvider;
  CurrencyModelAmounts content;
  const auto& bundle = _product->ServerProduct().BundleData;
  // A bundle without entries holds what the product's own wallet holds.
  if (!bundle || bundle->Entries.empty()) {
    AddContent(content, *_product, _amount, models);
    return content;
  }
  for (const vantor::BundleEntryData& entry : bundle->Entries) {
    const economy::ProductPtr part = context.PurchasingApi.GetProductByName(entry.ProductName);
    // Each unit bought brings the entry's whole content, minutes included: two of a bundle that
    // grants an hour grant two hours.
    const std::int64_t count = std::int64_t{entry.Amount} * _amount;
    // An entry without a config gets a default one, whose empty Currency makes it count as units.
    const auto timed =
        part->HasConfig() ? FromJsonText<TimedProductConfig>(part->Config()) : TimedProductConfig();
    if (timed.Currency.empty()) {
      AddContent(content, *part, count, models);
    } else {
      // Here the count is minutes, and the currency comes from the config instead of the part's
      // wallet.
      content.push_back({models.Get(timed.Currency), count, timed.MetaData});
    }
  }
  return content;
}

}  // namespace tessary
