// What the game's competitions look like, per game type, as authored: the home-screen badge and
// its slot, and for the collection leaderboard the icons of the items that fly to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game/collection/collection_messages.h"
#include "app/ui/badges/home_screen_badge.h"
#include "platform/engine/assets/asset.h"

namespace tessary {

class CompetitionAssetReference : public Asset {
 public:
  void Describe(Fields& f) override { f("CompetitionType", CompetitionType); }

  std::string CompetitionType;
};

class BadgeCompetitionAssetReference : public CompetitionAssetReference {
 public:
  void Describe(Fields& f) override;

  Handle<HomeScreenBadge> BadgeTemplate;
  tessary::BadgePosition BadgePosition = tessary::BadgePosition::Left;
};

class LeaderboardCompetitionAssetReference final : public BadgeCompetitionAssetReference {
 public:
  void Describe(Fields& f) override;

  // Replace, per message key, the icons of the items that fly to the badge.
  std::vector<CollectionMessageDefinition> CollectionMessageDefinitionOverrides;
};

class LetterBlockerCompetitionAssetReference final : public BadgeCompetitionAssetReference {};

class CompetitionAssetReferenceList final : public Asset {
 public:
  void Describe(Fields& f) override;

  const std::vector<std::shared_ptr<CompetitionAssetReference>>& CompetitionAssetReferences()
      const {
    return _competitionAssetReferences;
  }
  // The first of that type, compared exactly; null when there is none.
  CompetitionAssetReference* GetCompetitionAssetReference(std::string_view competitionType) const;

 private:
  std::vector<std::shared_ptr<CompetitionAssetReference>> _competitionAssetReferences;
};

}  // namespace tessary
