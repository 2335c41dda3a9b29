// What a competition's popups are opened with: the competition, the event's settings and the
// player, and for the collection event the sprite of the item it collects.
#pragma once

#include <memory>

#include "competitions/core/competition.h"
#include "features/live_events/data/game_event_data.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

struct CompetitionGameEventPopupData {
  CompetitionGameEventPopupData(competitions::CompetitionPtr competition,
                                std::shared_ptr<const GameEventData> applicationSetting,
                                std::shared_ptr<competitions::Participant> player)
      : Competition(std::move(competition)),
        ApplicationSetting(std::move(applicationSetting)),
        Player(std::move(player)) {}
  virtual ~CompetitionGameEventPopupData() = default;

  competitions::CompetitionPtr Competition;
  std::shared_ptr<const GameEventData> ApplicationSetting;
  std::shared_ptr<competitions::Participant> Player;
};

struct CollectionGameEventPopupData final : CompetitionGameEventPopupData {
  using CompetitionGameEventPopupData::CompetitionGameEventPopupData;

  // Left empty by the constructor.
  Sprite CollectionSprite;
};

using CompetitionPopupDataPtr = std::shared_ptr<const CompetitionGameEventPopupData>;

}  // namespace tessary
