// The framework's own advert rules: per type of advert, a global rule and rules per placement with
// a daily cap and a pacing, checked against the adverts watched in the last day. That history is
// kept in the backend client's file store, so that caps and pacing hold across restarts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/data/fields.h"
#include "platform/core/time/date_time.h"

namespace tessary {
class IPersistence;
}

namespace tessary::quenby {
class ITimeSystem;
}

namespace tessary::ads {

struct AdRule {
  // None for the global rule of its list.
  std::optional<std::string> Placement;
  bool Enabled = true;
  int PacingInSeconds = -1;
  // Wins over the seconds when set.
  int PacingInMinutes = -1;
  int MaxPerDay = -1;

  void Describe(Fields& f);
};

// The remote rules, "QuenbyAdConfig".
struct AdRulesConfig {
  std::optional<std::vector<AdRule>> Interstitials;
  std::optional<std::vector<AdRule>> RewardedVideos;
  std::optional<std::vector<AdRule>> Banners;

  void Describe(Fields& f);
};

struct AdViewData {
  std::optional<std::string> Placement;
  DateTimeOffset Timestamp;

  int SecondsSinceView(const quenby::ITimeSystem& timeSystem) const;
  bool Expired(const quenby::ITimeSystem& timeSystem) const;
  void Describe(Fields& f);
};

class ILocalPersistence {
 public:
  using Views = std::map<std::string, std::vector<AdViewData>>;

  virtual ~ILocalPersistence() = default;
  virtual Views Get(const std::string& filename, Views defaultValue) = 0;
  virtual void Put(const std::string& filename, const Views& data) = 0;
};

// Over the backend client's file store.
class VantorPersistence final : public ILocalPersistence {
 public:
  explicit VantorPersistence(IPersistence& persistence) : _persistence(persistence) {}
  Views Get(const std::string& filename, Views defaultValue) override;
  void Put(const std::string& filename, const Views& data) override;

 private:
  IPersistence& _persistence;
};

// Keeps the history as JSON text in memory only, for runs that must not touch the device.
class TestPersistence final : public ILocalPersistence {
 public:
  Views Get(const std::string& filename, Views defaultValue) override;
  void Put(const std::string& filename, const Views& data) override;

 private:
  std::map<std::string, std::string> _storage;
};

class AdConfigManager {
 public:
  enum class AdType { Banner = 0, Interstitial = 1, RewardedVideo = 2 };
  using Placement = std::optional<std::string>;

  static constexpr const char* localCacheKey = "QuenbyAdStats";
  static constexpr int kDaySeconds = 86400;

  AdConfigManager(const quenby::ITimeSystem& timeSystem, ILocalPersistence& localPersistence);

  bool CanShowInterstitial(const Placement& placement, const AdRulesConfig& config) const;
  bool CanShowRewardedVideo(const Placement& placement, const AdRulesConfig& config) const;
  bool CanShowBanner(const Placement& placement, const AdRulesConfig& config) const;
  void DidShowInterstitial(const Placement& placement);
  void DidShowRewardedVideo(const Placement& placement);
  // -1 when no end of the wait is known.
  int GetSecondsToNextRewardedVideo(const Placement& placement, const AdRulesConfig& config) const;
  bool CheckAdRules(const Placement& placement, AdType adType, const AdRulesConfig& config) const;

 private:
  static const std::vector<AdRule>& RulesOf(AdType type, const AdRulesConfig& config);
  static const AdRule* FindRule(const Placement& placement, AdType type,
                                const AdRulesConfig& config);
  bool GetEnabled(const Placement& placement, AdType type, const AdRulesConfig& config) const;
  int GetMaxViews(const Placement& placement, AdType type, const AdRulesConfig& config) const;
  int GetPacingInSeconds(const Placement& placement, AdType type,
                         const AdRulesConfig& config) const;
  // An absent placement means every placement.
  int CountAdViews(const Placement& placement, AdType adType) const;
  int GetSecondsSinceAdView(const Placement& placement, AdType adType) const;
  const AdViewData* FindOldestAdview(const Placement& placement, AdType adType) const;
  void Record(const Placement& placement, AdType type);
  void PruneAndPersist();
  void PruneList(std::vector<AdViewData>& adViewData) const;
  const std::vector<AdViewData>& ViewsOf(AdType type) const;

  const quenby::ITimeSystem& _timeSystem;
  ILocalPersistence& _localPersistence;
  ILocalPersistence::Views _adViews;
};

}  // namespace tessary::ads
