// All that the shop needs of the backend client: its remote configuration, whether the player pays,
// the server's offers, and the shop's three records in the client's store.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/commerce/catalogue_data.h"
#include "framework/quenby/shop/shop_config.h"
#include "framework/quenby/shop/stored_selection.h"

namespace tessary {
class IPersistence;
namespace vantor {
class ICommonMethods;
class ICommerceMethods;
class IUserMethods;
}  // namespace vantor
}  // namespace tessary

namespace tessary::quenby {

// How often the products of one server offer's campaign were bought.
struct OfferLogEntry {
  std::string CampaignKey;
  std::int32_t PurchaseCount = 0;

  void Describe(Fields& f) { f("CampaignKey", CampaignKey)("PurchaseCount", PurchaseCount); }
};

class IShopVantorIntegration {
 public:
  virtual ~IShopVantorIntegration() = default;

  virtual ShopConfig GetShopConfig() = 0;
  virtual bool IsPayer() = 0;
  virtual std::map<std::string, StoredSelection> ReadStoredSelection() = 0;
  virtual void WriteStoredSelection(const std::map<std::string, StoredSelection>& selections) = 0;
  virtual std::vector<vantor::OfferData> GetServerOffers() = 0;
  // The first whose campaign name is the id.
  virtual std::optional<vantor::OfferData> GetServerOffer(const std::string& serverOfferId) = 0;
  virtual std::vector<OfferLogEntry> GetOfferLog() = 0;
  virtual void WriteOfferLog(std::vector<OfferLogEntry> offerPurchaseLog) = 0;
  // Product id to the Unix seconds of its last completed purchase.
  virtual std::map<std::string, std::int64_t> GetPurchaseLog() = 0;
  virtual void WritePurchaseLog(std::map<std::string, std::int64_t> productPurchaseLog) = 0;
};

class ShopVantorIntegration final : public IShopVantorIntegration {
 public:
  static constexpr const char* ShopConfigName = "QuenbyShopConfig";
  static constexpr const char* QuenbyShopSelectionsKey = "QuenbyShopSelections";
  static constexpr const char* OfferPurchaseLog = "QuenbyOfferPurchaseLog";
  static constexpr const char* ProductPurchaseLog = "QuenbyProductPurchaseLog";

  ShopVantorIntegration(vantor::ICommonMethods& commonMethods,
                        vantor::ICommerceMethods& commerceMethods,
                        vantor::IUserMethods& userMethods, IPersistence& persistence);

  ShopConfig GetShopConfig() override;
  bool IsPayer() override;
  std::map<std::string, StoredSelection> ReadStoredSelection() override;
  void WriteStoredSelection(const std::map<std::string, StoredSelection>& selections) override;
  std::vector<vantor::OfferData> GetServerOffers() override;
  std::optional<vantor::OfferData> GetServerOffer(const std::string& serverOfferId) override;
  std::vector<OfferLogEntry> GetOfferLog() override;
  void WriteOfferLog(std::vector<OfferLogEntry> offerPurchaseLog) override;
  std::map<std::string, std::int64_t> GetPurchaseLog() override;
  void WritePurchaseLog(std::map<std::string, std::int64_t> productPurchaseLog) override;

 private:
  vantor::ICommonMethods& _commonMethods;
  vantor::ICommerceMethods& _commerceMethods;
  vantor::IUserMethods& _userMethods;
  IPersistence& _persistence;
  std::optional<std::vector<OfferLogEntry>> _offerPurchaseLog;
  std::optional<std::map<std::string, std::int64_t>> _productPurchaseLog;
};

}  // namespace tessary::quenby
