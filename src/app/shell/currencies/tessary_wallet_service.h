// Gives widgets the wallet's currency for a reward's key.
#pragma once

#include <string_view>

#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "framework/quenby/services/service_base.h"

namespace tessary {

class TessaryWalletService final
    : public quenby::SystemService<TessaryWalletWrapper, quenby::DataService<>> {
 public:
  // Null for a key that names none.
  const economy::ICurrency* GetCurrency(std::string_view key) const {
    const auto* instance = System().GetCurrencyInstance(key);
    return instance ? &instance->Currency() : nullptr;
  }
  quenby::ModelPtr GetModel() override {
    throw std::logic_error("The wallet service has no model");
  }
};

}  // namespace tessary
