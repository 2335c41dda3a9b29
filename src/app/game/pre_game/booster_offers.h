// The boosters that can be chosen before a game: where each has its settings, and what it is
// called in the quests and in analytics.
#pragma once

#include <algorithm>
#include <array>

#include "app/game/pre_game/pre_game_settings.h"
#include "app/meta/quests/quest_objective_types.h"
#include "puzzle/model/settings/core_game_config.h"
#include "puzzle/view/boosters/booster_definition.h"

namespace tessary {

using BoosterPack = std::optional<puzzle::BoosterSetting>;

// One row of the table. The members point at fields of the settings rather than holding their
// values, so the table can be constant while each lookup reads the settings of the moment, as in
// Settings().*offer->Enabled.
struct BoosterOffer {
  std::string_view Id;
  bool PreGameSettingData::* Enabled;
  int PreGameSettingData::* UnlockLevel;
  // Picks this booster's pack out of the game's settings. An empty result means that the booster
  // cannot be applied.
  BoosterPack (*Pack)(const puzzle::BoosterSettings&);
  std::string_view PurchaseReason;
  TessaryQuestObjectiveTypes::Type Objective;
};

// The size is written out: a fourth row does not compile until the 3 is raised, and raising it
// without a row leaves an entry with null pointers.
inline constexpr std::array<BoosterOffer, 3> kBoosterOffers{{
    {puzzle::BoosterIds::kWildTile, &PreGameSettingData::WildTileEnabled,
     &PreGameSettingData::WildTileUnlockLevel,
     [](const puzzle::BoosterSettings& all) -> BoosterPack { return all.WildTile; },
     "purchase_wildtiles", TessaryQuestObjectiveTypes::Type::use_wild_tiled},
    {puzzle::BoosterIds::kBoostStreak, &PreGameSettingData::BoostStreakEnabled,
     &PreGameSettingData::BoostStreakUnlockLevel,
     [](const puzzle::BoosterSettings& all) -> BoosterPack { return all.BoostStreak; },
     "purchase_boost_streaks", TessaryQuestObjectiveTypes::Type::use_max_streak},
    {puzzle::BoosterIds::kMultiplyMultipliers, &PreGameSettingData::MultiplyMultipliersEnabled,
     &PreGameSettingData::MultiplyMultipliersUnlockLevel,
     [](const puzzle::BoosterSettings& all) -> BoosterPack { return all.MultiplyMultipliers; },
     "purchase_multiply_multipliers", TessaryQuestObjectiveTypes::Type::use_double_up},
}};

// Null for any other id.
inline const BoosterOffer* FindBoosterOffer(std::string_view id) {
  // Compares whole ids, case included. The pointer leads into the constant table, so it stays
  // valid and callers may keep it.
  const auto found = std::ranges::find(kBoosterOffers, id, &BoosterOffer::Id);
  return found != kBoosterOffers.end() ? &*found : nullptr;
}

}  // namespace tessary
