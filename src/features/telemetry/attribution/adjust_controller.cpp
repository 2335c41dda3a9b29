/*
 * Turns game, purchase and advert events into attribution reports. The constructor subscribes the
 * handlers, and each of them ends in TrackEligibleEvents, which settles one value for the trigger,
 * tests it against the configured rules and, for each match, raises the analytics name and sends
 * the attribution token. Counted triggers take their value from the stored counters, while the
 * others bring their own. The rules can be replaced at run time through GetSettings.
 */
#include "features/telemetry/attribution/adjust_controller.h"

#include "backend/services/client/utils.h"
#include "features/ads/layer/ad_formats.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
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
                                   vantor::ICommonMethods& commonMethods, ads::IAdsApi& adsApi,
                                   CoreMetaProgressionUserStateModel& progression,
                                   ApplicationUserStateModel& userState,
                                   UserAcquisitionPersistenceController& counters,
                                   IAttributionService& service)
    : _adsApi(adsApi),
      _config(config),
      _vantor(client),
      _commonMethods(commonMethods),
      _userState(userState),
      _counters(counters),
      _service(service) {
  commonMethods.OnSettingsUpdated.Subscribe(*this, &AdjustController::GetSettings);
  transactionModel.OnIapPurchaseCompleted.Subscribe(*this, &AdjustController::TrackIapPurchase);
  progression.OnWonLevelsChanged.Subscribe(*this, &AdjustController::TrackGamePlayed);
  // A constructor cannot await, so the wait for the adverts runs on by itself.
  ListenToAdsApiAfterInit().Forget();
  // Picks up settings that are already there instead of waiting for the next update.
  GetSettings();
}

// The ads' formats only exist once they are set up.
Task<> AdjustController::ListenToAdsApiAfterInit() {
  co_await WaitUntil([this] { return _adsApi.Initialized(); });
  // A format may be null even after set-up; it is then left without a subscription.
  if (ads::Rewarded* rewarded = _adsApi.Rewarded())
    rewarded->OnAdReceivedReward.Subscribe(*this, &AdjustController::TrackRewardedVideo);
  if (ads::Interstitial* interstitial = _adsApi.Interstitial())
    interstitial->OnAdDisplayed.Subscribe(*this, &AdjustController::TrackInterstitialVideo);
}

void AdjustController::GetSettings() {
  const auto& settings = _commonMethods.SettingsData();
  // Leaving early keeps the present rules; going on without the property would replace them with
  // the empty default Config.
  if (!settings.HasClientProperty(kClientSettingsKey)) return;
  _config.ClientSettingsSetup(
      settings.GetClientProperty(kClientSettingsKey, UserAcquisitionConfig::Config()));
}

void AdjustController::TrackIapPurchase(const economy::IRealMoneyProduct& product) {
  const StoreProduct* sold = product.Product();
  // A purchase without a store product still counts towards the trigger, but carries no revenue.
  if (!sold) return TrackEligibleEvents(Triggers::Purchase, kCounted, std::nullopt);
  TrackPurchaseEvent(Triggers::Purchase, sold->LocalizedPrice, sold->IsoCurrencyCode,
                     sold->TransactionId);
}

void AdjustController::TrackPurchaseEvent(Triggers trigger, double amount, std::string currency,
                                          std::string transactionId) {
  TrackEligibleEvents(trigger, kCounted,
                      RevenueData{amount, std::move(currency), std::move(transactionId)});
}

void AdjustController::TrackEligibleEvents(Triggers trigger, int value,
                                           std::optional<RevenueData> revenue) {
  // Done once, ahead of the loop, so that all rules see the same number. The count rises even when
  // no rule matches: with 2 stored, this call gives 3, and a rule whose PreciseValue is 3 matches.
  value = UpdateValue(trigger, value);
  const double days = _userState.DaysSinceRegistration();
  for (const auto& rule : _config.GetEvents(trigger)) {
    if (!rule.MaxDsrMet(days) || !rule.ValueRequirementMet(value) || !rule.Tokens) continue;
    // Comes before the token check, so a rule with only an analytics name still raises it.
    TrySendFirebaseEvent(rule.Tokens->Firebase);

    AttributionEvent event{.Token = rule.Tokens->GetAdjustToken()};
    if (event.Token.empty()) continue;
    if (revenue) {
      event.Revenue = {revenue->Amount, revenue->Currency};
      event.TransactionId = revenue->TransactionId;
    }
    // Holds back the attribution event only; the analytics name is already raised, and
    // FirebaseEventsController makes the same check for itself.
    if (!SendEventInCurrentEnvironment(_vantor)) continue;
    CDebug::Log(fmt::format("<color=#FF69B4>Adjust event: {0} {1}</color>", EnumName(trigger),
                            event.Token));
    _service.TrackEvent(event);
  }
}

void AdjustController::TrySendFirebaseEvent(const std::string& name) {
  if (!name.empty()) OnFirebaseEventAvailable.Raise(name);
}

int AdjustController::UpdateValue(Triggers trigger, int value) {
  // Zero and above is the value itself and leaves the counters alone; kCounted, being -1, goes on
  // to the count.
  if (value >= 0) return value;
  const std::string key = fmt::format("AdjustEvent_{0}", EnumName(trigger));
  UserAcquisitionTrackedValues counts = _counters.Get();
  const int count = counts.GetValue(key) + 1;
  counts.SetValue(key, count);
  // The count was changed in a local copy, so without this the next call would read the old
  // number.
  _counters.Put(std::move(counts));
  return count;
}

}  // namespace tessary::telemetry
