// What every kind of transaction has, and the rules for timed currencies that they share.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "app/shell/transactions/transaction.h"
#include "app/shell/transactions/transaction_journal.h"
#include "platform/core/lifetime/owner.h"

namespace tessary {

class TimedCurrencyModel;

class TransactionBase : public ITransaction, public Owner {
 public:
  // Sends what the entry holds, keeping it in the context's journal while that goes on, and then
  // grants its minutes. All the answers when everything went through; else those so far, the
  // failed ones among them.
  static Task<std::vector<economy::PurchaseResult>> CarryOut(TransactionContext context,
                                                             JournalEntry entry);

  const CurrencyModelAmounts& CurrenciesToSpend() const final { return _currenciesToSpend; }
  const CurrencyModelAmounts& CurrenciesToReceive() const final { return _currenciesToReceive; }
  const tessary::TransactionTrackingData& TransactionTrackingData() const final {
    return _trackingData;
  }

 protected:
  using TimedMinutes = std::vector<std::pair<TimedCurrencyModel*, std::int64_t>>;
  struct TimedSplit {
    CurrencyModelAmounts ToSpend;    // Without what is unlimited now.
    CurrencyModelAmounts ToReceive;  // Without the minutes.
    TimedMinutes Timed;
  };

  explicit TransactionBase(tessary::TransactionTrackingData trackingData)
      : _trackingData(std::move(trackingData)) {}

  TimedSplit SplitTimedCurrencies() const;
  static void HandleTimedCurrencies(const TimedMinutes& timed, std::string_view trackingReason);
  orbell::TrackVars GetTrackVars(const TransactionContext& context) const {
    return GetTrackVars(_trackingData.EconomyEngagementReason, context);
  }
  static orbell::TrackVars GetTrackVars(std::string_view reason, const TransactionContext& context);
  TransactionResult Succeeded(std::vector<economy::PurchaseResult> answers) const {
    return {true, std::move(answers), _currenciesToSpend, _currenciesToReceive};
  }

  CurrencyModelAmounts _currenciesToSpend, _currenciesToReceive;

 private:
  tessary::TransactionTrackingData _trackingData;
};

}  // namespace tessary
