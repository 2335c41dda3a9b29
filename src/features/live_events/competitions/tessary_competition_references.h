// What each game type of competition shows: its three popups and its home-screen badge with the
// badge's slot. Built once at start-up; each competition looks up the reference of its type.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game/collection/collection_messages.h"
#include "app/ui/badges/home_screen_badge.h"
#include "app/ui/navigation/navigation_layer_controller.h"

namespace tessary {

class TessaryCompetitionUIReference {
 public:
  TessaryCompetitionUIReference(std::string competitionType,
                                Handle<NavigationLayerController> welcomePopup,
                                Handle<NavigationLayerController> progressPopup,
                                Handle<NavigationLayerController> infoPopup,
                                Handle<HomeScreenBadge> badgeTemplate,
                                tessary::BadgePosition badgePosition)
      : CompetitionType(std::move(competitionType)),
        WelcomePopup(std::move(welcomePopup)),
        ProgressPopup(std::move(progressPopup)),
        InfoPopup(std::move(infoPopup)),
        BadgeTemplate(std::move(badgeTemplate)),
        BadgePosition(badgePosition) {}
  virtual ~TessaryCompetitionUIReference() = default;

  std::string CompetitionType;
  Handle<NavigationLayerController> WelcomePopup;
  Handle<NavigationLayerController> ProgressPopup;
  Handle<NavigationLayerController> InfoPopup;
  Handle<HomeScreenBadge> BadgeTemplate;
  tessary::BadgePosition BadgePosition;
};

class CollectionLeaderboardUIReference final : public TessaryCompetitionUIReference {
 public:
  CollectionLeaderboardUIReference(
      std::string competitionType, Handle<NavigationLayerController> welcomePopup,
      Handle<NavigationLayerController> progressPopup, Handle<NavigationLayerController> infoPopup,
      Handle<HomeScreenBadge> badgeTemplate, tessary::BadgePosition badgePosition,
      std::vector<CollectionMessageDefinition> collectionMessageDefinitionOverrides)
      : TessaryCompetitionUIReference(std::move(competitionType), std::move(welcomePopup),
                                      std::move(progressPopup), std::move(infoPopup),
                                      std::move(badgeTemplate), badgePosition),
        CollectionMessageDefinitionOverrides(std::move(collectionMessageDefinitionOverrides)) {}

  // Icons, by message key, of the items that fly to this competition's badge.
  std::vector<CollectionMessageDefinition> CollectionMessageDefinitionOverrides;
};

class TessaryCompetitionReferences {
 public:
  void AddReference(std::shared_ptr<TessaryCompetitionUIReference> reference) {
    _references.push_back(std::move(reference));
  }
  // The first of that type, compared exactly; null when there is none.
  TessaryCompetitionUIReference* GetReference(std::string_view competitionType) const {
    for (const auto& reference : _references) {
      if (reference && reference->CompetitionType == competitionType) return reference.get();
    }
    return nullptr;
  }

 private:
  std::vector<std::shared_ptr<TessaryCompetitionUIReference>> _references;
};

}  // namespace tessary
