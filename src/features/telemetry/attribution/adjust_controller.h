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
#include "features/ads/layer/ads_api.h"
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

  virtual const UserAcquisitionConfig& AdjustConfig() const = 0;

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
  struct RevenueData {
    double Amount = 0;
    std::string Currency;
    std::string TransactionId;
  };

  // The advert triggers are listened to once the ads are set up.
  AdjustController(UserAcquisitionConfig& config, vantor::IVantor& client,
                   IReadOnlyTransactionModel& transactionModel,
                   vantor::ICommonMethods& commonMethods, ads::IAdsApi& adsApi,
                   CoreMetaProgressionUserStateModel& progression,
                   ApplicationUserStateModel& userState,
                   UserAcquisitionPersistenceController& counters, IAttributionService& service);

  const UserAcquisitionConfig& AdjustConfig() const override { return _config; }
  using IAdjustController::TrackEvent;
  void TrackEvent(Triggers trigger, int value) override {
    TrackEligibleEvents(trigger, value, std::nullopt);
  }
  void TutorialCompleted() override { TrackEvent(Triggers::TutorialCompleted); }
  void TrackRewardedVideo() { TrackEvent(Triggers::RewardedVideo); }
  void TrackInterstitialVideo() { TrackEvent(Triggers::InterstitialVideo); }
  void TrackGamePlayed(int wonLevels) { TrackEvent(Triggers::GamePlayed, wonLevels); }
  void TrackPurchaseEvent(Triggers trigger, double amount, std::string currency,
                          std::string transactionId);

 private:
  void GetSettings();
  Task<> ListenToAdsApiAfterInit();
  void TrackIapPurchase(const economy::IRealMoneyProduct& product);
  // Sends an event under the token of every rule that matches.
  void TrackEligibleEvents(Triggers trigger, int value, std::optional<RevenueData> revenue);
  int UpdateValue(Triggers trigger, int value);
  void TrySendFirebaseEvent(const std::string& name);

  ads::IAdsApi& _adsApi;
  UserAcquisitionConfig& _config;
  vantor::IVantor& _vantor;
  vantor::ICommonMethods& _commonMethods;
  const ApplicationUserStateModel& _userState;
  UserAcquisitionPersistenceController& _counters;
  IAttributionService& _service;
};

}  // namespace tessary::telemetry
