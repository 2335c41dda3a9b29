// How a competition takes part in the home screen's badges: whether its badge shows, where and from
// which template, and what happens when it is made, tapped or refreshed.
#pragma once

#include <string>

#include "app/ui/badges/home_screen_badge.h"

namespace tessary {

class ICompetitionBadgeEvent {
 public:
  virtual ~ICompetitionBadgeEvent() = default;

  virtual std::string CompetitionId() const = 0;
  virtual bool BadgeShouldBeDisplayed() = 0;
  virtual void OnBadgeAdded(HomeScreenBadge& badge) = 0;
  virtual void OnBadgeClicked(HomeScreenBadge& badge) = 0;
  virtual void UpdateBadge() = 0;
  virtual Handle<HomeScreenBadge> BadgeTemplate() const = 0;
  virtual tessary::BadgePosition BadgePosition() const = 0;
};

}  // namespace tessary
