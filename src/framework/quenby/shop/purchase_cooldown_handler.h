// When a bought offer may be bought again: the last purchase of each product is logged, and an
// offer's cooldown counts from it.
#pragma once

#include <optional>
#include <string>

#include "framework/quenby/shop/shop_vantor_integration.h"

namespace tessary::quenby {

class ITimeSystem;

class PurchaseCooldownHandler {
 public:
  PurchaseCooldownHandler(IShopVantorIntegration& vantorIntegration, ITimeSystem& timeSystem)
      : _vantorIntegration(vantorIntegration), _timeSystem(timeSystem) {}

  void OnCompletedPurchase(const std::string& productId);
  // None while the offer is enabled. A scheduled cooldown holds an offer back only when its
  // product was bought in the group's current period, which began at `periodStart`.
  std::optional<DateTimeOffset> GetTimeWhenEnabled(
      const std::string& productId, const Cooldown& cooldown,
      const std::optional<DateTimeOffset>& rescheduleAt,
      const std::optional<DateTimeOffset>& periodStart);
  std::optional<DateTimeOffset> GetLastPurchaseTime(const std::string& productId);

 private:
  IShopVantorIntegration& _vantorIntegration;
  ITimeSystem& _timeSystem;
};

}  // namespace tessary::quenby
