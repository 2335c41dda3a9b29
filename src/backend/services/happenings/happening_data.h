// One scheduled instance of a live event, cross-promotion, offering or message.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/connector/records/happenings_records.h"
#include "backend/services/client/enum_utils.h"
#include "platform/core/time/date_time.h"

namespace tessary::vantor {

enum class HappeningBaseType { GameEvent, CrossPromotion, Offering, Message };

template <>
inline constexpr std::array kEnumIds<HappeningBaseType> = {
    Id{HappeningBaseType::GameEvent, "gameEvent"},
    Id{HappeningBaseType::CrossPromotion, "crossPromo"},
    Id{HappeningBaseType::Offering, "offering"},
    Id{HappeningBaseType::Message, "message"},
};

enum class HappeningStatus { Undefined, Scheduled, Running, Finished };
TESSARY_ENUM(HappeningStatus, Undefined, Scheduled, Running, Finished)

class InvalidHappeningBaseTypeException : public std::invalid_argument {
 public:
  explicit InvalidHappeningBaseTypeException(const std::string& baseType)
      : invalid_argument("Unsupported happening base type '" + baseType + "'") {}
};

struct HappeningAsset {
  std::string Name;
  std::string Url;
  void Describe(Fields& f) { f("Name", Name)("Url", Url); }
};

struct HappeningData {
  HappeningData() = default;
  // Throws InvalidHappeningBaseTypeException.
  explicit HappeningData(const orbell::ScheduledHappeningInstance& instance);

  int ApplicationId = 0;
  int Priority = 0;
  std::string Id;
  std::int64_t HappeningId = 0;
  std::string Name;
  HappeningBaseType BaseType = HappeningBaseType::GameEvent;
  std::string Type;
  bool Published = false;
  DateTime StartTimeUtc, StartTimeLocal, EndTimeUtc;
  // When the server answered; the spans until something count from then.
  DateTime CurrentServerTimeUtc, CurrentServerTimeLocal;
  TimeSpan UntilAnnounce, UntilRegistrationOpen, UntilRegistrationClosed, UntilStart,
      UntilRewardClaimStart;
  TimeSpan DurationOfHappening, RewardClaimDuration;
  std::string RoomTemplateName;
  std::vector<HappeningAsset> Resources;
  std::string CustomJson;

  // By the device's clock.
  bool HasStarted() const;
  bool HasFinished() const;
  bool IsRunning() const { return HasStarted() && !HasFinished(); }
  HappeningStatus GetStatus() const;

  std::optional<std::string> TryGetResourceAssetUrl(std::string_view resourceKey) const;
  std::string ToString() const;
  void Describe(Fields& f);
};

using Happenings = std::vector<HappeningData>;

Happenings ToHappeningsList(const orbell::HappeningsResponses& response);

}  // namespace tessary::vantor
