// The remote setting "BoardAddonsConfig": on which levels ice and blockers appear, and how many.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/core/data/fields.h"

namespace tessary::puzzle {

struct BoardAddonDefinitionConfig {
  std::string Id;
  // Empty for every size.
  std::vector<glm::ivec2> BoardSizes;
  // How many cells to block; a negative amount means all but that many.
  std::vector<int> Amounts;
  bool RandomizeAmounts = false;
  // The add-on applies where the level index modulo Period equals Offset.
  int Period = 1;
  int Offset = 0;
  std::vector<std::string> ActivatedByEvents;
  std::vector<std::string> DeactivatedByEvents;
  int OnboardingTimes = 0;
  // Empty when no competition owns the add-on.
  std::string CompetitionId;

  void Describe(Fields& f);
};

struct BoardAddonsSettings {
  std::vector<BoardAddonDefinitionConfig> BoardAddons;

  std::vector<BoardAddonDefinitionConfig> AddonsForLevel(int levelIndex,
                                                         glm::ivec2 boardSize) const;
  const BoardAddonDefinitionConfig* GetAddonById(std::string_view id) const;
  void Describe(Fields& f);
};

}  // namespace tessary::puzzle
