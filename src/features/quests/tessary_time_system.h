// The quests' sense of days. It follows the server's clock, in local time, every frame, tells of
// each new second, minute and hour, and of the first moment of a new calendar day, which it also
// records as the player's last active date.
#pragma once

#include "platform/core/events/event.h"
#include "platform/core/time/date_time.h"

namespace tessary {
class ApplicationUserStateModel;
class IMotorEventsProvider;
}  // namespace tessary

namespace tessary::quests {

class TessaryTimeSystem final : public Owner {
 public:
  TessaryTimeSystem(ApplicationUserStateModel& applicationUserStateModel,
                    IMotorEventsProvider& motorEvents);

  void OnUpdate();
  // Records today as the last active date; tells of a new day when the stored one was another.
  void TrySetNewDay();

  Event<> OnSecondPassed, OnMinutePassed, OnHourPassed, OnNewDay;

 private:
  void MinutePassed();

  ApplicationUserStateModel& _applicationUserStateModel;
  DateTime _previousTime = DateTime::MinValue();
};

}  // namespace tessary::quests
