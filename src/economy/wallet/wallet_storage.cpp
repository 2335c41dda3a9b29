/*
 * Holds the balances shown to the player, starting each from the commerce service's persisted
 * amount. A prediction changes the service's local wallet and the shown balance together. Server
 * balances overwrite the shown ones only while no tracked request is pending; those that arrive
 * earlier are skipped and picked up from the persisted records once the last request finishes.
 */
#include "economy/wallet/wallet_storage.h"

#include <algorithm>
#include <limits>

#include "backend/services/commerce/i_commerce_methods.h"
#include "backend/services/settings/common_methods.h"

namespace tessary::economy {

using vantor::CurrencyId;

WalletStorage::WalletStorage(vantor::ICommerceMethods& commerceMethods,
                             vantor::ICommonMethods& commonMethods, ICurrencyApi& currencyApi,
                             IOrbellSynchronization<DefaultQueueKey>& synchronization)
    : _commerceMethods(commerceMethods), _currencyApi(currencyApi) {
  UpdateCurrencyMap();
  commerceMethods.RequestGetAllBalancesBatch().Forget();

  // Keeps a reference to the synchronization, which must therefore outlive these subscriptions.
  const auto onServerBalance = [this, &synchronization](CurrencyId currencyId) {
    if (synchronization.GetClientBehindServer({})) TakeServerBalance(currencyId);
  };
  commerceMethods.OnWalletBalanceFetched.Subscribe(*this, onServerBalance);
  commerceMethods.OnWalletDataUpdated.Subscribe(*this, onServerBalance);
  synchronization.ClientBehindServer.Subscribe(*this, [this, onServerBalance] {
    // A listener may start a purchase on the way, whose prediction must then stay.
    for (const auto& record : _commerceMethods.GetAllPersistedWalletData()) {
      onServerBalance(record.GetCurrencyId());
    }
  });
  _firstSettings = commonMethods.OnSettingsUpdated.Subscribe(*this, [this] {
    // Cancels itself, so only the first settings update refreshes the currencies.
    _firstSettings.Cancel();
    UpdateCurrencyMap();
  });
}

void WalletStorage::PredictChange(CurrencyId currencyId, std::int64_t delta) {
  // The local wallet takes an int. The range is symmetric because a negative delta is negated
  // below: -2147483648 would become 2147483648, one more than an int holds.
  constexpr std::int64_t kLargestChange = std::numeric_limits<int>::max();
  const ICurrency* currency = _currencyApi.Get(currencyId);
  if (!currency)
    throw std::invalid_argument(fmt::format("No currency found for {0}", EnumName(currencyId)));
  if (delta < -kLargestChange || delta > kLargestChange)
    throw PredictionException("Amount too large");
  if (delta == 0) return;

  CurrencyInstance* instance = Find(currencyId);
  // Created before the local wallet changes: if the persisted amount already included the delta,
  // Add would count it twice.
  if (!instance) instance = &CreateInstance(currencyId);
  if (delta > 0) {
    _commerceMethods.AddToLocalWallet(currencyId, static_cast<int>(delta));
  } else {
    _commerceMethods.SubtractFromLocalWallet(currencyId, static_cast<int>(-delta));
  }
  instance->Add(delta);
  // Reports the requested delta, not the visible change: with 30 left, a delta of -50 shows 0 but
  // announces -50.
  Announce(*currency, delta);
}

// A currency whose id has changed gets a new instance in the old one's place in _current. The old
// instance stays in _instances, so pointers to it remain valid.
void WalletStorage::UpdateCurrencyMap() {
  for (const ICurrency* currency : _currencyApi.GetAll()) {
    const CurrencyId currencyId = currency->CurrencyId();
    const CurrencyInstance* instance = Find(currencyId);
    if (!instance) {
      CreateInstance(currencyId);
    } else if (instance->Currency().Id() != currency->Id()) {
      *std::ranges::find(_current, instance) =
          &_instances.emplace_back(PersistedAmount(currencyId), *currency);
    }
  }
}

// Searches from the back because replaced instances remain in front of their successors.
CurrencyInstance* WalletStorage::Find(CurrencyId currencyId) {
  const auto newest = std::find_if(
      _instances.rbegin(), _instances.rend(),
      [&](const auto& instance) { return instance.Currency().CurrencyId() == currencyId; });
  return newest == _instances.rend() ? nullptr : &*newest;
}

CurrencyInstance& WalletStorage::CreateInstance(CurrencyId currencyId) {
  const auto currencies = _currencyApi.GetAll();
  const auto currency = std::ranges::find(currencies, currencyId, &ICurrency::CurrencyId);
  if (currency == currencies.end()) throw ConfigurationException("Currency not found");

  CurrencyInstance& instance = _instances.emplace_back(PersistedAmount(currencyId), **currency);
  // Listed before the events, so that listeners already find it. _current points into _instances,
  // whose elements must not move.
  _current.push_back(&instance);
  // Raised even for a starting amount of 0, which Announce would pass over.
  AddedCurrencyAmount.RaiseGuarded(instance.Currency().Id(), instance.Amount());
  CurrencyInstanceAdded.RaiseGuarded(instance);
  return instance;
}

std::int64_t WalletStorage::PersistedAmount(CurrencyId currencyId) const {
  const auto* record = _commerceMethods.GetPersistedWalletData(currencyId);
  return record ? record->GetAmount() : 0;
}

void WalletStorage::TakeServerBalance(CurrencyId currencyId) {
  CurrencyInstance* instance = Find(currencyId);
  if (!instance) {
    // The new instance already starts from the persisted amount and announces it, so nothing is
    // left to apply.
    CreateInstance(currencyId);
    return;
  }
  // Compares visible amounts: from a hidden -20, shown as 0, to a server balance of 30, the
  // announced change is 30.
  const std::int64_t before = instance->Amount();
  instance->SetAmount(PersistedAmount(currencyId));
  Announce(instance->Currency(), instance->Amount() - before);
}

void WalletStorage::Announce(const ICurrency& currency, std::int64_t delta) {
  if (delta > 0) AddedCurrencyAmount.RaiseGuarded(currency.Id(), delta);
  if (delta < 0) RemovedCurrencyAmount.RaiseGuarded(currency.Id(), delta);
}

}  // namespace tessary::economy
