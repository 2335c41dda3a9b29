// Offers the catalogue's real-money products to the app store, and turns the store's callbacks into
// one awaited result. It never finishes a purchase by itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/store/i_store.h"
#include "platform/core/async/promise.h"

namespace tessary::vantor {
class CommercePersistedData;
class ICommerceMethods;
}  // namespace tessary::vantor

namespace tessary::economy {

// Keeps references to the catalogue and the app store, which must outlive it. Once true,
// _initialized never returns to false.
class StoreListener final : public IStore, public Owner {
 public:
  StoreListener(vantor::ICommerceMethods& commerceMethods, IAppStore& appStore);

  bool Initialized() const { return _initialized; }
  bool PurchaseInProgress() const { return _session.has_value(); }

  const StoreProduct* GetProduct(std::string_view storeProductId) const override {
    return _initialized ? _appStore.FindProduct(storeProductId) : nullptr;
  }
  Task<iap::PurchaseResult> Purchase(std::string storeProductId) override;
  void ConfirmPendingPurchase(const StoreProduct& product) override;
  // Returns a copy, so a caller may confirm purchases while looping over it, although each
  // confirmation edits _interrupted.
  std::vector<std::string> InterruptedPurchases() const override {
    return _initialized ? _interrupted : std::vector<std::string>();
  }

 private:
  struct PurchasingSession {
    std::string ProductId;
    // Shares its state with the promise that Purchase awaits, so resolving this one resumes the
    // purchase.
    Promise<iap::PurchaseResult> Outcome;
  };

  Task<> FetchProducts();
  // Tells an answer to the current purchase from one that belongs to no session; only the ids are
  // compared.
  bool IsBeingBought(const StoreProduct& product) const {
    return _session && _session->ProductId == product.Id;
  }
  void ProcessPurchase(const StoreProduct& product);
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                        const std::string& message);

  const vantor::CommercePersistedData& _catalogue;
  IAppStore& _appStore;
  bool _initialized = false;
  std::optional<PurchasingSession> _session;
  // Filled by ProcessPurchase and emptied by ConfirmPendingPurchase; the same id can appear twice.
  std::vector<std::string> _interrupted;
};

}  // namespace tessary::economy
