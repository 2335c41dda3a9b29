// Reports what every transaction spent and received, and the videos watched for a reward, as
// "economy_engagement" events.
#pragma once

#include <string>
#include <vector>

#include "app/meta/tracking/game_tracking_context.h"
#include "app/shell/transactions/transaction_model.h"

namespace tessary::telemetry {

class EconomyTrackingController final : public Owner {
 public:
  EconomyTrackingController(IReadOnlyTransactionModel& transactionModel, GameTrackingContext& game);

 private:
  using Units = std::vector<KeyAmountPair>;

  static void TransactionCompleted(const TransactionResult& result,
                                   const TransactionTrackingData& trackingData);
  static void TrackSpentAndReceived(const Units& spent, const Units& received,
                                    const std::string& reason);
  static void TrackRewardedVideoShown(const std::string& placement);
};

}  // namespace tessary::telemetry
