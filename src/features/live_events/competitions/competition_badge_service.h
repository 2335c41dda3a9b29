// The part of a competition that decides about its home-screen badge: whether it shows, and what
// it does when it is made, tapped or refreshed. Each game competition derives its own.
#pragma once

#include "app/ui/badges/home_screen_badge.h"
#include "competitions/core/competition.h"

namespace tessary {

class CompetitionBadgeService : public Owner {
 public:
  explicit CompetitionBadgeService(competitions::CompetitionPtr competition)
      : _competition(std::move(competition)) {}

  // Shown while the player takes part, until the claims are over; a player who has not joined
  // sees nothing.
  virtual bool BadgeShouldBeDisplayed();
  virtual void OnBadgeAdded(HomeScreenBadge& badge) { _badge = badge; }
  // Shows a score that the engine has not confirmed yet.
  virtual void SoftUpdateBadge(int /*newScore*/) {}
  virtual void UpdateBadge() {}
  virtual void OnBadgeClicked(HomeScreenBadge& /*badge*/) {}

  // Empty until the badge is made, and once it is destroyed.
  const Handle<HomeScreenBadge>& Badge() const { return _badge; }

 protected:
  competitions::CompetitionPtr _competition;
  Handle<HomeScreenBadge> _badge;
};

}  // namespace tessary
