// Turns the milestones of a player's life into attribution events, by the rules of the remote
// setting "UserAcquisitionConfig".
#pragma once

#include <optional>
#include <string>

#include "app/shell/transactions/transaction_model.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "backend/services/client/i_vantor.h"
#include "backend/services/settings/common_methods.h"
#include "features/telemetry/attribution/user_acquisition_config.h"
#include "features/telemetry/attribution/user_acquisition_persistence.h"
#include "puzzle/view/tutorial/tutorial_view_controller.h"

namespace tessary::telemetry {

using Triggers = UserAcquisitionConfig::Triggers;

// A staging build tells the outside services nothing.
bool SendEventInCurrentEnvironment(vantor::IVantor& client);

class IAdjustController {
 public:
  virtual ~IAdjustController() = default;

  // Its value is the number of times it has been reported, this time included.
  void TrackEvent(Triggers trigger) { TrackEvent(trigger, kCounted); }
  virtual void TrackEvent(Triggers trigger, int value) = 0;

  // With the analytics name of each rule that matches.
  Event<std::string> OnFirebaseEventAvailable;

 protected:
  static constexpr int kCounted = -1;
};

class AdjustController final : public IAdjustController,
                               public puzzle::ITutorialAttribution,
                               public Owner {
 public:
  AdjustController(UserAcquisitionConfig& config, vantor::IVantor& client,
                   IReadOnlyTransactionModel& transactionModel,
                   vantor::ICommonMethods& commonMethods,
                   CoreMetaProgressionUserStateModel& progression,
                   ApplicationUserStateModel& userState,
                   UserAcquisitionPersistenceController& counters, IAttributionService& service);

  using IAdjustController::TrackEvent;
  void TrackEvent(Triggers trigger, int value) override { TrackEligibleEvents(trigger, value, {}); }
  void TutorialCompleted() override { TrackEvent(Triggers::TutorialCompleted); }

 private:
  void GetSettings();
  void TrackIapPurchase(const economy::IRealMoneyProduct& product);
  // Sends `event` under the token of every rule that matches.
  void TrackEligibleEvents(Triggers trigger, int value, AttributionEvent event);
  int UpdateValue(Triggers trigger, int value);

  UserAcquisitionConfig& _config;
  vantor::IVantor& _vantor;
  vantor::ICommonMethods& _commonMethods;
  const ApplicationUserStateModel& _userState;
  UserAcquisitionPersistenceController& _counters;
  IAttributionService& _service;
};

}  // namespace tessary::telemetry
