// The balance of one currency as a model, which follows the wallet.
#pragma once

#include <memory>
#include <string>

#include "framework/quenby/economy/economy_system.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

class CurrencyModel final : public Model {
 public:
  Observable<std::int64_t> Quantity{*this, "Quantity"};
  Observable<std::string> CurrencyId{*this, "CurrencyId"};
};

class WalletModelParameters final : public IModelParameters {
 public:
  void Describe(Fields& f) override { f("CurrencyId", CurrencyId); }
  // By the framework's name.
  std::string CurrencyId;
};

class WalletService final
    : public SystemService<IEconomySystem, DataService<WalletModelParameters>> {
 public:
  // A new model each time. A currency without a wallet shows 0.
  ModelPtr GetModel(const WalletModelParameters* parameters) override;

 private:
  void HandleChangedWallet(const std::string& resourceTypeId,
                           const std::shared_ptr<CurrencyModel>& currencyModel);
};

}  // namespace tessary::quenby
