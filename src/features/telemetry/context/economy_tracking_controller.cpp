#include "features/telemetry/context/economy_tracking_controller.h"

#include <algorithm>

#include "app/shell/currencies/currency_models.h"
#include "app/ui/common/report_failure.h"
#include "platform/core/text/unicode.h"
#include "tracking/events/tracking_api.h"

namespace tessary::telemetry {
namespace {

constexpr const char* kNoTransactionId = "00000000-0000-0000-0000-000000000000";

// Under lower-case keys, and without the timed items, whose amounts are durations.
std::vector<KeyAmountPair> ReportedUnits(const CurrencyModelAmounts& resources,
                                         const std::vector<KeyAmountPair>& additional) {
  std::vector<KeyAmountPair> units;
  const auto add = [&](const std::string& key, const auto& entry) {
    if (entry.MetaData != kTimedMetaData) units.push_back({ToLower(key), entry.Amount});
  };
  for (const auto& resource : resources) {
    if (resource.CurrencyModel) add(resource.CurrencyModel->GetCurrencyId(), resource);
  }
  for (const KeyAmountPair& unit : additional) add(unit.Key, unit);
  return units;
}

}  // namespace

EconomyTrackingController::EconomyTrackingController(IReadOnlyTransactionModel& transactionModel,
                                                     GameTrackingContext& game) {
  transactionModel.OnTransactionCompleted.Subscribe(*this, TransactionCompleted);
  game.OnRewardedVideoShown.Subscribe(*this, TrackRewardedVideoShown);
}

void EconomyTrackingController::TransactionCompleted(const TransactionResult& result,
                                                     const TransactionTrackingData& trackingData) {
  try {
    TrackSpentAndReceived(
        ReportedUnits(result.SpentResources, trackingData.AdditionalSpentUnits),
        ReportedUnits(result.ReceivedResources, trackingData.AdditionalReceivedUnits),
        trackingData.EconomyEngagementReason);
  } catch (...) {
    ReportFailure(std::current_exception());
  }
}

// An event has room for one unit on each side.
void EconomyTrackingController::TrackSpentAndReceived(const Units& spent, const Units& received,
                                                      const std::string& reason) {
  if (spent.empty() && received.empty()) {
    CDebug::LogWarning(
        "SpentUnitList & ReceivedUnitList are empty. No economy tracking event sent.");
  } else if (spent.size() > 1 && !received.empty()) {
    throw std::runtime_error(
        "Economy tracking not yet support spending more than one resource, in exchange for "
        "another.");
  } else if (!spent.empty() && received.size() > 1) {
    throw std::runtime_error(
        "Economy tracking not yet support spending one resource, in exchange for multiple others.");
  }

  for (std::size_t i = 0; i < std::max(spent.size(), received.size()); ++i) {
    tracking::EconomyEngagementEvent event{.EconReason = reason,
                                           .EconTransactionId = kNoTransactionId};
    if (i < spent.size()) {
      event.EconSpentUnit = spent[i].Key;
      event.EconSpentAmount = static_cast<float>(spent[i].Amount);
    }
    if (i < received.size()) {
      event.EconReceivedUnits = received[i].Key;
      event.EconReceivedAmounts = std::to_string(received[i].Amount);
    }
    tracking::TrackingApi::Trackeconomy_engagement(event);
  }
}

void EconomyTrackingController::TrackRewardedVideoShown(const std::string& placement) {
  tracking::TrackingApi::Trackeconomy_engagement(
      {.EconReason = placement, .EconSpentAmount = 1, .EconSpentUnit = "video"});
}

}  // namespace tessary::telemetry
