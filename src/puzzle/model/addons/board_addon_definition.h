// What the designers set for each kind of board add-on: the rule it follows, its look and its
// introduction.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/sprite.h"
#include "puzzle/model/onboarding/core_onboarding_config.h"

namespace tessary::puzzle {

enum class PowerUpButtonType { None, Swap, Hint };
TESSARY_ENUM(PowerUpButtonType, None, Swap, Hint)

enum class BoardAddonKind { ClueBlock, LetterBlock };
TESSARY_ENUM(BoardAddonKind, ClueBlock, LetterBlock)

struct BoardAddonOnboardingStep : CoreOnboardingConfigStep {
  // Highlights one of the add-on's cells in place of the step's own tiles.
  bool ShowCustomBoardAddonTile = false;

  void Describe(Fields& f);
};

struct BoardAddonDefinition {
  // Remote configurations and saved games name the definition by this.
  std::string Id;
  BoardAddonKind Kind = BoardAddonKind::ClueBlock;
  TemplateRef ViewTemplate;
  // Shown on the power-up buttons that act on the add-on.
  Sprite Icon;
  std::vector<PowerUpButtonType> ShowOnPowerUpButtons;
  // A term, as are the steps' texts.
  std::string ToolTipText;
  Sprite OnboardingCharacterSprite;
  float OnboardingCharacterSpriteScale = 1;
  PlayerType OnboardingStartPlayer = PlayerType::Local;
  std::vector<BoardAddonOnboardingStep> OnboardingSteps;

  void Describe(Fields& f);
};

class BoardAddonsDefinitionSource : public Asset {
 public:
  // Null for an unknown id.
  const BoardAddonDefinition* GetBoardAddonDefinition(std::string_view id) const;
  void Describe(Fields& f) override;

  std::vector<BoardAddonDefinition> BoardAddonDefinitions;
};

}  // namespace tessary::puzzle
