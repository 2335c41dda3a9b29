// The first week's badge on the home screen: there while the quests run, marked while a quest
// waits to be claimed, and counting down to the end of the week. A tap runs its graph, which opens
// the quest screen.
#pragma once

#include <memory>

#include "app/ui/badges/home_screen_badge.h"
#include "framework/quenby/actions/action.h"
#include "platform/engine/assets/asset.h"

namespace tessary::quests {

class TessaryQuestService;

class QuestBadgeConfig final : public Asset, public IInteractiveBadgeProvider {
 public:
  static constexpr std::string_view kBadgeId = "first_week_tasks";

  void Describe(Fields& f) override;
  void OnLoaded() override;

  std::vector<InteractiveBadgeData> InteractiveBadgesData() const override;
  void AddedBadge(HomeScreenBadge& homeScreenBadge, const std::string& dataId) override;
  void BadgeClicked(HomeScreenBadge& homeScreenBadge) override;

 private:
  std::shared_ptr<TessaryQuestService> _service;
  Handle<HomeScreenBadge> _badgeTemplate;
  BadgePosition _position = BadgePosition::Left;
  quenby::ActionList _onClick;
  bool _shown = false;
};

}  // namespace tessary::quests
