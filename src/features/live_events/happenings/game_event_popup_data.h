// What a happening game event's popups are opened with: the happening, its room, the event's
// settings, the player's state and the happening's downloaded files.
#pragma once

#include <memory>

#include "backend/services/happenings/happening_data.h"
#include "features/live_events/data/game_event_data.h"
#include "features/live_events/happenings/event_backend.h"
#include "features/live_events/happenings/happenings_assets.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

struct GameEventPopupData {
  GameEventPopupData(EventRoomPtr eventRoom, vantor::HappeningData happeningData,
                     std::shared_ptr<GameEventData> applicationSettings,
                     std::shared_ptr<EventPlayerState> playerState, HappeningTextAssets textAssets,
                     HappeningImageAssets imageAssets)
      : EventRoom(std::move(eventRoom)),
        HappeningData(std::move(happeningData)),
        PlayerState(std::move(playerState)),
        ApplicationSettings(std::move(applicationSettings)),
        TextAssets(std::move(textAssets)),
        ImageAssets(std::move(imageAssets)) {}

  EventRoomPtr EventRoom;
  vantor::HappeningData HappeningData;
  // The type's own, so that a change is seen by all who hold it.
  std::shared_ptr<EventPlayerState> PlayerState;
  std::shared_ptr<GameEventData> ApplicationSettings;
  HappeningTextAssets TextAssets;
  HappeningImageAssets ImageAssets;
  // Left empty.
  Sprite CollectionSprite;
};

using GameEventPopupDataPtr = std::shared_ptr<GameEventPopupData>;

}  // namespace tessary
