#include "backend/connector/records/settings_records.h"

#include <algorithm>
#include "backend/connector/records/wire.h"
#include "backend/connector/support/utils.h"

namespace tessary::orbell {

void SettingProperty::Describe(Fields& f) { Wire{f}("key", Key)("value", Value); }

void BannerCampaign::Describe(Fields& f) {
  Wire{f}("foreignKey", ForeignKey)("name", Name)("frequency", Frequency)("config", Config);
}

void Settings::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("properties", Properties, kSingleOrArray)("timestamp", Timestamp);
  Wire{f}("mainRefreshTime", MainRefreshTime)("chatRefreshTime", ChatRefreshTime);
  Wire{f}("adConfig", AdConfig)("bannerCampaigns", BannerCampaigns, kSingleOrArray);
}

void RequestSettings::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("adConfigId", AdConfigId)("user", User);
}

void BatchedEventData::Describe(Fields& f) {
  Wire{f}("name", Name)("value", Value)("clientTimestamp", ClientTimestamp)("tracks", Tracks);
}

void RequestRegisterCustomEvent::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("eventName", EventName);
}

void RequestRegisterBatchedCustomEvent::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("batchedEvents", BatchedEvents);
}

void RequestRegisterEvents::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("header", Header)("events", Events);
}

bool SettingProperty::ToBool() const {
  bool flag = false;
  if (!Value.empty()) ValueRef::To(flag).Parse(Value);
  return flag;
}

const SettingProperty* Settings::GetProperty(std::string_view key) const {
  if (!Properties) return nullptr;
  const auto found = std::ranges::find(*Properties, key, &SettingProperty::Key);
  return found == Properties->end() ? nullptr : &*found;
}

BatchedEventData::BatchedEventData(std::string eventName, std::vector<KeyValue> tracks)
    : Name(std::move(eventName)),
      ClientTimestamp(Utils::GetLocalEpochTimestamp()),
      Tracks(std::move(tracks)) {}

}  // namespace tessary::orbell
