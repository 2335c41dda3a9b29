// What describes a booster to the player, before the game and in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/audio/audio_data.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/draw/sprite.h"
#include "platform/engine/terms/terms.h"

namespace tessary::puzzle {

namespace BoosterIds {
inline constexpr std::string_view kWildTile = "WildTile";
inline constexpr std::string_view kBoostStreak = "BoostStreak";
inline constexpr std::string_view kMultiplyMultipliers = "MultiplyMultipliers";
}  // namespace BoosterIds

struct BoosterDefinition {
  std::string Id;
  Term LocalizationKey;
  Term Description;
  Sprite Icon;
  Sprite LockedIcon;
  Sprite IntroIcon;
  device::Sound AudioData;
  TemplateRef IntroTemplate;

  std::string GetTranslatedName() const { return LocalizationKey.Translate(); }
  std::string GetTranslatedDescription() const { return Description.Translate(); }
  void Describe(Fields& f);
};

class BoosterDefinitionSource final : public Asset {
 public:
  static constexpr std::string_view kKey = "BoosterDefinitionSource";

  // Null for an unknown id.
  const BoosterDefinition* GetBoosterDefinition(std::string_view id) const;
  // In this source's order, each at most once.
  std::vector<const BoosterDefinition*> GetBoosterDefinitions(
      const std::vector<std::string>& ids) const;
  void Describe(Fields& f) override;

  std::vector<BoosterDefinition> BoosterDefinitions;
};

}  // namespace tessary::puzzle
