/*
 * Turns completed transactions into economy engagement events. The constructor subscribes the
 * handler, which joins a transaction's own resources with the extra units of its tracking data,
 * lower-cases the keys, drops the timed entries and hands over one list for each side. The two
 * lists are then paired by index, with one event per index. No state is kept between transactions,
 * and the rewarded video and precursor calls go to the tracking API without passing through these
 * steps.
 */
#include "features/telemetry/context/economy_tracking_controller.h"

#include <algorithm>
#include <iterator>

#include "app/shell/currencies/currency_models.h"
#include "app/ui/common/report_failure.h"
#include "platform/core/text/unicode.h"
#include "tracking/events/tracking_api.h"

namespace tessary::telemetry {
namespace {

// Goes with the engagements built from a transaction; the rewarded video event leaves its id
// empty.
constexpr const char* kNoTransactionId = "00000000-0000-0000-0000-000000000000";

// Under lower-case keys.
std::vector<KeyAmountPair> LowerCaseUnits(const CurrencyModelAmounts& resources,
                                          const std::vector<KeyAmountPair>& additional) {
  std::vector<KeyAmountPair> units;
  for (const auto& resource : resources) {
    // An entry without a currency model has no id to report, so it is left out.
    if (resource.CurrencyModel) {
      units.push_back(
          {ToLower(resource.CurrencyModel->GetCurrencyId()), resource.Amount, resource.MetaData});
    }
  }
  // The extra units follow the resources and are not merged with them: a currency present in both
  // gives two entries, which count as two in the size checks of TrackSpentAndReceived.
  for (const KeyAmountPair& unit : additional)
    units.push_back({ToLower(unit.Key), unit.Amount, unit.MetaData});
  return units;
}

}  // namespace

EconomyTrackingController::EconomyTrackingController(IReadOnlyTransactionModel& transactionModel) {
  transactionModel.OnTransactionCompleted.Subscribe(*this, TransactionCompleted);
}

std::vector<KeyAmountPair> EconomyTrackingController::ExcludeTimedItems(
    const std::vector<KeyAmountPair>& list) {
  std::vector<KeyAmountPair> kept;
  // The order of the remaining entries is kept.
  std::ranges::copy_if(list, std::back_inserter(kept),
                       [](const KeyAmountPair& unit) { return unit.MetaData != kTimedMetaData; });
  return kept;
}

void EconomyTrackingController::TransactionCompleted(const TransactionResult& result,
                                                     const TransactionTrackingData& trackingData) {
  // This runs as a subscriber of the transaction model, so an exception, including the two thrown
  // below for exchanges that cannot be expressed, ends as a report and does not reach the model.
  try {
    TrackSpentAndReceived(
        ExcludeTimedItems(LowerCaseUnits(result.SpentResources, trackingData.AdditionalSpentUnits)),
        ExcludeTimedItems(
            LowerCaseUnits(result.ReceivedResources, trackingData.AdditionalReceivedUnits)),
        trackingData);
  } catch (...) {
    ReportFailure(std::current_exception());
  }
}

// An event has room for one unit on each side.
void EconomyTrackingController::TrackSpentAndReceived(const Units& spent, const Units& received,
                                                      const TransactionTrackingData& trackingData) {
  // The checks run before the first event is sent, so an exchange that is refused sends nothing at
  // all.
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

  // Past the checks, either one side is empty or both hold exactly one unit. Three units received
  // for nothing give three events with an empty spent side; one unit spent for one received gives
  // a single event with both sides filled.
  for (std::size_t i = 0; i < std::max(spent.size(), received.size()); ++i) {
    EconomyEngagementParams engagement{.Reason = trackingData.EconomyEngagementReason,
                                       .TransactionId = kNoTransactionId};
    if (i < spent.size()) {
      engagement.SpentUnit = spent[i].Key;
      engagement.SpentAmount = static_cast<float>(spent[i].Amount);
    }
    if (i < received.size()) {
      engagement.ReceivedUnits = received[i].Key;
      engagement.ReceivedAmounts = std::to_string(received[i].Amount);
    }
    TrackEngagement(engagement);
  }
}

void EconomyTrackingController::TrackRewardedVideoShown(const std::string& placement) {
  // Watching counts as spending one "video"; the received fields stay empty.
  TrackEngagement({.Reason = placement, .SpentAmount = 1, .SpentUnit = "video"});
}

void EconomyTrackingController::TrackEconomyPrecursor(const std::string& reason,
                                                      std::optional<std::string> typeOfEngagement) {
  // Without a type, the reason fills both fields: "shop" alone is sent as reason "shop" and type
  // "shop".
  tracking::TrackingApi::Trackeconomy_precursor(
      {.EconReason = reason, .EconTypeOfEngagement = typeOfEngagement.value_or(reason)});
}

void EconomyTrackingController::TrackEngagement(const EconomyEngagementParams& engagement) {
  tracking::TrackingApi::Trackeconomy_engagement({.EconReason = engagement.Reason,
                                                  .EconReceivedAmounts = engagement.ReceivedAmounts,
                                                  .EconReceivedUnits = engagement.ReceivedUnits,
                                                  .EconSpentAmount = engagement.SpentAmount,
                                                  .EconSpentUnit = engagement.SpentUnit,
                                                  .EconTransactionId = engagement.TransactionId,
                                                  .EconFailReason = engagement.FailReason});
}

}  // namespace tessary::telemetry
