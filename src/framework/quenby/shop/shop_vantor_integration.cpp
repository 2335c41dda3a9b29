/*
 * Carries the shop's reads and writes to the backend client and the local store. Configuration,
 * payer tags, server offers and stored picks are fetched anew at each call. The two purchase logs
 * are read from the store once, on first use, and then served from memory; a write replaces both
 * the memory copy and the stored record.
 */
#include "framework/quenby/shop/shop_vantor_integration.h"

#include <algorithm>

#include "backend/services/commerce/i_commerce_methods.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/user/i_user_methods.h"
#include "foundation/storage/persistence.h"

namespace tessary::quenby {

ShopVantorIntegration::ShopVantorIntegration(vantor::ICommonMethods& commonMethods,
                                             vantor::ICommerceMethods& commerceMethods,
                                             vantor::IUserMethods& userMethods,
                                             IPersistence& persistence)
    : _commonMethods(commonMethods),
      _commerceMethods(commerceMethods),
      _userMethods(userMethods),
      _persistence(persistence) {}

ShopConfig ShopVantorIntegration::GetShopConfig() {
  return _commonMethods.SettingsData().GetClientProperty(ShopConfigName, ShopConfig{});
}

bool ShopVantorIntegration::IsPayer() {
  // Matches by suffix: a tag such as "big_payer" counts, "nonpayer" does not.
  return _userMethods.SegmentationData().AnyTagEndsWith("_payer");
}

std::map<std::string, StoredSelection> ShopVantorIntegration::ReadStoredSelection() {
  std::map<std::string, StoredSelection> selections;
  for (StoredSelection& selection :
       _persistence.Get<std::vector<StoredSelection>>(QuenbyShopSelectionsKey, {})) {
    // The id is copied out first, because the selection that holds it is moved from in the next
    // statement. If two entries share an id, the later one wins.
    const std::string id = selection.OfferGroupId;
    selections.insert_or_assign(id, std::move(selection));
  }
  return selections;
}

void ShopVantorIntegration::WriteStoredSelection(
    const std::map<std::string, StoredSelection>& selections) {
  // The map's keys are not written, so each selection must carry its own OfferGroupId for
  // ReadStoredSelection to rebuild them.
  std::vector<StoredSelection> list;
  for (const auto& [id, selection] : selections) list.push_back(selection);
  _persistence.Put(QuenbyShopSelectionsKey, list, false);
}

std::vector<vantor::OfferData> ShopVantorIntegration::GetServerOffers() {
  return _commerceMethods.CommerceData().GetOffers();
}

std::optional<vantor::OfferData> ShopVantorIntegration::GetServerOffer(
    const std::string& serverOfferId) {
  for (const vantor::OfferData& offer : GetServerOffers()) {
    if (offer.CampaignName() == serverOfferId) return offer;
  }
  return std::nullopt;
}

std::vector<OfferLogEntry> ShopVantorIntegration::GetOfferLog() {
  // An unset optional means not read yet; a log that was read and found empty is set, and is not
  // read again.
  if (!_offerPurchaseLog)
    _offerPurchaseLog = _persistence.Get<std::vector<OfferLogEntry>>(OfferPurchaseLog, {});
  return *_offerPurchaseLog;
}

void ShopVantorIntegration::WriteOfferLog(std::vector<OfferLogEntry> offerPurchaseLog) {
  _offerPurchaseLog = std::move(offerPurchaseLog);
  // Written from the member, since the parameter has been moved from.
  _persistence.Put(OfferPurchaseLog, *_offerPurchaseLog, false);
}

std::map<std::string, std::int64_t> ShopVantorIntegration::GetPurchaseLog() {
  if (!_productPurchaseLog) {
    _productPurchaseLog =
        _persistence.Get<std::map<std::string, std::int64_t>>(ProductPurchaseLog, {});
  }
  return *_productPurchaseLog;
}

// Replaces the whole log, so the caller passes the old entries along with the new one; those left
// out are lost.
void ShopVantorIntegration::WritePurchaseLog(
    std::map<std::string, std::int64_t> productPurchaseLog) {
  _productPurchaseLog = std::move(productPurchaseLog);
  _persistence.Put(ProductPurchaseLog, *_productPurchaseLog, false);
}

}  // namespace tessary::quenby
