// The game's ten currencies, each with its balance and with a say in when counters may show it.
// Some can have an unlimited supply for a while.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "platform/core/time/date_time.h"

namespace tessary {

class TimedItemModel;

class CurrencyModel {
 public:
  CurrencyModel(const CurrencyModel&) = delete;
  CurrencyModel& operator=(const CurrencyModel&) = delete;
  virtual ~CurrencyModel() = default;

  // The game's id, such as "Swap".
  const std::string& GetCurrencyId() const { return _id; }
  // Null while the wallet has none. Its AmountChanged tells of every change.
  const economy::IReadOnlyCurrencyInstance* CurrencyInstance() const;
  int GetAmount() const;
  virtual bool CanConsume(std::int64_t amount) const { return Balance() >= amount; }

  // Off while items fly to the counter, so that it does not run ahead of them.
  virtual void AllowVisualCurrencyUpdate(bool enabled);
  bool VisualCurrencyUpdateAllowed() const { return _visualCurrencyUpdateAllowed; }
  // What a counter shows: while updates are off, the balance as it stood when they were turned off,
  // so that a counter set up meanwhile does not show what is still on its way.
  std::int64_t VisualBalance() const {
    return _visualCurrencyUpdateAllowed ? Balance() : _heldBalance;
  }

  // Counters may show the balance again.
  Event<> OnCurrencyModelUpdated;

 protected:
  CurrencyModel(std::string id, const TessaryWalletWrapper& walletWrapper)
      : _id(std::move(id)), _walletWrapper(walletWrapper) {}

 private:
  std::int64_t Balance() const;

  std::string _id;
  const TessaryWalletWrapper& _walletWrapper;
  mutable const economy::IReadOnlyCurrencyInstance* _currencyInstance = nullptr;
  bool _visualCurrencyUpdateAllowed = true;
  std::int64_t _heldBalance = 0;
};

class TimedCurrencyModel : public CurrencyModel {
 public:
  bool HasUnlimitedSupply() const { return GetUnlimitedSupplyEndTime().has_value(); }
  // In UTC, on the server's clock.
  std::optional<DateTime> GetUnlimitedSupplyEndTime() const;
  // After the period that is running, if there is one.
  void AddUnlimitedSupplyMinutes(int minutes, std::string_view trackingReason);

  bool CanConsume(std::int64_t amount) const override {
    return HasUnlimitedSupply() || CurrencyModel::CanConsume(amount);
  }
  void AllowVisualCurrencyUpdate(bool enabled) override;

  // Held back, like the balance, while visual updates are off.
  Event<> OnUnlimitedSupplyTimeAdded;

 protected:
  TimedCurrencyModel(std::string id, const TessaryWalletWrapper& walletWrapper,
                     TimedItemModel& timedItemModel)
      : CurrencyModel(std::move(id), walletWrapper), _timedItemModel(timedItemModel) {}

 private:
  TimedItemModel& _timedItemModel;
};

// Exists only as periods of unlimited supply.
class TimedOnlyCurrencyModel : public TimedCurrencyModel {
 protected:
  using TimedCurrencyModel::TimedCurrencyModel;
};

struct CoinCurrencyModel final : CurrencyModel {
  explicit CoinCurrencyModel(TessaryWalletWrapper& wallet) : CurrencyModel("Coin", wallet) {}
};

struct GemCurrencyModel final : CurrencyModel {
  explicit GemCurrencyModel(TessaryWalletWrapper& wallet) : CurrencyModel("Gem", wallet) {}
};

struct SwapCurrencyModel final : CurrencyModel {
  explicit SwapCurrencyModel(TessaryWalletWrapper& wallet) : CurrencyModel("Swap", wallet) {}
};

struct HintCurrencyModel final : CurrencyModel {
  explicit HintCurrencyModel(TessaryWalletWrapper& wallet) : CurrencyModel("Hint", wallet) {}
};

struct InviteTokenCurrencyModel final : CurrencyModel {
  explicit InviteTokenCurrencyModel(TessaryWalletWrapper& wallet)
      : CurrencyModel("InviteToken", wallet) {}
};

struct FreeTicketCurrencyModel final : TimedCurrencyModel {
  FreeTicketCurrencyModel(TessaryWalletWrapper& wallet, TimedItemModel& items)
      : TimedCurrencyModel("FreeTicket", wallet, items) {}
};

struct WildTileCurrencyModel final : TimedCurrencyModel {
  WildTileCurrencyModel(TessaryWalletWrapper& wallet, TimedItemModel& items)
      : TimedCurrencyModel("WildTile", wallet, items) {}
};

struct BoostStreakCurrencyModel final : TimedCurrencyModel {
  BoostStreakCurrencyModel(TessaryWalletWrapper& wallet, TimedItemModel& items)
      : TimedCurrencyModel("BoostStreak", wallet, items) {}
};

struct MultiplyMultipliersCurrencyModel final : TimedCurrencyModel {
  MultiplyMultipliersCurrencyModel(TessaryWalletWrapper& wallet, TimedItemModel& items)
      : TimedCurrencyModel("MultiplyMultipliers", wallet, items) {}
};

struct KeyringCurrencyModel final : TimedOnlyCurrencyModel {
  KeyringCurrencyModel(TessaryWalletWrapper& wallet, TimedItemModel& items)
      : TimedOnlyCurrencyModel("Keyring", wallet, items) {}
};

}  // namespace tessary
