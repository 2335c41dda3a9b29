/*
 * Logs when each product was last bought and derives from that when its offer is enabled again.
 * The log is read through the integration at each call and written back whole after a purchase.
 */
#include "framework/quenby/shop/purchase_cooldown_handler.h"

#include "economy/configuration.h"
#include "framework/quenby/time/time_system.h"

namespace tessary::quenby {

void PurchaseCooldownHandler::OnCompletedPurchase(const std::string& productId) {
  auto log = _vantorIntegration.GetPurchaseLog();
  // One entry for each product: buying again overwrites the time, and the cooldown starts over.
  log[productId] = _timeSystem.UTCTime().ToUnixSeconds();
  _vantorIntegration.WritePurchaseLog(std::move(log));
}

std::optional<DateTimeOffset> PurchaseCooldownHandler::GetTimeWhenEnabled(
    const std::string& productId, const Cooldown& cooldown,
    const std::optional<DateTimeOffset>& rescheduleAt,
    const std::optional<DateTimeOffset>& periodStart) {
  const std::optional<DateTimeOffset> bought = GetLastPurchaseTime(productId);
  if (!bought) return std::nullopt;
  switch (cooldown.Type()) {
    case CooldownType::Scheduled:
      // A purchase of an earlier period leaves this period's offer enabled.
      if (periodStart && bought->ToUnixSeconds() < periodStart->ToUnixSeconds())
        return std::nullopt;
      return rescheduleAt;
    case CooldownType::Timed: {
      // Bought at second 1000 with a cooldown of 60, the offer gives 1060 up to and including
      // second 1060, and none after it.
      const DateTimeOffset enabled = *bought + TimeSpan::FromSeconds(cooldown.CooldownSeconds);
      if (enabled < _timeSystem.UTCTime()) return std::nullopt;
      return enabled;
    }
    // Unreadable text counts as Scheduled, so only a number without a member, such as "7", ends
    // here.
    default:
      throw economy::ConfigurationException("Unsupported type CooldownType " +
                                            cooldown.CooldownType);
  }
}

std::optional<DateTimeOffset> PurchaseCooldownHandler::GetLastPurchaseTime(
    const std::string& productId) {
  const auto log = _vantorIntegration.GetPurchaseLog();
  const auto entry = log.find(productId);
  if (entry == log.end()) return std::nullopt;
  return DateTimeOffset::FromUnixSeconds(entry->second);
}

}  // namespace tessary::quenby
