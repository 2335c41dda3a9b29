// The settings of the letter-blocker event: the board of each level, the cooldown after a loss,
// the add-ons put on every board of the event, and the grand prize.
#pragma once

#include <vector>

#include "app/shell/game/level_input.h"
#include "features/live_events/data/game_event_data.h"
#include "foundation/resources/key_amount_pair.h"

namespace tessary {

class LetterBlockerGameEventData final : public CollectionMessageGameEventData {
 public:
  // Entry k is the board bucket of level k + 1; there are as many levels as entries.
  std::vector<BoardBucketMetaData> Boards;
  int CooldownMinutes = 30;
  std::vector<puzzle::BoardAddonDefinitionConfig> BoardAddons;
  std::vector<KeyAmountPair> Rewards;

  int TotalAmountOfLevels() const { return static_cast<int>(Boards.size()); }

  void Describe(Fields& f) override {
    CollectionMessageGameEventData::Describe(f);
    f("Boards", Boards)("CooldownMinutes", CooldownMinutes)("BoardAddons", BoardAddons);
    f("Rewards", Rewards);
  }
};

}  // namespace tessary
