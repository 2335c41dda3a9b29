// The one entry for spending and granting. A handling runs to its end even if its caller is gone.
#pragma once

#include <exception>
#include <functional>

#include "app/shell/transactions/transaction.h"
#include "platform/core/lifetime/owner.h"

namespace tessary {

class IReadWriteTransactionModel;
class IScreenLockerController;

// Each may be empty.
struct TransactionCallbacks {
  // At once, before anything has changed. The prediction decides nothing.
  std::function<void(const TransactionResult&)> OnPredictedResult;
  std::function<void(const TransactionResult&)> OnActualResult;
  // Something threw, be it one of the other two. A refusal is a result, not an error.
  std::function<void(std::exception_ptr)> OnError;
};

class ITransactionController {
 public:
  virtual ~ITransactionController() = default;

  // Fills the transaction's two lists.
  virtual bool ValidateTransaction(const TransactionPtr& transaction) = 0;
  // Whether it can be afforded, and what it would move. Nothing changes.
  virtual TransactionResult PredictTransaction(const TransactionPtr& transaction) = 0;

  // The callbacks are dropped if `listener` ends first.
  virtual Task<TransactionResult> HandleTransactionAsync(TransactionPtr transaction,
                                                         const Owner& listener,
                                                         TransactionCallbacks callbacks) = 0;
  virtual Task<TransactionResult> HandleTransactionAsync(TransactionPtr transaction) = 0;

  void HandleTransaction(TransactionPtr transaction, const Owner& listener,
                         TransactionCallbacks callbacks) {
    HandleTransactionAsync(std::move(transaction), listener, std::move(callbacks)).Forget();
  }
  void HandleTransaction(TransactionPtr transaction) {
    HandleTransactionAsync(std::move(transaction)).Forget();
  }
};

class TransactionController final : public ITransactionController, public Owner {
 public:
  TransactionController(IReadWriteTransactionModel& model,
                        IScreenLockerController& screenLockerController)
      : _model(model), _screenLockerController(screenLockerController) {}

  bool ValidateTransaction(const TransactionPtr& transaction) override;
  TransactionResult PredictTransaction(const TransactionPtr& transaction) override;
  Task<TransactionResult> HandleTransactionAsync(TransactionPtr transaction, const Owner& listener,
                                                 TransactionCallbacks callbacks) override {
    return Run(std::move(transaction), listener.Life(), std::move(callbacks));
  }
  Task<TransactionResult> HandleTransactionAsync(TransactionPtr transaction) override {
    return Run(std::move(transaction), {}, {});
  }

 private:
  Task<TransactionResult> Run(TransactionPtr transaction, LifeSign listening,
                              TransactionCallbacks callbacks);

  IReadWriteTransactionModel& _model;
  IScreenLockerController& _screenLockerController;
};

}  // namespace tessary
