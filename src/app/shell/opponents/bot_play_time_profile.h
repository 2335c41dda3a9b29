// How fast a bot answers, when it takes a lunch break, and at which hours it is online. Times of
// day are the server's clock in the device's zone. A delay is drawn from its minimum up to but not
// including its maximum.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/settings/application_setting.h"

namespace tessary {

struct BotProfileTimeSpan {
  // From midnight, both ends included.
  struct Interval {
    TimeSpan Start;
    TimeSpan End;
  };

  // "07:00-10:00,18-20". An interval that would pass midnight ends there.
  std::string Hours;
  int BotPlayDelaySecondsMin = 0;
  int BotPlayDelaySecondsMax = 0;

  static std::optional<TimeSpan> TryParseTime(std::string_view text);
  // These throw FormatError. The intervals come sorted by their start.
  static Interval ParseInterval(std::string_view text);
  std::vector<Interval> ParseTimeIntervals() const;
  void Describe(Fields& f);
};

struct BotPlayTimeProfile {
  struct FloatRange {
    float Min = 0;
    float Max = 0;

    void Describe(Fields& f) { f("Min", Min)("Max", Max); }
  };

  std::string Name;
  std::vector<BotProfileTimeSpan> OnlineHours;
  int BotPlayDelaySecondsMin = 15;
  int BotPlayDelaySecondsMax = 16;
  // Both included.
  int TurnsBeforeLunchMin = 999999;
  int TurnsBeforeLunchMax = 999999;
  // If there are any, a break starts as the board fills beyond a share drawn from each.
  std::vector<FloatRange> TurnsBeforeLunchByFillRate;
  int LunchBreakDelaySecondsMin = 60;
  int LunchBreakDelaySecondsMax = 60;

  // The lunch break once no move is left before it.
  int GetNextBotMoveDelayInSeconds(int botMovesUntilLunch) const;
  // By the online hours: outside them, the wait until they begin is added.
  int GetNextBotMoveDelayInSeconds() const;

  // Null when there is none.
  const BotProfileTimeSpan* GetCurrentInterval() const;
  const BotProfileTimeSpan* GetNextInterval() const;
  // These count from today's midnight, so they may exceed 24 hours.
  static TimeSpan GetNextStartTime(const BotProfileTimeSpan& nextInterval, TimeSpan now);
  TimeSpan GetNextStateChangeTime() const;
  void Describe(Fields& f);
};

struct BotPlayTimeProfilesData {
  BotPlayTimeProfile DefaultProfile{
      .Name = "Default",
      .OnlineHours = {
          {"07:00-10:00", 120, 300}, {"13:00-15:00", 120, 300}, {"18:00-20:00", 120, 300}}};
  std::vector<BotPlayTimeProfile> Profiles;

  void Describe(Fields& f);
};

class BotPlayTimeProfilesApplicationSetting final
    : public ApplicationSetting<BotPlayTimeProfilesData> {
 public:
  explicit BotPlayTimeProfilesApplicationSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "BotPlayTimeProfiles") {}

  // The default profile for no name; for an unknown one too, which is reported.
  std::shared_ptr<const BotPlayTimeProfile> GetProfile(std::string_view profileName) const;
};

}  // namespace tessary
