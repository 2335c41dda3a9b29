/*
 * Drives the advert network for one set of ad units: it starts the SDK, creates an object per
 * format, and passes show, hide and availability calls on to the SDK. The constructor subscribes,
 * sets the user id and starts the network; when the SDK reports back, SdkInitialized passes on the
 * consent, tells the formats, preloads the alternate units and informs the listeners. The show and
 * availability calls deal with the primary units, while alternate units are loaded through the
 * format objects and get their price floor from the bid floor controller. Paid revenue comes from
 * the SDK's callbacks and leaves through the handler given at construction.
 */
#include "features/ads/layer/mediation_sdk_ad_mediator.h"

#include "features/ads/layer/ad_tracking.h"
#include "features/ads/layer/mediation_sdk_formats.h"
#include "foundation/logging/cdebug.h"
#include "platform/services/reporting/attribution_service.h"

namespace tessary::ads {
namespace {

constexpr const char* kLogTag = "MediationSdkAdMediator";
// The attribution service's name for revenue that this network reports.
constexpr const char* kAdRevenueSource = "mediation_sdk";

}  // namespace

MediationSdkAdMediator::MediationSdkAdMediator(
    IAdMediationSdk& sdk, std::shared_ptr<const AdMediatorSpec> mediatorSpec,
    const ITrackingConsent& consent, const IUserId& userId,
    std::function<void()> onNetworkInitialized,
    std::function<void(const AdViewInfo&)> onAdRevenuePaidEvent)
    : AdMediator(std::move(mediatorSpec)),
      _sdk(sdk),
      _consent(consent),
      _onNetworkInitialized(std::move(onNetworkInitialized)),
      _onAdRevenuePaidEvent(std::move(onAdRevenuePaidEvent)),
      _bidFloorController(std::make_unique<MediationAlternateBidFloorController>(this)) {
  // Subscribed ahead of Initialize, so that the network's answer cannot come while nobody is
  // listening.
  _sdk.Initialized.Subscribe(*this, &MediationSdkAdMediator::SdkInitialized);
  // One handler serves all three formats; the ad unit id is dropped because the advert's info is
  // passed along whole.
  for (SdkAdCallbacks* callbacks : {&_sdk.Interstitials, &_sdk.Rewarded, &_sdk.Banners}) {
    callbacks->RevenuePaid.Subscribe(
        *this, [this](const std::string&, const SdkAdInfo& info) { RevenuePaid(info); });
  }
  // The user id has to be set before Initialize, so that the network starts with the player
  // already known.
  _sdk.SetUserId(std::to_string(userId.GetUserId()));
  _sdk.Initialize();

  if (!IsInterstitialSpecSet())
    CDebug::LogWarning("Interstitial spec not set! Stub will be used.", {}, kLogTag);
  if (!IsRewardedSpecSet())
    CDebug::LogWarning("Rewarded spec not set! Stub will be used.", {}, kLogTag);
  if (!IsBannerSpecSet())
    CDebug::LogWarning("Banner spec not set! Stub will be used.", {}, kLogTag);

  // Each format gets either a real object or a stub, never null, so SdkInitialized and Unsubscribe
  // can call all three without checks. The stub also makes the casts in ReloadAlternate and
  // PreloadAlternateAdUnits fail, which is how loading is left out for a format without a spec.
  if (IsInterstitialSpecSet()) {
    Interstitial = std::make_unique<MediationSdkInterstitial>(*this);
  } else {
    Interstitial = std::make_unique<InterstitialStub>();
  }
  if (IsRewardedSpecSet()) {
    Rewarded = std::make_unique<MediationSdkRewarded>(*this);
  } else {
    Rewarded = std::make_unique<RewardedStub>();
  }
  if (IsBannerSpecSet()) {
    Banner = std::make_unique<MediationSdkBanner>(*this);
  } else {
    Banner = std::make_unique<BannerStub>();
  }
}

MediationSdkAdMediator::~MediationSdkAdMediator() = default;

void MediationSdkAdMediator::SdkInitialized(bool success) {
  Log(fmt::format("The network is initialised (success: {}); adverts begin to load", success));
  // Consent goes first, so that the loads started below are made under the player's choice.
  _sdk.SetHasUserConsent(_consent.HasConsented());
  Interstitial->ProviderLoaded();
  Rewarded->ProviderLoaded();
  Banner->ProviderLoaded();
  PreloadAlternateAdUnits();
  AdMediatorApi::InvokeOnNetworkInitialized();
  // Runs last, after the formats have been told and the alternate loads requested. The handler may
  // be empty.
  if (_onNetworkInitialized) _onNetworkInitialized();
}

// Does nothing without a handler, as for a mediator made by AdMediatorApi::Init. Otherwise the
// SDK's record is converted first, so listeners do not depend on the SDK's types.
void MediationSdkAdMediator::RevenuePaid(const SdkAdInfo& info) {
  if (_onAdRevenuePaidEvent) _onAdRevenuePaidEvent(AdViewInfo::FromMediationAdInfo(info));
}

// Only the primary unit counts: the answer is false while just the alternate one has an advert
// ready.
bool MediationSdkAdMediator::IsRewardedAdAvailable() const {
  return IsRewardedSpecSet() && _sdk.IsReady(SdkAdKind::Rewarded, MediatorSpec->RewardedAdUnitId);
}

void MediationSdkAdMediator::ShowRewardedVideo(const std::string& placementId, bool muted) {
  if (!IsRewardedSpecSet()) return;
  // Muting applies to the SDK as a whole and not to one advert, so it is set anew before each
  // show; otherwise the previous advert's choice would carry over.
  _sdk.SetMuted(muted);
  _sdk.Show(SdkAdKind::Rewarded, MediatorSpec->RewardedAdUnitId, placementId);
}

bool MediationSdkAdMediator::IsInterstitialAdAvailable() const {
  return IsInterstitialSpecSet() &&
         _sdk.IsReady(SdkAdKind::Interstitial, MediatorSpec->InterstitialAdUnitId);
}

void MediationSdkAdMediator::ShowInterstitial(const std::string& placementId, bool muted) {
  if (!IsInterstitialSpecSet()) return;
  _sdk.SetMuted(muted);
  _sdk.Show(SdkAdKind::Interstitial, MediatorSpec->InterstitialAdUnitId, placementId);
}

void MediationSdkAdMediator::ShowBanner() {
  if (IsBannerSpecSet()) _sdk.ShowBanner(MediatorSpec->BannerAdUnitId);
}

void MediationSdkAdMediator::HideBanner() {
  if (IsBannerSpecSet()) _sdk.HideBanner(MediatorSpec->BannerAdUnitId);
}

void MediationSdkAdMediator::DestroyBanner() {
  if (IsBannerSpecSet()) _sdk.DestroyBanner(MediatorSpec->BannerAdUnitId);
}

void MediationSdkAdMediator::Unsubscribe() {
  _sdk.Initialized.Unsubscribe(*this);
  Interstitial->Unsubscribe();
  Rewarded->Unsubscribe();
  Banner->Unsubscribe();
}

// An alternate equal to the primary unit counts as none. With primary "A", an alternate "B" gives
// true, while "A" or an empty id gives false.
bool MediationSdkAdMediator::HasAlternateInterstitial() const {
  return !MediatorSpec->AlternateInterstitialAdUnitId.empty() &&
         MediatorSpec->AlternateInterstitialAdUnitId != MediatorSpec->InterstitialAdUnitId;
}

bool MediationSdkAdMediator::HasAlternateRewarded() const {
  return !MediatorSpec->AlternateRewardedAdUnitId.empty() &&
         MediatorSpec->AlternateRewardedAdUnitId != MediatorSpec->RewardedAdUnitId;
}

bool MediationSdkAdMediator::HasAlternate(AdFormat format) const {
  if (format == AdFormat::Interstitial) return HasAlternateInterstitial();
  if (format == AdFormat::Rewarded) return HasAlternateRewarded();
  return false;
}

// On false the output is emptied, so an id left from an earlier call cannot be used by mistake.
bool MediationSdkAdMediator::TryGetAlternateAdUnitId(AdFormat format, std::string& adUnitId) const {
  if (!HasAlternate(format)) {
    adUnitId.clear();
    return false;
  }
  adUnitId = format == AdFormat::Interstitial ? AlternateInterstitialId() : AlternateRewardedId();
  return true;
}

// The floor is stored first because the controller reads it back when it writes the parameters.
// Without an alternate unit it is only stored. No load is started, so an advert that is already
// loaded stays as it is.
void MediationSdkAdMediator::SetAlternateBidFloor(AdFormat format, std::optional<double> floorUsd) {
  _bidFloorController->SetFloor(format, floorUsd);
  std::string unit;
  if (TryGetAlternateAdUnitId(format, unit))
    _bidFloorController->ApplyBidFloorParametersToAlternateAdLoad(format, unit);
}

// HasAlternate compares ids only and does not tell whether the format has a real object. The cast
// settles that: for a stub it gives null and nothing is loaded. Other formats, such as banners,
// have no alternate and return at once.
void MediationSdkAdMediator::ReloadAlternate(AdFormat format) {
  if (!HasAlternate(format)) return;
  if (format == AdFormat::Interstitial) {
    if (auto* interstitial = dynamic_cast<MediationSdkInterstitial*>(Interstitial.get()))
      interstitial->LoadAlternateAdUnit(AdLoadSource::ManualReload);
  } else if (format == AdFormat::Rewarded) {
    if (auto* rewarded = dynamic_cast<MediationSdkRewarded*>(Rewarded.get()))
      rewarded->LoadAlternateAdUnit(AdLoadSource::ManualReload);
  }
}

// Uses the same loading call as ReloadAlternate but with InitialLoad as the source, so that the
// two kinds of load can be told apart.
void MediationSdkAdMediator::PreloadAlternateAdUnits() {
  if (auto* interstitial = dynamic_cast<MediationSdkInterstitial*>(Interstitial.get());
      interstitial && HasAlternateInterstitial())
    interstitial->LoadAlternateAdUnit(AdLoadSource::InitialLoad);
  if (auto* rewarded = dynamic_cast<MediationSdkRewarded*>(Rewarded.get());
      rewarded && HasAlternateRewarded())
    rewarded->LoadAlternateAdUnit(AdLoadSource::InitialLoad);
}

void MediationSdkAdMediator::Log(const std::string& message) const {
  CDebug::Log("[MediationSdk] " + message, {}, "Ads");
}

namespace AttributionUtils {

// Reads the service from a static pointer and does nothing while that is null. The revenue is
// passed on as US dollars without conversion.
void PassAdRevenueDataToAttribution(const SdkAdInfo& sdkAdInfo) {
  IAttributionService* attribution = MediationSdkAdMediator::Attribution;
  if (!attribution) return;
  attribution->TrackAdRevenue({.Source = kAdRevenueSource,
                               .Revenue = {sdkAdInfo.Revenue, "USD"},
                               .Network = sdkAdInfo.NetworkName,
                               .Unit = sdkAdInfo.AdUnitIdentifier,
                               .Placement = sdkAdInfo.Placement});
}

}  // namespace AttributionUtils

// The list goes in first, because building the mediator already starts the network; a null list
// leaves the current one in place. No revenue handler is passed, so this mediator reports paid
// revenue to nobody through RevenuePaid.
void AdMediatorApi::Init(IAdMediationSdk& sdk, std::shared_ptr<const AdMediatorSpec> mediatorSpec,
                         const IUserId& userId, ISettingsUpdated*, const ITrackingConsent& consent,
                         std::function<void()> onNetworkInitialized,
                         const std::set<std::string>* shouldNotTrackList) {
  if (shouldNotTrackList) AdTracking::SetShouldNotTrackList(shouldNotTrackList);
  _adMediator = std::make_unique<MediationSdkAdMediator>(
      sdk, std::move(mediatorSpec), consent, userId, std::move(onNetworkInitialized), nullptr);
}

}  // namespace tessary::ads
