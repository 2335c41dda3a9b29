/*
 * Shows the badge only to a registered player, in the Running and Finished stages; without a
 * competition, or in another stage, the default answer is false.
 */
#include "features/live_events/competitions/competition_badge_service.h"

namespace tessary {

bool CompetitionBadgeService::BadgeShouldBeDisplayed() {
  using competitions::CompetitionStage;
  using competitions::RegistrationStatus;
  if (!_competition) return false;
  const bool registered = _competition->RegistrationStatus() == RegistrationStatus::Registered;
  if (_competition->Stage() == CompetitionStage::Running && registered) return true;
  if (_competition->Stage() == CompetitionStage::Finished && registered) return true;
  return false;
}

}  // namespace tessary
