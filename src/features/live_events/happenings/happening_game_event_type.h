// The game events among the happenings: a happening type bound to one type text, joined by itself
// if it says so, that keeps the player's state per happening in the happening's room; and the
// kind that shows a home-screen badge for each running happening, whose tap opens its popup.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/ui/badges/home_screen_badge.h"
#include "features/live_events/happenings/game_event_popup_data.h"
#include "features/live_events/happenings/happening_type.h"

namespace tessary {

class HappeningGameEventType : public HappeningType {
 public:
  const std::string& GameSpecificType() const { return _gameSpecificType; }
  bool AutoJoin() const { return _autoJoin; }

  // From the room the first time in a run, from then on the type's own. Null without a happening.
  std::shared_ptr<EventPlayerState> GetPlayerState(const HappeningData* happening);
  // Keeps the state and sends it to the happening's room.
  void SetPlayerState(const HappeningData* happening, std::shared_ptr<EventPlayerState> state);

  void Describe(Fields& f) override;

 protected:
  bool HappeningDataIsNull(const HappeningData* happening) const;
  bool EventPlayerStateIsNull(const EventPlayerState* state) const;

 private:
  std::string _gameSpecificType;
  bool _autoJoin = false;
  std::map<std::string, std::shared_ptr<EventPlayerState>> _playerStates;
};

class BadgeGameEventType : public HappeningGameEventType, public IInteractiveBadgeProvider {
 public:
  using Completed = std::function<void()>;

  void RefreshEvents() override;

  std::vector<InteractiveBadgeData> InteractiveBadgesData() const override;
  void AddedBadge(HomeScreenBadge& homeScreenBadge, const std::string& dataId) override;
  void BadgeClicked(HomeScreenBadge& homeScreenBadge) override;

  virtual Handle<HomeScreenBadge> GetBadgeTemplate(const HappeningData& /*happening*/) {
    return _badgeTemplate;
  }
  HomeScreenBadge* GetBadge(const HappeningData& happening) const;
  // Null, with the failure logged, when the badge's happening is not known.
  GameEventPopupDataPtr GetPopupDataFromBadge(const HomeScreenBadge& badge);
  void UpdateBadgeList() { OnBadgeListUpdated.Raise(); }
  void AddBadgeToDictionary(HomeScreenBadge& badge);

  virtual Task<> ShowWelcomePopup(GameEventPopupDataPtr data, Completed completed) = 0;
  virtual Task<> ShowMainPopup(GameEventPopupDataPtr data, Completed completed) = 0;
  virtual Task<> ShowEventOverPopup(GameEventPopupDataPtr data, Completed completed) = 0;

  void Describe(Fields& f) override;

 protected:
  void AddListedBadges(const std::vector<HappeningData>& happenings,
                       bool (HappeningType::*completed)(const HappeningData&) const,
                       std::vector<InteractiveBadgeData>& into) const;

  Handle<HomeScreenBadge> _badgeTemplate;
  BadgePosition _badgePosition = BadgePosition::Right;
  std::map<std::string, Handle<HomeScreenBadge>> _instantiatedBadges;
};

}  // namespace tessary
