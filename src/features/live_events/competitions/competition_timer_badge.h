// The home-screen badge of a competition, counting down to the competition's end.
#pragma once

#include "app/ui/badges/home_screen_badge.h"
#include "competitions/core/competition.h"

namespace tessary {

class LabelTimer;

class CompetitionTimerBadge : public HomeScreenBadge {
 public:
  virtual void SetEndTime(DateTime endTime);

  void Describe(Fields& f) override;

  Event<> OnTimeOut;

 protected:
  void Start() override;

  Handle<LabelTimer> _timer;
  competitions::CompetitionPtr _competition;
};

}  // namespace tessary
