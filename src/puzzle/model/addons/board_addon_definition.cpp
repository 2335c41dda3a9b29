/*
 * Names the fields through which add-on definitions are read, and finds a definition by its id.
 * The lookup is a linear search over the list in the asset.
 */
#include "puzzle/model/addons/board_addon_definition.h"

namespace tessary::puzzle {

void BoardAddonOnboardingStep::Describe(Fields& f) {
  CoreOnboardingConfigStep::Describe(f);
  f("ShowCustomBoardAddonTile", ShowCustomBoardAddonTile);
}

void BoardAddonDefinition::Describe(Fields& f) {
  f("Id", Id)("Kind", Kind)("ViewTemplate", ViewTemplate)("Icon", Icon);
  f("ShowOnPowerUpButtons", ShowOnPowerUpButtons)("ToolTipText", ToolTipText);
  f("OnboardingCharacterSprite", OnboardingCharacterSprite);
  f("OnboardingCharacterSpriteScale", OnboardingCharacterSpriteScale);
  f("OnboardingStartPlayer", OnboardingStartPlayer)("OnboardingSteps", OnboardingSteps);
}

const BoardAddonDefinition* BoardAddonsDefinitionSource::GetBoardAddonDefinition(
    std::string_view id) const {
  // The first match wins if an id occurs twice. The pointer leads into the vector, so it holds
  // only while the vector is not changed.
  const auto found = std::ranges::find(BoardAddonDefinitions, id, &BoardAddonDefinition::Id);
  return found == BoardAddonDefinitions.end() ? nullptr : &*found;
}

void BoardAddonsDefinitionSource::Describe(Fields& f) {
  f("BoardAddonDefinitions", BoardAddonDefinitions);
}

}  // namespace tessary::puzzle
