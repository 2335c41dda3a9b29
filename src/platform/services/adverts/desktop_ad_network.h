// An advert network that shows nothing but a plainly labelled test advert. Loads are ready a moment
// later, shows end when the player closes the test screen, and every step can be made to fail.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/time/seconds.h"
#include "platform/services/adverts/ad_mediation_sdk.h"

namespace tessary {

// Shows one test advert and ends when it is closed, saying whether it was watched to the end.
class ITestAdvertScreen {
 public:
  virtual ~ITestAdvertScreen() = default;
  virtual Task<bool> Play(SdkAdKind kind, Seconds length) = 0;
  // The network's debugger, over everything until it is closed.
  virtual Task<> ShowDebugger(std::vector<SdkAdUnitState> units, bool initialized) = 0;
};

// The test banner at the foot of the screen.
class ITestBannerStrip {
 public:
  virtual ~ITestBannerStrip() = default;
  virtual void SetVisible(bool visible) = 0;
  // In screen pixels.
  virtual float Height() const = 0;
};

class DesktopAdNetwork final : public IAdMediationSdk, public Owner {
 public:
  // A rewarded video pays after this; an interstitial may be closed at any time.
  static constexpr Seconds kAdvertLength = 5s;
  static constexpr Seconds kLoadTime = 0.5s;
  static constexpr double kRevenue = 0.01;

  DesktopAdNetwork(ITestAdvertScreen& screen, ITestBannerStrip& banner);

  void SetUserId(std::string userId) override { _userId = std::move(userId); }
  void Initialize() override;
  bool IsInitialized() const override { return _initialized; }
  void SetHasUserConsent(bool consented) override { HasUserConsent = consented; }
  void SetMuted(bool muted) override { Muted = muted; }

  void Load(SdkAdKind kind, const std::string& adUnitId) override;
  bool IsReady(SdkAdKind kind, const std::string& adUnitId) const override;
  void Show(SdkAdKind kind, const std::string& adUnitId, const std::string& placement) override;
  void SetExtraParameter(SdkAdKind kind, const std::string& adUnitId, const std::string& key,
                         const std::string& value) override;

  void CreateBanner(const std::string& adUnitId) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, std::uint32_t rgba) override;
  void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void DestroyBanner(const std::string& adUnitId) override;
  float BannerHeight() const override { return _banner.Height(); }
  bool IsBannerShown() const override { return _bannerVisible; }
  void ShowMediationDebugger() override;
  // Interstitial and rewarded units, then banners, each by id.
  std::vector<SdkAdUnitState> Units() const;

  const std::string& UserId() const { return _userId; }
  std::string ExtraParameter(const std::string& adUnitId, const std::string& key) const;
  bool BannerVisible() const { return _bannerVisible; }

  // For making it fail: loads that find no advert, shows that cannot display, an initialisation
  // that reports failure.
  int FailNextLoads = 0;
  bool FailNextShow = false;
  bool FailInitialization = false;
  // What a unit's adverts earn; kRevenue for any other.
  std::map<std::string, double> Revenues;
  bool HasUserConsent = false;
  bool Muted = false;

 private:
  struct Unit {
    SdkAdKind Kind = SdkAdKind::Interstitial;
    bool Ready = false;
    bool Loading = false;
    std::string LastError;
    std::map<std::string, std::string> ExtraParameters;
  };

  Task<> Start();
  Task<> LoadUnit(SdkAdKind kind, std::string adUnitId);
  Task<> AnnounceBanner(std::string adUnitId);
  Task<> Play(SdkAdKind kind, std::string adUnitId, std::string placement);
  SdkAdInfo InfoOf(SdkAdKind kind, const std::string& adUnitId, std::string placement) const;

  ITestAdvertScreen& _screen;
  ITestBannerStrip& _banner;
  std::string _userId;
  bool _initialized = false;
  bool _playing = false;
  std::map<std::string, Unit> _units;
  std::set<std::string> _banners;
  std::map<std::string, std::string> _bannerPlacements;
  bool _bannerVisible = false;
  bool _debuggerOpen = false;
};

}  // namespace tessary
