/*
 * Decides whether an interstitial may be shown, and runs the display. A request must pass the
 * purchase and ad-free blocks, then the global setting, then that of its own placement. The flow
 * then records the display, shows the advert, suspends until one of the advert's events ends the
 * wait, tracks the result and loads the next advert. Purchases and earned rewarded videos come in
 * through subscriptions and change what later checks answer.
 */
#include "features/ads/rules/interstitials.h"

#include "app/shell/currencies/product_config.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "backend/services/commerce/i_commerce_methods.h"
#include "features/ads/layer/ads_api.h"
#include "features/ads/rules/rewarded_videos.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/core/data/json.h"
#include "platform/core/random/guid.h"
#include "platform/services/reporting/crash_reporter.h"
#include "tracking/events/tracking_api.h"

namespace tessary::ads {
namespace {

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void InterstitialsData::Setting::Describe(Fields& f) {
  f("Placement", Placement)("Enabled", Enabled)("MaxPerDay", MaxPerDay);
  f("PacingInSeconds", PacingInSeconds)("MinCoreLevel", MinCoreLevel);
  f("PacingAffectedByRewardedVideos", PacingAffectedByRewardedVideos);
  f("AfterPlayerIndexRound", AfterPlayerIndexRound)("FirstAppearance", FirstAppearance);
  f("Interval", Interval);
}

InterstitialsApplicationSetting::InterstitialsApplicationSetting(
    vantor::ICommonMethods& commonMethods, ApplicationUserStateModel& applicationState,
    const IReadOnlyCoreProgressionUserStateModel& progression,
    vantor::ICommerceMethods& commerceMethods)
    : ApplicationSetting(commonMethods, "Ads_InterstitialsConfig"),
      _applicationState(applicationState),
      _progression(progression) {
  commerceMethods.OnProduct2Purchased.Subscribe(*this,
                                                &InterstitialsApplicationSetting::ProductPurchased);
  RewardedVideosExtensions::OnRewardedVideoDisplayed().Subscribe(
      *this, &InterstitialsApplicationSetting::RewardedVideoDisplayed);
}

bool InterstitialsApplicationSetting::CanShowInterstitial(const std::string& placement) const {
  if (_purchaseMadeThisSession || _applicationState.IsAdFreeActive()) return false;
  if (!CanShowInterstitialFromSetting(GlobalPlacement)) return false;
  return CanShowInterstitialFromSetting(placement);
}

bool InterstitialsApplicationSetting::CanShowInterstitialFromSetting(
    const std::string& placement) const {
  const Setting* setting = GetSetting(placement);
  // The enabled check comes first because it fails on a null setting; the cap and pacing checks
  // answer "not reached" for null and would not stop the advert.
  return PlacementEnabled(setting) && LevelRequirementsMet(setting) && !MaxPerDayReached(setting) &&
         !PacingReached(setting);
}

// The first entry wins if a placement is listed twice. The pointer leads into the stored settings,
// so use it at once and do not keep it across a settings update; null means no entry.
const InterstitialsApplicationSetting::Setting* InterstitialsApplicationSetting::GetSetting(
    const std::string& placement) const {
  for (const Setting& setting : Settings().Settings) {
    if (setting.Placement == placement) return &setting;
  }
  return nullptr;
}

bool InterstitialsApplicationSetting::LevelRequirementsMet(const Setting* setting) const {
  return setting &&
         (setting->MinCoreLevel < 0 || _progression.WonLevels() >= setting->MinCoreLevel);
}

bool InterstitialsApplicationSetting::MaxPerDayReached(const Setting* setting) const {
  return setting && _displays.MaxPerDayReached(setting->Placement, setting->MaxPerDay);
}

// True while the placement still has to wait. With PacingInSeconds 60, an advert shown 60 seconds
// ago still blocks and one shown 61 seconds ago does not. A stored time that cannot be read counts
// as the earliest date, so it does not block.
bool InterstitialsApplicationSetting::PacingReached(const Setting* setting) const {
  if (!setting || !HasLastDisplayed(setting->Placement) || setting->PacingInSeconds < 0)
    return false;
  const TimeSpan since =
      TimeUtility::GetCurrentServerTime() - GetLastDisplayedDateTime(setting->Placement);
  return since.TotalSeconds() <= setting->PacingInSeconds;
}

// Leaves out the daily cap, pacing and this session's purchase flag, so false here does not mean
// that CanShowInterstitial gives true. A missing global entry counts as ad-free.
bool InterstitialsApplicationSetting::HasAdFree() const {
  const Setting* global = GetSetting(GlobalPlacement);
  return _applicationState.IsAdFreeActive() || !PlacementEnabled(global) ||
         !LevelRequirementsMet(global);
}

bool InterstitialsApplicationSetting::GetMuteInterstitials() const {
  // Both must be off: with either one still on, the advert is not muted.
  return !_applicationState.MusicEnabled() && !_applicationState.SfxEnabled();
}

void InterstitialsApplicationSetting::SaveInterstitialDisplayed(const std::string& placement) {
  _displays.SaveDisplayed(GlobalPlacement, placement);
}

void InterstitialsApplicationSetting::RewardedVideoDisplayed() {
  for (const char* placement : {GlobalPlacement, InterstitialsExtensions::InterstitialAfterRound,
                                InterstitialsExtensions::InterstitialAfterMatch}) {
    const Setting* setting = GetSetting(placement);
    // The flag is read from each entry by itself. Set on the global entry alone, it still holds
    // back every placement through the global check, while a placement's own last time stays as it
    // was.
    if (setting && setting->PacingAffectedByRewardedVideos) _displays.RestartPacing(placement);
  }
}

void InterstitialsApplicationSetting::ProductPurchased(const vantor::ProductData& product) {
  // A configuration that cannot be read is logged and goes no further, so the price check below
  // still runs and a real-money purchase still ends this session's interstitials.
  if (product.HasConfig()) {
    try {
      const auto adFree = FromJsonText<AdFreeConfig>(product.Config);
      if (adFree.AdFreeForDays > 0) _applicationState.AddAdFree(adFree.AdFreeForDays);
    } catch (const std::exception& failure) {
      CDebug::LogError(std::string("A product's configuration is unreadable: ") + failure.what(),
                       this);
    }
  }
  // Only the first price decides.
  if (!product.Prices.empty() && product.Prices.front().CurrencyId == vantor::CurrencyId::IAP)
    _purchaseMadeThisSession = true;
}

Event<>& InterstitialsExtensions::OnInterstitialDisplayed() {
  static Event<> displayed;
  return displayed;
}

// Checks the schedule alone; level, cap and pacing follow in WaitForInterstitial. With
// FirstAppearance 3 and Interval 2, rounds 3, 5 and 7 match, as (5 - 3) % 2 is 0, and round 4 does
// not.
bool InterstitialsExtensions::CanShowInterstitialAfterRound(int playerIndex, int round) const {
  const auto* setting = _setting.GetSetting(InterstitialAfterRound);
  if (!setting || playerIndex != setting->AfterPlayerIndexRound) return false;
  if (round < setting->FirstAppearance) return false;
  // Must stay ahead of the modulo, which is undefined for an Interval of 0.
  if (setting->Interval < 1) return true;
  return (round - setting->FirstAppearance) % setting->Interval == 0;
}

Task<> InterstitialsExtensions::WaitForInterstitialAfterMatch() {
  try {
    co_await WaitForInterstitial(InterstitialAfterMatch);
  } catch (const OperationCanceled&) {
    // Cancellation goes on to the caller and is not reported as an error. This handler must stay
    // ahead of the general one, which would take it if it derives from std::exception.
    throw;
  } catch (const std::exception& failure) {
    CDebug::LogError(failure.what(), this);
    CrashReporter::LogException(failure);
  }
}

Task<> InterstitialsExtensions::WaitForInterstitialAfterRound(int playerIndex, int round) {
  try {
    if (CanShowInterstitialAfterRound(playerIndex, round))
      co_await WaitForInterstitial(InterstitialAfterRound);
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception& failure) {
    CDebug::LogError(failure.what(), this);
    CrashReporter::LogException(failure);
  }
}

Task<> InterstitialsExtensions::WaitForInterstitial(std::string placement) {
  if (!_setting.CanShowInterstitial(placement)) co_return;
  bool revenue = false, impression = false;
  std::string info;
  // A blank placement gets this far only if a settings entry is blank itself, as a placement
  // without an entry was turned away above.
  if (IsBlank(placement)) {
    CrashReporter::LogException("Placement is empty. Skip interstitial video");
    co_return;
  }
  if (!_ads.IsInterstitialAdAvailable()) {
    TrackInterstitial(placement, revenue, impression, "not_available");
    co_return;
  }
  bool waiting = true;
  Interstitial& interstitial = *_ads.Interstitial();
  Owner listening;
  interstitial.OnAdHidden.Subscribe(listening, [&] { waiting = false; });
  // Being displayed does not end the wait; only hiding or a failed display does.
  interstitial.OnAdDisplayed.Subscribe(listening, [&] { revenue = impression = true; });
  interstitial.OnAdDisplayFailed.Subscribe(listening, [&] {
    info = "display_failed";
    waiting = false;
  });
  // Saved before the show call, so a display that fails afterwards has also counted towards the
  // cap and restarted pacing.
  _setting.SaveInterstitialDisplayed(placement);
  const bool muted = _setting.GetMuteInterstitials();
  if (_multiAdUnit.IsBestAdsSelectionEnabled()) {
    _ads.ShowBestInterstitialAd(placement, muted);
  } else {
    _ads.ShowInterstitial(placement, muted);
  }
  co_await WaitUntil([&] { return !waiting; });
  // The listeners refer to locals of this coroutine, so they must not outlive it.
  listening.EndLifetime();
  TrackInterstitial(placement, revenue, impression, info);
  _ads.LoadInterstitial();
  OnInterstitialDisplayed().Raise();
}

void InterstitialsExtensions::TrackInterstitial(const std::string& placement,
                                                bool isGeneratingRevenue, bool isImpression,
                                                const std::string& info) {
  tracking::TrackingApi::Trackshow_ad({.AdClass = "interstitials",
                                       .AdId = Guid::NewGuid().ToString(),
                                       .AdIsGeneratingRev = isGeneratingRevenue,
                                       .AdIsImpression = isImpression,
                                       .AdPlacement = placement,
                                       .AdReason = placement,
                                       .AdInfo = info});
}

}  // namespace tessary::ads
