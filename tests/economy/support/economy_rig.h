// The economy library over a BackendRig and the desktop store, whose sheet the test answers.
#pragma once

#include "backend/services/support/backend_rig.h"
#include "economy/purchasing/i_purchasing_api.h"
#include "economy/wallet/i_wallet_storage.h"
#include "platform/core/container/container.h"
#include "platform/services/store/desktop_app_store.h"

namespace tessary {

class EconomyRig final : private IPurchaseSheet {
 public:
  EconomyRig();

  // Launches the client and the economy, after killing those that run, and waits until they are
  // idle.
  void Start();
  void Stop();

  template <class T>
  T& Get() {
    return _scope->Resolve<T>();
  }
  Container& Scope() { return *_scope; }
  Task<economy::PurchaseResult> Buy(const std::string& product, std::int64_t amount = 1) {
    return Get<economy::IPurchasingApi>().Purchase(product, amount, {});
  }
  std::int64_t Balance(vantor::CurrencyId currency);
  std::int64_t ServerBalance(vantor::CurrencyId currency);
  // Merges `patch` into the server's products, and has the client fetch them.
  void PatchProducts(std::string_view patch);

  BackendRig Backend;
  // More registrations, made last at each Start.
  std::function<void(ContainerBuilder&)> Configure;
  bool PlayerBuys = true;
  int SheetsShown = 0;

 private:
  Task<bool> Ask(StoreProduct) override {
    ++SheetsShown;
    return Task<bool>::Resolved(PlayerBuys);
  }

  Owned<Container> _scope;
};

}  // namespace tessary
