/*
 * Reads balances from the wallet, decides when counters may show them, and adds periods of
 * unlimited supply. The periods live in TimedItemModel under the game's id, apart from the
 * balance.
 */
#include "app/shell/currencies/currency_models.h"

#include "app/shell/currencies/timed_item_model.h"
#include "foundation/logging/cdebug.h"
#include "tracking/events/tracking_api.h"

namespace tessary {

const economy::IReadOnlyCurrencyInstance* CurrencyModel::CurrencyInstance() const {
  // Only a found instance is kept. Until then each call asks the wallet again, so a currency that
  // turns up later is noticed.
  if (!_currencyInstance) _currencyInstance = _walletWrapper.GetCurrencyInstance(_id);
  return _currencyInstance;
}

int CurrencyModel::GetAmount() const { return static_cast<int>(Balance()); }

void CurrencyModel::AllowVisualCurrencyUpdate(bool enabled) {
  // Taken only on the change from on to off, and so before the flag is set. If 5 was held and the
  // balance is now 8, a second call with false keeps 5.
  if (_visualCurrencyUpdateAllowed && !enabled) _heldBalance = Balance();
  _visualCurrencyUpdateAllowed = enabled;
  if (enabled) OnCurrencyModelUpdated.Raise();
}

std::int64_t CurrencyModel::Balance() const {
  return CurrencyInstance() ? CurrencyInstance()->Amount() : 0;
}

std::optional<DateTime> TimedCurrencyModel::GetUnlimitedSupplyEndTime() const {
  return _timedItemModel.GetEndTime(GetCurrencyId());
}

void TimedCurrencyModel::AddUnlimitedSupplyMinutes(int minutes, std::string_view trackingReason) {
  try {
    tracking::TrackingApi::Trackmagic(
        {.MagicTypeTier1 = "free_" + GetCurrencyId() + "_claimed",
         .MagicTypeTier2 = fmt::format("{}_{}_min", trackingReason, minutes)});
  } catch (const std::exception& failure) {
    // Analytics must not cost the player what they have paid for.
    CDebug::LogWarning(failure.what(), this);
  }
  _timedItemModel.AddTimedItem(GetCurrencyId(), minutes, false);
  if (VisualCurrencyUpdateAllowed()) OnUnlimitedSupplyTimeAdded.RaiseGuarded();
}

void TimedCurrencyModel::AllowVisualCurrencyUpdate(bool enabled) {
  CurrencyModel::AllowVisualCurrencyUpdate(enabled);
  // Raised even if no time was added meanwhile, since nothing records that.
  if (enabled) OnUnlimitedSupplyTimeAdded.Raise();
}

}  // namespace tessary
