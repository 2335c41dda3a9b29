/*
 * Decides whether an advert may be shown now, from the rules handed in with each call and a
 * history of views held in memory. The constructor loads the history once; after that the checks
 * read memory, and recording a view appends it, drops expired ones and writes everything back. A
 * check tests the enabled flag first, then view counts against the daily caps, then the time since
 * the last view against the pacing, with both the global rule and the placement's own.
 * CanShowBanner looks at the enabled flag alone and needs no history.
 */
#include "features/ads/system/ad_config_manager.h"

#include <algorithm>

#include "foundation/storage/persistence.h"
#include "framework/quenby/time/time_system.h"

namespace tessary::ads {
namespace {

constexpr const char* kInterstitial = "Interstitial";
constexpr const char* kRewardedVideo = "RewardedVideo";

// A two-way choice: whatever is not Interstitial gets the rewarded video key, so a caller that
// passes Banner would work on the rewarded video list.
const char* KeyOf(AdConfigManager::AdType type) {
  return type == AdConfigManager::AdType::Interstitial ? kInterstitial : kRewardedVideo;
}

// A view stored without a placement is matched only when no placement is asked for; it never
// counts towards a named one.
bool Matches(const std::optional<std::string>& wanted,
             const std::optional<std::string>& placement) {
  return !wanted || wanted == placement;
}

}  // namespace

void AdRule::Describe(Fields& f) {
  f("Placement", Placement)("Enabled", Enabled)("PacingInSeconds", PacingInSeconds);
  f("PacingInMinutes", PacingInMinutes)("MaxPerDay", MaxPerDay);
}

void AdRulesConfig::Describe(Fields& f) {
  f("Interstitials", Interstitials)("RewardedVideos", RewardedVideos)("Banners", Banners);
}

void AdViewData::Describe(Fields& f) { f("Placement", Placement)("Timestamp", Timestamp); }

// Goes below zero when the clock stands before the stored timestamp; such a view is not expired.
int AdViewData::SecondsSinceView(const quenby::ITimeSystem& timeSystem) const {
  return static_cast<int>((timeSystem.UTCTime() - Timestamp).WholeSeconds());
}

// The day is a rolling 24 hours for each view, not a calendar day: at 86399 seconds a view still
// counts, at 86400 it no longer does.
bool AdViewData::Expired(const quenby::ITimeSystem& timeSystem) const {
  return SecondsSinceView(timeSystem) >= AdConfigManager::kDaySeconds;
}

ILocalPersistence::Views VantorPersistence::Get(const std::string& filename, Views defaultValue) {
  return _persistence.Get<Views>(filename, std::move(defaultValue));
}

void VantorPersistence::Put(const std::string& filename, const Views& data) {
  _persistence.Put(filename, data, false);
}

ILocalPersistence::Views TestPersistence::Get(const std::string& filename, Views defaultValue) {
  const auto stored = _storage.find(filename);
  // The text is parsed anew on each call, so a caller that changes its result leaves the store as
  // it was. A default that is handed back is not stored.
  return stored != _storage.end() ? FromJsonText<Views>(stored->second) : std::move(defaultValue);
}

void TestPersistence::Put(const std::string& filename, const Views& data) {
  _storage.insert_or_assign(filename, ToJsonText(data));
}

// Both arguments are kept as references and must outlive the manager.
AdConfigManager::AdConfigManager(const quenby::ITimeSystem& timeSystem,
                                 ILocalPersistence& localPersistence)
    : _timeSystem(timeSystem), _localPersistence(localPersistence) {
  _adViews = _localPersistence.Get(localCacheKey, {{kInterstitial, {}}, {kRewardedVideo, {}}});
  // Adds a list that the loaded history lacks and leaves an existing one untouched. ViewsOf reads
  // with at(), which throws on a missing key, so both keys must exist from here on.
  _adViews.try_emplace(kInterstitial);
  _adViews.try_emplace(kRewardedVideo);
}

bool AdConfigManager::CanShowInterstitial(const Placement& placement,
                                          const AdRulesConfig& config) const {
  return CheckAdRules(placement, AdType::Interstitial, config);
}

bool AdConfigManager::CanShowRewardedVideo(const Placement& placement,
                                           const AdRulesConfig& config) const {
  return CheckAdRules(placement, AdType::RewardedVideo, config);
}

bool AdConfigManager::CanShowBanner(const Placement& placement, const AdRulesConfig& config) const {
  return GetEnabled(placement, AdType::Banner, config);
}

void AdConfigManager::DidShowInterstitial(const Placement& placement) {
  Record(placement, AdType::Interstitial);
}

void AdConfigManager::DidShowRewardedVideo(const Placement& placement) {
  Record(placement, AdType::RewardedVideo);
}

const std::vector<AdRule>& AdConfigManager::RulesOf(AdType type, const AdRulesConfig& config) {
  // Static, because the function returns a reference and needs something lasting to point at when
  // the config has no list for the type.
  static const std::vector<AdRule> none;
  const auto& rules = type == AdType::Interstitial    ? config.Interstitials
                      : type == AdType::RewardedVideo ? config.RewardedVideos
                                                      : config.Banners;
  return rules ? *rules : none;
}

// The first match wins if a placement is listed twice. An absent placement equals only an absent
// one, which is how the global rule is found. The pointer leads into the config and is valid no
// longer than that is.
const AdRule* AdConfigManager::FindRule(const Placement& placement, AdType type,
                                        const AdRulesConfig& config) {
  for (const AdRule& rule : RulesOf(type, config)) {
    if (rule.Placement == placement) return &rule;
  }
  return nullptr;
}

bool AdConfigManager::GetEnabled(const Placement& placement, AdType type,
                                 const AdRulesConfig& config) const {
  const AdRule* rule = FindRule(placement, type, config);
  // Without a rule of its own a placement counts as enabled; the global rule is not consulted
  // here.
  return !rule || rule->Enabled;
}

int AdConfigManager::GetMaxViews(const Placement& placement, AdType type,
                                 const AdRulesConfig& config) const {
  const AdRule* rule = FindRule(placement, type, config);
  return rule ? rule->MaxPerDay : -1;
}

// Gives -1 for no pacing. With PacingInMinutes 2 and PacingInSeconds 30 the result is 120; with
// the minutes at -1 it is 30.
int AdConfigManager::GetPacingInSeconds(const Placement& placement, AdType type,
                                        const AdRulesConfig& config) const {
  const AdRule* rule = FindRule(placement, type, config);
  if (!rule) return -1;
  return rule->PacingInMinutes != -1 ? rule->PacingInMinutes * 60 : rule->PacingInSeconds;
}

const std::vector<AdViewData>& AdConfigManager::ViewsOf(AdType type) const {
  return _adViews.at(KeyOf(type));
}

int AdConfigManager::CountAdViews(const Placement& placement, AdType adType) const {
  return static_cast<int>(std::ranges::count_if(ViewsOf(adType), [&](const AdViewData& view) {
    // Expired views are skipped here because pruning happens only when a view is recorded, so the
    // list may hold old ones in between.
    return !view.Expired(_timeSystem) && Matches(placement, view.Placement);
  }));
}

// Gives the age of the latest matching view, or -1 if there is none: ages of 300 and 40 give 40.
// Unlike the count it does not skip expired views.
int AdConfigManager::GetSecondsSinceAdView(const Placement& placement, AdType adType) const {
  int youngest = -1;
  for (const AdViewData& view : ViewsOf(adType)) {
    if (!Matches(placement, view.Placement)) continue;
    const int age = view.SecondsSinceView(_timeSystem);
    if (youngest == -1 || age < youngest) youngest = age;
  }
  return youngest;
}

// Finds the view that will be the first to drop out of the daily count. The pointer leads into the
// history list, so it must not be kept past the next recorded view.
const AdViewData* AdConfigManager::FindOldestAdview(const Placement& placement,
                                                    AdType adType) const {
  const AdViewData* oldest = nullptr;
  for (const AdViewData& view : ViewsOf(adType)) {
    if (view.Expired(_timeSystem) || !Matches(placement, view.Placement)) continue;
    if (!oldest || view.Timestamp < oldest->Timestamp) oldest = &view;
  }
  return oldest;
}

bool AdConfigManager::CheckAdRules(const Placement& placement, AdType adType,
                                   const AdRulesConfig& config) const {
  if (!GetEnabled(placement, adType, config)) return false;
  const int globalCap = GetMaxViews(std::nullopt, adType, config);
  // The cap is reached at equality: with a cap of 3, three views in the last day refuse the
  // fourth.
  if (globalCap != -1 && CountAdViews(std::nullopt, adType) >= globalCap) return false;
  const int placementCap = GetMaxViews(placement, adType, config);
  if (placementCap != -1 && CountAdViews(placement, adType) >= placementCap) return false;
  const int globalPacing = GetPacingInSeconds(std::nullopt, adType, config);
  const int sinceAny = GetSecondsSinceAdView(std::nullopt, adType);
  // Without an earlier view there is nothing to keep a distance from. With a pacing of 60, a view
  // 45 seconds ago refuses and one 60 seconds ago passes.
  if (globalPacing != -1 && sinceAny != -1 && sinceAny < globalPacing) return false;
  const int placementPacing = GetPacingInSeconds(placement, adType, config);
  const int sincePlacement = GetSecondsSinceAdView(placement, adType);
  if (placementPacing != -1 && sincePlacement != -1 && sincePlacement < placementPacing)
    return false;
  return true;
}

// Works out a wait for each limit that blocks now and returns the longest, since all of them must
// pass. With a cap of 2, views 80000 and 1000 seconds ago and a pacing of 1200, the cap asks for
// 6400 seconds and the pacing for 200, so the result is 6400.
int AdConfigManager::GetSecondsToNextRewardedVideo(const Placement& placement,
                                                   const AdRulesConfig& config) const {
  constexpr AdType type = AdType::RewardedVideo;
  const int globalCap = GetMaxViews(std::nullopt, type, config);
  const int placementCap = GetMaxViews(placement, type, config);
  const int globalPacing = GetPacingInSeconds(std::nullopt, type, config);
  const int placementPacing = GetPacingInSeconds(placement, type, config);

  int capWait = -1;
  // A cap of 0 is left out as well as -1: it refuses even with an empty history, so no expiring
  // view could end the wait.
  if (globalCap >= 1 && CountAdViews(std::nullopt, type) >= globalCap) {
    if (const AdViewData* oldest = FindOldestAdview(std::nullopt, type))
      capWait = kDaySeconds - oldest->SecondsSinceView(_timeSystem);
  }
  if (placementCap >= 1 && CountAdViews(placement, type) >= placementCap) {
    if (const AdViewData* oldest = FindOldestAdview(placement, type))
      capWait = std::max(capWait, kDaySeconds - oldest->SecondsSinceView(_timeSystem));
  }

  int paceWait = -1;
  if (globalPacing != -1) {
    const int since = GetSecondsSinceAdView(std::nullopt, type);
    if (since != -1 && globalPacing - since > 0) paceWait = globalPacing - since;
  }
  if (placementPacing != -1) {
    const int since = GetSecondsSinceAdView(placement, type);
    if (since != -1 && since < placementPacing)
      paceWait = std::max(paceWait, placementPacing - since);
  }
  // Stays -1 when neither a cap nor the pacing gave a wait, for example when the placement is
  // refused because its rule is disabled.
  return std::max(capWait, paceWait);
}

void AdConfigManager::Record(const Placement& placement, AdType type) {
  // Appended before the write below, so that the stored history already includes this view.
  _adViews[KeyOf(type)].push_back({placement, _timeSystem.UTCTime()});
  PruneAndPersist();
}

// Prunes both lists, whichever of them grew, because the two are written together under one key.
void AdConfigManager::PruneAndPersist() {
  PruneList(_adViews[kInterstitial]);
  PruneList(_adViews[kRewardedVideo]);
  _localPersistence.Put(localCacheKey, _adViews);
}

void AdConfigManager::PruneList(std::vector<AdViewData>& adViewData) const {
  std::erase_if(adViewData, [this](const AdViewData& view) { return view.Expired(_timeSystem); });
}

}  // namespace tessary::ads
