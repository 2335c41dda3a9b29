// The game's side of the competitions in a test: the shell over a local server, a wallet of coins
// and gems, collection messages handed in by hand, and transactions that the test answers.
#pragma once

#include <memory>
#include <vector>

#include "app/game/collection/collection_messages.h"
#include "app/shell/currencies/tessary_currency_data.h"
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/statistics/statistics_system.h"
#include "app/shell/support/shell_rig.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/ui/common/screen_input_blocker.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "backend/services/client/vantor_registration.h"
#include "backend/services/statistics/statistic_methods.h"
#include "economy/currencies/currency.h"
#include "economy/currencies/currency_api.h"
#include "economy/wallet/currency_instance.h"
#include "economy/wallet/i_wallet_storage.h"
#include "features/live_events/competitions/competition_badge_controller.h"
#include "features/live_events/support/competitions_rig.h"
#include "puzzle/model/contract/core_input.h"

namespace tessary {

// Starts the shell with what the game's competitions take from the root scope besides it: the
// statistics, the popup scheduler, the board requests and the input blocker.
inline void LaunchForCompetitions(ShellRig& shell) {
  shell.Backend.Config.AdditionalMethods.push_back(vantor::ModuleOf<vantor::StatisticMethods>());
  shell.Configure = [](ContainerBuilder& builder) {
    builder.Register<PopupSchedulerApplicationSetting>();
    builder.Register<TessaryStatisticsSystem>();
    builder.Register<puzzle::CoreInput>();
    builder.RegisterInstance(quenby::DefaultService<MetaPopupSchedulerService>());
    ScreenInputBlockerConfigurator().Configure(builder);
  };
  shell.Launch();
}

class FakeWallet final : public economy::IWalletStorage {
 public:
  FakeWallet() { _list = {&_coins, &_gems}; }
  const std::vector<const economy::IReadOnlyCurrencyInstance*>& CurrencyInstances() const override {
    return _list;
  }
  bool CanStore(std::string_view) const override { return true; }
  void PredictChange(vantor::CurrencyId, std::int64_t) override {}

  economy::Currency Coin{{.Id = "Coin"}}, Gem{{.Id = "Gem"}};

 private:
  economy::CurrencyInstance _coins{0, Coin}, _gems{0, Gem};
  std::vector<const economy::IReadOnlyCurrencyInstance*> _list;
};

class NoCurrencies final : public economy::ICurrencyApi {
 public:
  const economy::ICurrency* Get(std::string_view) override { return nullptr; }
  const economy::ICurrency* Get(vantor::CurrencyId) override { return nullptr; }
  std::vector<const economy::ICurrency*> GetAll() override { return {}; }
};

// Receivers register here; Deliver hands them a finished game's messages as the controller does.
class FakeCollectionMessages final : public ICollectionMessagesController, public Owner {
 public:
  void AddStartDelayInSeconds(Seconds, const std::string&) override {}
  void RemoveStartDelay(const std::string&) override {}
  void AllocateCollectionMessages() override {}
  void RegisterReceiver(ICollectionMessagesReceiver& target, bool, int) override {
    Receivers.push_back(&target);
  }
  void UnregisterReceiver(ICollectionMessagesReceiver& target) override {
    std::erase(Receivers, &target);
  }
  Sprite GetSpriteForCollectionMessage(std::string_view) const override { return {}; }
  int MessagesLeft() const override { return 0; }

  // What each receiver took.
  int Deliver(std::vector<CollectionMessage> messages) {
    int taken = 0;
    for (ICollectionMessagesReceiver* receiver : std::vector(Receivers)) {
      for (auto& data : receiver->FilterCollectionMessagesToReceive(messages)) {
        ++taken;
        receiver->AllocateCollectionMessages(std::move(data)).Forget();
      }
    }
    return taken;
  }

  std::vector<ICollectionMessagesReceiver*> Receivers;
};

// Each handling waits for the test's answer, unless Answer is set.
class FakeTransactions final : public ITransactionController, public Owner {
 public:
  bool ValidateTransaction(const TransactionPtr&) override { return true; }
  TransactionResult PredictTransaction(const TransactionPtr&) override {
    return {.Success = Affordable};
  }
  Task<TransactionResult> HandleTransactionAsync(TransactionPtr transaction, const Owner&,
                                                 TransactionCallbacks) override {
    return HandleTransactionAsync(std::move(transaction));
  }
  Task<TransactionResult> HandleTransactionAsync(TransactionPtr transaction) override {
    Reasons.push_back(transaction->TransactionTrackingData().EconomyEngagementReason);
    if (Answer) return Task<TransactionResult>::Resolved(TransactionResult{.Success = *Answer});
    Pending.emplace_back();
    return Pending.back();
  }

  bool Affordable = true;
  std::optional<bool> Answer = true;
  std::vector<std::string> Reasons;
  std::deque<Promise<TransactionResult>> Pending;
};

}  // namespace tessary
