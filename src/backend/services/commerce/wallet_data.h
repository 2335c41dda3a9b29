// One wallet, as the server last gave it plus the changes that have been predicted since.
#pragma once

#include <cstdint>
#include <string>

#include "backend/connector/records/commerce_records.h"
#include "backend/services/client/persisted_data.h"
#include "backend/services/client/vantor_config.h"

namespace tessary::vantor {

struct WalletData {
  std::int64_t Amount = 0;
  std::int64_t AutoRefillTimestamp = 0;
  int Currency = 0;

  orbell::CommerceWallet ToCommerceWallet() const {
    return {.Currency = Currency, .Amount = Amount, .AutoRefillTimestamp = AutoRefillTimestamp};
  }
  void Describe(Fields& f) {
    f("_amount", Amount)("_autoRefillTimestamp", AutoRefillTimestamp)("_currency", Currency);
  }
};

class WalletPersistedData final : public VantorPersistedData<WalletData> {
 public:
  // The record's name comes from the enumerator's name, so renaming an enumerator makes the wallet
  // use another record.
  WalletPersistedData(Environment environment, CurrencyId currencyId)
      : VantorPersistedData(environment, "wallet_" + EnumName(currencyId)),
        _currencyId(currencyId) {}

  CurrencyId GetCurrencyId() const { return _currencyId; }
  void SetCurrencyId(CurrencyId currencyId) { _currencyId = currencyId; }

  std::int64_t GetAmount() const { return GetOrCreateNew().Amount; }
  void AddAmount(std::int64_t amount) { SetAmount(GetAmount() + amount); }
  // No lower bound is applied: 8 taken from 5 leaves -3.
  void SubtractAmount(std::int64_t amount) { SetAmount(GetAmount() - amount); }
  // Touches only the amount, so the currency and the refill timestamp of the last answer remain.
  void SetAmount(std::int64_t amount) {
    UpdateData([&](WalletData& data) { data.Amount = amount; });
  }

  using VantorPersistedData::Set;
  void Set(const orbell::CommerceWallet& wallet) {
    // Positional, so the order must follow the members of WalletData, which differs from that of
    // CommerceWallet. Amount and timestamp have the same type, so swapping them would still
    // compile.
    Set(WalletData{wallet.Amount, wallet.AutoRefillTimestamp, wallet.Currency});
  }

 private:
  CurrencyId _currencyId;
};

}  // namespace tessary::vantor
