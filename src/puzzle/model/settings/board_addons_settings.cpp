/*
 * Picks the add-ons that apply to a level from the configured list, and finds single ones by id.
 */
#include "puzzle/model/settings/board_addons_settings.h"

#include "puzzle/model/board/cell.h"

namespace tessary::puzzle {

// Returns copies in configured order; several add-ons can apply to one level.
std::vector<BoardAddonDefinitionConfig> BoardAddonsSettings::AddonsForLevel(
    int levelIndex, glm::ivec2 boardSize) const {
  std::vector<BoardAddonDefinitionConfig> configs;
  for (const BoardAddonDefinitionConfig& config : BoardAddons) {
    const bool fits = config.BoardSizes.empty() || Contains(config.BoardSizes, boardSize);
    // With Period 5 and Offset 2, levels 2, 7 and 12 are due. Period is tested first because a
    // modulo by zero is undefined.
    const bool due = config.Period > 0 && levelIndex % config.Period == config.Offset;
    if (fits && due) configs.push_back(config);
  }
  return configs;
}

// The first match wins. The pointer leads into BoardAddons and dangles once that vector is changed
// or destroyed.
const BoardAddonDefinitionConfig* BoardAddonsSettings::GetAddonById(std::string_view id) const {
  const auto found = std::ranges::find(BoardAddons, id, &BoardAddonDefinitionConfig::Id);
  return found == BoardAddons.end() ? nullptr : &*found;
}

void BoardAddonDefinitionConfig::Describe(Fields& f) {
  f("Id", Id)("BoardSizes", BoardSizes)("Amounts", Amounts)("RandomizeAmounts", RandomizeAmounts);
  f("Period", Period)("Offset", Offset)("ActivatedByEvents", ActivatedByEvents);
  f("DeactivatedByEvents", DeactivatedByEvents)("OnboardingTimes", OnboardingTimes);
  f("CompetitionId", CompetitionId);
}

void BoardAddonsSettings::Describe(Fields& f) { f("BoardAddons", BoardAddons); }

}  // namespace tessary::puzzle
