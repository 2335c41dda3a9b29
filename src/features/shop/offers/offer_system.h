// The shop's time-limited offers, as the server's commerce data brings them: which the player can
// still buy, what each shows, buying one, and telling when one has ended. It lives for the whole
// run and has no screen; the offer service and the offer badges learn of changes through its
// events.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/transactions/transaction_controller.h"
#include "backend/services/commerce/catalogue_data.h"
#include "features/shop/offers/offer_config.h"
#include "platform/core/async/cancellation.h"
#include "platform/core/lifetime/owned.h"

namespace tessary {
class CoreMetaProgressionUserStateModel;
class IMotorEventsProvider;
namespace quenby {
class ITimeSystem;
}
namespace vantor {
class ICommerceMethods;
}
}  // namespace tessary

namespace tessary::shop {

class OfferSystem final : public Owner, public IDisposable {
 public:
  using Offer = std::pair<vantor::OfferData, OfferConfig>;
  using OffersCallback = std::function<void(const std::vector<Offer>&)>;

  OfferSystem(vantor::ICommerceMethods& commerceMethods, quenby::ITimeSystem& timeSystem,
              economy::IPurchasingApi& purchasingApi, IMotorEventsProvider& motorEventsProvider,
              ITransactionController& transactionController,
              CoreMetaProgressionUserStateModel& progression);

  // Once the offers have loaded, those the player may buy now: reached by their won levels, with
  // items left and not ended. Never called back once the system is disposed.
  void GetAvailableOffers(OffersCallback callback);

  // Null, with an error line, for a key that no offer has.
  const vantor::OfferData* GetOfferData(const std::string& id) const;
  const OfferConfig* GetOfferConfig(const std::string& id) const;
  // A validated purchase of the offer, or null.
  TransactionPtr GetProductTransaction(const std::string& id);
  // The outcome comes as OnPurchaseSuccess; callers check that items are left.
  void PurchaseOffer(const std::string& id);
  bool HasAvailableItems(const std::string& id) const;
  // The server's count less this run's purchases; may be negative.
  int AvailableItems(const vantor::OfferData& offer) const;
  bool HasEnded(const vantor::OfferData& offer) const;

  void Dispose() override;

  Event<vantor::OfferData> OnPurchaseSuccess;
  Event<vantor::OfferData> OnExpired;
  // The player's won levels changed: ask for the available offers again.
  Event<> OnRefreshOffers;
  Event<> OnDispose;

 private:
  struct Entry {
    vantor::OfferData Data;
    OfferConfig Config;
  };

  void CommerceDataUpdated();
  Task<> WaitForOffers(OffersCallback callback, CancellationToken token);
  Task<> WaitForEndTimeFlow();
  Seconds GetNextEndTime() const;
  void RaiseExpired();
  void ApplicationPauseChanged(bool paused);
  const Entry* Find(const std::string& id) const;
  // The visual update of the counters of what the transaction grants.
  void SetCurrencyAutoUpdateValue(const TransactionPtr& transaction, bool value);
  void AddSessionPurchase(const std::string& campaignKey);
  std::int64_t NowMilliseconds() const;

  vantor::ICommerceMethods& _commerceMethods;
  quenby::ITimeSystem& _timeSystem;
  economy::IPurchasingApi& _purchasingApi;
  IMotorEventsProvider& _motorEventsProvider;
  ITransactionController& _transactionController;
  CoreMetaProgressionUserStateModel& _progression;

  // In the order of the commerce data; the keys are unique.
  std::vector<Entry> _offers;
  std::vector<std::pair<std::string, int>> _sessionPurchases;
  bool _offersUpdated = false;
  Subscription _commerceUpdates;
  CancellationSource _fetchOffersCts;
  CancellationSource _endTimeCts;
};

}  // namespace tessary::shop
