/*
 * Keeps the offers of the first commerce data, answers which of them can be bought now, and
 * carries out their purchase. Callers that ask before the data has come wait frame by frame on a
 * flag. What is left of an offer is the server's count less a count of this run's purchases, which
 * PurchaseOffer raises on success. A background loop sleeps until the next end time and then
 * reports ended offers, as does the app's return from a pause. Dispose cancels the waits and the
 * loop before it tells the listeners.
 */
#include "features/shop/offers/offer_system.h"

#include <algorithm>

#include "app/shell/currencies/currency_models.h"
#include "app/shell/transactions/transaction_product.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "backend/services/commerce/i_commerce_methods.h"
#include "foundation/logging/cdebug.h"
#include "foundation/motor/motor_events_provider.h"
#include "framework/quenby/time/time_system.h"
#include "platform/core/async/waits.h"
#include "platform/core/data/json.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary::shop {
namespace {

// What the end-time loop waits when no offer has an end ahead: in practice, for ever. It wakes
// after that only to report again what has ended.
constexpr Seconds kNoEnd = std::chrono::hours(24 * 365);

// Sends failures of a purchase or of the end-time loop to the crash reporter as well. Faults in a
// single offer's data are only logged.
void Report(const std::string& message) {
  CDebug::LogError(message);
  CrashReporter::LogException(message);
}

}  // namespace

// Puts the amount in place of each "{0}" in the text. The search resumes behind the inserted
// digits, so they are not scanned again: with the amount "50", "{0}% of {0}" becomes "50% of 50".
std::string OfferConfig::OfferValue() const {
  const std::string amount = std::to_string(OfferValueAmount);
  std::string text = OfferValueTextKey;
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) {
    text.replace(at, 3, amount);
    at += amount.size();
  }
  return text;
}

OfferSystem::OfferSystem(vantor::ICommerceMethods& commerceMethods, quenby::ITimeSystem& timeSystem,
                         economy::IPurchasingApi& purchasingApi,
                         IMotorEventsProvider& motorEventsProvider,
                         ITransactionController& transactionController,
                         CoreMetaProgressionUserStateModel& progression)
    : _commerceMethods(commerceMethods),
      _timeSystem(timeSystem),
      _purchasingApi(purchasingApi),
      _motorEventsProvider(motorEventsProvider),
      _transactionController(transactionController),
      _progression(progression) {
  _commerceUpdates =
      _commerceMethods.OnCommerceDataUpdated.Subscribe(*this, &OfferSystem::CommerceDataUpdated);
  _motorEventsProvider.OnApplicationPauseChanged.Subscribe(*this,
                                                           &OfferSystem::ApplicationPauseChanged);
  // Won levels decide which offers are reached, so a change only asks the listeners to fetch the
  // list again; the offers themselves are not reloaded.
  _progression.OnWonLevelsChanged.Subscribe(*this, [this] { OnRefreshOffers.Raise(); });
}

// Only the first commerce data of a run is read: the set of offers stays as it was then.
void OfferSystem::CommerceDataUpdated() {
  _commerceUpdates.Cancel();
  for (const vantor::OfferData& offer : _commerceMethods.CommerceData().GetOffers()) {
    // One without a config is the shop's own, which its offer groups show.
    if (offer.AvailableItems < 1 || offer.Config.empty()) continue;
    // Keys must be unique because Find returns the first match, so a second entry could never be
    // reached.
    if (Find(offer.CampaignKey)) {
      CDebug::LogError("Offer " + offer.CampaignKey + " is listed twice; the first is kept");
      continue;
    }
    // GetProductTransaction takes the first product name without a check and relies on this one.
    if (offer.ProductNames.empty()) {
      CDebug::LogError("Offer " + offer.CampaignKey + " sells no product");
      continue;
    }
    try {
      // The offer is copied and its config parsed here once. A config that cannot be parsed costs
      // only its own offer, and the loop goes on.
      _offers.push_back({offer, FromJsonText<OfferConfig>(offer.Config)});
    } catch (const std::exception& failure) {
      CDebug::LogError("Offer " + offer.CampaignKey +
                       " has an unreadable config: " + failure.what());
    }
  }
  WaitForEndTimeFlow().Forget();
  // Set even if no offer was kept, so that waiting callers get an empty list instead of waiting
  // on.
  _offersUpdated = true;
}

