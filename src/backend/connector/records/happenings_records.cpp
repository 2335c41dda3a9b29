/*
 * Lists the wire names of a scheduled happening, of the answer that carries such happenings and of
 * the request that asks for them. An instance is a plain value and starts with its own fields,
 * while the request and the answer describe their base first. The instance counts in milliseconds
 * and the search in seconds, so a value that passes between them needs a factor of 1000.
 */
#include "backend/connector/records/happenings_records.h"

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void ScheduledHappeningInstance::Describe(Fields& f) {
  Wire{f}("applicationId", ApplicationId)("priority", Priority)("id", Id);
  Wire{f}("happeningId", HappeningId)("name", Name)("baseType", BaseType)("type", Type);
  Wire{f}("published", Published)("startTimeUtcEpochMs", StartTimeUtcEpochMs);
  Wire{f}("currentTimeUtcEpochMs", CurrentTimeUtcEpochMs)("msUntilAnnounce", MsUntilAnnounce);
  Wire{f}("msUntilRegistrationOpen", MsUntilRegistrationOpen);
  Wire{f}("msUntilRegistrationClosed", MsUntilRegistrationClosed)("msUntilStart", MsUntilStart);
  Wire{f}("msDuration", MsDuration)("msUntilRewardClaimStart", MsUntilRewardClaimStart);
  Wire{f}("msRewardClaimDuration", MsRewardClaimDuration)("maxPlayers", MaxPlayers);
  // The flag belongs to the resources, the one list in this record; the template name before it is
  // a single value.
  Wire{f}("roomTemplateName", RoomTemplateName)("resources", Resources, kSingleOrArray);
  Wire{f}("customJson", CustomJson);
}

void HappeningsResponses::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("instances", Instances, kSingleOrArray);
}

void HappeningsRequests::ListHappeningsRequest::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("searchStartEpochSecondsClientTimeZone", SearchStartEpochSecondsClientTimeZone);
  Wire{f}("clientTimeZoneId", ClientTimeZoneId)("searchDurationSeconds", SearchDurationSeconds);
}

}  // namespace tessary::orbell
