/*
 * Offers, shows and accounts for rewarded videos, and holds the switch for the best-advert
 * selection. Unlike the interstitial count, the stored number runs down: it is what remains of the
 * daily cap, and it holds only for the day of the last watched video. The show flow waits for the
 * advert's events, and only an earned reward lowers the number, stores the time and raises the
 * event that interstitial pacing listens to.
 */
#include "features/ads/rules/rewarded_videos.h"

#include "app/shell/time/time_utility.h"
#include "features/ads/layer/ads_api.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/core/files/preferences.h"
#include "platform/services/reporting/crash_reporter.h"
#include "tracking/events/tracking_api.h"

namespace tessary::ads {
namespace {

constexpr const char* kAmountAvailableSuffix = "_amount_available";
constexpr const char* kLastWatchedSuffix = "_last_watched";

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

MultiAdUnitApplicationSetting::MultiAdUnitApplicationSetting(vantor::ICommonMethods& commonMethods)
    : ApplicationSetting(commonMethods, "Ads_MultiAdUnitConfig") {
  Announce();
}

// Each download replaces the value: a key that the server no longer sends is off again.
void MultiAdUnitApplicationSetting::UpdateSettings() {
  if (!SettingsAvailable()) SetSettings({});
  ApplicationSetting::UpdateSettings();
  // Comes after the base update, so that listeners and the log get the new value.
  Announce();
}

void MultiAdUnitApplicationSetting::Announce() {
  const bool enabled = IsBestAdsSelectionEnabled();
  OnBestSelectionChanged.Raise(enabled);
  // "null" while the server sends no value, which leaves the best selection off.
  const bool sent = _commonMethods.SettingsData()
                        .GetClientProperty<MultiAdUnitData>("Ads_MultiAdUnitConfig")
                        .has_value();
  CDebug::LogWarning(std::string("MultiAdUnitApplicationSetting updated: ") + (!sent     ? "null"
                                                                               : enabled ? "True"
                                                                                         : "False"),
                     {}, "MultiAdUnitApplicationSetting");
}

namespace RewardedVideosExtensions {

Event<>& OnRewardedVideoDisplayed() {
  static Event<> displayed;
  return displayed;
}

std::string AmountAvailableKey(const std::string& placement) {
  return placement + kAmountAvailableSuffix;
}

std::string DateTimeWatchedKey(const std::string& placement) {
  return placement + kLastWatchedSuffix;
}

DateTime GetStoredDateTimeWatched(const std::string& placement) {
  // Only the placement is filled in, as the stored time is looked up by nothing else.
  return RewardedVideoSetting{.Placement = placement}.LastWatched();
}

// With a cap of 3 and the last video yesterday, the answer is 3 whatever number is stored; after
// one video today it is the stored 2. If no number is stored, it falls back to the full cap.
int GetStoredAmountAvailable(const RewardedVideoSetting& setting) {
  const DateTime today = TimeUtility::GetCurrentServerDate();
  if (GetStoredDateTimeWatched(setting.Placement) < today) return setting.MaxPerDay;
  return Preferences::Shared().GetInt(AmountAvailableKey(setting.Placement), setting.MaxPerDay);
}

bool HasMaxPerDayReached(const RewardedVideoSetting& setting) {
  // A negative MaxPerDay means no cap, and the stored number is then not read.
  return setting.MaxPerDay >= 0 && GetStoredAmountAvailable(setting) < 1;
}

DateTime RewardedVideoAvailableFromDateTime(const IAdsApi&, const RewardedVideoSetting& setting) {
  return setting.RewardedVideoAvailableFromDateTime();
}

bool RewardedVideoAvailable(const IAdsApi& ads, const RewardedVideoSetting& setting) {
  if (!ads.IsRewardedAdAvailable() || HasMaxPerDayReached(setting)) return false;
  // Strictly earlier: at the very moment the wait ends, the video is not yet available.
  return RewardedVideoAvailableFromDateTime(ads, setting) < TimeUtility::GetCurrentServerTime();
}

// With a cap of 3, the first video of a day stores 2 and the next ones 1 and 0; further ones leave
// it at 0.
void UpdateStoredAmountAvailable(const RewardedVideoSetting& setting) {
  Preferences& preferences = Preferences::Shared();
  const std::string key = AmountAvailableKey(setting.Placement);
  const bool today =
      GetStoredDateTimeWatched(setting.Placement).Date() == TimeUtility::GetCurrentServerDate();
  if (preferences.HasKey(key) && today) {
    preferences.SetInt(key, std::max(GetStoredAmountAvailable(setting) - 1, 0));
  } else {
    preferences.SetInt(key, setting.MaxPerDay - 1);
  }
}

void UpdateStoredDateTimeWatched(const RewardedVideoSetting& setting) {
  setting.SetLastWatched(TimeUtility::GetCurrentServerTime());
}

// Every change of the preferences is on disk already.
void Save() {}

void TrackRewardedVideo(const std::string& placement, bool isGeneratingRevenue, bool isImpression,
                        const std::string& info) {
  tracking::TrackingApi::Trackshow_ad({.AdClass = "videos",
                                       .AdIsGeneratingRev = isGeneratingRevenue,
                                       .AdIsImpression = isImpression,
                                       .AdPlacement = placement,
                                       .AdReason = placement,
                                       .AdInfo = info});
}

// `ads` must not be null and must live until the wait is over. The setting is taken by value, so
// the coroutine has its own copy while suspended.
Task<bool> WaitForRewardedVideo(const Owner& owner, IAdsApi* ads, RewardedVideoSetting setting,
                                const MultiAdUnitApplicationSetting* multiAdUnit) {
  bool revenue = false, impression = false;
  std::string info;
  if (IsBlank(setting.Placement)) {
    CrashReporter::LogException("Placement is empty. Skip rewarded video");
    co_return false;
  }
  if (!ads->IsRewardedAdAvailable()) {
    // Asks for a video now, so that a later attempt may find one.
    ads->LoadRewarded();
    TrackRewardedVideo(setting.Placement, revenue, impression, "not_available");
    co_return false;
  }

  bool waiting = true, earned = false;
  Rewarded& rewarded = *ads->Rewarded();
  Owner listening;
  // Earning the reward does not end the wait: the result is given once the video is hidden. One
  // that is hidden without a reward leaves all three flags false.
  rewarded.OnAdReceivedReward.Subscribe(listening, [&] { revenue = impression = earned = true; });
  rewarded.OnAdHidden.Subscribe(listening, [&] { waiting = false; });
  rewarded.OnAdShowFailed.Subscribe(listening, [&] {
    info = "display_failed";
    waiting = false;
  });
  rewarded.OnAdLoadFailed.Subscribe(listening, [&] {
    info = "load_failed";
    waiting = false;
  });
  if (multiAdUnit && multiAdUnit->IsBestAdsSelectionEnabled()) {
    ads->ShowBestRewardedAd(setting.Placement, false);
  } else {
    ads->ShowRewardedVideo(setting.Placement, false);
  }
  co_await WaitUntil([&] { return !waiting; });

  listening.EndLifetime();
  TrackRewardedVideo(setting.Placement, revenue, impression, info);
  ads->LoadRewarded();
  if (earned) {
    // The number must be updated before the time, because it depends on the day of the previous
    // video. With the time stored first, a 0 left from yesterday would pass for today's and stay
    // 0, instead of starting again at the cap less one.
    UpdateStoredAmountAvailable(setting);
    UpdateStoredDateTimeWatched(setting);
    Save();
    OnRewardedVideoDisplayed().Raise();
  }
  (void)owner;
  co_return earned;
}

}  // namespace RewardedVideosExtensions
}  // namespace tessary::ads
