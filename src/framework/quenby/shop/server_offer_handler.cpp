/*
 * Checks the server's offers against a log of purchases with one entry for each campaign. The
 * handler keeps no copy: the log is fetched, changed and written back whole through the
 * integration.
 */
#include "framework/quenby/shop/server_offer_handler.h"

#include <algorithm>

namespace tessary::quenby {

std::vector<std::string> ServerOfferHandler::GetServerOfferIds() {
  std::vector<std::string> ids;
  for (const vantor::OfferData& offer : _vantorIntegration.GetServerOffers()) {
    if (IsOfferAvailable(offer)) ids.push_back(offer.CampaignName().value_or(""));
  }
  return ids;
}

void ServerOfferHandler::OnCompletedPurchase(const std::string& productId) {
  for (const vantor::OfferData& offer : _vantorIntegration.GetServerOffers()) {
    if (offer.AvailableItems > 0 &&
        std::ranges::find(offer.ProductNames, productId) != offer.ProductNames.end())
      LogOfferPurchase(offer.CampaignKey);
  }
}

bool ServerOfferHandler::IsOfferAvailable(const vantor::OfferData& offer) {
  // Zero means unlimited, and OnCompletedPurchase does not log such offers either. With 2
  // available items, an offer is open at counts 0 and 1 and closed at 2.
  if (offer.AvailableItems == 0) return true;
  const std::optional<OfferLogEntry> entry = GetLogEntry(offer.CampaignKey);
  return (entry ? entry->PurchaseCount : 0) < offer.AvailableItems;
}

void ServerOfferHandler::LogOfferPurchase(const std::string& campaignKey) {
  std::vector<OfferLogEntry> log = _vantorIntegration.GetOfferLog();
  const auto entry = std::ranges::find(log, campaignKey, &OfferLogEntry::CampaignKey);
  if (entry != log.end()) {
    ++entry->PurchaseCount;
  } else {
    log.push_back({campaignKey, 1});
  }
  // New campaigns join at the end and a repeat purchase does not move an entry, so the 51st
  // campaign drops the one that was logged first.
  if (log.size() > MaxLogEntries) log.erase(log.begin());
  _vantorIntegration.WriteOfferLog(std::move(log));
}

std::optional<OfferLogEntry> ServerOfferHandler::GetLogEntry(const std::string& campaignKey) {
  const std::vector<OfferLogEntry> log = _vantorIntegration.GetOfferLog();
  const auto entry = std::ranges::find(log, campaignKey, &OfferLogEntry::CampaignKey);
  return entry != log.end() ? std::optional(*entry) : std::nullopt;
}

}  // namespace tessary::quenby
