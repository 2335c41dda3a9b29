/*
 * Guards one handling of a transaction from prediction to result. The model does the work; the
 * screen lock, crash log, callbacks and exceptions are wrapped around it here. The callbacks go
 * through one check of the listener's life, made anew at each call because the listener may end
 * during the await. The result is returned whether or not anyone listens.
 */
#include "app/shell/transactions/transaction_controller.h"

#include <optional>

#include "app/shell/transactions/transaction_model.h"
#include "foundation/logging/report_error.h"
#include "foundation/screens/screen_locker.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {

bool TransactionController::ValidateTransaction(const TransactionPtr& transaction) {
  return _model.ValidateTransaction(transaction);
}

TransactionResult TransactionController::PredictTransaction(const TransactionPtr& transaction) {
  return _model.PredictTransaction(transaction);
}

Task<TransactionResult> TransactionController::Run(TransactionPtr transaction, LifeSign listening,
                                                   TransactionCallbacks callbacks) {
  const auto tell = [&](const auto& callback, const auto& news) {
    if (listening && callback) callback(news);
  };
  TransactionResult result;
  std::optional<ScreenLocker> lock;
  try {
    // Thrown inside the try, so a null transaction is reported and reaches OnError, and the caller
    // gets a default result with Success false.
    if (!transaction)
      throw std::invalid_argument("ITransaction in HandleTransactionAsync is null.");
    const std::string reason = transaction->TransactionTrackingData().EconomyEngagementReason;
    CrashReporter::Log("Start handle transaction with reason: " + reason);
    if (transaction->EnableScreenLock()) lock.emplace(_screenLockerController);

    tell(callbacks.OnPredictedResult, _model.PredictTransaction(transaction));
    CrashReporter::Log("Predicted transaction with reason: " + reason);

    result = co_await _model.ExecuteTransaction(transaction);
    tell(callbacks.OnActualResult, result);
    CrashReporter::Log("Done handle transaction with reason: " + reason);
  } catch (const OperationCanceled&) {
    throw;  // The game is closing.
  } catch (const std::exception& failure) {
    ReportError(failure.what());
    // If OnActualResult was what threw, `result` is already set and is still returned as it is.
    tell(callbacks.OnError, std::current_exception());
  }
  lock.reset();
  co_return result;
}

}  // namespace tessary
