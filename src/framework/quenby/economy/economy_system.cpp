/*
 * Joins the backend's catalogue and wallets, the purchasing API, the videos and local storage
 * behind one interface, translating between currency ids and framework names on the way. Purchases
 * in a currency and in the app store both end in Purchase, which raises OnCompletedPurchase after
 * a success. Video purchases count views in storage instead and raise that event themselves once
 * the price is reached.
 */
#include "framework/quenby/economy/economy_system.h"

#include <algorithm>

#include "backend/services/commerce/i_commerce_methods.h"
#include "foundation/logging/cdebug.h"
#include "foundation/storage/persistence.h"
#include "framework/quenby/tracking/tracking_system.h"

namespace tessary::quenby {
namespace {

// Changing the form of this key would lose the progress that players have saved.
std::string VideoProgressKey(std::string_view productId) {
  return fmt::format("{}{}", EconomySystem::kVideoProgressStoragePrefix, productId);
}

}  // namespace

EconomySystem::EconomySystem(vantor::ICommerceMethods& commerceMethods, IPersistence& persistence,
                             IQuenbyCurrencyDatasource& currencyDatasource,
                             economy::IPurchasingApi& purchasingApi, IRewardedVideos* videos,
                             Lazy<ITrackingSystem> trackingSystem)
    : _commerceMethods(commerceMethods),
      _persistence(persistence),
      _currencyDatasource(currencyDatasource),
      _purchasingApi(purchasingApi),
      _videos(videos),
      _trackingSystem(trackingSystem) {
  commerceMethods.OnWalletDataUpdated.Subscribe(*this, [this](vantor::CurrencyId currencyId) {
    // The backend's event brings just the id, so name and amount are looked up here. Without a
    // wallet nothing is raised.
    const auto wallet =
        GetWallet(_currencyDatasource.GetQuenbyCurrencyFromVantorCurrency(currencyId));
    if (wallet) OnWalletDataUpdated.Raise(wallet->CurrencyId, wallet->Amount);
  });
}

std::optional<Wallet> EconomySystem::GetWallet(std::string_view currency) {
  // The lookup by name gives 0 for an unknown name, so that case is ruled out first. A known
  // currency without a record still gives a wallet, with an amount of 0.
  if (!_currencyDatasource.HasCurrency(currency)) {
    CDebug::LogWarning(fmt::format("Currency not found {}", currency));
    return std::nullopt;
  }
  const vantor::CurrencyId id = _currencyDatasource.GetVantorCurrencyFromQuenbyCurrency(currency);
  const auto* record = _commerceMethods.GetPersistedWalletData(id);
  return Wallet{std::string(currency), id, record ? record->GetAmount() : 0};
}

std::optional<Product> EconomySystem::GetProduct(std::string_view productId) {
  const auto& catalogue = _commerceMethods.CommerceData().GetProducts();
  const auto entry = std::ranges::find(catalogue, productId, &vantor::ProductData::Name);
  // The first price becomes the server price, so an entry without prices counts as unknown.
  if (entry == catalogue.end() || entry->Prices.empty()) return std::nullopt;

  Product product{.ProductId = entry->Name,
                  .ServerPrice = PriceOf(entry->Prices.front()),
                  .ConfigJson = entry->Config,
                  .CoreProduct = FindCoreProduct(productId)};
  if (entry->WalletData) product.DepositOnPurchase = PriceOf(*entry->WalletData);
  if (entry->HasConfig()) product.Config = FromJsonText<ProductConfig>(entry->Config);

  const auto* iap = product.CoreProduct ? product.CoreProduct->AsRealMoney() : nullptr;
  if (iap && iap->Product() && iap->Product()->AvailableToPurchase) {
    product.LocalizedIAPPrice = product.ServerPrice.AmountText =
        iap->Product()->LocalizedPriceString;
  }
  if (product.GetProductType() == ProductType::RewardedVideo) {
    product.PartialProgress = _persistence.Get(VideoProgressKey(productId), 0);
  }
  return product;
}

PurchaseResultStatus EconomySystem::PurchaseProduct(const std::string& productId,
                                                    const std::optional<Price>& customPrice) {
  const economy::ProductPtr product = FindCoreProduct(productId);
  const std::int64_t amount = customPrice ? customPrice->Amount : 1;
  // A custom price is paid by quantity: 250 in a currency in which the product costs 1 becomes 250
  // units. The null check comes first because CostsOne gets the product by reference.
  if (!product || amount < 1 || (customPrice && !CostsOne(*product, customPrice->Currency)) ||
      !_purchasingApi.CanBePurchased(productId, amount)) {
    return PurchaseResultStatus::Failed;
  }
  Purchase(productId, amount).Forget();
  return PurchaseResultStatus::Succeeded;
}

Task<PurchaseResultStatus> EconomySystem::PurchaseRewardedVideoProduct(std::string productId) {
  const std::optional<Product> product = GetProduct(productId);
  // Watching stands last, so that no video plays for a product that cannot be bought this way.
  if (!_videos || !product || product->GetProductType() != ProductType::RewardedVideo ||
      !product->Config || !co_await _videos->WatchRewardedVideo(product->Config->PlacementId)) {
    co_return PurchaseResultStatus::Failed;
  }

  const std::string key = VideoProgressKey(productId);
  // The count is read after the video, not taken from the product loaded before it. At a price of
  // 3, counts 1 and 2 give PartialProgress, and the third view sets the count back to 0 and
  // succeeds. Storage is written before each event, so a listener that loads the product sees the
  // new count.
  const int progress = _persistence.Get(key, 0) + 1;
  if (progress < product->Price().Amount) {
    _persistence.Put(key, progress);
    OnPartialPurchase.Raise(productId, progress);
    co_return PurchaseResultStatus::PartialProgress;
  }
  _persistence.Put(key, 0);
  OnCompletedPurchase.Raise(productId);
  co_return PurchaseResultStatus::Succeeded;
}

Price EconomySystem::PriceOf(const vantor::PriceData& price) const {
  return {price.Amount, _currencyDatasource.GetQuenbyCurrencyFromVantorCurrency(price.CurrencyId)};
}

economy::ProductPtr EconomySystem::FindCoreProduct(std::string_view productId) const {
  try {
    return _purchasingApi.GetProductById(productId);
  } catch (const economy::ConfigurationException&) {
    return nullptr;
  }
}

bool EconomySystem::CostsOne(const economy::IProduct& product, std::string_view currency) const {
  for (const vantor::PriceData& price : product.ServerProduct().Prices) {
    if (PriceOf(price).Currency == currency) return product.AsVirtual() && price.Amount == 1;
  }
  return false;
}

// The id is held by value, since PurchaseProduct does not wait for this task to end.
Task<PurchaseResultStatus> EconomySystem::Purchase(std::string productId, std::int64_t amount) {
  const economy::PurchaseResult result = co_await _purchasingApi.Purchase(
      productId, amount, _trackingSystem->GetUserContext().ToTrackVars());
  if (!result.Success) co_return PurchaseResultStatus::Failed;
  OnCompletedPurchase.Raise(productId);
  co_return PurchaseResultStatus::Succeeded;
}

}  // namespace tessary::quenby
