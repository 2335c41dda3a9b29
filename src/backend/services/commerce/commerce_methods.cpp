// The module's catalogue, wallets and life cycle. Its purchases are in commerce_purchases.cpp.
#include "backend/services/commerce/commerce_methods.h"

#include <algorithm>

#include "backend/services/user/account_records.h"
#include "backend/services/user/i_user_methods.h"
#include "foundation/logging/core_logger.h"
#include "platform/core/async/waits.h"
#include "platform/core/time/clock.h"

namespace tessary::vantor {
namespace {

constexpr std::string_view kTag = "Commerce";
// FetchUntilItWorks doubles its wait between these bounds: 5, 10, 20, 40, 80, then 120 seconds, as
// 160 is cut to the longest.
constexpr Seconds kFirstRetry = 5s, kLongestRetry = 2min;

}  // namespace

CommerceMethods::CommerceMethods(const VantorMethodsParams& params, CommerceSettings settings)
    : VantorMethods(params),
      _settings(std::move(settings)),
      _inventoryData(params.UserMethods->InventoryData()),
      _commerceData(params.GetEnvironment()),
      _purchaseHistoryData(params.GetEnvironment()) {
  // Reads the member, since the parameter has been moved from by now. A currency listed twice
  // would get two records, of which lookups find only the first.
  for (const CurrencyId id : _settings.Wallets)
    _walletDatas.emplace_back(params.GetEnvironment(), id);
}

Task<CommerceData> CommerceMethods::RequestGetProducts() {
  const orbell::CommerceDetails details = co_await Send(orbell::RequestCommerceDetails());
  // Must be read before Set fills the record, but after the answer has come, so that of two
  // overlapping requests just one counts as the first.
  const bool isFirst = !_commerceData.IsSet();
  _commerceData.Set(details);
  // Both events come after Set, so their handlers find the new catalogue in place.
  if (isFirst) OnCommerceDataFirstInitialized.RaiseGuarded();
  OnCommerceDataUpdated.RaiseGuarded();
  co_return _commerceData.GetOrCreateNew();
}

Task<PurchaseHistoryData> CommerceMethods::RequestGetPurchaseHistory() {
  try {
    // The answer is awaited before Set is called, so a failed request leaves the stored history as
    // it was.
    _purchaseHistoryData.Set(co_await Send(orbell::RequestPurchaseHistory()));
  } catch (const VantorRequestException& failure) {
    CoreLogger::LogException(failure, kTag);
    throw;
  }
  co_return _purchaseHistoryData.GetOrCreateNew();
}

Task<orbell::ExchangeRate> CommerceMethods::RequestGetExchangeRate(
    std::string purchaseCurrencyCode) {
  return Send(orbell::RequestExchangeRate{.PurchaseCurrency = std::move(purchaseCurrencyCode)});
}

Task<WalletData> CommerceMethods::RequestGetBalance(CurrencyId currencyId) {
  // Throws for a currency without a wallet before anything is sent. The reference may be kept
  // across the await because _walletDatas is not resized after construction.
  const WalletPersistedData& record = RequireWallet(currencyId);
  UpdateLocalWalletData(co_await Send(
      orbell::RequestGetBalance{.Currency = std::to_string(static_cast<int>(currencyId)),
                                .LocalAmount = static_cast<int>(record.GetAmount())}));
  const WalletData wallet = record.GetOrCreateNew();
  OnWalletBalanceFetched.RaiseGuarded(currencyId);
  co_return wallet;
}

Task<std::vector<WalletData>> CommerceMethods::RequestGetAllBalances() {
  std::vector<Task<WalletData>> queries;
  for (const auto& record : _walletDatas)
    queries.push_back(RequestGetBalance(record.GetCurrencyId()));
  return WhenAll(std::move(queries));
}

Task<std::vector<WalletData>> CommerceMethods::RequestGetAllBalancesBatch() {
  const std::vector<orbell::CommerceWallet> wallets = co_await GetBalances();
  std::vector<WalletData> balances;
  for (const orbell::CommerceWallet& wallet : wallets) {
    const auto currencyId = static_cast<CurrencyId>(wallet.Currency);
    UpdateLocalWalletData(wallet);
    OnWalletBalanceFetched.RaiseGuarded(currencyId);
    // A currency without a wallet here is left out, so the result may be shorter than the server's
    // list.
    if (const auto* record = GetPersistedWalletData(currencyId))
      balances.push_back(record->GetOrCreateNew());
  }
  co_return balances;
}

Task<orbell::CommerceWallet> CommerceMethods::RequestSyncWallets(
    std::optional<std::int64_t> sourceUserId) {
  return Send(orbell::SyncWalletsRequest{.SyncSourceUserId = sourceUserId});
}

WalletPersistedData* CommerceMethods::GetPersistedWalletData(CurrencyId currencyId) {
  const auto found =
      std::ranges::find(_walletDatas, currencyId, &WalletPersistedData::GetCurrencyId);
  return found == _walletDatas.end() ? nullptr : &*found;
}

void CommerceMethods::TryUpdateAllLocalWalletData(
    const std::vector<orbell::CommerceWallet>& wallets) {
  for (const orbell::CommerceWallet& wallet : wallets) UpdateLocalWalletData(wallet);
}

void CommerceMethods::OnLogout(bool clearPersistence) {
  _loginFetch.Cancel();
  // Without this stamp TryRefreshData does nothing until balances have been fetched again.
  _balancesFetchedAt.reset();
  if (!clearPersistence) return;
  // The inventory record belongs to the user module, but is cleared here along with the module's
  // own.
  _inventoryData.ClearMemoryAndFile();
  _commerceData.ClearMemoryAndFile();
  for (auto& record : _walletDatas) record.ClearMemoryAndFile();
  _purchaseHistoryData.ClearMemoryAndFile();
}

void CommerceMethods::TryRefreshData() {
  // Abs also catches a clock that was set back. With 30 minutes, balances of 12:00 are left alone
  // at 12:30, and fetched again at 12:31 or when the clock says 11:00.
  if (_balancesFetchedAt &&
      (Clock::UtcNow() - *_balancesFetchedAt).Abs() > TimeSpan(_settings.RefreshInterval)) {
    FetchServerData().Forget();
  }
}

// Without a catalogue nothing can be spent or granted.
Task<> CommerceMethods::FetchUntilItWorks(CancellationToken token) {
  for (Seconds wait = kFirstRetry;; wait = std::min(2 * wait, kLongestRetry)) {
    try {
      co_return co_await FetchServerData();
    } catch (const VantorRequestException& failure) {
      CoreLogger::LogException(failure, kTag);
    }
    // The wait stands outside the handler because C++ allows no co_await inside one. Only
    // VantorRequestException is retried; another exception ends the loop.
    co_await UnscaledDelay(wait, token);
  }
}

Task<> CommerceMethods::FetchServerData() {
  Task<> products;
  // Called before the balances are asked for but awaited last, so its failure surfaces after they
  // have been applied.
  if (_settings.FetchProducts) products = RequestGetProducts();
  if (_settings.FetchWallets) {
    co_await RequestGetAllBalancesBatch();
    // Not reached when the query throws, so the age is counted from the last success.
    _balancesFetchedAt = Clock::UtcNow();
  }
  co_await products;
}

Task<std::vector<orbell::CommerceWallet>> CommerceMethods::GetBalances() {
  orbell::RequestGetMultipleBalances request;
  for (const auto& record : _walletDatas) {
    request.Currencies.push_back(static_cast<int>(record.GetCurrencyId()));
  }
  co_return (co_await Send(std::move(request))).Wallet;
}

WalletPersistedData& CommerceMethods::RequireWallet(CurrencyId currencyId) {
  WalletPersistedData* record = GetPersistedWalletData(currencyId);
  // A throw has no value of its own, so the expression stays an lvalue and the result refers to
  // the stored record, not to a copy.
  return record ? *record
                : throw std::invalid_argument("There is no wallet for " + EnumName(currencyId));
}

void CommerceMethods::UpdateLocalWalletData(const orbell::CommerceWallet& wallet) {
  const auto currencyId = static_cast<CurrencyId>(wallet.Currency);
  WalletPersistedData* record = GetPersistedWalletData(currencyId);
  // A currency that is not in the settings is logged and dropped rather than given a new record.
  if (!record) {
    return CoreLogger::LogError(fmt::format("Wallet for currency {0} not found!", wallet.Currency),
                                kTag);
  }
  CoreLogger::Log(fmt::format("Setting wallet: {0}({1}) with amount: {2}", EnumName(currencyId),
                              wallet.Currency, wallet.Amount),
                  kTag);
  // Replaces the whole record, and with it any amount added or subtracted locally since the last
  // answer. The event follows, so handlers read the new amount.
  record->Set(wallet);
  OnWalletDataUpdated.RaiseGuarded(currencyId);
}

}  // namespace tessary::vantor
