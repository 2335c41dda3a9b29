// The bases of every request and answer of the game server. A request record derives from
// Request<its answer> and names its endpoint in a `static constexpr APIAttribute kApi`.
//
// In all wire records an empty text stands for null and an empty list for an absent one; only where
// the server tells them apart is a member a std::optional. Most records are aggregates:
// `RequestGetBalance{.Currency = "1"}`.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backend/connector/records/key_value.h"
#include "backend/connector/records/track_vars.h"
#include "platform/core/data/json.h"

namespace tessary::orbell {

struct APIAttribute {
  std::string_view Uri;  // after the base URL
  std::string_view QueueId = "default";
  bool Persisted = false;  // kept on disk until answered
  bool RequiresLogin = true;
  bool AllowDuplicate = true;  // else refused while an equal request waits
  std::string_view Description;
};

struct Response {
  std::string Status;
  void Describe(Fields& f);
};

struct OnlinePresenceBucketUpdate {
  std::string Namespace;
  std::int64_t ReferenceValue = 0;
  void Describe(Fields& f);
};

struct ApplicationActivityStatus {
  int ActivityId = 0;
  std::vector<OnlinePresenceBucketUpdate> PresenceBucketUpdates;
  void Describe(Fields& f);
};

// The members of the envelope. The executor fills all of them but Tracks.
struct RequestBase {
  std::int64_t UserId = 0;
  int ApplicationId = 0;
  std::string ApplicationKey;
  std::string Timestamp;
  std::string LocalTimestamp;
  std::string LocalTimeZone;
  std::string Version;
  std::string Session;
  std::string Ticket;
  std::string Platform;
  std::string Locale;
  bool Premium = false;
  std::string DeviceModel;
  std::string OSVersion;
  std::optional<std::string> AdvertisingId;
  std::optional<std::string> DeviceId;
  std::optional<std::string> ClientGeneratedId;
  std::optional<std::string> AttributionProviderId;
  std::optional<orbell::ApplicationActivityStatus> ApplicationActivityStatus;
  std::vector<KeyValue> Tracks;

  // The last value of a key wins, and moves to the end.
  template <class T>
  RequestBase& TrackVar(std::string key, const T& value) {
    return Track({std::move(key), ToTrackText(value)});
  }
  RequestBase& TrackVars(const orbell::TrackVars& variables);
  void AddTrackVarsFromDictionary(const JsonObject& variables);
  // Does nothing when the key is tracked already.
  RequestBase& AddGlobalTrackVar(const GlobalTrackVar& variable);
  RequestBase& Track(KeyValue variable);

  void Describe(Fields& f);
};

template <std::derived_from<Response> T>
struct Request : RequestBase {
  using ResponseType = T;
};

template <class R>
concept RequestRecord = std::derived_from<R, Request<typename R::ResponseType>> &&
                        std::same_as<decltype(R::kApi), const APIAttribute>;

// Reads a member that holds JSON as text; without a text, T's empty value.
template <class T>
T ReadEmbeddedJson(std::string_view text) {
  return text.empty() ? T() : FromJsonText<T>(text);
}

}  // namespace tessary::orbell
