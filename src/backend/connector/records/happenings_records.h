// Scheduled happenings: live events, offerings, cross-promotions and messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/connector/records/request.h"

namespace tessary::orbell {

struct ScheduledHappeningInstance {
  int ApplicationId = 0;
  int Priority = 0;
  std::string Id;
  std::int64_t HappeningId = 0;
  std::string Name;
  std::string BaseType;  // "gameEvent", "crossPromo", "offering" or "message"
  std::string Type;
  bool Published = false;
  // A point in time, as is the server's clock below, so their difference is a span: a start of
  // 1700000600000 against a clock of 1700000000000 leaves 600000 ms, or ten minutes.
  std::int64_t StartTimeUtcEpochMs = 0;
  std::int64_t CurrentTimeUtcEpochMs = 0;  // the server's clock when it answered
  // From here to MsRewardClaimDuration the values are spans, not points in time. They need 64
  // bits, as a signed 32-bit count of milliseconds runs out after about 24.8 days.
  std::int64_t MsUntilAnnounce = 0;
  std::int64_t MsUntilRegistrationOpen = 0;
  std::int64_t MsUntilRegistrationClosed = 0;
  std::int64_t MsUntilStart = 0;
  std::int64_t MsDuration = 0;
  std::int64_t MsUntilRewardClaimStart = 0;
  std::int64_t MsRewardClaimDuration = 0;
  int MaxPlayers = 0;
  std::string RoomTemplateName;
  std::vector<KeyValue> Resources;  // name and URL
  std::string CustomJson;
  void Describe(Fields& f);
};

struct HappeningsResponses : Response {
  std::vector<ScheduledHappeningInstance> Instances;
  void Describe(Fields& f);
};

namespace HappeningsRequests {

struct ListHappeningsRequest : Request<HappeningsResponses> {
  static constexpr APIAttribute kApi{.Uri = "happenings/list"};
  std::int64_t SearchStartEpochSecondsClientTimeZone = 0;
  std::string ClientTimeZoneId;
  // In seconds, unlike the instances that come back: one day is 86400 here and 86400000 in
  // MsDuration.
  std::int64_t SearchDurationSeconds = 0;
  void Describe(Fields& f);
};

}  // namespace HappeningsRequests

}  // namespace tessary::orbell
