// Reports what every transaction spent and received, the videos watched for a reward, and the
// power-ups used for free, as "economy_engagement" and "economy_precursor" events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/meta/tracking/game_tracking.h"
#include "app/shell/transactions/transaction_model.h"

namespace tessary::telemetry {

class EconomyTrackingController final : public IEconomyTracking, public Owner {
 public:
  // The arguments of one "economy_engagement".
  struct EconomyEngagementParams {
    std::string FailReason;
    std::string Reason;
    std::string ReceivedAmounts;
    std::string ReceivedUnits;
    float SpentAmount = 0;
    std::string SpentUnit;
    std::string TransactionId;
  };

  explicit EconomyTrackingController(IReadOnlyTransactionModel& transactionModel);

  void TrackRewardedVideoShown(const std::string& placement) override;
  void TrackEconomyPrecursor(const std::string& reason,
                             std::optional<std::string> typeOfEngagement) override;
  static void TrackEngagement(const EconomyEngagementParams& engagement);
  // Without the entries whose metadata is exactly "Timed": their amounts are durations.
  static std::vector<KeyAmountPair> ExcludeTimedItems(const std::vector<KeyAmountPair>& list);

 private:
  using Units = std::vector<KeyAmountPair>;

  static void TransactionCompleted(const TransactionResult& result,
                                   const TransactionTrackingData& trackingData);
  static void TrackSpentAndReceived(const Units& spentUnitList, const Units& receivedUnitList,
                                    const TransactionTrackingData& trackingData);
};

}  // namespace tessary::telemetry
