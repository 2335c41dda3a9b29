// Tells data-bound screens whether the free gift is waiting, and reminds a player who is away when
// it has been refilled.
#pragma once

#include "framework/quenby/models/model.h"
#include "framework/quenby/services/service_base.h"
#include "platform/core/async/cancellation.h"
#include "platform/core/time/date_time.h"

namespace tessary {
class FreeCurrencyApplicationSetting;
class IMotorEventsProvider;
class MetaProgressionUserStateModel;
namespace device {
class LocalNotificationsController;
}
}  // namespace tessary

namespace tessary::shop::availability {

// Inside this namespace the name hides the FreeCurrencyModel of tessary::shop, which handles the
// claims. This one carries just the flag that screens bind to.
class FreeCurrencyModel final : public quenby::Model {
 public:
  quenby::Observable<bool> FreeCurrencyAvailable{*this, "FreeCurrencyAvailable"};
};

class FreeCurrencyService final : public quenby::DataService<> {
 public:
  quenby::ModelPtr GetModel() override { return _model; }
  void Inject(Container& container) override;

 private:
  void Initialize() override;
  void UpdateModel();
  void OnApplicationFocusChanged(bool focused);
  void CreateLocalNotification();
  std::string GetRandomNotificationBody() const;
  TimeSpan TimeUntilRefill() const;

  // These four stay null until Inject fills them, and Initialize already relies on them.
  MetaProgressionUserStateModel* _userStateModel = nullptr;
  device::LocalNotificationsController* _localNotificationsController = nullptr;
  FreeCurrencyApplicationSetting* _freeCurrencyApplicationSetting = nullptr;
  IMotorEventsProvider* _motorEventsProvider = nullptr;
  // Created once and kept for the life of the service, so that whoever got it from GetModel sees
  // later changes of the flag.
  std::shared_ptr<FreeCurrencyModel> _model = std::make_shared<FreeCurrencyModel>();
  // Cancels the pending wait for the refill, when the gift is ready or the application loses
  // focus.
  CancellationSource _refillWait;
};

}  // namespace tessary::shop::availability
