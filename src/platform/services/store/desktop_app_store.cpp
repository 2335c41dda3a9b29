#include "platform/services/store/desktop_app_store.h"

#include <algorithm>

#include "platform/core/async/waits.h"
#include "platform/core/data/json.h"
#include "platform/core/files/app_directories.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/core/log/log.h"
#include "platform/core/random/guid.h"
#include "platform/services/store/test_receipt.h"

namespace tessary {
namespace {

struct Listings {
  std::string IsoCurrencyCode;
  std::string Symbol;
  std::map<std::string, double> Prices;

  StoreProduct Offer(const StoreProductDefinition& definition) const {
    const auto price = Prices.find(definition.Id);
    if (price == Prices.end()) return {definition};
    return {definition, true, price->second, fmt::format("{}{:.2f}", Symbol, price->second),
            IsoCurrencyCode};
  }
  void Describe(Fields& f) { f("currency", IsoCurrencyCode)("symbol", Symbol)("prices", Prices); }
};

}  // namespace

DesktopAppStore::DesktopAppStore(IPurchaseSheet& sheet)
    : _sheet(sheet), _ledgerFile(AppDirectories::Data() / "services" / "store.json") {
  try {
    if (std::filesystem::exists(_ledgerFile))
      _ledger = FromJsonText<Ledger>(ReadFileText(_ledgerFile));
  } catch (const std::exception& failure) {
    Log::Warning(fmt::format("The test store's ledger is unreadable: {}", failure.what()));
  }
}

Task<> DesktopAppStore::FetchProducts(std::vector<StoreProductDefinition> definitions) {
  co_await NextFrame();
  if (Unavailable) {
    throw AppStoreError(InitializationFailureReason::PurchasingUnavailable, "The store is closed");
  }
  const auto listings =
      FromJsonText<Listings>(ReadFileText(InstallPaths::Assets() / "store" / "listings.json"));
  for (const StoreProductDefinition& definition : definitions) {
    const auto [entry, isNew] = _products.try_emplace(definition.Id, listings.Offer(definition));
    AttachReceipt(entry->second);
    if (isNew && entry->second.HasReceipt()) PurchasePaid.RaiseGuarded(entry->second);
  }
}

const StoreProduct* DesktopAppStore::FindProduct(std::string_view id) const {
  const auto found = _products.find(id);
  return found == _products.end() ? nullptr : &found->second;
}

void DesktopAppStore::ConfirmPendingPurchase(const std::string& id) {
  Ledger ledger = _ledger;
  if (!_products.contains(id) || ledger.Pending.erase(id) == 0) return;
  StoreProduct& product = _products.at(id);
  if (product.Type == StoreProductType::NonConsumable) ledger.Owned.push_back(id);
  Commit(std::move(ledger));
  AttachReceipt(product);
}

Task<> DesktopAppStore::Sell(std::string id) {
  using enum PurchaseFailureReason;
  co_await NextFrame();
  if (!_products.contains(id)) {
    co_return PurchaseFailed.RaiseGuarded(StoreProduct{{id}}, ProductUnavailable, "");
  }
  StoreProduct& product = _products.at(id);
  if (const auto reason = ReasonNotToSell(product)) {
    co_return PurchaseFailed.RaiseGuarded(product, *reason, "");
  }
  if (!co_await _sheet.Ask(product))
    co_return PurchaseFailed.RaiseGuarded(product, UserCancelled, "");

  Ledger ledger = _ledger;
  ledger.Pending[id] = Guid::NewGuid().ToString();
  if (!Commit(std::move(ledger))) {
    co_return PurchaseFailed.RaiseGuarded(product, Unknown, "The payment could not be recorded");
  }
  AttachReceipt(product);
  PurchasePaid.RaiseGuarded(product);
}

std::optional<PurchaseFailureReason> DesktopAppStore::ReasonNotToSell(const StoreProduct& product) {
  using enum PurchaseFailureReason;
  if (Unavailable) return PurchasingUnavailable;
  if (!product.AvailableToPurchase) return ProductUnavailable;
  if (product.HasReceipt() || std::ranges::count(_ledger.Owned, product.Id) > 0)
    return DuplicateTransaction;
  return std::exchange(NextFailure, std::nullopt);
}

void DesktopAppStore::AttachReceipt(StoreProduct& product) const {
  product.Receipt.clear();
  const auto pending = _ledger.Pending.find(product.Id);
  if (pending == _ledger.Pending.end()) return;
  product.TransactionId = pending->second;
  product.Receipt =
      WriteJson(JsonObject{{"Store", "TestStore"},
                           {"TransactionID", pending->second},
                           {"Payload", TestReceipt{product.Id, pending->second}.Sign()}});
}

bool DesktopAppStore::Commit(Ledger ledger) {
  try {
    std::filesystem::create_directories(_ledgerFile.parent_path());
    WriteFileAtomically(_ledgerFile, ToJsonText(ledger));
  } catch (const std::filesystem::filesystem_error& failure) {
    Log::Warning(fmt::format("The test store's ledger cannot be written: {}", failure.what()));
    return false;
  }
  _ledger = std::move(ledger);
  return true;
}

}  // namespace tessary
