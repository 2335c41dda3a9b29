/*
 * Looks up single properties in the stored settings and merges a downloaded answer into them.
 * Reads go through the stored record, and an answer is applied to that record in place, so that
 * lists it lacks survive.
 */
#include "backend/services/settings/settings_data.h"

#include <algorithm>

namespace tessary::vantor {

// Gives the first of several equal keys. The pointer leads into Properties and is void once that
// list changes.
const SettingsPropertyData* SettingsData::GetSetting(std::string_view key) const {
  const auto found = std::ranges::find(Properties, key, &SettingsPropertyData::Key);
  return found == Properties.end() ? nullptr : &*found;
}

std::vector<std::string> SettingsData::PropertyKeys() const {
  std::vector<std::string> keys;
  for (const auto& property : Properties) keys.push_back(property.Key);
  return keys;
}

void SettingsData::Set(const orbell::Settings& settings) {
  // These four are overwritten by every answer, unlike the lists below.
  AdConfig = settings.AdConfig;
  Timestamp = settings.Timestamp;
  MainRefreshTime = settings.MainRefreshTime;
  ChatRefreshTime = settings.ChatRefreshTime;

  if (settings.Properties) {
    Properties.clear();
    for (const auto& property : *settings.Properties)
      Properties.push_back({property.Key, property.Value});
  }
  if (settings.BannerCampaigns) {
    BannerCampaigns.clear();
    for (const auto& campaign : *settings.BannerCampaigns) BannerCampaigns.push_back({campaign});
  }
}

void SettingsData::Describe(Fields& f) {
  f("_properties", Properties)("_timestamp", Timestamp);
  f("_mainRefreshTime", MainRefreshTime)("_chatRefreshTime", ChatRefreshTime);
  f("_adConfig", AdConfig)("_bannerCampaigns", BannerCampaigns);
}

std::optional<std::string> SettingsPersistedData::TryGetClientPropertyRaw(
    std::string_view key) const {
  const SettingsPropertyData* property = GetOrCreateNew().GetSetting(key);
  // A property with an empty value is treated as missing here, although HasClientProperty still
  // reports true for it.
  if (!property || property->Value.empty()) return std::nullopt;
  return property->Value;
}

void SettingsPersistedData::Set(SettingsData data) {
  VantorPersistedData::Set(std::move(data));
  // Raised after the new data is in place: a Setting drops its cached value on this event, and a
  // listener that reads at once must find the new one.
  OnClientPropertyUpdated.RaiseGuarded();
}

void SettingsPersistedData::Set(const orbell::Settings& settings) {
  UpdateData([&](SettingsData& data) { data.Set(settings); });
}

}  // namespace tessary::vantor
