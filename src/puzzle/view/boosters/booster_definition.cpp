/*
 * Looks up booster definitions by id and names their fields for the asset. The pointers handed out
 * point into the source's own vector, so they hold only while that vector is unchanged.
 */
#include "puzzle/view/boosters/booster_definition.h"

#include "puzzle/model/board/cell.h"

namespace tessary::puzzle {

void BoosterDefinition::Describe(Fields& f) {
  f("Id", Id)("LocalizationKey", LocalizationKey)("Description", Description)("Icon", Icon);
  f("LockedIcon", LockedIcon)("IntroIcon", IntroIcon)("AudioData", AudioData);
  f("IntroTemplate", IntroTemplate);
}

const BoosterDefinition* BoosterDefinitionSource::GetBoosterDefinition(std::string_view id) const {
  const auto found = std::ranges::find(BoosterDefinitions, id, &BoosterDefinition::Id);
  return found == BoosterDefinitions.end() ? nullptr : &*found;
}

std::vector<const BoosterDefinition*> BoosterDefinitionSource::GetBoosterDefinitions(
    const std::vector<std::string>& ids) const {
  std::vector<const BoosterDefinition*> definitions;
  // Walking the definitions instead of the ids fixes the order and drops duplicates and unknown
  // ids: with definitions A, B, the ids B, X, A, A give A, B.
  for (const BoosterDefinition& definition : BoosterDefinitions) {
    if (Contains(ids, definition.Id)) definitions.push_back(&definition);
  }
  return definitions;
}

void BoosterDefinitionSource::Describe(Fields& f) { f("BoosterDefinitions", BoosterDefinitions); }

}  // namespace tessary::puzzle
