// Which of the server's offers the player may still buy: each campaign's purchases are counted
// against its number of available items.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/quenby/shop/shop_vantor_integration.h"

namespace tessary::quenby {

class ServerOfferHandler {
 public:
  static constexpr std::size_t MaxLogEntries = 50;

  explicit ServerOfferHandler(IShopVantorIntegration& vantorIntegration)
      : _vantorIntegration(vantorIntegration) {}

  // The campaign names of the available offers, in the server's order.
  std::vector<std::string> GetServerOfferIds();
  // Counts the purchase for every limited offer that sells the product.
  void OnCompletedPurchase(const std::string& productId);
  bool IsOfferAvailable(const vantor::OfferData& offer);
  void LogOfferPurchase(const std::string& campaignKey);
  std::optional<OfferLogEntry> GetLogEntry(const std::string& campaignKey);

 private:
  IShopVantorIntegration& _vantorIntegration;
};

}  // namespace tessary::quenby
