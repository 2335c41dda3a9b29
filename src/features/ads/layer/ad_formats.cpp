/*
 * Holds the shared notification code of the three advert formats, the ad unit specifications for
 * each platform, and the stubs. A notification first raises the format's event for the game, then
 * fills a tracking builder and sends it, so listeners have acted before the analytics event
 * leaves. Listeners learn little beyond the fact itself; record, error and placement details go
 * mainly to analytics. The stubs raise and send nothing and just write to the log.
 */
#include "features/ads/layer/ad_formats.h"

#include "features/ads/layer/ad_tracking.h"
#include "foundation/logging/cdebug.h"

namespace tessary::ads {
namespace {

using Builder = TrackingParameters::Builder;
using TrackingBuilderExtensions::WithAdViewInfoContext;
using TrackingBuilderExtensions::WithErrorContext;

// Takes the builder by value as the last step of its use: each notification makes its own builder,
// and none is sent twice.
void Send(Builder builder) { AdTracking::TrackEvent(std::move(builder)); }

}  // namespace

// The setters write straight into the shared specification. Calling one after Build therefore also
// changes the specification that has already been handed out.
AdMediatorSpecBuilder& AdMediatorSpecBuilder::SetMediationNetwork(MediationNetwork network) {
  _adMediatorSpec->MediationNetwork = network;
  return *this;
}

AdMediatorSpecBuilder& AdMediatorSpecBuilder::SetInterstitialAdUnitId(std::string id) {
  _adMediatorSpec->InterstitialAdUnitId = std::move(id);
  return *this;
}

AdMediatorSpecBuilder& AdMediatorSpecBuilder::SetRewardedAdUnitId(std::string id) {
  _adMediatorSpec->RewardedAdUnitId = std::move(id);
  return *this;
}

AdMediatorSpecBuilder& AdMediatorSpecBuilder::SetBannerAdUnitId(std::string id) {
  _adMediatorSpec->BannerAdUnitId = std::move(id);
  return *this;
}

AdMediatorSpecBuilder& AdMediatorSpecBuilder::SetAlternateInterstitialAdUnitId(std::string id) {
  _adMediatorSpec->AlternateInterstitialAdUnitId = std::move(id);
  return *this;
}

AdMediatorSpecBuilder& AdMediatorSpecBuilder::SetAlternateRewardedAdUnitId(std::string id) {
  _adMediatorSpec->AlternateRewardedAdUnitId = std::move(id);
  return *this;
}

// Each id goes under a key equal to its member's name. A new id needs a line here and a setter
// call in the platform's method below; without the latter it would never reach a specification.
void AdsConfig::Describe(Fields& f) {
  f("mediationSdkIosInterstitialAdUnitId", mediationSdkIosInterstitialAdUnitId);
  f("mediationSdkIosRewardedAdUnitId", mediationSdkIosRewardedAdUnitId);
  f("mediationSdkIosBannerAdUnitId", mediationSdkIosBannerAdUnitId);
  f("mediationSdkIosAlternateInterstitialAdUnitId", mediationSdkIosAlternateInterstitialAdUnitId);
  f("mediationSdkIosAlternateRewardedAdUnitId", mediationSdkIosAlternateRewardedAdUnitId);
  f("mediationSdkAndroidInterstitialAdUnitId", mediationSdkAndroidInterstitialAdUnitId);
  f("mediationSdkAndroidRewardedAdUnitId", mediationSdkAndroidRewardedAdUnitId);
  f("mediationSdkAndroidBannerAdUnitId", mediationSdkAndroidBannerAdUnitId);
  f("mediationSdkAndroidAlternateInterstitialAdUnitId",
    mediationSdkAndroidAlternateInterstitialAdUnitId);
  f("mediationSdkAndroidAlternateRewardedAdUnitId", mediationSdkAndroidAlternateRewardedAdUnitId);
}

// A fresh builder makes a new specification on each call, so changing one result does not affect
// the next. An id left empty in the asset is passed on empty, which marks that format as having no
// unit.
std::shared_ptr<AdMediatorSpec> AdsConfig::GetMediationSdkIos() const {
  return AdMediatorSpecBuilder()
      .SetMediationNetwork(MediationNetwork::MediationSdk)
      .SetInterstitialAdUnitId(mediationSdkIosInterstitialAdUnitId)
      .SetRewardedAdUnitId(mediationSdkIosRewardedAdUnitId)
      .SetBannerAdUnitId(mediationSdkIosBannerAdUnitId)
      .SetAlternateInterstitialAdUnitId(mediationSdkIosAlternateInterstitialAdUnitId)
      .SetAlternateRewardedAdUnitId(mediationSdkIosAlternateRewardedAdUnitId)
      .Build();
}

// Differs from the iOS method in its ids alone; the network is the same. A setting added to one
// has to be added to the other by hand.
std::shared_ptr<AdMediatorSpec> AdsConfig::GetMediationSdkAndroid() const {
  return AdMediatorSpecBuilder()
      .SetMediationNetwork(MediationNetwork::MediationSdk)
      .SetInterstitialAdUnitId(mediationSdkAndroidInterstitialAdUnitId)
      .SetRewardedAdUnitId(mediationSdkAndroidRewardedAdUnitId)
      .SetBannerAdUnitId(mediationSdkAndroidBannerAdUnitId)
      .SetAlternateInterstitialAdUnitId(mediationSdkAndroidAlternateInterstitialAdUnitId)
      .SetAlternateRewardedAdUnitId(mediationSdkAndroidAlternateRewardedAdUnitId)
      .Build();
}

// The one interstitial event whose listeners receive the record; the others below are raised
// without arguments.
void Interstitial::InvokeOnAdLoaded(const AdViewInfo& record) {
  OnAdLoaded.Raise(record);
  // The formats share this event name, and the format mark set on the builder tells them apart in
  // analytics.
  Builder builder("AdLoaded");
  builder.WithInterstitial().WithAdInfo(record.ToString()).WithLoadSuccessful(true);
  // The last argument is true for loads and paid revenue and false for the other notifications, in
  // the same way for interstitial and rewarded adverts.
  Send(WithAdViewInfoContext(builder, &record, true));
}

void Interstitial::InvokeOnAdLoadFailed(const AdViewInfo& record, std::optional<int> errorCode,
                                        const std::string& errorMessage) {
  OnAdLoadFailed.Raise();
  Builder builder("AdLoadFailed");
  builder.WithInterstitial().WithLoadSuccessful(false);
  // The result is ignored because the call fills the builder in place; the error details are then
  // added to that same builder.
  WithAdViewInfoContext(builder, &record, false);
  // The code is optional and is passed on as it came, so a failure without a code is still sent
  // along with its message.
  Send(WithErrorContext(builder, errorCode, errorMessage));
}

void Interstitial::InvokeOnAdDisplayed(const std::string& sdkAdText, const AdViewInfo& record) {
  OnAdDisplayed.Raise();
  Builder builder("AdDisplayed");
  // The advert info is the text supplied by the caller here, where the load event uses the
  // record's own ToString.
  builder.WithInterstitial().WithDisplaySuccessful(true).WithAdInfo(sdkAdText);
  Send(WithAdViewInfoContext(builder, &record, false));
}

void Interstitial::InvokeOnAdDisplayFailed(const std::string& sdkAdText, const AdViewInfo& record,
                                           std::optional<int> errorCode,
                                           const std::string& errorMessage) {
  OnAdDisplayFailed.Raise();
  Builder builder("AdDisplayFailed");
  builder.WithInterstitial().WithDisplaySuccessful(false).WithAdInfo(sdkAdText);
  WithAdViewInfoContext(builder, &record, false);
  Send(WithErrorContext(builder, errorCode, errorMessage));
}

// The placement goes to analytics alone; a listener that needs it must get it elsewhere.
void Interstitial::InvokeOnAdClicked(const std::string& placementId, const AdViewInfo& record) {
  OnAdClicked.Raise();
  Builder builder("AdClicked");
  builder.WithInterstitial().WithPlacementId(placementId).WithAdClicked();
  Send(WithAdViewInfoContext(builder, &record, false));
}

void Interstitial::InvokeOnAdHidden(const AdViewInfo& record) {
  OnAdHidden.Raise();
  Builder builder("AdHidden");
  builder.WithInterstitial().WithAdHidden();
  Send(WithAdViewInfoContext(builder, &record, false));
}

void Interstitial::InvokeOnInterstitialAdRevenuePaid(const AdViewInfo& record) {
  OnInterstitialAdRevenuePaid.Raise();
  Builder builder("InterstitialAdRevenuePaid");
  // There is no format mark on this event: its name already says that the revenue came from an
  // interstitial.
  builder.WithAdViewInfo(record);
  Send(WithAdViewInfoContext(builder, &record, true));
}

void Rewarded::InvokeOnAdLoaded(const AdViewInfo& record) {
  // As with interstitials, only the load event hands the record to its listeners.
  OnAdLoaded.Raise(record);
  Builder builder("AdLoaded");
  builder.WithAdInfo(record.ToString()).WithRewarded().WithLoadSuccessful(true);
  Send(WithAdViewInfoContext(builder, &record, true));
}

void Rewarded::InvokeOnAdLoadFailed(const AdViewInfo& record, std::optional<int> errorCode,
                                    const std::string& errorMessage) {
  OnAdLoadFailed.Raise();
  Builder builder("AdLoadFailed");
  builder.WithRewarded().WithLoadSuccessful(false);
  // The record goes in before the error, in the same order as for a failed interstitial.
  WithAdViewInfoContext(builder, &record, false);
  Send(WithErrorContext(builder, errorCode, errorMessage));
}

// Unlike the interstitial click, this one has no placement to report, so its analytics event is
// described by the record alone.
void Rewarded::InvokeOnAdClicked(const AdViewInfo& record) {
  OnAdClicked.Raise();
  Builder builder("AdClicked");
  builder.WithRewarded().WithAdClicked();
  Send(WithAdViewInfoContext(builder, &record, false));
}

void Rewarded::InvokeOnAdHidden(const AdViewInfo& record) {
  OnAdHidden.Raise();
  Builder builder("AdHidden");
  builder.WithRewarded().WithAdHidden();
  Send(WithAdViewInfoContext(builder, &record, false));
}

// No record comes with a reward, so the analytics event holds just the format and the success mark
// and does not name the advert that was watched.
void Rewarded::InvokeOnAdReceivedReward() {
  OnAdReceivedReward.Raise();
  Builder builder("AdRewardReceived");
  // The chain hands back the local builder as an lvalue; the move lets Send take it over without a
  // copy, which is fine as it is not used again.
  Send(std::move(builder.WithRewarded().WithRewardReceived(true)));
}

void Rewarded::InvokeOnAdDisplayed(const std::string& sdkAdText, const AdViewInfo& record) {
  OnAdDisplayed.Raise();
  Builder builder("AdDisplayed");
  builder.WithRewarded().WithAdInfo(sdkAdText);
  Send(WithAdViewInfoContext(builder, &record, false));
}

void Rewarded::InvokeOnAdStarted() {
  OnAdStarted.Raise();
  // This name and OnAdShowFailed start with "On", unlike the other analytics names here, and have
  // to be looked up in that form.
  Builder builder("OnAdStarted");
  Send(std::move(builder.WithRewarded()));
}

void Rewarded::InvokeOnAdShowFailed(const AdViewInfo& record, std::optional<int> errorCode,
                                    const std::string& errorMessage) {
  OnAdShowFailed.Raise();
  // A failed display is called AdDisplayFailed for interstitials and OnAdShowFailed here. Counting
  // failures across both formats means adding up the two names.
  Builder builder("OnAdShowFailed");
  builder.WithRewarded().WithDisplaySuccessful(false);
  WithAdViewInfoContext(builder, &record, false);
  Send(WithErrorContext(builder, errorCode, errorMessage));
}

void Rewarded::InvokeOnRewardedAdRevenuePaid(const AdViewInfo& record) {
  OnRewardedAdRevenuePaid.Raise();
  Builder builder("RewardedAdRevenuePaid");
  // The whole record goes in, as for interstitial revenue, while the listeners are told no amount.
  builder.WithAdViewInfo(record);
  Send(WithAdViewInfoContext(builder, &record, true));
}

// Banner notifications carry no record, so their analytics events tell the format and what
// happened, but not which advert it was.
void Banner::InvokeOnAdLoaded() {
  OnAdLoaded.Raise();
  Builder builder("AdLoaded");
  Send(std::move(builder.WithBanner().WithLoadSuccessful(true)));
}

// Neither a code nor a message reaches this point, so analytics can show how often banners fail to
// load but not why.
void Banner::InvokeOnAdLoadFailed() {
  OnAdLoadFailed.Raise();
  Builder builder("AdLoadFailed");
  Send(std::move(builder.WithBanner().WithLoadSuccessful(false)));
}

void Banner::InvokeOnAdDisplayed() {
  OnAdDisplayed.Raise();
  Builder builder("AdDisplayed");
  Send(std::move(builder.WithBanner().WithDisplaySuccessful(true)));
}

// The placement is the one detail a banner notification receives, and it too goes to analytics
// only.
void Banner::InvokeOnAdClicked(const std::string& placementId) {
  OnAdClicked.Raise();
  Builder builder("AdClicked");
  Send(std::move(builder.WithBanner().WithPlacementId(placementId).WithAdClicked()));
}

void Banner::InvokeOnAdHidden() {
  OnAdHidden.Raise();
  Builder builder("AdHidden");
  Send(std::move(builder.WithBanner().WithAdHidden()));
}

// Collapsing and expanding exist for banners alone. Neither touches the display or hidden events,
// so a collapsed banner has not been reported as hidden.
void Banner::InvokeOnAdCollapsed() {
  OnAdCollapsed.Raise();
  Builder builder("AdCollapsed");
  Send(std::move(builder.WithBanner().WithAdCollapsed()));
}

void Banner::InvokeOnAdExpanded() {
  OnAdExpanded.Raise();
  Builder builder("AdExpanded");
  Send(std::move(builder.WithBanner().WithAdExpanded()));
}

// Logged as an error because a load was asked of a format without a unit. Not even a load failure
// is raised, so code waiting for either outcome would go on waiting.
void InterstitialStub::Load() {
  CDebug::LogError("Interstitial.Load skipped because stub is used.", {}, "InterstitialStub");
}
// A mere warning: there is nothing to unsubscribe from, so skipping it loses nothing.
void InterstitialStub::Unsubscribe() {
  CDebug::LogWarning("Interstitial.Unsubscribe skipped because stub is used", {},
                     "InterstitialStub");
}
void RewardedStub::Load() {
  CDebug::LogError("Rewarded.Load skipped because stub is used.", {}, "RewardedStub");
}
void RewardedStub::Unsubscribe() {
  CDebug::LogWarning("Rewarded.Unsubscribe skipped because stub is used", {}, "RewardedStub");
}
// The placement is left unnamed because it is not used, not even in the log line.
void BannerStub::Load(const std::string&) {
  CDebug::LogError("Banner.Load skipped because stub is used.", {}, "BannerStub");
}
void BannerStub::Unsubscribe() {
  CDebug::LogWarning("Banner.Unsubscribe skipped because stub is used", {}, "BannerStub");
}

}  // namespace tessary::ads
