#include "features/telemetry/attribution/adjust_controller.h"

#include "backend/services/client/utils.h"
#include "foundation/logging/cdebug.h"
#include "platform/services/store/app_store.h"

namespace tessary::telemetry {
namespace {

constexpr std::string_view kClientSettingsKey = "UserAcquisitionConfig";

}  // namespace

bool SendEventInCurrentEnvironment(vantor::IVantor& client) {
  const vantor::Environment environment = client.Utils().GetEnvironment();
  return environment == vantor::Environment::Beta || environment == vantor::Environment::Production;
}

AdjustController::AdjustController(UserAcquisitionConfig& config, vantor::IVantor& client,
                                   IReadOnlyTransactionModel& transactionModel,
                                   vantor::ICommonMethods& commonMethods,
                                   CoreMetaProgressionUserStateModel& progression,
                                   ApplicationUserStateModel& userState,
                                   UserAcquisitionPersistenceController& counters,
                                   IAttributionService& service)
    : _config(config),
      _vantor(client),
      _commonMethods(commonMethods),
      _userState(userState),
      _counters(counters),
      _service(service) {
  commonMethods.OnSettingsUpdated.Subscribe(*this, &AdjustController::GetSettings);
  transactionModel.OnIapPurchaseCompleted.Subscribe(*this, &AdjustController::TrackIapPurchase);
  progression.OnWonLevelsChanged.Subscribe(
      *this, [this](int wonLevels) { TrackEvent(Triggers::GamePlayed, wonLevels); });
  GetSettings();
}

void AdjustController::GetSettings() {
  const auto& settings = _commonMethods.SettingsData();
  if (!settings.HasClientProperty(kClientSettingsKey)) return;
  _config.ClientSettingsSetup(
      settings.GetClientProperty(kClientSettingsKey, UserAcquisitionConfig::Config()));
}

void AdjustController::TrackIapPurchase(const economy::IRealMoneyProduct& product) {
  AttributionEvent event;
  if (const StoreProduct* sold = product.Product()) {
    event.Revenue = {sold->LocalizedPrice, sold->IsoCurrencyCode};
    event.TransactionId = sold->TransactionId;
  }
  TrackEligibleEvents(Triggers::Purchase, kCounted, std::move(event));
}

void AdjustController::TrackEligibleEvents(Triggers trigger, int value, AttributionEvent event) {
  value = UpdateValue(trigger, value);
  const double days = _userState.DaysSinceRegistration();
  for (const auto& rule : _config.GetEvents(trigger)) {
    if (!rule.MaxDsrMet(days) || !rule.ValueRequirementMet(value) || !rule.Tokens) continue;
    if (!rule.Tokens->Firebase.empty()) OnFirebaseEventAvailable.Raise(rule.Tokens->Firebase);

    event.Token = rule.Tokens->GetAdjustToken();
    if (event.Token.empty() || !SendEventInCurrentEnvironment(_vantor)) continue;
    CDebug::Log(fmt::format("<color=#FF69B4>Adjust event: {0} {1}</color>", EnumName(trigger),
                            event.Token));
    _service.TrackEvent(event);
  }
}

int AdjustController::UpdateValue(Triggers trigger, int value) {
  if (value >= 0) return value;
  const std::string key = fmt::format("AdjustEvent_{0}", EnumName(trigger));
  UserAcquisitionTrackedValues counts = _counters.Get();
  const int count = counts.GetValue(key) + 1;
  counts.SetValue(key, count);
  _counters.Put(std::move(counts));
  return count;
}

}  // namespace tessary::telemetry
