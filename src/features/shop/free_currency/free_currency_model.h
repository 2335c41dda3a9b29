// The shop's free gift, which can be claimed once in each refill period. A claim is granted on its
// prediction, so that the button answers at once, and taken back if the payment then fails.
#pragma once

#include "app/shell/settings/meta_settings.h"
#include "app/shell/transactions/transaction_controller.h"

namespace tessary {
class MetaProgressionUserStateModel;
class UserStateController;
}  // namespace tessary

namespace tessary::shop {

class FreeCurrencyModel final : public Owner {
 public:
  struct FreeCurrencyItem {
    TransactionPtr Transaction;
    DateTime RefreshTime;

    // Throws if the setting names no gift, or no known currency.
    const CurrencyModelAmountPair& Gift() const;
  };

  FreeCurrencyModel(UserStateController& userStateController,
                    MetaProgressionUserStateModel& userStateModel,
                    FreeCurrencyApplicationSetting& freeCurrencyApplicationSetting,
                    ITransactionController& transactionsController);

  // Prepares the claim from the setting as it is now.
  void SetupTransaction();
  FreeCurrencyItem GetNextFreeCurrencyItem() const;
  DateTime GetFreeCurrencyRefreshTime() const;
  bool IsAvailable() const;

  // Whether the gift was granted. If so its counter is held, for the caller to release, and
  // `paid` runs once its payment has gone through; a refused payment takes the claim back.
  bool HandleTransaction(const FreeCurrencyItem& item, std::function<void()> paid = {});

  Event<> OnFreeCurrencyGiven;
  // A claim has ended, granted or not; and again when one is taken back.
  Event<> OnTransactionDone;

 private:
  void TakeBack(const FreeCurrencyItem& item);
  void UpdateFreeCurrencyTimer();
  void SetRefillTime(DateTime time);

  UserStateController& _userStateController;
  MetaProgressionUserStateModel& _userStateModel;
  FreeCurrencyApplicationSetting& _freeCurrencyApplicationSetting;
  ITransactionController& _transactionsController;
  TransactionPtr _freeCurrencyTransaction;
};

}  // namespace tessary::shop
