/*
 * Binds the competition assets' members to their authored field names, with derived references
 * calling their base's Describe first so that inherited fields are included, and looks up one
 * asset by its type.
 */
#include "features/live_events/competitions/competition_asset_reference.h"

#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void BadgeCompetitionAssetReference::Describe(Fields& f) {
  CompetitionAssetReference::Describe(f);
  f("BadgeTemplate", BadgeTemplate)("BadgePosition", BadgePosition);
}

void LeaderboardCompetitionAssetReference::Describe(Fields& f) {
  BadgeCompetitionAssetReference::Describe(f);
  f("CollectionMessageDefinitionOverrides", CollectionMessageDefinitionOverrides);
}

void CompetitionAssetReferenceList::Describe(Fields& f) {
  f("CompetitionAssetReferences", _competitionAssetReferences);
}

CompetitionAssetReference* CompetitionAssetReferenceList::GetCompetitionAssetReference(
    std::string_view competitionType) const {
  for (const auto& reference : _competitionAssetReferences) {
    // A slot may be null and is skipped. The list keeps ownership of what is returned.
    if (reference && reference->CompetitionType == competitionType) return reference.get();
  }
  return nullptr;
}

}  // namespace tessary
