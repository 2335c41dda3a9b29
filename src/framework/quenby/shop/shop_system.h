// Turns the remote offer groups into the offers that a shop screen shows. A group's schedule says
// which of its offers are current: all of them, a pick renewed every day, hour or so many minutes,
// or the server's offers that are still available. Listeners hear when a listed group is out of
// date, and list it again.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/quenby/economy/economy_system.h"
#include "framework/quenby/shop/purchase_cooldown_handler.h"
#include "framework/quenby/shop/server_offer_handler.h"
#include "framework/quenby/shop/shop_offer.h"
#include "framework/quenby/shop/storage_handler.h"
#include "platform/core/random/random.h"

namespace tessary::quenby {

class IAssetSystem;
class IRandomProvider;
class ITimeSystem;

// A feature's own selection and products for one group. Implemented by an Owner.
class ICustomOfferHandler {
 public:
  virtual ~ICustomOfferHandler() = default;
  virtual std::vector<std::string> GetNewSelection(
      int amount, const std::vector<std::string>& oldSelection) = 0;
  virtual std::optional<Product> GetProduct(const std::string& customId) = 0;
};

class IShopSystem {
 public:
  virtual ~IShopSystem() = default;

  // An unknown group lists empty. Throws economy::ConfigurationException for a schedule or a
  // cooldown that the shop does not know.
  virtual std::vector<ShopOffer> ListOffersInGroup(const std::string& groupId) = 0;
  virtual void RegisterCustomOfferHandler(const std::string& groupId,
                                          ICustomOfferHandler& offerHandler) = 0;

  // A listed group whose offers ran out of date.
  Event<std::string> OnOfferGroupExpired;
};

class ShopSystem final : public IShopSystem, public Owner {
 public:
  // The configuration is read once.
  ShopSystem(IShopVantorIntegration& vantorIntegration, IEconomySystem& economySystem,
             IAssetSystem& assetSystem, ITimeSystem& timeSystem, IRandomProvider& randomProvider);

  std::vector<ShopOffer> ListOffersInGroup(const std::string& groupId) override;
  void RegisterCustomOfferHandler(const std::string& groupId,
                                  ICustomOfferHandler& offerHandler) override;

 private:
  const OfferGroup* FindGroup(const std::string& groupId) const;
  std::vector<std::string> ScheduledSelection(const OfferGroup& group);
  std::vector<std::string> PickSelection(const OfferGroup& group,
                                         const std::vector<std::string>& oldSelection);
  std::vector<std::string> FilterOffers(const OfferGroup& group, std::vector<std::string> ids);
  std::optional<ShopOffer> CreateShopOffer(const OfferGroup& group, const std::string& id);
  std::optional<quenby::BundledOffer> BundleOf(const Product& product);
  AssetDataPtr AssetOf(const std::optional<ProductConfig>& config);
  ICustomOfferHandler* CustomHandlerOf(const std::string& groupId);
  void OnCompletedPurchase(const std::string& productId);
  template <class Test>
  void ExpireOfferGroups(Test test);

  IShopVantorIntegration& _vantorIntegration;
  IEconomySystem& _economySystem;
  IAssetSystem& _assetSystem;
  ITimeSystem& _timeSystem;
  ShopConfig _shopConfig;
  Random _random;
  StorageHandler _storageHandler;
  ServerOfferHandler _serverOfferHandler;
  PurchaseCooldownHandler _purchaseCooldownHandler;
  std::map<std::string, Handle<ICustomOfferHandler>> _customOfferHandlers;
  std::map<std::string, std::vector<ShopOffer>> _offerGroups;
};

}  // namespace tessary::quenby
