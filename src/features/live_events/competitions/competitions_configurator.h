// Plugs the game into the competitions engine: the engine's facade is built on first use with the
// game's ports, the extension of each game type and the bots database, and the competitions'
// popups, badge controller and look are registered for the whole run.
#pragma once

#include "features/live_events/competitions/tessary_competition_references.h"
#include "foundation/scopes/configurator.h"

namespace tessary {

class CompetitionAssetReferenceList;
class Container;
class TypeRegistry;

namespace live_events {

class CompetitionsConfigurator final : public IConfigurator {
 public:
  static constexpr int kDefaultUpdateIntervalMinutes = 5;

  void Configure(ContainerBuilder& builder) override;

  // The popups, badge and slot of each game type.
  static TessaryCompetitionReferences CreateUiReferences(
      Container& resolver, const CompetitionAssetReferenceList& assetReferences);

  // How often the engine refreshes by itself.
  int UpdateIntervalMinutes = kDefaultUpdateIntervalMinutes;

 private:
  static std::shared_ptr<TessaryCompetitionUIReference> CreateCollectionEventReferences(
      Container& resolver, const CompetitionAssetReferenceList& assetReferences);
  static std::shared_ptr<TessaryCompetitionUIReference> CreateCollectionLeaderboardEventReferences(
      Container& resolver, const CompetitionAssetReferenceList& assetReferences);
  static std::shared_ptr<TessaryCompetitionUIReference> CreateLetterBlockerEventReferences(
      Container& resolver, const CompetitionAssetReferenceList& assetReferences);
};

void RegisterCompetitionTypes(TypeRegistry& types);

}  // namespace live_events
}  // namespace tessary
