// The client's remote settings, and the analytics events that it reports.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backend/connector/records/user.h"

namespace tessary::orbell {

struct SettingProperty {
  std::string Key;
  std::string Value;  // JSON

  // False without a value; DataError for anything but the words true and false.
  bool ToBool() const;
  template <class T>
  T GetValue() const {
    return ReadEmbeddedJson<T>(Value);
  }
  void Describe(Fields& f);
};

struct BannerCampaign {
  std::string ForeignKey;
  std::string Name;
  int Frequency = 0;
  std::string Config;
  void Describe(Fields& f);
};

struct Settings : Response {
  // Absent when the answer has none; present and empty when it says there are none.
  std::optional<std::vector<SettingProperty>> Properties;
  std::int64_t Timestamp = 0;
  double MainRefreshTime = 0;
  double ChatRefreshTime = 0;
  std::string AdConfig;
  std::optional<std::vector<BannerCampaign>> BannerCampaigns;

  const SettingProperty* GetProperty(std::string_view key) const;
  void Describe(Fields& f);
};

struct RequestSettings : Request<Settings> {
  static constexpr APIAttribute kApi{.Uri = "game/common/settings"};
  std::string AdConfigId;
  SessionUser User;  // only its DeviceId is set
  void Describe(Fields& f);
};

enum class OrbellEventType {
  AppStart = 4000,
  GuiShown = 4001,
  GuiInteraction = 4002,
  GuiLeft = 4003,
  GuiError = 4009,
  ABTestGroup = 4010,
};

struct BatchedEventData {
  std::string Name;
  std::string Value;
  std::int64_t ClientTimestamp = 0;  // milliseconds on the device's wall clock
  std::vector<KeyValue> Tracks;

  BatchedEventData() = default;
  // An event that happens now.
  BatchedEventData(std::string eventName, std::vector<KeyValue> tracks);
  void Describe(Fields& f);
};

struct RequestRegisterCustomEvent : Request<Response> {
  static constexpr APIAttribute kApi{.Uri = "game/common/registerCustomEvent", .Persisted = true};
  std::string EventName;
  void Describe(Fields& f);
};

struct RequestRegisterBatchedCustomEvent : Request<Response> {
  static constexpr APIAttribute kApi{.Uri = "game/common/registerCustomEventBatch",
                                     .Persisted = true};
  std::vector<BatchedEventData> BatchedEvents;
  void Describe(Fields& f);
};

struct RequestRegisterEvents : Request<Response> {
  static constexpr APIAttribute kApi{.Uri = "game/common/events", .Persisted = true};
  std::string Header;               // the column names, between commas
  std::vector<std::string> Events;  // one line of values each
  void Describe(Fields& f);
};

}  // namespace tessary::orbell
