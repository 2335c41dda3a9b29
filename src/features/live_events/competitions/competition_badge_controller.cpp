/*
 * Keeps two maps under the competition id: weak pointers to the competitions' badge events, and
 * handles to the badges on screen. The display reads InteractiveBadgesData, passes each badge it
 * made to AddedBadge and reports taps to BadgeClicked, which forwards them to the competition.
 * UpdateBadgeList announces the change, lets live competitions refresh, then removes badges whose
 * competition is gone or no longer wants one. Events are held weakly, so their owners decide how
 * long they live.
 */
#include "features/live_events/competitions/competition_badge_controller.h"

#include "foundation/logging/cdebug.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {
namespace {

void Report(const std::string& message) {
  CDebug::LogError(message);
  CrashReporter::LogException(message);
}

void DestroyBadge(const Handle<HomeScreenBadge>& badge) {
  if (badge && !badge->Object().IsDestroyed()) badge->Object().Destroy();
}

}  // namespace

void CompetitionBadgeController::Describe(Fields& /*f*/) {}

void CompetitionBadgeController::AddBadgeEvent(const std::string& competitionId,
                                               std::shared_ptr<ICompetitionBadgeEvent> badgeEvent) {
  // Must be read before the assignment, which makes the id known either way.
  const bool known = HasBadgeEvent(competitionId);
  _badgeEvents[competitionId] = badgeEvent;
  if (!known) UpdateBadgeList();
}

void CompetitionBadgeController::RemoveBadge(const std::string& competitionId) {
  if (const auto found = _badgeIdMap.find(competitionId); found != _badgeIdMap.end()) {
    DestroyBadge(found->second);
  }
  // Raised before the erasures, so listeners can still find the id registered.
  OnBadgeRemoved.RaiseGuarded(competitionId);
  _badgeIdMap.erase(competitionId);
  _badgeEvents.erase(competitionId);
}

void CompetitionBadgeController::UpdateBadgeList() {
  OnBadgeListUpdated.Raise();
  // A competition's refresh may register or remove others.
  std::vector<std::shared_ptr<ICompetitionBadgeEvent>> events;
  for (const auto& [id, badgeEvent] : _badgeEvents) {
    if (auto live = badgeEvent.lock()) events.push_back(std::move(live));
  }
  // The strong pointers keep a competition alive through its refresh even if another one drops it.
  for (const auto& badgeEvent : events) badgeEvent->UpdateBadge();

  // RemoveBadge erases from the map walked here, so the ids are gathered first. A competition
  // without a badge is not looked at and stays registered even while hidden.
  std::vector<std::string> gone;
  for (const auto& [id, badge] : _badgeIdMap) {
    const auto found = _badgeEvents.find(id);
    const auto badgeEvent = found != _badgeEvents.end() ? found->second.lock() : nullptr;
    if (!badgeEvent) {
      gone.push_back(id);
      continue;
    }
    try {
      if (!badgeEvent->BadgeShouldBeDisplayed()) gone.push_back(id);
    } catch (const std::exception& failure) {
      CDebug::LogError(failure.what());
      // A competition that fails to answer loses its badge and its registration.
      gone.push_back(id);
    }
  }
  for (const auto& id : gone) {
    CDebug::Log(fmt::format("[CompetitionBadgeController] Cleaning up badge for id {0}", id));
    RemoveBadge(id);
  }
}

std::vector<InteractiveBadgeData> CompetitionBadgeController::InteractiveBadgesData() const {
  std::vector<InteractiveBadgeData> data;
  for (const auto& [id, weak] : _badgeEvents) {
    const auto badgeEvent = weak.lock();
    if (badgeEvent && badgeEvent->BadgeShouldBeDisplayed()) {
      data.emplace_back(id, badgeEvent->BadgeTemplate(), badgeEvent->BadgePosition());
    }
  }
  return data;
}

void CompetitionBadgeController::AddedBadge(HomeScreenBadge& homeScreenBadge,
                                            const std::string& dataId) {
  const auto found = _badgeEvents.find(dataId);
  const auto badgeEvent = found != _badgeEvents.end() ? found->second.lock() : nullptr;
  if (!badgeEvent) {
    Report("In AddedBadge, Badge event not found for id " + homeScreenBadge.Id());
    return;
  }
  if (const auto old = _badgeIdMap.find(dataId); old != _badgeIdMap.end()) {
    // Being handed the same badge again must not destroy it.
    if (old->second.Get() != &homeScreenBadge) DestroyBadge(old->second);
    _badgeIdMap.erase(old);
  }
  // Stored before the callback, so GetBadge already finds it there.
  _badgeIdMap[dataId] = homeScreenBadge;
  badgeEvent->OnBadgeAdded(homeScreenBadge);
}

void CompetitionBadgeController::BadgeClicked(HomeScreenBadge& homeScreenBadge) {
  const std::string& id = homeScreenBadge.Id();
  // Looked up by the badge's own id, which must therefore equal the dataId it was added under.
  const auto found = _badgeEvents.find(id);
  const auto badgeEvent = found != _badgeEvents.end() ? found->second.lock() : nullptr;
  if (!_badgeIdMap.contains(id) || !badgeEvent) {
    Report("In BadgeClicked, Badge event not found for id " + id);
    return;
  }
  badgeEvent->OnBadgeClicked(homeScreenBadge);
}

HomeScreenBadge* CompetitionBadgeController::GetBadge(const std::string& competitionId) const {
  const auto found = _badgeIdMap.find(competitionId);
  return found != _badgeIdMap.end() ? found->second.Get() : nullptr;
}

}  // namespace tessary
