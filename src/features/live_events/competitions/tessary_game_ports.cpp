/*
 * Pays out competition rewards through the game's transaction controller and reads the server's
 * clock for the competitions engine. A payout gathers the reward pairs into a single transaction,
 * awaits it, and turns its outcome into the engine's success or failure result.
 */
#include "features/live_events/competitions/tessary_game_ports.h"

#include "app/shell/time/time_utility.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "competitions/server/competition_configuration.h"
#include "features/live_events/competitions/tessary_competition.h"

namespace tessary {

Task<competitions::CompetitionsResult> TessaryGameRewardCollectingPort::CollectRewards(
    competitions::CompetitionRewards rewards, Metadata metadata) {
  // Tracking reason for the payout: a competition named Spring gives "Spring_Reward", and metadata
  // without a competition gives just "_Reward".
  const std::string reason =
      (metadata.Competition ? metadata.Competition->Definition().Name : std::string()) + "_Reward";
  TransactionResourceKeys::Pairs toReceive;
  for (const auto& reward : rewards) {
    using Reward = competitions::CompetitionRewardOf<KeyAmountPair>;
    // Only rewards that carry a KeyAmountPair can be paid here; one of another kind fails the cast
    // and is passed over.
    if (const auto* pair = dynamic_cast<const Reward*>(reward.get())) {
      toReceive.push_back(pair->Value);
    }
  }
  auto transaction = std::make_shared<TransactionResourceKeys>(
      TransactionTrackingData{.EconomyEngagementReason = reason}, TransactionResourceKeys::Pairs(),
      std::move(toReceive));
  const TransactionResult result =
      co_await _transactionController.HandleTransactionAsync(std::move(transaction));
  if (result.Success) co_return competitions::Succeeded();
  co_return competitions::Failed(
      competitions::MakeError<TessaryCompetitionsFailure>("Failed to collect rewards"));
}

DateTime TessaryServerTimeProvider::CurrentServerTimeUtc() const {
  return TimeUtility::GetCurrentServerTime();
}

}  // namespace tessary
