/*
 * Passes each operation on to the wrapped facade, waits for its answer, logs success or failure
 * under the operation's name and hands the same result back. The operations that return a plain
 * result share LogResult. Update repeats its steps, because its result carries a container pointer
 * and so has another type.
 */
#include "competitions/system/competitions_operation_logging_decorator.h"

#include "competitions/utilities/competitions_logger.h"

namespace tessary::competitions {

// An exception or a cancellation in the operation leaves at the co_await, so neither line is
// logged for it and the caller gets it unchanged.
Task<CompetitionsResult> CompetitionsOperationLoggingDecorator::LogResult(
    Task<CompetitionsResult> operation, std::string operationTag) {
  const CompetitionsResult result = co_await operation;
  if (result.HasSucceeded()) {
    ResultLogUtilities::LogSuccess(operationTag);
  } else {
    // The error is read on this branch alone, since a succeeded result has none to describe.
    ResultLogUtilities::LogFailure(operationTag, result.Error()->ToString());
  }
  co_return result;
}

Task<CompetitionsExpect<const CompetitionsContainer*>>
CompetitionsOperationLoggingDecorator::Update() {
  const auto result = co_await _competitionsApi->Update();
  if (result.HasSucceeded()) {
    ResultLogUtilities::LogSuccess("Update");
  } else {
    ResultLogUtilities::LogFailure("Update", result.Error()->ToString());
  }
  co_return result;
}

Task<CompetitionsResult> CompetitionsOperationLoggingDecorator::RegisterTo(
    CompetitionPtr competition) {
  return LogResult(_competitionsApi->RegisterTo(std::move(competition)), "RegisterTo");
}

Task<CompetitionsResult> CompetitionsOperationLoggingDecorator::AddScore(
    std::int64_t score, CompetitionPtr competition) {
  return LogResult(_competitionsApi->AddScore(score, std::move(competition)), "AddScore");
}

Task<CompetitionsResult> CompetitionsOperationLoggingDecorator::SetCustomPlayerState(
    std::string customJson, CompetitionPtr competition) {
  return LogResult(
      _competitionsApi->SetCustomPlayerState(std::move(customJson), std::move(competition)),
      "SetCustomPlayerState");
}

Task<CompetitionsResult> CompetitionsOperationLoggingDecorator::Complete(
    CompetitionPtr competition) {
  return LogResult(_competitionsApi->Complete(std::move(competition)), "Complete");
}

Task<CompetitionsResult> CompetitionsOperationLoggingDecorator::ClaimAvailableLadderRewards(
    CompetitionPtr competition) {
  return LogResult(_competitionsApi->ClaimAvailableLadderRewards(std::move(competition)),
                   "ClaimAvailableLadderRewards");
}

}  // namespace tessary::competitions
