// The names and descriptions of the power-ups, by the id of their currency.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/terms/terms.h"

namespace tessary::puzzle {

struct PowerUpDefinition {
  std::string Id;
  Term LocalizationKey;
  Term Description;

  void Describe(Fields& f) {
    f("Id", Id)("LocalizationKey", LocalizationKey)("Description", Description);
  }
};

class PowerUpDefinitionSource final : public Asset {
 public:
  // An empty one for an unknown id.
  PowerUpDefinition GetPowerUpDefinition(std::string_view id) const {
    const auto found = std::ranges::find(PowerUpDefinitions, id, &PowerUpDefinition::Id);
    return found == PowerUpDefinitions.end() ? PowerUpDefinition{} : *found;
  }
  void Describe(Fields& f) override { f("PowerUpDefinitions", PowerUpDefinitions); }

  std::vector<PowerUpDefinition> PowerUpDefinitions;
};

}  // namespace tessary::puzzle