// Every caller that waits is called back: the offer popups and the badges both ask before the
// offers have loaded. Only the system's disposal calls the waits off.
void OfferSystem::GetAvailableOffers(OffersCallback callback) {
  WaitForOffers(std::move(callback), _fetchOffersCts.Token()).Forget();
}

Task<> OfferSystem::WaitForOffers(OffersCallback callback, CancellationToken token) {
  while (!_offersUpdated) {
    co_await NextFrame(token);
  }
  // When the offers have already loaded there is no frame wait to cancel, so this check keeps a
  // disposed system from calling back.
  if (token.IsCancellationRequested()) co_return;
  // Read after the wait, so that levels won while the offers were loading count.
  const int wonLevels = _progression.WonLevels();
  std::vector<Offer> available;
  for (const Entry& entry : _offers) {
    // An ended offer is no longer for sale, though it may have items left.
    if (wonLevels >= entry.Config.ScheduledPopupData.MinLevel && AvailableItems(entry.Data) >= 1 &&
        !HasEnded(entry.Data)) {
      available.emplace_back(entry.Data, entry.Config);
    }
  }
  // The list is local to this coroutine: a callback that needs it later must copy it.
  callback(available);
}

// The pointer leads into _offers and stays valid afterwards because the list is filled once and
// not changed again.
const OfferSystem::Entry* OfferSystem::Find(const std::string& id) const {
  const auto found =
      std::ranges::find(_offers, id, [](const Entry& e) { return e.Data.CampaignKey; });
  return found == _offers.end() ? nullptr : &*found;
}

const vantor::OfferData* OfferSystem::GetOfferData(const std::string& id) const {
  if (const Entry* entry = Find(id)) return &entry->Data;
  CDebug::LogError("GetOfferData: Unable to find OfferData with id " + id);
  return nullptr;
}

const OfferConfig* OfferSystem::GetOfferConfig(const std::string& id) const {
  if (const Entry* entry = Find(id)) return &entry->Config;
  CDebug::LogError("GetOfferConfig: Unable to find OfferConfig with id " + id);
  return nullptr;
}

// An unknown id gives null without a log line, while a product the purchasing side does not know
// is logged. Only the offer's first product is sold.
TransactionPtr OfferSystem::GetProductTransaction(const std::string& id) {
  const Entry* entry = Find(id);
  if (!entry) return nullptr;
  economy::ProductPtr product;
  try {
    product = _purchasingApi.GetProductByName(entry->Data.ProductNames.front());
  } catch (const std::exception& failure) {
    CDebug::LogError("Offer " + id + " sells an unknown product: " + failure.what());
    return nullptr;
  }
  TransactionPtr transaction =
      TransactionProduct::Create({.EconomyEngagementReason = id}, std::move(product), 1);
  _transactionController.ValidateTransaction(transaction);
  return transaction;
}

void OfferSystem::PurchaseOffer(const std::string& id) {
  const Entry* entry = Find(id);
  if (!entry) return;
  const TransactionPtr transaction = GetProductTransaction(id);
  // A purchase predicted to fail ends here without a message, before the counters are held back,
  // so there is nothing to restore.
  if (!transaction || !_transactionController.PredictTransaction(transaction).Success) return;

  // The counters wait for the reward flow that follows a purchase to show the gain.
  SetCurrencyAutoUpdateValue(transaction, false);
  // The result may arrive after this method has returned, so the callbacks hold their own copies
  // of the offer and the transaction.
  const vantor::OfferData offer = entry->Data;
  _transactionController.HandleTransaction(
      transaction, *this,
      {.OnActualResult =
           [this, transaction, offer](const TransactionResult& result) {
             if (!result.Success) {
               // The counters are released here and on an error. After a success they stay held,
               // for the reward flow to show the gain.
               SetCurrencyAutoUpdateValue(transaction, true);
               return;
             }
             // Counted before the event is raised, so that a listener asking AvailableItems sees
             // the purchase taken off.
             AddSessionPurchase(offer.CampaignKey);
             OnPurchaseSuccess.Raise(offer);
           },
       .OnError =
           [this, transaction](std::exception_ptr error) {
             SetCurrencyAutoUpdateValue(transaction, true);
             // An exception_ptr has no text of its own; it must be rethrown and caught to read the
             // message.
             try {
               std::rethrow_exception(error);
             } catch (const std::exception& failure) {
               Report(std::string("Offer purchase failed: ") + failure.what());
             }
           }});
}

