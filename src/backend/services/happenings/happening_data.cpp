#include "backend/services/happenings/happening_data.h"

#include <fmt/format.h>

#include "platform/core/data/time_converters.h"
#include "platform/core/time/clock.h"

namespace tessary::vantor {
namespace {

using std::chrono::milliseconds;

HappeningBaseType ParseBaseType(const std::string& text) {
  const auto type = EnumUtils::TryParse<HappeningBaseType>(text);
  return type ? *type : throw InvalidHappeningBaseTypeException(text);
}

}  // namespace

HappeningData::HappeningData(const orbell::ScheduledHappeningInstance& instance)
    : ApplicationId(instance.ApplicationId),
      Priority(instance.Priority),
      Id(instance.Id),
      HappeningId(instance.HappeningId),
      Name(instance.Name),
      BaseType(ParseBaseType(instance.BaseType)),
      Type(instance.Type),
      Published(instance.Published),
      StartTimeUtc(DateTime::FromUnixMilliseconds(instance.StartTimeUtcEpochMs)),
      StartTimeLocal(StartTimeUtc.ToLocalTime()),
      EndTimeUtc(StartTimeUtc + milliseconds(instance.MsDuration)),
      CurrentServerTimeUtc(DateTime::FromUnixMilliseconds(instance.CurrentTimeUtcEpochMs)),
      CurrentServerTimeLocal(CurrentServerTimeUtc.ToLocalTime()),
      UntilAnnounce(milliseconds(instance.MsUntilAnnounce)),
      UntilRegistrationOpen(milliseconds(instance.MsUntilRegistrationOpen)),
      UntilRegistrationClosed(milliseconds(instance.MsUntilRegistrationClosed)),
      UntilStart(milliseconds(instance.MsUntilStart)),
      UntilRewardClaimStart(milliseconds(instance.MsUntilRewardClaimStart)),
      DurationOfHappening(milliseconds(instance.MsDuration)),
      RewardClaimDuration(milliseconds(instance.MsRewardClaimDuration)),
      RoomTemplateName(instance.RoomTemplateName),
      CustomJson(instance.CustomJson) {
  for (const auto& resource : instance.Resources)
    Resources.push_back({resource.Key, resource.Text()});
}

bool HappeningData::HasStarted() const { return StartTimeUtc <= Clock::UtcNow(); }
bool HappeningData::HasFinished() const { return EndTimeUtc <= Clock::UtcNow(); }

HappeningStatus HappeningData::GetStatus() const {
  if (HasFinished()) return HappeningStatus::Finished;
  return HasStarted() ? HappeningStatus::Running : HappeningStatus::Scheduled;
}

std::optional<std::string> HappeningData::TryGetResourceAssetUrl(
    std::string_view resourceKey) const {
  const auto found = std::ranges::find(Resources, resourceKey, &HappeningAsset::Name);
  return found == Resources.end() ? std::nullopt : std::optional(found->Url);
}

std::string HappeningData::ToString() const {
  return fmt::format(
      "[HappeningData] Name: {} Status: {} Priority: {}\n StartTimeUtc: {}\n StartTimeLocal: {}\n"
      " CurrentServerTimeUtc: {}\n CurrentServerTimeLocal: {}\n EndTimeUtc: {}\n",
      Name, EnumName(GetStatus()), Priority, StartTimeUtc.ToString(), StartTimeLocal.ToString(),
      CurrentServerTimeUtc.ToString(), CurrentServerTimeLocal.ToString(), EndTimeUtc.ToString());
}

void HappeningData::Describe(Fields& f) {
  f("_published", Published)("_name", Name)("_baseType", BaseType)("_priority", Priority);
  f("_id", Id)("_happeningId", HappeningId)("_applicationId", ApplicationId)("_type", Type);
  f("_roomTemplateName", RoomTemplateName)("_resources", Resources)("_customJson", CustomJson);
  f("_startTimeUtcDateTime", StartTimeUtc)("_startTimeLocalDateTime", StartTimeLocal);
  f("_currentServerTimeUtcDateTime", CurrentServerTimeUtc);
  f("_currentServerTimeLocalDateTime", CurrentServerTimeLocal);
  f("_untilAnnounceTimeSpan", UntilAnnounce);
  f("_untilRegistrationOpenTimeSpan", UntilRegistrationOpen);
  f("_untilRegistrationClosedTimeSpan", UntilRegistrationClosed);
  f("_untilStartTimeSpan", UntilStart)("_durationOfHappeningTimeSpan", DurationOfHappening);
  f("_untilRewardClaimStartTimeSpan", UntilRewardClaimStart);
  f("_rewardClaimDurationTimeSpan", RewardClaimDuration)("_endTimeUtc", EndTimeUtc);
}

Happenings ToHappeningsList(const orbell::HappeningsResponses& response) {
  return {response.Instances.begin(), response.Instances.end()};
}

}  // namespace tessary::vantor
