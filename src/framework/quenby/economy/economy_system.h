// The framework's view of the economy: wallets, products, and purchases paid in a currency, in the
// app store or by watching videos. It keeps nothing in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "economy/purchasing/i_purchasing_api.h"
#include "framework/quenby/economy/currency_data_source.h"
#include "framework/quenby/economy/product.h"
#include "platform/core/container/container.h"

namespace tessary {
class IPersistence;
namespace vantor {
class ICommerceMethods;
}
}  // namespace tessary

namespace tessary::quenby {

class ITrackingSystem;

// What the economy needs of the ads system.
class IRewardedVideos {
 public:
  virtual ~IRewardedVideos() = default;
  // Whether the player earned the reward.
  virtual Task<bool> WatchRewardedVideo(std::string placementId) = 0;
};

class IEconomySystem {
 public:
  virtual ~IEconomySystem() = default;

  virtual std::optional<Wallet> GetWallet(std::string_view currency) = 0;
  virtual std::optional<Product> GetProduct(std::string_view productId) = 0;

  virtual Task<PurchaseResultStatus> PurchaseIapProduct(std::string productId) = 0;
  // Succeeded means that it has begun; OnCompletedPurchase follows if the server agrees.
  virtual PurchaseResultStatus PurchaseProduct(const std::string& productId,
                                               const std::optional<Price>& customPrice = {}) = 0;
  virtual Task<PurchaseResultStatus> PurchaseRewardedVideoProduct(std::string productId) = 0;

  Event<std::string, std::int64_t> OnWalletDataUpdated;  // The currency, and its amount.
  Event<std::string> OnCompletedPurchase;
  Event<std::string, int> OnPartialPurchase;  // The product, and the videos watched.
};

class EconomySystem final : public IEconomySystem, public Owner {
 public:
  static constexpr std::string_view kVideoProgressStoragePrefix = "videoProgressCounter_";

  EconomySystem(vantor::ICommerceMethods& commerceMethods, IPersistence& persistence,
                IQuenbyCurrencyDatasource& currencyDatasource,
                economy::IPurchasingApi& purchasingApi, IRewardedVideos* videos,
                Lazy<ITrackingSystem> trackingSystem);

  std::optional<Wallet> GetWallet(std::string_view currency) override;
  std::optional<Product> GetProduct(std::string_view productId) override;
  Task<PurchaseResultStatus> PurchaseIapProduct(std::string productId) override {
    return Purchase(std::move(productId), 1);
  }
  PurchaseResultStatus PurchaseProduct(const std::string& productId,
                                       const std::optional<Price>& customPrice = {}) override;
  Task<PurchaseResultStatus> PurchaseRewardedVideoProduct(std::string productId) override;

 private:
  Price PriceOf(const vantor::PriceData& price) const;
  // Null for one that the economy could not make sense of.
  economy::ProductPtr FindCoreProduct(std::string_view productId) const;
  bool CostsOne(const economy::IProduct& product, std::string_view currency) const;
  Task<PurchaseResultStatus> Purchase(std::string productId, std::int64_t amount);

  vantor::ICommerceMethods& _commerceMethods;
  IPersistence& _persistence;
  const IQuenbyCurrencyDatasource& _currencyDatasource;
  economy::IPurchasingApi& _purchasingApi;
  IRewardedVideos* _videos;
  Lazy<ITrackingSystem> _trackingSystem;
};

}  // namespace tessary::quenby
