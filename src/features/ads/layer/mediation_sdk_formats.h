// The formats over the advert network: they load their primary and alternate ad units, retry
// failed loads with a growing wait, reload after a failed display and, with auto-load, after an
// advert closed, and turn the network's callbacks into the formats' events.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "features/ads/layer/ad_formats.h"
#include "platform/core/time/seconds.h"
#include "platform/services/adverts/ad_mediation_sdk.h"

namespace tessary::ads {

class MediationSdkAdMediator;

// Waits 2, 4, 8, 16, 32 and then 64 seconds of real time after each failure since the last reset.
class MediationSdkLoadRetryTimer final : public Owner {
 public:
  static constexpr int kMaxExponent = 6;

  explicit MediationSdkLoadRetryTimer(std::string name) : Name(std::move(name)) {}

  void StartRetryTimer(std::function<void()> callback);
  void Reset();
  static Seconds DelayFor(int attempt);

  const std::string Name;

 private:
  Task<> Wait(Seconds delay, int wait, std::function<void()> callback);

  int _retryAttempt = 0;
  // Counts the waits, so that only the latest one calls back.
  int _wait = 0;
};

// What the interstitial and rewarded formats share: their two units and their loads.
class MediationSdkUnits {
 public:
  MediationSdkUnits(MediationSdkAdMediator& mediator, AdFormat format, std::string timerName,
                    std::string alternateTimerName);

  const std::string& PrimaryAdUnitId() const;
  const std::string& AlternateAdUnitId() const;
  MediationSdkLoadRetryTimer& PrimaryRetryTimer();
  MediationSdkLoadRetryTimer& AlternateRetryTimer();
  MediationSdkLoadRetryTimer& RetryTimerFor(const std::string& adUnitId);
  bool IsPrimaryAdUnit(const std::string& adUnitId) const;
  AdLoadSource GetLastLoadSource(const std::string& adUnitId) const;
  void LoadAdUnit(const std::string& adUnitId, AdLoadSource source);
  void LoadAlternateAdUnit(AdLoadSource source);
  // The record of a unit's advert; `sdkAdInfo` may be null.
  AdViewInfo CreateAdViewInfo(const std::string& adUnitId, const SdkAdInfo* sdkAdInfo) const;
  // Reports it, and loads the unit again after the unit's wait.
  void LoadFailed(const std::string& adUnitId, const SdkErrorInfo& error,
                  const std::string& failedText, const std::string& alternateFailedFormat,
                  const std::function<void(const AdViewInfo&)>& raisePrimaryFailure);

  bool SdkLoaded = false;

 private:
  SdkAdKind Kind() const;

  MediationSdkAdMediator& _adMediator;
  AdFormat _format;
  std::string _timerName, _alternateTimerName;
  std::unique_ptr<MediationSdkLoadRetryTimer> _primaryRetryTimer, _alternateRetryTimer;
  std::map<std::string, AdLoadSource> _lastLoadSourceByAdUnit;
};

class MediationSdkInterstitial final : public Interstitial, public Owner {
 public:
  explicit MediationSdkInterstitial(MediationSdkAdMediator& mediator);

  void Load() override;
  void ProviderLoaded() override;
  void Unsubscribe() override;
  void LoadAlternateAdUnit(AdLoadSource source) { _units.LoadAlternateAdUnit(source); }
  MediationSdkUnits& Units() { return _units; }

 private:
  MediationSdkAdMediator& _adMediator;
  MediationSdkUnits _units;
};

class MediationSdkRewarded final : public Rewarded, public Owner {
 public:
  explicit MediationSdkRewarded(MediationSdkAdMediator& mediator);

  void Load() override;
  void ProviderLoaded() override;
  void Unsubscribe() override;
  void LoadAlternateAdUnit(AdLoadSource source) { _units.LoadAlternateAdUnit(source); }
  MediationSdkUnits& Units() { return _units; }

 private:
  MediationSdkAdMediator& _adMediator;
  MediationSdkUnits _units;
};

class MediationSdkBanner final : public Banner, public Owner {
 public:
  explicit MediationSdkBanner(MediationSdkAdMediator& mediator);

  void Load(const std::string& placementId) override;
  void ProviderLoaded() override { _sdkLoaded = true; }
  void Unsubscribe() override;

 private:
  MediationSdkAdMediator& _adMediator;
  bool _sdkLoaded = false;
};

}  // namespace tessary::ads
