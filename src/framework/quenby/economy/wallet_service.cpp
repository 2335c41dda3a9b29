/*
 * Builds a model from the wallet's present balance and only then subscribes it to wallet changes.
 * The event covers all currencies, so each subscription compares the name with its own.
 */
#include "framework/quenby/economy/wallet_service.h"

namespace tessary::quenby {

ModelPtr WalletService::GetModel(const WalletModelParameters* parameters) {
  const std::string currency = parameters ? parameters->CurrencyId : "";
  auto model = std::make_shared<CurrencyModel>();
  const std::optional<Wallet> wallet = System().GetWallet(currency);
  model->Quantity = wallet ? wallet->Amount : 0;
  model->CurrencyId = currency;
  HandleChangedWallet(currency, model);
  return model;
}

// The model hears of its currency's changes for as long as both live.
void WalletService::HandleChangedWallet(const std::string& resourceTypeId,
                                        const std::shared_ptr<CurrencyModel>& currencyModel) {
  System().OnWalletDataUpdated.Subscribe(
      *this, [resourceTypeId, model = std::weak_ptr(currencyModel)](const std::string& currency,
                                                                    std::int64_t amount) {
        // The weak pointer keeps the subscription from prolonging the model's life; once the model
        // is gone, the handler does nothing.
        const auto shown = model.lock();
        if (shown && currency == resourceTypeId) shown->Quantity = amount;
      });
}

}  // namespace tessary::quenby