void OfferSystem::SetCurrencyAutoUpdateValue(const TransactionPtr& transaction, bool value) {
  for (const CurrencyModelAmountPair& pair : transaction->CurrenciesToReceive()) {
    if (pair.CurrencyModel) pair.CurrencyModel->AllowVisualCurrencyUpdate(value);
  }
}

void OfferSystem::AddSessionPurchase(const std::string& campaignKey) {
  const auto count =
      std::ranges::find(_sessionPurchases, campaignKey, &std::pair<std::string, int>::first);
  if (count == _sessionPurchases.end()) {
    _sessionPurchases.emplace_back(campaignKey, 1);
  } else {
    ++count->second;
  }
}

bool OfferSystem::HasAvailableItems(const std::string& id) const {
  const vantor::OfferData* offer = GetOfferData(id);
  return offer && AvailableItems(*offer) > 0;
}

// With 3 items from the server and 2 bought in this run, 1 is left. The stored offer keeps the
// server's figure, and the difference is worked out at each call.
int OfferSystem::AvailableItems(const vantor::OfferData& offer) const {
  const auto count =
      std::ranges::find(_sessionPurchases, offer.CampaignKey, &std::pair<std::string, int>::first);
  return offer.AvailableItems - (count == _sessionPurchases.end() ? 0 : count->second);
}

std::int64_t OfferSystem::NowMilliseconds() const {
  return _timeSystem.UTCTime().ToUnixMilliseconds();
}

// The end is a count of milliseconds, compared as it stands: its wall-clock date would shift it by
// the device's zone.
bool OfferSystem::HasEnded(const vantor::OfferData& offer) const {
  return offer.HasEndDate() && offer.OfferEnds <= NowMilliseconds();
}

// Ends already past are skipped, or the loop would not sleep again after the first. At 1,000, with
// ends at 900, 4,000 and 2,500, the wait is 1,500 milliseconds. An end exactly at now gives a wait
// of zero.
Seconds OfferSystem::GetNextEndTime() const {
  const std::int64_t now = NowMilliseconds();
  std::optional<std::int64_t> earliest;
  for (const Entry& entry : _offers) {
    if (!entry.Data.HasEndDate() || entry.Data.OfferEnds < now) continue;
    earliest = std::min(earliest.value_or(entry.Data.OfferEnds), entry.Data.OfferEnds);
  }
  if (!earliest) return kNoEnd;
  return std::min(Seconds(std::chrono::milliseconds(*earliest - now)), kNoEnd);
}

Task<> OfferSystem::WaitForEndTimeFlow() {
  if (_offers.empty()) co_return;
  // Restart yields a fresh token for this loop; Dispose cancels it through the same source.
  const CancellationToken token = _endTimeCts.Restart();
  try {
    while (!token.IsCancellationRequested()) {
      co_await Delay(GetNextEndTime(), token);
      // With a delay of zero, this frame's wait keeps the loop from spinning. Should the clock
      // still be short of the end after the delay, the next pass waits out the rest.
      co_await NextFrame(token);
      RaiseExpired();
    }
  } catch (const OperationCanceled&) {
  } catch (const std::exception& failure) {
    Report(std::string("The offers' end-time loop failed: ") + failure.what());
  }
}

void OfferSystem::RaiseExpired() {
  // A copy: a listener may be anywhere, and the list stays as it is.
  for (const Entry& entry : std::vector(_offers)) {
    // No record is kept of what was reported: an ended offer is raised again on every call, so
    // listeners must bear repeats.
    if (HasEnded(entry.Data)) OnExpired.Raise(entry.Data);
  }
}

void OfferSystem::ApplicationPauseChanged(bool paused) {
  // An offer may have ended during the pause, so the check is made on return without waiting for
  // the loop.
  if (!paused) RaiseExpired();
}

// OnDispose comes last, when the waits are cancelled and the outside subscriptions are gone.
void OfferSystem::Dispose() {
  _endTimeCts.Cancel();
  _fetchOffersCts.Cancel();
  _commerceUpdates.Cancel();
  _motorEventsProvider.OnApplicationPauseChanged.Unsubscribe(*this);
  _progression.OnWonLevelsChanged.Unsubscribe(*this);
  OnDispose.Raise();
}

}  // namespace tessary::shop
