// The one source of the competitions' home-screen badges: the badge display asks it which badges
// to show, hands back each badge it made and brings back every tap. Each competition registers
// itself under its id and decides for itself whether its badge shows.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/ui/badges/interactive_badge_provider.h"
#include "features/live_events/competitions/competition_badge_event.h"
#include "platform/engine/assets/asset.h"

namespace tessary {

class CompetitionBadgeController final : public Asset, public IInteractiveBadgeProvider {
 public:
  void Describe(Fields& f) override;

  // A second registration of an id replaces the event and changes nothing else.
  void AddBadgeEvent(const std::string& competitionId,
                     std::shared_ptr<ICompetitionBadgeEvent> badgeEvent);
  // Destroys the badge and forgets the competition until it registers again.
  void RemoveBadge(const std::string& competitionId);
  // Rebuilds the badges, refreshes every competition's badge and drops those that went away.
  void UpdateBadgeList();

  std::vector<InteractiveBadgeData> InteractiveBadgesData() const override;
  void AddedBadge(HomeScreenBadge& homeScreenBadge, const std::string& dataId) override;
  void BadgeClicked(HomeScreenBadge& homeScreenBadge) override;

  bool HasBadgeEvent(const std::string& competitionId) const {
    return _badgeEvents.contains(competitionId);
  }
  // Null while the competition has no badge on screen.
  HomeScreenBadge* GetBadge(const std::string& competitionId) const;

  Event<std::string> OnBadgeRemoved;

 private:
  std::map<std::string, std::weak_ptr<ICompetitionBadgeEvent>> _badgeEvents;
  std::map<std::string, Handle<HomeScreenBadge>> _badgeIdMap;
};

}  // namespace tessary
