/*
 * Offers the quest badge while the quest service is initialized and enabled, and announces a
 * changed badge list when the enabled state flips.
 */
#include "features/quests/quest_badge_config.h"

#include "features/quests/tessary_quest_service.h"

namespace tessary::quests {

void QuestBadgeConfig::Describe(Fields& f) {
  f("Service", _service)("BadgeTemplate", _badgeTemplate)("Position", _position);
  f("OnClick", _onClick);
}

void QuestBadgeConfig::OnLoaded() {
  _service->OnQuestsEnabledChanged.Subscribe(*this, [this](bool enabled) {
    // The exchange stores the new value and returns the old one, so a repeated value raises
    // nothing. As _shown starts false, a first true does raise.
    if (std::exchange(_shown, enabled) != enabled) OnBadgeListUpdated.Raise();
  });
}

std::vector<InteractiveBadgeData> QuestBadgeConfig::InteractiveBadgesData() const {
  if (!_service->IsInitialized() || !_service->IsQuestsEnabled()) return {};
  return {{std::string(kBadgeId), _badgeTemplate, _position}};
}

void QuestBadgeConfig::AddedBadge(HomeScreenBadge& /*homeScreenBadge*/,
                                  const std::string& /*dataId*/) {}

void QuestBadgeConfig::BadgeClicked(HomeScreenBadge& homeScreenBadge) {
  quenby::FunctorUtils::ExecuteActions(_onClick, {homeScreenBadge.Object()}).Forget();
}

}  // namespace tessary::quests
