/*
 * Times full-screen adverts and reports the result as analytics events. StartShow opens a session
 * and sends a start event; the SDK's hidden callback finds that session by format, and
 * FinalizeSession measures it, sends an end event if the time is plausible, and removes it. A
 * failed display removes the session with no end event. StartShow must therefore run before the
 * SDK is asked to show, or the callback finds nothing to close. Analytics failures are logged and
 * do not reach the caller.
 */
#include "features/ads/layer/ad_time_tracker.h"

#include "foundation/logging/cdebug.h"
#include "platform/core/text/format.h"
#include "platform/core/time/clock.h"

namespace tessary::ads {
namespace {

void Info(const std::string& message) { CDebug::Log(message, {}, AdTimeTracker::LogTag); }
void Warning(const std::string& message) { CDebug::LogWarning(message, {}, AdTimeTracker::LogTag); }

}  // namespace

AdTimeTracker::AdTimeTracker(IAdMediationSdk& sdk, std::shared_ptr<const AdMediatorSpec> spec)
    : _sdk(sdk), _spec(std::move(spec)) {
  Subscribe();
}

void AdTimeTracker::Subscribe() {
  // Dropping the old handlers first keeps a repeated call from handling each callback twice.
  Unsubscribe();
  _sdk.Interstitials.Hidden.Subscribe(
      *this, [this](const std::string&, const SdkAdInfo& info) { Hidden("Interstitial", info); });
  _sdk.Interstitials.DisplayFailed.Subscribe(
      *this, [this](const std::string&, const SdkErrorInfo&, const SdkAdInfo& info) {
        DisplayFailed("Interstitial", info);
      });
  _sdk.Rewarded.Hidden.Subscribe(
      *this, [this](const std::string&, const SdkAdInfo& info) { Hidden("Rewarded", info); });
  _sdk.Rewarded.DisplayFailed.Subscribe(
      *this, [this](const std::string&, const SdkErrorInfo&, const SdkAdInfo& info) {
        DisplayFailed("Rewarded", info);
      });
}

void AdTimeTracker::Unsubscribe() {
  _sdk.Interstitials.Hidden.Unsubscribe(*this);
  _sdk.Interstitials.DisplayFailed.Unsubscribe(*this);
  _sdk.Rewarded.Hidden.Unsubscribe(*this);
  _sdk.Rewarded.DisplayFailed.Unsubscribe(*this);
}

bool AdTimeTracker::TryResolveAdUnitId(const std::string& adFormat, std::string& adUnitId) const {
  if (adFormat == AdFormatInter) {
    adUnitId = _spec->InterstitialAdUnitId;
    return true;
  }
  if (adFormat == AdFormatRewarded) {
    adUnitId = _spec->RewardedAdUnitId;
    return true;
  }
  // An unknown format also wipes what the caller passed in, so no earlier unit id is left to be
  // used by mistake.
  adUnitId.clear();
  return false;
}

void AdTimeTracker::StartShow(const std::string& adFormat, const std::string& placementId,
                              const std::string& adUnitIdOverride) {
  std::string adUnitId = adUnitIdOverride;
  // An override skips the lookup, so the format is checked only when no unit was given; an unknown
  // format then opens no session.
  if (adUnitId.empty() && !TryResolveAdUnitId(adFormat, adUnitId)) return;
  // One session per format: a new show replaces an unfinished one, which then gets no end event.
  RemoveSession(adFormat);
  const AdSession& session = _sessions[adFormat] =
      AdSession{adUnitId, placementId, adFormat, Clock::UtcNow(), std::nullopt};
  // A failure here is only logged. The session stays open, so its end can still be reported if the
  // backend is ready by then.
  TrackEventSafely(BuildSessionEvent("AdWatchSessionStart", session), nullptr,
                   [&](const std::exception& failure) {
                     Warning("Vantor not ready; skipping AdWatchSessionStart. format=" + adFormat +
                             " adUnit=" + adUnitId + " placement=" + placementId +
                             " error=" + failure.what());
                   });
  Info("StartShow | format=" + adFormat + " placement=" + placementId + " adUnit=" + adUnitId);
}

TrackingParameters::Builder AdTimeTracker::BuildSessionEvent(const std::string& eventName,
                                                             const AdSession& session) {
  TrackingParameters::Builder builder(eventName);
  builder.WithString("AdFormat", session.AdFormat)
      .WithString("AdUnitId", session.AdUnitId)
      .WithString("PlacementId", session.PlacementId);
  return builder;
}

void AdTimeTracker::TrackEventSafely(TrackingParameters::Builder builder,
                                     const std::function<void()>& onSuccess,
                                     const std::function<void(const std::exception&)>& onFailure) {
  try {
    // An event on the do-not-track list returns normally from here and so counts as a success.
    AdTracking::TrackEvent(std::move(builder));
  } catch (const std::exception& failure) {
    if (onFailure) onFailure(failure);
    return;
  }
  // Called outside the try block, so an exception thrown by onSuccess is not taken for a tracking
  // failure.
  if (onSuccess) onSuccess();
}

bool AdTimeTracker::IsWatchDurationValid(double rawWatchSeconds) {
  // Both ends are included. A negative time, as when the clock was set back during the advert,
  // falls below the minimum.
  return rawWatchSeconds >= AdTimeTrackingConstants::MinWatchSeconds &&
         rawWatchSeconds <= AdTimeTrackingConstants::MaxWatchSeconds;
}

// Taken by value because Hidden passes the map's own entry: the removal at the end destroys that
// entry, while this copy and its key stay valid.
void AdTimeTracker::FinalizeSession(AdSession adSession) {
  adSession.HiddenAtUtc = Clock::UtcNow();
  const TimeSpan watched = *adSession.HiddenAtUtc - adSession.ShowAtUtc;
  const double rawSeconds = watched.TotalSeconds();
  if (IsWatchDurationValid(rawSeconds)) {
    // The cast drops the fraction: 12345.6 ms is sent as "12345".
    const std::string ms = std::to_string(static_cast<std::int64_t>(watched.TotalMilliseconds()));
    const std::string tail =
        " watchMs=" + ms + " adUnit=" + adSession.AdUnitId + " placement=" + adSession.PlacementId;
    TrackingParameters::Builder builder = BuildSessionEvent("AdWatchSessionEnd", adSession);
    builder.WithString("WatchMs", ms);
    TrackEventSafely(
        std::move(builder), [&] { Info("Tracked AdWatch | format=" + adSession.AdFormat + tail); },
        [&](const std::exception& failure) {
          Warning("Vantor not ready; skipping AdWatchSession. format=" + adSession.AdFormat + tail +
                  " error=" + failure.what());
        });
  } else {
    Info(Format("Discard session | format={0} rawWatchSec={1:F2} (outside [{2},{3}])",
                adSession.AdFormat, rawSeconds, AdTimeTrackingConstants::MinWatchSeconds,
                AdTimeTrackingConstants::MaxWatchSeconds));
  }
  RemoveSession(adSession.AdFormat);
}

void AdTimeTracker::Hidden(const std::string& context, const SdkAdInfo& info) {
  Info("Hidden (" + context + ") | format=" + info.Format + " — finalizing");
  // The lookup uses the SDK's format text, so it succeeds only if StartShow was given exactly the
  // same text; context serves the log alone.
  const auto session = _sessions.find(info.Format);
  if (session == _sessions.end()) {
    Warning("No open session found during hidden callback | format=" + info.Format);
    return;
  }
  FinalizeSession(session->second);
}

void AdTimeTracker::DisplayFailed(const std::string& context, const SdkAdInfo& info) {
  Info("DisplayFailed (" + context + ") | format=" + info.Format + " — abort");
  // Erasing a format with no open session does nothing, so a failure without a StartShow is
  // harmless here.
  RemoveSession(info.Format);
}

}  // namespace tessary::ads
