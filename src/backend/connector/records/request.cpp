#include "backend/connector/records/request.h"

#include <algorithm>

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void Response::Describe(Fields& f) { Wire{f}("status", Status); }

void OnlinePresenceBucketUpdate::Describe(Fields& f) {
  Wire{f}("namespace", Namespace)("referenceValue", ReferenceValue);
}

void ApplicationActivityStatus::Describe(Fields& f) {
  f("activityId", ActivityId)("presenceBucketUpdates", PresenceBucketUpdates, kNullIfEmpty);
}

void RequestBase::Describe(Fields& f) {
  Wire{f}("userId", UserId)("applicationId", ApplicationId)("applicationKey", ApplicationKey);
  Wire{f}("timestamp", Timestamp)("localTimestamp", LocalTimestamp)("localTimeZone", LocalTimeZone);
  Wire{f}("version", Version)("session", Session)("ticket", Ticket)("platform", Platform);
  Wire{f}("locale", Locale)("premium", Premium)("deviceModel", DeviceModel)("osVersion", OSVersion);
  f("advertisingId", AdvertisingId)("deviceId", DeviceId)("clientGeneratedId", ClientGeneratedId);
  f("attributionProviderId", AttributionProviderId);
  f("applicationActivityStatus", ApplicationActivityStatus)("tracks", Tracks, kNullIfEmpty);
}

RequestBase& RequestBase::Track(KeyValue variable) {
  std::erase_if(Tracks, [&](const KeyValue& old) { return old.Key == variable.Key; });
  Tracks.push_back(std::move(variable));
  return *this;
}

RequestBase& RequestBase::TrackVars(const orbell::TrackVars& variables) {
  for (const auto& [key, value] : variables.BackingMap()) Track({key, value});
  return *this;
}

void RequestBase::AddTrackVarsFromDictionary(const JsonObject& variables) {
  for (const auto& variable : variables) TrackVar(variable.key(), variable.value());
}

RequestBase& RequestBase::AddGlobalTrackVar(const GlobalTrackVar& variable) {
  if (std::ranges::count(Tracks, variable.Key, &KeyValue::Key) > 0) return *this;
  return Track({variable.Key, variable.Value()});
}

}  // namespace tessary::orbell
