// The platform's advert network: it loads, readies and shows adverts of the ad units it is given,
// and says what happened to each through callbacks that carry the ad unit's id.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/events/event.h"

namespace tessary {

enum class SdkAdKind { Interstitial, Rewarded, Banner };

// What the network tells of one advert.
struct SdkAdInfo {
  std::string AdUnitIdentifier;
  // "INTER", "REWARDED" or "BANNER".
  std::string Format;
  std::string NetworkName;
  std::string Placement;
  // In US dollars.
  double Revenue = 0;
  std::string RevenuePrecision;
  std::int64_t LatencyMs = 0;

  // The network's own text form, for diagnostics.
  std::string ToString() const;
};

struct SdkErrorInfo {
  int Code = 0;
  std::string CodeName;
  std::string Message;
  // The network's account of the waterfall that failed.
  std::string LoadFailureInfo;
};

// The callbacks of one kind of advert. A banner raises no display, reward or hidden events.
struct SdkAdCallbacks {
  Event<std::string, SdkAdInfo> Loaded;
  Event<std::string, SdkErrorInfo> LoadFailed;
  Event<std::string, SdkAdInfo> Displayed;
  Event<std::string, SdkErrorInfo, SdkAdInfo> DisplayFailed;
  Event<std::string, SdkAdInfo> Clicked;
  Event<std::string, SdkAdInfo> Hidden;
  Event<std::string, SdkAdInfo> ReceivedReward;
  Event<std::string, SdkAdInfo> RevenuePaid;
  Event<std::string, SdkAdInfo> Collapsed;
  Event<std::string, SdkAdInfo> Expanded;
};

// One ad unit as the network's debugger shows it.
struct SdkAdUnitState {
  std::string AdUnitIdentifier;
  SdkAdKind Kind = SdkAdKind::Interstitial;
  enum class Load { NotLoaded, Loading, Ready } State = Load::NotLoaded;
  // Empty while nothing has failed.
  std::string LastError;
};

class IAdMediationSdk {
 public:
  virtual ~IAdMediationSdk() = default;

  virtual void SetUserId(std::string userId) = 0;
  // Ends in Initialized, on a later frame.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetHasUserConsent(bool consented) = 0;
  virtual void SetMuted(bool muted) = 0;

  // Interstitial and rewarded units.
  virtual void Load(SdkAdKind kind, const std::string& adUnitId) = 0;
  virtual bool IsReady(SdkAdKind kind, const std::string& adUnitId) const = 0;
  virtual void Show(SdkAdKind kind, const std::string& adUnitId, const std::string& placement) = 0;
  virtual void SetExtraParameter(SdkAdKind kind, const std::string& adUnitId,
                                 const std::string& key, const std::string& value) = 0;

  // The banner unit, at the foot of the screen.
  virtual void CreateBanner(const std::string& adUnitId) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, std::uint32_t rgba) = 0;
  virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;
  // In screen pixels, from the foot of the screen: what a banner takes while it shows.
  virtual float BannerHeight() const = 0;
  // Whether a banner is on the screen now; BannerChanged follows every change.
  virtual bool IsBannerShown() const = 0;

  // The network's own screen for testers: its ad units, whether each is loaded, and what went
  // wrong last.
  virtual void ShowMediationDebugger() = 0;

  SdkAdCallbacks& Callbacks(SdkAdKind kind) {
    return kind == SdkAdKind::Interstitial ? Interstitials
           : kind == SdkAdKind::Rewarded   ? Rewarded
                                           : Banners;
  }

  // With whether it succeeded.
  Event<bool> Initialized;
  Event<> BannerChanged;
  SdkAdCallbacks Interstitials, Rewarded, Banners;
};

}  // namespace tessary
